#pragma once

#include "figure/Bild.h"
#include "figure/Farben.h"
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

// The pen colour of polygon k, counted from 1: the first is blue, the others
// black, red, or palette entry (k − 1) mod 23 (on a projector Beamerfarben's
// entry (k − 2) mod 6); in black and white all black.
constexpr Farbwert Farbe(int k, Farbmodus modus, bool beamer = false)
{
    if (modus == Farbmodus::Schwarzweiss)
        return Schwarz;
    if (k <= 1)
        return Blau;
    switch (modus) {
    case Farbmodus::Farbig:
        if (beamer)
            return Beamerfarben[static_cast<std::size_t>((k - 2) % int(Beamerfarben.size()))];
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

// The polygons of one figure, kept as far as they were computed: every later
// pass over the same figure (the changed box of a simulation's frame and then its
// drawing, the next frame, a copy) reads them instead of computing the
// corners again, which in WebAssembly is software arithmetic. A different
// figure starts them afresh; beyond Merkgrenze polygons only the last one is
// kept, so a long sequence needs no more memory than that.
class Polygonspeicher {
public:
    static constexpr int Merkgrenze = 4096;

    struct Polygon {
        std::span<const PunktGenau> genau;
        std::span<const Punkt> schirm;
    };

    // Keeps what is stored when it was computed from the same start
    // corners, moved by the same amount, with the same fraction.
    void beginne(const Startpolygon &start, int ecken, int versatz, double anteil);
    // Polygon k (from 1) of the figure begun last, valid until the next call.
    Polygon polygon(int k);

private:
    void haengeAn();
    void rolle();

    std::vector<PunktGenau>
        m_genau; // polygon k at (k − 1)·(n + 1), its first corner again at the end
    std::vector<Punkt> m_schirm; // polygon k at (k − 1)·n
    int m_polygone = 0;          // how many are kept, at most Merkgrenze
    // Beyond the limit: the one polygon m_weiteres, and room for its successor.
    std::vector<PunktGenau> m_weiterGenau;
    std::vector<PunktGenau> m_weiterNaechstes;
    std::vector<Punkt> m_weiterSchirm;
    int m_weiteres = 0;
    int m_ecken = 0;
    int m_versatz = 0;
    double m_anteil = 0;
    std::array<Punkt, MaxStartEcken> m_start{};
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
    speicher.beginne(start, n, versatz, Verkuerzungsanteil(parameter.Verkuerzung));
    for (int k = 1; k <= parameter.Polygonzahl; ++k) {
        const Polygonspeicher::Polygon p = speicher.polygon(k);
        polygon(k, p.genau, p.schirm);
    }
}

// Draws the polygon sequence into `bild` as closed 1-pixel outlines (3 pixels
// wide for a projector), each in its colour (Farbe), written in the channel
// order `folge`.
void Polygonfolge(Bild &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge = Kanalfolge::Argb);
// The same through a raster, which may confine the drawing to part of the
// image; from polygon `ab` on, over what the raster holds, when the ones
// before are drawn already.
void Polygonfolge(Raster &raster, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge = Kanalfolge::Argb,
                  int ab = 1);
