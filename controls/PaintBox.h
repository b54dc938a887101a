#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

// The drawing surface: its paint copies an off-screen image at (0, 0) and does
// nothing else. The image comes from a source function that the owner sets;
// an owner that draws lazily brings the image up to date there. zeigeNeu()
// shows a changed image once the current burst of changes is over; Qt paints
// once for all the changes of one pass of the event loop. An owner that knows
// which part of the image changed says so through a third source function,
// and only that part is repainted and sent to the screen.
//
// What a screen reader hears of the picture comes from a second source
// function, asked once the current burst of changes is over (beschreibe):
// every new description is an event that a screen reader must process.
//
// A finger held still on the box for the platform's press-and-hold time asks
// for the context menu where it rests, as a right click does.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Bildquelle = std::function<const QImage &()>;
    using Beschreibungsquelle = std::function<QString()>;
    // The part of the image changed since it was last asked, asked right
    // after the image source brought the image up to date.
    using Ausschnittsquelle = std::function<QRect()>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Without a source the box shows white.
    void setBildquelle(Bildquelle quelle);
    void setBeschreibungsquelle(Beschreibungsquelle quelle);
    // Without one, every change repaints the whole box.
    void setAusschnittsquelle(Ausschnittsquelle quelle);
    // The picture changed: on the next pass of the event loop a repaint of
    // what changed, and the accessible description anew (set only when its
    // text differs).
    void zeigeNeu();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void langerDruck();
    void nachDenAenderungen();
    void beschreibe();

    Bildquelle m_quelle;
    Beschreibungsquelle m_beschreibung;
    Ausschnittsquelle m_ausschnitt;
    bool m_beschreibungAusstehend = false;
    QTimer m_halten;
    QPointF m_druckpunkt;
    QImage m_bloecke; // the figure in device pixels, on a screen of whole scale above 1
};
