#pragma once

#include <QProxyStyle>

// A style over the active one that draws a control's focus cue whenever the
// control has the focus, however it got it: the styles draw it only after the
// Tab key has moved the focus, so a click or the start would leave it unseen.
class FokusStil : public QProxyStyle {
    Q_OBJECT

public:
    // Over a fresh copy of the application's style.
    explicit FokusStil(QObject *parent = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
