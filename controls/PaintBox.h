#pragma once

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>

// The drawing surface: its paint copies an off-screen image at (0, 0) and does
// nothing else. The image comes from a source function that the owner sets;
// an owner that draws lazily brings the image up to date there. update()
// shows a changed image; Qt paints once for all the changes of one pass of
// the event loop.
//
// A finger held still on the box for the platform's press-and-hold time asks
// for the context menu where it rests, as a right click does.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Bildquelle = std::function<const QImage &()>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Without a source the box shows white.
    void setBildquelle(Bildquelle quelle);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void langerDruck();

    Bildquelle m_quelle;
    QTimer m_halten;
    QPointF m_druckpunkt;
    QImage m_bloecke; // the figure in device pixels, on a screen of whole scale above 1
};
