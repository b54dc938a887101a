#pragma once

#include "figure/Bild.h"
#include "figure/Figurparameter.h"
#include "figure/Punkt.h"
#include "figure/Startpolygon.h"

#include <vector>

// The arm of the figure that the eye follows: the chain of corners that
// starts at corner 0 of the first polygon and goes on to the corner of each
// next polygon that lies turned by psi (the visible turn) from it, and the
// logarithmic spiral through them, in drawing-area pixels. Only a true spiral
// has one: at f = 0.5 either turning direction fits the figure equally, and
// at f = 1 nothing turns.

// Orange, far from the palette's colours and from blue, red and black.
inline constexpr Farbwert Spiralfarbe = Rgb(255, 128, 0);
// The arm's line is this many times as wide as a polygon's. In black and
// white it is black and dashed, so that it stays apart from the polygons on a
// photocopy: dashes of Strichlaenge and gaps of Luecke, in line widths.
inline constexpr double Spiralbreite = 3.0;
inline constexpr double Strichlaenge = 3.0;
inline constexpr double Luecke = 2.0;
// The ring about each corner of the chain, its radius in drawing-area pixels.
inline constexpr double Markierungsradius = 4.0;

struct Spiralbahn {
    // The spiral as a polyline, from the chain's first corner to where its
    // radius falls below half a pixel; empty where the figure has none.
    std::vector<PunktGenau> kurve;
    // The chain's corner in each drawn polygon, exact, as the renderer computes it.
    std::vector<PunktGenau> kette;
};

// The index (from 0) of the chain's corner in polygon k (from 1) of n corners:
// always 0 while psi is the corner's own turn phi (f < 0.5), one back with
// every polygon when psi is phi less a corner's angle (f > 0.5).
int Kettenecke(int k, int ecken, bool rueckwaerts);

// The arm of the figure that FuerJedesPolygon draws from these parameters
// and this start polygon, moved right by `versatz`.
Spiralbahn BerechneSpiralbahn(const Figurparameter &parameter, const Startpolygon &start,
                              int versatz);
