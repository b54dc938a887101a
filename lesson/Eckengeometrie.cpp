/*
 * Computes the first corners of a regular polygon about the origin and the points that divide its
 * edges at the share f, along with the lengths and the angle that follow.
 */
#include "lesson/Eckengeometrie.h"

#include "figure/Figurparameter.h"
#include "lesson/Bildgeometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

using namespace Vektorrechnung;

Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius)
{
    Eckengeometrie g;
    g.ecken = std::max(ecken, 3);
    g.f = Verkuerzungsanteil(std::clamp(verkuerzung, 1, 100));
    // Widened to 64 bits first, as the absolute value of the smallest int does not fit an int.
    g.radius = double(std::abs(std::int64_t{radius}));
    const double eineEcke = 2 * std::numbers::pi / g.ecken;
    const auto ecke = [&](int i) {
        // Corner 0 is at the top, and the numbering runs clockwise.
        const double w = -std::numbers::pi / 2 + i * eineEcke;
        return PunktGenau{g.radius * std::cos(w), g.radius * std::sin(w)};
    };
    const PunktGenau pVor = ecke(-1);
    g.p0 = ecke(0);
    g.p1 = ecke(1);
    g.p2 = ecke(2);
    g.w0 = g.p0 + g.f * (g.p1 - g.p0);
    g.w1 = g.p1 + g.f * (g.p2 - g.p1);
    g.wVor = pVor + g.f * (g.p0 - pVor);
    // For a square of radius 300 this is about 424.3.
    g.s = 2 * g.radius * std::sin(eineEcke / 2);
    g.fs = g.f * g.s;
    g.rests = (1 - g.f) * g.s;
    g.s2 = Abstand(g.w0, g.w1);
    g.alphaGrad = 180 - 360.0 / g.ecken;
    return g;
}
