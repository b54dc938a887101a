#pragma once

#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Startpolygon.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The figure as it goes onto paper and into files: the parameters (in black
// and white, when asked for), the start polygon and the view value of a
// drawing area. The same figure as the screen's, corner for corner.
struct Figurvorlage {
    Figurparameter parameter;
    Startpolygon start;
    Ansicht ansicht;
};

enum class Dateiformat { Png, Svg, Pdf };

// The format a file name asks for by its extension (any letter case), or none.
std::optional<Dateiformat> FormatFuer(const QString &pfad);

// One line under the figure on paper: "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone".
QString Bildunterschrift(const Figurparameter &parameter);

// The figure in vectors, in drawing-area pixels: the drawing area white, and
// each polygon a closed outline through the integer corners the screen shows,
// in its colour. The pen is `linienbreite` device pixels wide where it is
// cosmetic, and as many drawing-area pixels otherwise.
void ZeichneVektorfigur(QPainter &maler, const Figurvorlage &figur, qreal linienbreite,
                        bool kosmetisch);

// One page: the figure's square centred in `seite` (device coordinates) and
// as large as it allows above a one-line caption in `schrift`, with lines
// about 0.25 mm wide.
void ZeichneSeite(QPainter &maler, const QRectF &seite, const Figurvorlage &figur,
                  const QFont &schrift);

// Writes the figure to `pfad` as PNG (the drawing area's pixels), SVG (plain
// SVG 1.1 in vectors, no caption) or PDF (one A4 page with the caption), by
// the name's extension. The file is written whole or not at all: an existing
// file stays as it was until the new one is complete. Returns an empty text,
// or what went wrong, in German.
QString SchreibeFigur(const QString &pfad, const Figurvorlage &figur, const QFont &schrift);
