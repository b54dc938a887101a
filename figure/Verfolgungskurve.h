#pragma once

#include "figure/Geometrie.h"
#include "figure/Punkt.h"
#include "figure/Startpolygon.h"

#include <vector>

// What the chain of corners becomes as the shortening goes to 0: n beetles
// that start at the start polygon's corners and each run straight toward the
// next one, all at the same speed (the "mice problem"). Each runs along a
// logarithmic spiral, r = r₀ · e^(−θ · tan(180° : n)) after turning by θ, and
// meets the others in the centre after s : (1 − cos(360° : n)), one side's
// length on the square.

// How wide a front end strokes the curves, in the design's one-pixel polygon
// lines: thinner than the arm beside it, and as wide as every other line in
// the projector's view.
inline constexpr double Verfolgungsbreite = 2.0;
inline constexpr double VerfolgungsbreiteBeamer = 3.0;

// The beetles' paths in drawing-area pixels, one polyline per start corner
// (in the start polygon's order), from the corner to where its distance from
// the centre falls below half a pixel, points about half a pixel apart.
// Empty where there is no polygon.
std::vector<std::vector<PunktGenau>> Verfolgungskurven(const Startpolygon &start, int ecken,
                                                       const Ansicht &ansicht);

// The length each beetle runs, from a side of length `seite`.
double Verfolgungslaenge(double seite, int ecken);
