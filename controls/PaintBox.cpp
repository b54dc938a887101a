#include "controls/PaintBox.h"

#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // The image covers the whole box: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::setBild(const QImage *bild)
{
    m_bild = bild;
    update();
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    emit paint();
    QPainter p(this);
    if (m_bild) {
        p.drawImage(event->rect().topLeft(), *m_bild, event->rect());
        for (const QRect &aussen : event->region().subtracted(QRegion(m_bild->rect())))
            p.fillRect(aussen, Qt::white);
    } else {
        p.fillRect(event->rect(), Qt::white);
    }
}
