#pragma once

#include <QTimer>
#include <QWidget>

class QImage;

// The drawing surface: its paint copies an off-screen image at (0, 0). paint()
// comes first, so the owner can bring the image up to date. zeigeNeu() shows a
// changed image at the display's pace: however often the image changes, the
// screen is repainted at most once a frame, and always with the latest image.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // The image to show; owned by the caller, who keeps it alive or sets nullptr.
    void setBild(const QImage *bild);
    void zeigeNeu();

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void naechsterTakt();

    const QImage *m_bild = nullptr;
    QTimer m_takt;
    bool m_ausstehend = false;
};
