#pragma once

#include "figure/Bild.h"
#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Punkt.h"
#include "figure/Startpolygon.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class Raster;

// The palette of the coloured mode: polygon k + 1 takes entry k mod 23.
inline constexpr std::array<Farbwert, 23> Farben = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(255, 0, 0),   Rgb(255, 0, 255), Rgb(0, 128, 0),
    Rgb(128, 0, 128),   Rgb(255, 255, 0), Rgb(64, 64, 64),  Rgb(0, 255, 0),   Rgb(204, 204, 204),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(128, 0, 0),   Rgb(0, 255, 255), Rgb(128, 128, 0),
    Rgb(192, 192, 192), Rgb(0, 128, 128), Rgb(192, 0, 0),   Rgb(0, 192, 0),   Rgb(0, 0, 192),
    Rgb(192, 192, 0),   Rgb(192, 0, 192), Rgb(0, 192, 192),
};

inline constexpr Farbwert Blau = Rgb(0, 0, 255);
inline constexpr Farbwert Rot = Rgb(255, 0, 0);
inline constexpr Farbwert Schwarz = Rgb(0, 0, 0);
inline constexpr Farbwert Weiss = Rgb(255, 255, 255);

// The pen colour of polygon k, counted from 1: the first is blue, the others
// black, red, or palette entry (k − 1) mod 23; in black and white all black.
constexpr Farbwert Farbe(int k, Farbmodus modus)
{
    if (modus == Farbmodus::Schwarzweiss)
        return Schwarz;
    if (k <= 1)
        return Blau;
    switch (modus) {
    case Farbmodus::Farbig:
        return Farben[static_cast<std::size_t>((k - 1) % int(Farben.size()))];
    case Farbmodus::Rot:
        return Rot;
    case Farbmodus::Schwarz:
    case Farbmodus::Schwarzweiss:
        break;
    }
    return Schwarz;
}

// How a picture's words hold a colour: 0xAARRGGBB (the core's and Qt's
// ARGB32), or red and blue swapped, 0xAABBGGRR, which on a little-endian
// machine lies in memory as the bytes R, G, B, A of a canvas's ImageData, so
// that a page hands the pixels over as they are instead of converting each
// one every picture.
enum class Kanalfolge { Argb, Rgba };

constexpr Farbwert InKanalfolge(Farbwert farbe, Kanalfolge folge)
{
    if (folge == Kanalfolge::Argb)
        return farbe;
    return (farbe & 0xff00ff00u) | ((farbe >> 16) & 0xffu) | ((farbe & 0xffu) << 16);
}

// Working arrays of one drawing. They grow to the corner count once and are
// reused, so a redraw allocates nothing.
struct Polygonspeicher {
    std::vector<PunktGenau> aktuell;
    std::vector<PunktGenau> naechstes;
    std::vector<Punkt> schirm;
    void reserviere(int ecken);
};

// The corner count that is drawn: the corners that have a start vertex.
int GezeichneteEcken(int eckenzahl, const Startpolygon &start);

// One step of the sequence: corner j of the next polygon lies on the edge from
// corner j to corner j + 1 at the fraction f of its length, computed in
// extended precision and stored as a double. `aktuell` holds n + 1 points, the
// last a copy of the first.
void NaechstesPolygon(const PunktGenau *aktuell, PunktGenau *naechstes, int n, double f);

// The polygon sequence, one polygon at a time: for k = 1 … Polygonzahl calls
// polygon(k, genau, schirm) with the corners of polygon k before rounding and
// as pixels, starting from the rounded start polygon moved right by `versatz`.
// Every picture of the figure, on the screen or elsewhere, is made from this.
template <typename Polygon>
void FuerJedesPolygon(const Figurparameter &parameter, const Startpolygon &start, int versatz,
                      Polygonspeicher &speicher, Polygon &&polygon)
{
    const int n = GezeichneteEcken(parameter.Eckenzahl, start);
    if (parameter.Polygonzahl < 1 || n < 1)
        return;
    const double f = Verkuerzungsanteil(parameter.Verkuerzung);

    speicher.reserviere(n);
    PunktGenau *aktuell = speicher.aktuell.data();
    PunktGenau *naechstes = speicher.naechstes.data();
    Punkt *schirm = speicher.schirm.data();
    for (int i = 0; i < n; ++i) {
        const Punkt &ecke = start.StartPunkte[static_cast<std::size_t>(i)];
        aktuell[i] = {static_cast<double>(std::int64_t{ecke.x} + versatz),
                      static_cast<double>(ecke.y)};
    }
    const auto ecken = static_cast<std::size_t>(n);
    for (int k = 1; k <= parameter.Polygonzahl; ++k) {
        for (int j = 0; j < n; ++j)
            schirm[j] = {RundeBegrenzt(aktuell[j].x), RundeBegrenzt(aktuell[j].y)};
        polygon(k, std::span<const PunktGenau>(aktuell, ecken),
                std::span<const Punkt>(schirm, ecken));
        aktuell[n] = aktuell[0];
        NaechstesPolygon(aktuell, naechstes, n, f);
        std::swap(aktuell, naechstes);
    }
}

// Draws the polygon sequence into `bild` as closed 1-pixel outlines, each in
// its colour (Farbe), written in the channel order `folge`.
void Polygonfolge(Bild &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge = Kanalfolge::Argb);
// The same through a raster, which may confine the drawing to part of the image.
void Polygonfolge(Raster &raster, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge = Kanalfolge::Argb);
