/*
 * Draws through the base style but marks focused controls as if the keyboard had moved the focus.
 * Both overrides copy the option types they recognise, let mitFokus choose between original and
 * copy, and forward the rest unchanged.
 */
#include "controls/FokusStil.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

// The option as if the focus had come by the keyboard, when it is there.
template <typename Option> const QStyleOption *mitFokus(const QStyleOption *option, Option &kopie)
{
    // Without focus the original goes through and the copy is unused.
    if (!option || !(option->state & QStyle::State_HasFocus))
        return option;
    kopie.state |= QStyle::State_KeyboardFocusChange;
    return &kopie;
}

} // namespace

// QProxyStyle takes ownership of its base, hence a new instance instead of the application's own.
FokusStil::FokusStil(QObject *parent)
    // A proxy without a base would use the platform's default style instead.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

void FokusStil::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    if (const auto *rahmen = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
        // Copied as its full type, so the base style can still cast it; it must outlive the call
        // below.
        QStyleOptionFocusRect kopie(*rahmen);
        return QProxyStyle::drawPrimitive(element, mitFokus(option, kopie), painter, widget);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FokusStil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    if (const auto *knopf = qstyleoption_cast<const QStyleOptionButton *>(option)) {
        QStyleOptionButton kopie(*knopf);
        return QProxyStyle::drawControl(element, mitFokus(option, kopie), painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
