#include "controls/PaintBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // The image covers the whole box: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_halten.setSingleShot(true);
    connect(&m_halten, &QTimer::timeout, this, &PaintBox::langerDruck);
}

bool PaintBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *beruehrung = static_cast<QTouchEvent *>(event);
        // One finger, held still: a second finger or a slide is something else.
        if (event->type() == QEvent::TouchBegin && beruehrung->pointCount() == 1) {
            m_druckpunkt = beruehrung->points().first().position();
            m_halten.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        } else if (event->type() != QEvent::TouchUpdate || beruehrung->pointCount() != 1 ||
                   (beruehrung->points().first().position() - m_druckpunkt).manhattanLength() >
                       QGuiApplication::styleHints()->startDragDistance()) {
            m_halten.stop();
        }
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void PaintBox::langerDruck()
{
    const QPoint punkt = m_druckpunkt.toPoint();
    QContextMenuEvent menue(QContextMenuEvent::Other, punkt, mapToGlobal(punkt));
    QCoreApplication::sendEvent(this, &menue);
}

void PaintBox::setBildquelle(Bildquelle quelle)
{
    m_quelle = std::move(quelle);
    update();
}

void PaintBox::setBeschreibungsquelle(Beschreibungsquelle quelle)
{
    m_beschreibung = std::move(quelle);
}

void PaintBox::setAusschnittsquelle(Ausschnittsquelle quelle)
{
    m_ausschnitt = std::move(quelle);
}

void PaintBox::zeigeNeu()
{
    // A simulation handles several ticks in one pass of the event loop: drawn and
    // described once, when the burst is over.
    if (!m_beschreibungAusstehend) {
        m_beschreibungAusstehend = true;
        QMetaObject::invokeMethod(this, &PaintBox::nachDenAenderungen, Qt::QueuedConnection);
    }
}

void PaintBox::nachDenAenderungen()
{
    // The image is brought up to date here rather than in the paint, so that
    // the part it changed is known before Qt decides what to repaint.
    if (m_quelle && m_ausschnitt && isVisible()) {
        m_quelle();
        const QRect teil = m_ausschnitt();
        if (!teil.isEmpty())
            update(teil);
    } else {
        update();
    }
    beschreibe();
}

void PaintBox::beschreibe()
{
    m_beschreibungAusstehend = false;
    if (!m_beschreibung)
        return;
    const QString text = m_beschreibung();
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}

namespace {

// `ausschnitt` of `quelle` with every pixel as an s × s block, at device pixel
// ratio s; `ziel` keeps its memory from one paint to the next.
void VergroessereBlockweise(const QImage &quelle, QRect ausschnitt, int s, QImage &ziel)
{
    ausschnitt &= quelle.rect();
    const QSize groesse = ausschnitt.size() * s;
    if (ziel.size() != groesse || ziel.format() != quelle.format())
        ziel = QImage(groesse, quelle.format());
    ziel.setDevicePixelRatio(s);
    for (int y = 0; y < ausschnitt.height(); ++y) {
        const auto *von = reinterpret_cast<const QRgb *>(quelle.constScanLine(ausschnitt.y() + y)) +
                          ausschnitt.x();
        auto *nach = reinterpret_cast<QRgb *>(ziel.scanLine(y * s));
        for (int x = 0; x < ausschnitt.width(); ++x)
            std::fill_n(nach + std::ptrdiff_t(x) * s, s, von[x]);
        for (int k = 1; k < s; ++k)
            std::memcpy(ziel.scanLine(y * s + k), nach, size_t(groesse.width()) * sizeof(QRgb));
    }
}

} // namespace

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_quelle) {
        const QImage &bild = m_quelle();
        // On a screen of whole scale s the figure's pixels become s × s
        // blocks here: a plain copy for Qt then, several times cheaper than
        // its general scaled drawing.
        const qreal s = devicePixelRatio();
        const QRect ausschnitt = event->rect() & bild.rect();
        if (s > 1 && s == std::floor(s) && bild.depth() == 32 && !ausschnitt.isEmpty()) {
            VergroessereBlockweise(bild, ausschnitt, int(s), m_bloecke);
            p.drawImage(ausschnitt.topLeft(), m_bloecke);
        } else {
            p.drawImage(event->rect().topLeft(), bild, event->rect());
        }
        for (const QRect &aussen : event->region().subtracted(QRegion(bild.rect())))
            p.fillRect(aussen, Qt::white);
    } else {
        p.fillRect(event->rect(), Qt::white);
    }
}
