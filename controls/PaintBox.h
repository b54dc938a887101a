#pragma once

#include <QWidget>

class QImage;

// The drawing surface: its paint copies an off-screen image at (0, 0). paint()
// comes first, so the owner can bring the image up to date.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // The image to show; owned by the caller, who keeps it alive or sets nullptr.
    void setBild(const QImage *bild);

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage *m_bild = nullptr;
};
