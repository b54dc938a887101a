#include "controls/FokusStil.h"

#include "controls/Gestaltung.h"
#include "interaction/Bedienregeln.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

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

void ZeichneFokusring(QPainter &maler, const QRect &rand)
{
    // Whole pixels, no blending with what lies under it.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::NoBrush);
    const int b = std::min({Fokusbreite, rand.width() / 2, rand.height() / 2});
    if (b > 0) {
        maler.fillRect(QRect(rand.left(), rand.top(), rand.width(), b), Fokusfarbe);
        maler.fillRect(QRect(rand.left(), rand.bottom() - b + 1, rand.width(), b), Fokusfarbe);
        maler.fillRect(QRect(rand.left(), rand.top() + b, b, rand.height() - 2 * b), Fokusfarbe);
        maler.fillRect(QRect(rand.right() - b + 1, rand.top() + b, b, rand.height() - 2 * b),
                       Fokusfarbe);
    }
    maler.restore();
}

// QProxyStyle takes ownership of its base, hence a new instance instead of the application's own.
FokusStil::FokusStil(QObject *parent)
    // A proxy without a base would use the platform's default style instead.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

int FokusStil::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int mass = QProxyStyle::pixelMetric(metric, option, widget);
    if (!m_gross)
        return mass;
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return std::max(mass, BeamerHaken);
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return Beamermass(mass);
    default:
        return mass;
    }
}

void FokusStil::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    // An edit box: its panel without the style's cue, the ring over its frame.
    if (element == PE_PanelLineEdit && option && (option->state & State_HasFocus)) {
        if (const auto *feld = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            QStyleOptionFrame ohne(*feld);
            ohne.state &= ~(State_HasFocus | State_KeyboardFocusChange);
            QProxyStyle::drawPrimitive(element, &ohne, painter, widget);
            ZeichneFokusring(*painter, option->rect);
            return;
        }
    }
    if (const auto *rahmen = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
        QStyleOptionFocusRect kopie(*rahmen);
        return QProxyStyle::drawPrimitive(element, mitFokus(option, kopie), painter, widget);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FokusStil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *knopf = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!knopf) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool haken = element == CE_CheckBox;
    if (element != CE_PushButton && !haken) {
        QStyleOptionButton kopie(*knopf);
        QProxyStyle::drawControl(element, mitFokus(option, kopie), painter, widget);
        return;
    }
    // The control without the style's cue; a check box's box and words
    // Fokusrand further right, with room for the ring before them.
    const bool fokus = option->state & State_HasFocus;
    QStyleOptionButton ohne(*knopf);
    ohne.state &= ~(State_HasFocus | State_KeyboardFocusChange);
    if (haken) {
        painter->save();
        painter->translate(option->direction == Qt::RightToLeft ? 0 : Fokusrand, 0);
        ohne.rect.setWidth(ohne.rect.width() - Fokusrand);
    } else {
        // A button's bevel Fokusrand inside its edges: a style's dark edge
        // under the ring would leave the ring no contrast there.
        ohne.rect.adjust(Fokusrand, Fokusrand, -Fokusrand, -Fokusrand);
    }
    QProxyStyle::drawControl(element, &ohne, painter, widget);
    if (haken)
        painter->restore();
    if (!fokus)
        return;
    QRect ring = option->rect;
    if (haken) {
        // Around the box and its words, not the empty rest of the line.
        const QRect text = QProxyStyle::subElementRect(SE_CheckBoxContents, &ohne, widget);
        const int ende =
            text.left() + option->fontMetrics.horizontalAdvance(knopf->text) + 3 * Fokusrand;
        if (option->direction == Qt::RightToLeft)
            ring.setLeft(std::max(ring.left(), ring.right() - ende));
        else
            ring.setRight(std::min(ring.right(), ende));
    }
    ZeichneFokusring(*painter, ring);
}

QRect FokusStil::subElementRect(SubElement element, const QStyleOption *option,
                                const QWidget *widget) const
{
    QRect teil = QProxyStyle::subElementRect(element, option, widget);
    // Where a click takes the check box: its box and words, drawn Fokusrand
    // further right, and the ring's room before them.
    if (element == SE_CheckBoxClickRect && option) {
        if (option->direction == Qt::RightToLeft)
            teil.adjust(-Fokusrand, 0, 0, 0);
        else
            teil.adjust(0, 0, Fokusrand, 0);
    }
    return teil;
}
