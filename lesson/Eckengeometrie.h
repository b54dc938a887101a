#pragma once

#include "figure/Punkt.h"

// The first two polygons near one corner, in figure pixels with the centre M
// at the origin and y downwards: P0 is the corner on top (at -90°), P1 and P2
// follow clockwise on the screen; W0 = P0 + f (P1 - P0) and W1 = P1 + f (P2 - P1)
// are the corners of polygon 2 on their edges, and wVor is polygon 2's corner
// before W0 (on the edge that ends in P0). The corner triangle at P1 has the
// sides P1W0 = (1 - f) s, P1W1 = f s and W0W1 = s'.
struct Eckengeometrie {
    int ecken = 3;
    double f = 0.01;
    double radius = 0; // of polygon 1, never negative
    PunktGenau p0, p1, p2, w0, w1, wVor;
    double s = 0;         // side of polygon 1
    double fs = 0;        // P1W1
    double rests = 0;     // P1W0
    double s2 = 0;        // s', the side of polygon 2
    double alphaGrad = 0; // interior angle of the n-gon at P1
};

// For `ecken` corners, the shortening in percent and the start radius in
// pixels, read as Spirale() reads them (at least 3 corners, 1 to 100 %, the
// radius's size).
Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius);
