#pragma once

#include <QTimer>
#include <QWidget>

// A square two-way button split by the diagonal from its bottom left to its
// top right corner. A left press in the upper-left triangle (the diagonal
// included) is a top click, one in the lower-right triangle a bottom click.
// The click comes at once on the press and repeats while the press stays on
// the same half, at the core's repeat times (interaction/Bedienregeln.h);
// moving off the half pauses the repeats, moving back resumes them. No keyboard input: a screen
// reader or a switch finds it as a button with the actions "increase" (the
// upper-left half) and "decrease" (the lower-right half).
class SpinButton : public QWidget {
    Q_OBJECT

public:
    enum class Haelfte { Keine, Oben, Unten };
    Q_ENUM(Haelfte)

    explicit SpinButton(QWidget *parent = nullptr);

    // The half being pressed, for the click handlers.
    Haelfte gedrueckt() const { return m_gedrueckt; }
    // Which half a point in widget coordinates lies in.
    Haelfte haelfteBei(QPoint punkt) const;
    // One click of a half, as a press on it gives (the accessibility actions).
    void klicke(Haelfte haelfte);

    QSize sizeHint() const override { return {20, 20}; }

signals:
    void topClick();
    void bottomClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void druecke(QPoint punkt);
    void klicke();
    void wiederhole();

    QTimer m_wiederholung;
    Haelfte m_gedrueckt = Haelfte::Keine;
    bool m_darauf = false;
};
