/*
 * Draws a button split along its diagonal and turns a held left press into repeated clicks. A
 * press fixes the half and starts the timer, moves only switch whether the pointer still counts as
 * on that half, and the release clears everything. Mouse, timer and accessibility actions all end
 * in klicke(), which picks the signal from m_gedrueckt, so that field must be set before it runs.
 */
#include "controls/SpinButton.h"

#include "controls/Zugang.h"
#include "interaction/Bedienregeln.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// A button with two actions, one for each half.
class SpinButtonZugang : public QAccessibleWidget {
public:
    explicit SpinButtonZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    QString localizedActionName(const QString &aktion) const override
    {
        return aktion == increaseAction()   ? QStringLiteral("erhöhen")
               : aktion == decreaseAction() ? QStringLiteral("verringern")
                                            : QString();
    }
    QString localizedActionDescription(const QString &aktion) const override
    {
        return localizedActionName(aktion);
    }
    void doAction(const QString &aktion) override
    {
        // The cast relies on the constructor's registration, which pairs this class with
        // SpinButton.
        auto *knopf = static_cast<SpinButton *>(widget());
        if (aktion == increaseAction())
            knopf->klicke(SpinButton::Haelfte::Oben);
        else if (aktion == decreaseAction())
            knopf->klicke(SpinButton::Haelfte::Unten);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
{
    MeldeZugangAn<SpinButton, SpinButtonZugang>();
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    m_wiederholung.setTimerType(Qt::PreciseTimer);
    connect(&m_wiederholung, &QTimer::timeout, this, &SpinButton::wiederhole);
}

SpinButton::Haelfte SpinButton::haelfteBei(QPoint punkt) const
{
    // Never Keine, even for a point outside the widget, so mouseMoveEvent tests rect() as well.
    return Knopfrichtung(punkt.x(), punkt.y(), width(), height()) > 0 ? Haelfte::Oben
                                                                      : Haelfte::Unten;
}

void SpinButton::druecke(QPoint punkt)
{
    m_gedrueckt = haelfteBei(punkt);
    m_darauf = true;
    update();
    // Started before the first click: if a handler runs its own event loop and the release arrives
    // there, the stop still comes after the start.
    m_wiederholung.start(ErsteWiederholungMs);
    klicke();
}

void SpinButton::klicke()
{
    if (m_gedrueckt == Haelfte::Oben)
        emit topClick();
    else if (m_gedrueckt == Haelfte::Unten)
        emit bottomClick();
}

void SpinButton::klicke(Haelfte haelfte)
{
    // Handlers may read gedrueckt(), so the half is set for the length of the click and then put
    // back for a mouse press still held. m_darauf stays as it is: no repeat starts.
    const Haelfte vorher = m_gedrueckt;
    m_gedrueckt = haelfte;
    klicke();
    m_gedrueckt = vorher;
}

void SpinButton::wiederhole()
{
    // Only the first wait is the longer-lived ErsteWiederholungMs. The timer runs on while the
    // pointer is off the half, so coming back clicks at the next timeout, not at once.
    m_wiederholung.setInterval(FolgeWiederholungMs);
    if (m_darauf)
        klicke();
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    druecke(event->position().toPoint());
}

void SpinButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}

void SpinButton::mouseMoveEvent(QMouseEvent *event)
{
    // Moves also arrive while only another button is held.
    if (m_gedrueckt == Haelfte::Keine)
        return;
    const QPoint punkt = event->position().toPoint();
    const bool darauf = rect().contains(punkt) && haelfteBei(punkt) == m_gedrueckt;
    if (darauf != m_darauf) {
        m_darauf = darauf;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_wiederholung.stop();
    m_gedrueckt = Haelfte::Keine;
    m_darauf = false;
    update();
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const QPolygon oben({QPoint(0, 0), QPoint(w, 0), QPoint(0, h)});
    const QPolygon unten({QPoint(w, 0), QPoint(w, h), QPoint(0, h)});
    const QPalette &pal = palette();
    const QColor flaeche = pal.color(QPalette::Button);
    const QColor gedrueckt = pal.color(QPalette::Mid);
    p.setPen(Qt::NoPen);
    p.setBrush(m_darauf && m_gedrueckt == Haelfte::Oben ? gedrueckt : flaeche);
    p.drawPolygon(oben);
    p.setBrush(m_darauf && m_gedrueckt == Haelfte::Unten ? gedrueckt : flaeche);
    p.drawPolygon(unten);

    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    // The pen draws on the far edges too: at 20 × 20 the last column and row are 19.
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, 0);

    // Small arrows: up in the upper-left half, down in the lower-right half.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark));
    // At 20 × 20 both are 5: the upper arrow has its tip at (5, 2.75) and its base from x 2 to 8
    // at y 7.25, clear of the diagonal. The lower one is its mirror image through the centre.
    const qreal a = w / 4.0;
    const qreal b = h / 4.0;
    p.drawPolygon(
        QPolygonF({QPointF(a, b * 0.55), QPointF(a * 1.6, b * 1.45), QPointF(a * 0.4, b * 1.45)}));
    p.drawPolygon(QPolygonF({QPointF(w - a, h - b * 0.55), QPointF(w - a * 1.6, h - b * 1.45),
                             QPointF(w - a * 0.4, h - b * 1.45)}));
}
