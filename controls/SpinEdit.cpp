#include "controls/SpinEdit.h"

#include "controls/FokusStil.h"
#include "controls/Gestaltung.h"
#include "controls/SpinButton.h"
#include "interaction/Bedienregeln.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int Knopfbreite = 15;

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QSpinBox(parent)
    , m_knopf(new SpinButton(this))
    , m_knopfbreite(Knopfbreite)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFrame(false);
    setSingleStep(1);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setReadOnly(true);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
    connect(m_knopf, &SpinButton::topClick, this, [this] { stepBy(1); });
    connect(m_knopf, &SpinButton::bottomClick, this, [this] { stepBy(-1); });
    setzeGrund(Seitengrau);
    ordneAn();
}

void SpinEdit::setzeGross(bool gross)
{
    m_knopfbreite = gross ? Beamermass(Knopfbreite) : Knopfbreite;
    ordneAn();
}

void SpinEdit::setzeGrund(const QColor &farbe)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, farbe);
    setPalette(palette);
}

void SpinEdit::focusInEvent(QFocusEvent *event)
{
    setzeGrund(Qt::white);
    QSpinBox::focusInEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    setzeGrund(Seitengrau);
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    // Plain Up and Down step by 1; with Ctrl or Shift a spin box would step by 10.
    const bool schlicht = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (schlicht && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    // Everything else that would edit the number is refused.
    event->ignore();
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // One step per notch of the wheel, each its own change, whatever the
    // modifiers; a touchpad's small deltas add up to whole notches.
    const Radschritte rad = Radrasten(m_rad + event->angleDelta().y());
    m_rad = rad.rest;
    for (int n = 0; n < rad.schritte; ++n)
        stepBy(1);
    for (int n = 0; n > rad.schritte; --n)
        stepBy(-1);
    event->accept();
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QSpinBox::resizeEvent(event);
    ordneAn();
}

void SpinEdit::changeEvent(QEvent *event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        ordneAn();
}

bool SpinEdit::event(QEvent *event)
{
    // Left unclaimed (the spin box would hand them to its text field), Ctrl+C
    // and the keys with Ctrl that move a text cursor reach the window's
    // shortcuts: the field refuses them anyway (keyPressEvent).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *taste = static_cast<QKeyEvent *>(event);
        const bool strg = taste->modifiers() & Qt::ControlModifier;
        if (taste->matches(QKeySequence::Copy) ||
            (strg && (taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Right))) {
            event->ignore();
            return true;
        }
    }
    return QSpinBox::event(event);
}

void SpinEdit::ordneAn()
{
    // The field and its button inside the room the focus ring keeps free.
    const QRect innen = rect().adjusted(Fokusrand, Fokusrand, -Fokusrand, -Fokusrand);
    const int breite = std::min(m_knopfbreite, std::max(innen.width(), 0));
    lineEdit()->setGeometry(innen.x(), innen.y(), innen.width() - breite, innen.height());
    m_knopf->setGeometry(innen.right() + 1 - breite, innen.y(), breite, innen.height());
}

void SpinEdit::paintEvent(QPaintEvent *)
{
    // The side panel's grey around the field, and the ring there while the
    // field has the focus: the field's white alone is 1.14:1 against the grey.
    QPainter maler(this);
    maler.fillRect(rect(), Seitengrau);
    if (hasFocus())
        ZeichneFokusring(maler, rect());
}
