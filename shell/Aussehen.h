#pragma once

#include "figure/Farbwert.h"

#include <QColor>
#include <QPalette>

class QFont;
class Panel;
class QWidget;

// The main window's fonts and colours: Verdana (or its stand-in) at
// Grundschrift pixels, the header in 16-pixel bold italic navy on the side
// panel's grey, the caption over the description in navy, the simulation's
// label and the description at 11 pixels on the grey (the navy is the
// core's Marineblau, the grey and the size are named in
// controls/Gestaltung.h). Set as plain fonts and palettes: a style sheet
// would polish every control through a style of its own, which costs the
// start more than everything else the window does.
//
// The window's own font and colours go on before its form is built, so that
// every control is made with them instead of being told of them afterwards.
void GestalteFenster(QWidget &fenster);
// The header strip over the drawing area and the side panel.
void GestalteKopf(Panel &kopf);

// Where Verdana is missing, DejaVu Sans stands in (close metrics).
void RichteSchriftersatzEin();
QFont Verdana(int pixel);
void SetzeFarbe(QWidget &widget, QPalette::ColorRole rolle, const QColor &farbe);
// A colour of the core's as the widgets take it: Farbwert is laid out as QRgb.
inline QColor AlsQColor(Farbwert farbe)
{
    return QColor::fromRgb(farbe);
}

// The caption's font on paper: the window's, in points.
QFont Papierschrift();
