#pragma once

#include "figure/Farben.h"

#include <QColor>

// The program's own colours and its base font size, in one place: the forms
// leave these out and the code sets them from here, so a change of shade
// reaches every panel, edit box and heading at once. The lesson's colours
// (the titles' navy and the panels' grey among them) are the core's, in
// figure/Farben.h, which the page's style sheet takes too.

// The side panel, the header strip and the inactive edit boxes.
inline constexpr QColor Seitengrau(qRed(Grau), qGreen(Grau), qBlue(Grau));
// The ring around the control that has the focus, and its width in pixels:
// dark enough for 8:1 against the grey and 10:1 against white, where a
// style's pale frame or one-pixel line is hard to see.
inline constexpr QColor Fokusfarbe(0, 60, 150);
inline constexpr int Fokusbreite = 2;
// The room a control keeps inside its edges for the ring: the ring and one
// pixel between it and what the control shows.
inline constexpr int Fokusrand = Fokusbreite + 1;
// The window's text, and the help's at its normal size, in pixels.
inline constexpr int Grundschrift = 12;
// The projector's view's check box: its box as tall as the line of its
// 18-pixel text (the style's 13 pixels beside it look like a dot).
inline constexpr int BeamerHaken = 22;
