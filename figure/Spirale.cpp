#include "figure/Spirale.h"

#include "figure/Figurparameter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int HalbeVerkuerzung = 50;
constexpr int GanzeVerkuerzung = 100;
constexpr int WenigsteStellen = 4;
constexpr int MeisteStellen = 15;

// The first polygon k (from 1) with r * q^(k - 1) < 1, for 0 < q < 1 and r >= 0.
int bisEinPixel(double q, int r)
{
    if (r < 1)
        return 1;
    // r * q^(k - 1) < 1  <=>  k - 1 > ln r / -ln q; the formula's rounding is
    // set right against the radii themselves.
    const double grenze = std::log(double(r)) / -std::log(q);
    if (!(grenze < INT_MAX / 2))
        return INT_MAX / 2;
    int k = static_cast<int>(std::floor(grenze)) + 2;
    while (k > 2 && r * std::pow(q, k - 2) < 1)
        --k;
    while (r * std::pow(q, k - 1) >= 1)
        ++k;
    return k;
}

} // namespace

Spiralwerte Spirale(int ecken, int verkuerzung, int radius)
{
    Spiralwerte werte;
    const int n = std::max(ecken, 3);
    const int prozent = std::clamp(verkuerzung, 1, GanzeVerkuerzung);
    werte.radius =
        static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{radius}), INT_MAX));

    const double f = Verkuerzungsanteil(prozent);
    const double t = 2 * std::numbers::pi / n;
    const double ecke = 360.0 / n;
    const double re = 1 - f + f * std::cos(t);
    const double im = f * std::sin(t);
    // im > 0 for n >= 3 and f > 0, so arg z lies strictly between 0° and 180°.
    werte.drehwinkelGrad = std::atan2(im, re) * 180 / std::numbers::pi;

    if (prozent == GanzeVerkuerzung) {
        // Each new corner is the next old one: z = e^(2 pi i / n) exactly.
        werte.fall = Spiralfall::Stillstand;
        werte.schrumpfung = 1.0;
        werte.sichtbareDrehungGrad = 0.0;
        werte.drehsinn = "keine Drehung";
        if (werte.radius < 1)
            werte.polygoneBisEinPixel = 1;
        return werte;
    }

    werte.schrumpfung = std::hypot(re, im);
    if (prozent == HalbeVerkuerzung) {
        // z = cos(pi / n) e^(i pi / n): half a corner, as far one way as the other.
        werte.fall = Spiralfall::Wechselnd;
        werte.sichtbareDrehungGrad = ecke / 2;
        werte.drehsinn = "keine Drehrichtung";
    } else {
        // f is a whole percent away from 0.5, so phi is far from half a corner
        // and the reduction cannot tip over.
        werte.fall = Spiralfall::Spirale;
        werte.sichtbareDrehungGrad = std::remainder(werte.drehwinkelGrad, ecke);
        werte.drehsinn =
            werte.sichtbareDrehungGrad > 0 ? "im Uhrzeigersinn" : "gegen den Uhrzeigersinn";
        werte.schritteJeUmdrehung = 360 / std::fabs(werte.sichtbareDrehungGrad);
    }

    const double q = werte.schrumpfung;
    werte.polygoneBisEinPixel = bisEinPixel(q, werte.radius);
    werte.schrumpfungStellen = MeisteStellen;
    for (int stellen = WenigsteStellen; stellen < MeisteStellen; ++stellen) {
        const double skala = std::pow(10.0, stellen);
        const double gerundet = std::round(q * skala) / skala;
        if (gerundet < 1 && bisEinPixel(gerundet, werte.radius) == werte.polygoneBisEinPixel) {
            werte.schrumpfungStellen = stellen;
            break;
        }
    }
    return werte;
}
