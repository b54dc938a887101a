#pragma once

#include <QProxyStyle>

class QPainter;
class QRect;

// A style over the active one that draws the same focus ring on every
// control it is set on whenever the control has the focus, however it got
// it: the styles draw their cue only after the Tab key has moved the focus,
// and a pale one at that. The ring takes the place of the style's cue; a
// button's bevel and a check box's box and words are drawn Fokusrand further
// in to leave it room.
class FokusStil : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh copy of the application's style.
    explicit FokusStil(QObject *parent = nullptr);

    // The widgets it is set on measure and paint anew when their font changes
    // next; the side panel sets the projector's font right after.
    void setzeGross(bool gross) { m_gross = gross; }
    bool gross() const { return m_gross; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;

private:
    bool m_gross = false;
};

// The focus ring, Fokusbreite wide, just inside `rand`, in Fokusfarbe: the
// one look of the focus that every control of the side panel shares.
void ZeichneFokusring(QPainter &maler, const QRect &rand);
