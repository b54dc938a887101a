#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QImage;

// The drawing surface: its paint copies an off-screen image at (0, 0) and does
// nothing else. The image comes from a source function that the owner sets;
// an owner that draws lazily brings the image up to date there.
// zeigeNeu() shows a changed image at the display's pace: however often the
// image changes, the screen is repainted at most once a frame, and always with
// the latest image.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Bildquelle = std::function<const QImage &()>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Without a source the box shows white.
    void setBildquelle(Bildquelle quelle);
    void zeigeNeu();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void naechsterTakt();

    Bildquelle m_quelle;
    QTimer m_takt;
    bool m_ausstehend = false;
};
