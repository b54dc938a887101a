#include "controls/PaintBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleHints>
#include <QTouchEvent>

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

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_quelle) {
        const QImage &bild = m_quelle();
        p.drawImage(event->rect().topLeft(), bild, event->rect());
        for (const QRect &aussen : event->region().subtracted(QRegion(bild.rect())))
            p.fillRect(aussen, Qt::white);
    } else {
        p.fillRect(event->rect(), Qt::white);
    }
}
