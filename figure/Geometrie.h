#pragma once

#include "figure/Startpolygon.h"

#include <cmath>

// View geometry of the figure in paint box pixels (x right, y down, origin top
// left). Every expression is evaluated in x87 extended precision (long double);
// vertices are stored as 64-bit doubles and rounded half to even.

// Nearest integer, ties to even, bounded to [-100000, 100000]; NaN gives 0.
// Inline: the renderer rounds every corner of every polygon with it.
inline int RundeBegrenzt(long double x)
{
    constexpr long double Grenze = 100000;
    if (x < -Grenze)
        return -100000;
    if (x > Grenze)
        return 100000;
    if (x != x)
        return 0;
    return static_cast<int>(std::lrint(x));
}

// The view scale for a paint box: the smaller of width / 400 and height / 400.
double Massstab(int breite, int hoehe);

// n scaled by the view scale; Skaliert(200, m) is the centre coordinate of the figure.
int Skaliert(int n, double massstab);

// The start polygon's radius; negative for a paint box narrower or lower than 60 pixels.
int Radius(int breite, int hoehe);

// The horizontal offset of the figure: a multiple of 50 that roughly centres
// its square when the paint box is wider than high.
int Versatz(int breite, int c);

// A regular polygon of `ecken` corners about the figure's centre, the first
// straight up, the others clockwise on the screen, for a drawing area of
// breite × hoehe at the view scale `massstab`. Builds at most MaxStartEcken
// corners and sets StartEcken to the count built (a count below 1 writes no
// slot); slots beyond it keep what they held.
void BaueStartpolygon(Startpolygon &polygon, int ecken, int breite, int hoehe, double massstab);
