#include "controls/TrackBar.h"

#include "controls/FokusStil.h"
#include "controls/Gestaltung.h"
#include "interaction/Bedienregeln.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int Daumenlaenge = 18;

// Gives the thumb its designed length, and the channel its paging click,
// whatever the active style says.
class TrackBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *antwort) const override
    {
        // A left click in the channel pages toward the pointer and repeats
        // while held; no button makes the thumb jump to the pointer.
        if (hint == SH_Slider_PageSetButtons)
            return Qt::LeftButton;
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, antwort);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // Some styles ask without the widget; the option names it then.
        const QObject *wer = widget ? widget : option ? option->styleObject : nullptr;
        const auto *balken = qobject_cast<const TrackBar *>(wer);
        const bool gross = balken && balken->gross();
        switch (metric) {
        case PM_SliderLength:
            return gross ? Beamermass(Daumenlaenge) : Daumenlaenge;
        case PM_SliderThickness:
        case PM_SliderControlThickness:
        case PM_SliderTickmarkOffset: {
            const int mass = QProxyStyle::pixelMetric(metric, option, widget);
            return gross ? Beamermass(mass) : mass;
        }
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

TrackBar::TrackBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    // Over a fresh copy of the active style: a proxy without a base would use
    // the platform's default style instead.
    auto *stil = new TrackBarStyle(QStyleFactory::create(QApplication::style()->name()));
    stil->setParent(this);
    setStyle(stil);
    setPageStep(Balkenseitenschritt);
    setSingleStep(Balkenschritt);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setTracking(true);

    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        // Set from outside (a screen reader, the style): that is the position now.
        m_zurueckgehalten = false;
        emit changed();
    });
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::nachAktion);
    // The user lets go of the thumb: a scroll notification even where it did not move.
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBar::changed);
}

void TrackBar::nachAktion(int aktion)
{
    // A step that will change the value is reported by valueChanged; one that
    // ends where it started (at a bound) is reported here.
    if (aktion != SliderNoAction && sliderPosition() == value())
        emit changed();
}

void TrackBar::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (!hasFocus())
        return;
    // A ring around the whole bar, however the focus came: the style's own
    // cue on the thumb is easy to miss, and drawn only after the Tab key.
    QPainter maler(this);
    ZeichneFokusring(maler, ring());
}

void TrackBar::initStyleOption(QStyleOptionSlider *option) const
{
    QSlider::initStyleOption(option);
    // The channel, the thumb and the tick marks keep clear of the focus ring,
    // the thumb at either end too; the paint, the clicks and the drag all lay
    // the bar out from here.
    const QRect r = ring();
    option->rect = r.adjusted(Fokusrand, Fokusrand, -Fokusrand, -Fokusrand);
}

QRect TrackBar::ring() const
{
    // A pixel below the top: the name above the bar reaches down to its edge.
    return rect().adjusted(0, 1, 0, 0);
}

void TrackBar::mousePressEvent(QMouseEvent *event)
{
    // The styles' channel is a strip of a few pixels across the middle, and
    // a style sheet's style asks no proxy: the press is moved onto that strip
    // (or onto the thumb, above or below it), so that a click beside the
    // thumb pages wherever it lands on the control's height and the slider's
    // own paging, repeat and drag do the rest.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect rinne =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    if (rinne.isEmpty()) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPointF wo = event->position();
    const QPointF aufDerRinne =
        orientation() == Qt::Horizontal
            ? QPointF(std::clamp(wo.x(), qreal(rinne.left()), qreal(rinne.right())),
                      rinne.center().y())
            : QPointF(rinne.center().x(),
                      std::clamp(wo.y(), qreal(rinne.top()), qreal(rinne.bottom())));
    QMouseEvent verschoben(event->type(), aufDerRinne, event->scenePosition(),
                           event->globalPosition(), event->button(), event->buttons(),
                           event->modifiers(), event->pointingDevice());
    verschoben.setTimestamp(event->timestamp());
    QSlider::mousePressEvent(&verschoben);
    event->setAccepted(verschoben.isAccepted());
}

void TrackBar::setPosition(int position)
{
    zeigeLage();
    setValue(position);
}

void TrackBar::schiebe(int position)
{
    position = std::clamp(position, minimum(), maximum());
    if (position == this->position())
        return;
    m_lage = position;
    m_zurueckgehalten = true;
    if (!m_anzeigeGeplant) {
        m_anzeigeGeplant = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_anzeigeGeplant = false;
                zeigeLage();
            },
            Qt::QueuedConnection);
    }
    emit changed();
}

void TrackBar::zeigeLage()
{
    if (!m_zurueckgehalten)
        return;
    m_zurueckgehalten = false;
    // The handlers heard of this position when it was set.
    const QSignalBlocker still(this);
    setValue(m_lage);
}

bool TrackBar::event(QEvent *event)
{
    // The user moves on from the position the program set, not from the
    // one the thumb still shows.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        zeigeLage();
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void TrackBar::setMin(int minimum)
{
    zeigeLage();
    if (minimum > maximum())
        return;
    setMinimum(minimum);
}

void TrackBar::setMax(int maximum)
{
    zeigeLage();
    if (maximum < minimum())
        return;
    setMaximum(maximum);
}

void TrackBar::setzeGross(bool gross)
{
    if (gross == m_gross)
        return;
    m_gross = gross;
    updateGeometry();
    update();
}

void TrackBar::setFrequency(int frequency)
{
    setTickInterval(frequency);
}

void TrackBar::wheelEvent(QWheelEvent *event)
{
    // A wheel tilted to the right scrolls toward the larger values, as up does.
    const QPoint drehung = event->angleDelta();
    const Radschritte rad = Radrasten(m_rad + (drehung.y() != 0 ? drehung.y() : -drehung.x()));
    m_rad = rad.rest;
    // Each notch its own step, as each is its own change.
    for (int n = 0; n < rad.schritte; ++n)
        triggerAction(SliderSingleStepAdd);
    for (int n = 0; n > rad.schritte; --n)
        triggerAction(SliderSingleStepSub);
    event->accept();
}
