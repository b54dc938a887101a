#include "controls/PaintBox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // The image covers the whole box: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
