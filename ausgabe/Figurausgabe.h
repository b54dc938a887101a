#pragma once

#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Startpolygon.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QPdfWriter;

#include <optional>
#include <string>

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

// A file name's extension in small letters ("png"), empty where it has none.
std::string Dateiendung(const std::string &pfad);

// The format a file name asks for by its extension (any letter case), or none.
std::optional<Dateiformat> FormatFuer(const std::string &pfad);

// A file name for the figure, without extension: "Torlinen-6-Ecken-0,05-120".
QString Dateivorschlag(const Figurparameter &parameter);

// One line under the figure on paper: "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone".
QString Bildunterschrift(const Figurparameter &parameter);

// The figure in vectors, in drawing-area pixels: the drawing area white, and
// each polygon a closed outline through the integer corners the screen shows,
// in its colour, and the spiral arm over them when the parameters ask for it.
// The polygons' pen is `linienbreite` device pixels wide where it is
// cosmetic, and as many drawing-area pixels otherwise; the arm's is wider.
void ZeichneVektorfigur(QPainter &maler, const Figurvorlage &figur, qreal linienbreite,
                        bool kosmetisch);

// The PDF's resolution: device pixels an inch.
constexpr int PdfAufloesung = 1200;

// The lesson's PDF page: A4 upright, 15 mm margins, PdfAufloesung, `titel` and
// the program as its author; the figure's page and the worksheet's alike.
void RichtePdfEin(QPdfWriter &pdf, const QString &titel);

// One page: the figure's square centred in `seite` (device coordinates) and
// as large as it allows above a one-line caption in `schrift`, with lines
// about 0.25 mm wide.
void ZeichneSeite(QPainter &maler, const QRectF &seite, const Figurvorlage &figur,
                  const QFont &schrift);

// The figure's file in memory: PNG (the drawing area's pixels), SVG (plain
// SVG 1.1 in vectors, no caption) or PDF (one A4 page with the caption).
// Empty where encoding failed.
QByteArray KodiereFigur(Dateiformat format, const Figurvorlage &figur, const QFont &schrift);

// Writes the figure to `pfad` (the name's bytes, as the user gave them) in the
// format its extension names, whole or not at all (SpeichereGanz). Returns an
// empty text, or what went wrong and what to do, in German.
QString SchreibeFigur(const std::string &pfad, const Figurvorlage &figur, const QFont &schrift);
// The same for a name the platform gave as text, such as a file dialog's.
QString SchreibeFigur(const QString &pfad, const Figurvorlage &figur, const QFont &schrift);
