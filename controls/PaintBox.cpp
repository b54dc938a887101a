#include "controls/PaintBox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // The image covers the whole box: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_takt.setSingleShot(true);
    connect(&m_takt, &QTimer::timeout, this, &PaintBox::naechsterTakt);
}

void PaintBox::zeigeNeu()
{
    if (m_takt.isActive()) {
        m_ausstehend = true;
        return;
    }
    update();
    const QScreen *schirm = screen();
    const qreal hertz = schirm && schirm->refreshRate() > 1 ? schirm->refreshRate() : 60;
    m_takt.start(qMax(1, qRound(1000 / hertz)));
}

void PaintBox::naechsterTakt()
{
    if (!m_ausstehend)
        return;
    m_ausstehend = false;
    zeigeNeu();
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
