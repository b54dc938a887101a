#pragma once

#include <QWidget>

#include <functional>

class QImage;

// The drawing surface: its paint copies an off-screen image at (0, 0) and does
// nothing else. The image comes from a source function that the owner sets;
// an owner that draws lazily brings the image up to date there. update()
// shows a changed image; Qt paints once for all the changes of one pass of
// the event loop.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Bildquelle = std::function<const QImage &()>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Without a source the box shows white.
    void setBildquelle(Bildquelle quelle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bildquelle m_quelle;
};
