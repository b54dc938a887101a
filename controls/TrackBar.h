#pragma once

#include <QSlider>

// A horizontal track bar with the rules the lesson relies on:
// - a maximum below the current minimum, or a minimum above the current
//   maximum, is ignored;
// - a position is clamped into [minimum, maximum];
// - changed() fires when the program sets a different position (a new bound
//   that moves the position included) and on every scroll step of the user,
//   also when the position stays where it was (a key pressed at a bound, the
//   thumb released where it was taken);
// - the core's page step and arrow step (interaction/Bedienregeln.h), an
//   18-pixel thumb, tick marks below, all
//   Fokusrand inside the control's edges, where the focus ring goes;
// - a left click beside the thumb, anywhere on the control's height, pages
//   toward the pointer and repeats while held;
// - one notch of the mouse wheel is one step, each its own change, whatever
//   the desktop's scroll lines (a touchpad's small deltas add up to notches);
// - a position the program sets many times in a row (schiebe) is the
//   position at once, with its changed(), but the thumb and a screen
//   reader's value show it only on zeigeLage() or the next pass of the event
//   loop; the user's own input shows it first and goes on from there.
class TrackBar : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency)

public:
    explicit TrackBar(QWidget *parent = nullptr);

    int position() const { return m_zurueckgehalten ? m_lage : value(); }
    void setPosition(int position);
    void schiebe(int position);
    void zeigeLage();
    void setMin(int minimum);
    void setMax(int maximum);
    int frequency() const { return tickInterval(); }
    void setFrequency(int frequency);
    // For a projector: the thumb, the channel and the tick marks half as large
    // again (the core's Beamermass), the focus ring as it is.
    void setzeGross(bool gross);
    bool gross() const { return m_gross; }

signals:
    void changed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void initStyleOption(QStyleOptionSlider *option) const override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void nachAktion(int aktion);
    QRect ring() const;

    bool m_gross = false;

    double m_rad = 0; // wheel turned but not yet a whole notch, in eighths of a degree
    // The position set by schiebe that the thumb does not show yet.
    int m_lage = 0;
    bool m_zurueckgehalten = false;
    bool m_anzeigeGeplant = false;
};
