#include "figure/Spirale.h"

#include "figure/Figurparameter.h"

#include <cmath>
#include <numbers>

Spiralwerte Spirale(int ecken, int verkuerzung, int radius)
{
    Spiralwerte werte;
    if (ecken < 1)
        return werte;
    const double f = Verkuerzungsanteil(verkuerzung);
    const double t = 2 * std::numbers::pi / ecken;
    const double re = 1 - f + f * std::cos(t);
    const double im = f * std::sin(t);
    werte.schrumpfung = std::hypot(re, im);
    const double winkel = std::atan2(im, re);
    werte.drehwinkelGrad = winkel * 180 / std::numbers::pi;
    if (std::fabs(winkel) > 1e-12)
        werte.schritteJeUmdrehung = 360 / std::fabs(werte.drehwinkelGrad);

    // r * q^(k - 1) < 1  <=>  k - 1 > ln r / -ln q.
    const double q = werte.schrumpfung;
    if (radius < 1)
        werte.polygoneBisEinPixel = 1;
    else if (q < 1 - 1e-12)
        werte.polygoneBisEinPixel =
            static_cast<int>(std::floor(std::log(double(radius)) / -std::log(q))) + 2;
    return werte;
}
