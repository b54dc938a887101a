#pragma once

namespace Ui {
class TFInter;
}
class QFont;
class QWidget;

// The main window's fonts and colours: Verdana (or its stand-in) at 12
// pixels, the header in 16-pixel bold italic navy, the caption over the
// description in navy, the simulation's label and the description at 11
// pixels on the side panel's grey. Set as plain fonts and palettes: a style
// sheet would polish every control through a style of its own, which costs
// the start more than everything else the window does.
//
// The window's own font and colours go on before its form is built, so that
// every control is made with them instead of being told of them afterwards.
void GestalteFenster(QWidget &fenster);

// Where Verdana is missing, DejaVu Sans stands in (close metrics).
void RichteSchriftersatzEin();

// The caption's font on paper: the window's, in points.
QFont Papierschrift();
void GestalteHauptfenster(Ui::TFInter &ui);
