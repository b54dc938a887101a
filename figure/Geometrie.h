#pragma once

#include "figure/Startpolygon.h"

#include <cmath>
#include <concepts>

// View geometry of the figure in drawing-area pixels (x right, y down, origin
// top left). The vertices are computed in the x87's extended precision (long
// double on x86-64, the same format in software elsewhere: Genau.h), stored
// as 64-bit doubles and rounded half to even.

// The bound of every pixel coordinate, far outside any drawing area.
inline constexpr int Pixelgrenze = 100000;

// The figure is laid out in a square of 400 units; its centre lies at 200.
inline constexpr int Quadrateinheiten = 400;
inline constexpr int Mitteneinheiten = Quadrateinheiten / 2;

// Nearest integer, ties to even, bounded to [-Pixelgrenze, Pixelgrenze]; NaN
// gives 0. Inline: the renderer rounds every corner of every polygon with it.
// A corner is rounded in the type it is held in: every double is exactly a
// long double and both roundings go half to even, so a stored corner gives the
// same pixel as its extended value would; it matters where long double is
// binary128 in software (WebAssembly), which made the rounding of every
// stored corner cost several library calls.
template <std::floating_point Zahlart> inline int RundeBegrenzt(Zahlart x)
{
    constexpr Zahlart grenze = Pixelgrenze;
    if (x < -grenze)
        return -Pixelgrenze;
    if (x > grenze)
        return Pixelgrenze;
    if (std::isnan(x))
        return 0;
    return static_cast<int>(std::lrint(x));
}

// The view scale for a drawing area: the smaller of width / 400 and height /
// 400, as a double. (The quotient formed in extended precision and stored
// gives the same double for every width up to millions of pixels.)
double Massstab(int breite, int hoehe);

// n scaled by the view scale, the product formed in extended precision.
int Skaliert(int n, double massstab);

// The start polygon's radius; negative for a drawing area narrower or lower than 60 pixels.
int Radius(int breite, int hoehe);

// The horizontal offset of the figure: a multiple of 50 that roughly centres
// its square when the drawing area is wider than high.
int Versatz(int breite, int c);

// Everything the figure's placement takes from the drawing area's size,
// worked out in one place.
struct Ansicht {
    int breite = 0;
    int hoehe = 0;
    double Massstab = 0.0;
    int Mitte = 0;  // c: the centre's x (before the offset) and y
    int Radius = 0; // of the start polygon
    int Versatz = 0;
    friend bool operator==(const Ansicht &, const Ansicht &) = default;
};

Ansicht AnsichtFuer(int breite, int hoehe);

// A regular polygon of `ecken` corners about the view's centre, the first
// straight up, the others clockwise on the screen. Builds at most
// MaxStartEcken corners and sets StartEcken to the count built (a count below
// 1 writes no slot); slots beyond it keep what they held.
void BaueStartpolygon(Startpolygon &polygon, int ecken, const Ansicht &ansicht);
