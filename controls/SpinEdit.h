#pragma once

#include <QSpinBox>

class SpinButton;

// An integer field with its own diagonal two-way button at its right end.
// The button's upper-left half and the Up key add 1, the lower-right half and
// the Down key take 1 away, within [minimum, maximum]; each notch of the mouse
// wheel is one such step, and modified keys step nothing; nothing can be typed,
// deleted, cut or pasted. valueChanged fires once for every step that changes
// the number and never for a step blocked at a bound. Copy is left to the
// window: the number is no text to copy, so the window's own Ctrl+C works here.
// Its field shows the side panel's grey, and turns white while it has the
// focus, with the focus ring around field and button; the ring's room,
// Fokusrand on every side, stays grey.
class SpinEdit : public QSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    SpinButton *knopf() const { return m_knopf; }
    // For a projector: the button half as wide again (the core's Beamermass),
    // so that a finger on the teacher's desk finds each of its halves.
    void setzeGross(bool gross);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ordneAn();
    void setzeGrund(const QColor &farbe);

    SpinButton *m_knopf;
    int m_knopfbreite;
    double m_rad = 0; // wheel turned but not yet a whole notch, in eighths of a degree
};
