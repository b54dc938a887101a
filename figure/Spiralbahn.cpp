#include "figure/Spiralbahn.h"

#include "figure/Polygonfolge.h"
#include "figure/Spirale.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Komplex = std::complex<long double>;

constexpr long double Pi = std::numbers::pi_v<long double>;
// Below this radius in pixels the curve goes straight to the centre.
constexpr long double Endradius = 0.5L;
// The turn between two points of the polyline, in degrees. The curve's
// tangent turns as much, so the polyline bends by a degree at each point, and
// a chord strays from the arc by a 460th of its length: a few hundredths of a
// pixel on a screen.
constexpr long double GroessterSchrittGrad = 1.0L;
// A bound on the polyline's points, far above any figure's need (about 3000
// for 16 corners at 0,01 on the largest drawing area).
constexpr long double MeistePunkte = 100000.0L;

Komplex alsKomplex(const PunktGenau &p)
{
    return {p.x, p.y};
}

} // namespace

int Kettenecke(int k, int ecken, bool rueckwaerts)
{
    if (!rueckwaerts || ecken < 1)
        return 0;
    const int zurueck = (k - 1) % ecken;
    return zurueck == 0 ? 0 : ecken - zurueck;
}

Spiralbahn BerechneSpiralbahn(const Figurparameter &parameter, const Startpolygon &start,
                              int versatz)
{
    Spiralbahn bahn;
    const int n = GezeichneteEcken(parameter.Eckenzahl, start);
    if (n < 3 || parameter.Polygonzahl < 1 || parameter.Verkuerzung < 1 ||
        parameter.Verkuerzung > 100)
        return bahn;
    const Spiralwerte werte = Spirale(n, parameter.Verkuerzung, 0);
    if (werte.fall != Spiralfall::Spirale)
        return bahn;
    const bool rueckwaerts = werte.sichtbareDrehungGrad < 0;

    // The renderer's corners, from the rounded start polygon.
    std::vector<Komplex> ecken;
    Polygonspeicher speicher;
    FuerJedesPolygon(parameter, start, versatz, speicher,
                     [&](int k, std::span<const PunktGenau> genau, std::span<const Punkt>) {
                         const PunktGenau &p = genau[std::size_t(Kettenecke(k, n, rueckwaerts))];
                         bahn.kette.push_back(p);
                         if (k == 1)
                             for (const PunktGenau &e : genau)
                                 ecken.push_back(alsKomplex(e));
                     });

    // Every polygon keeps the mean of its corners, so the sequence winds about
    // the mean of the rounded start corners. Of the start polygon, split into
    // its turning parts (a discrete Fourier transform), only the part that
    // turns once round with the corners grows into the arm: the others shrink
    // at least as fast. The spiral follows that part; the corners stray from
    // it by the rounding of the start polygon at most, less with every polygon.
    Komplex mitte = 0;
    for (const Komplex &e : ecken)
        mitte += e;
    mitte /= static_cast<long double>(n);
    Komplex anfang = 0;
    for (int j = 0; j < n; ++j)
        anfang += (ecken[std::size_t(j)] - mitte) * std::polar(1.0L, -2 * Pi * j / n);
    anfang /= static_cast<long double>(n);

    const long double r1 = std::abs(anfang);
    const long double q = werte.schrumpfung;
    if (!(r1 > Endradius) || !(q > 0 && q < 1))
        return bahn;
    const long double psi = werte.sichtbareDrehungGrad * Pi / 180;
    // r1 * q^t < Endradius from t = ende on.
    const long double ende = std::log(Endradius / r1) / std::log(q);
    // Polygons per point: one degree of turn, however many polygons that takes.
    const long double schritt =
        GroessterSchrittGrad / std::fabs(static_cast<long double>(werte.sichtbareDrehungGrad));
    const long double punkte = std::min(std::ceil(ende / schritt), MeistePunkte);
    const long double winkel = std::arg(anfang);
    bahn.kurve.reserve(std::size_t(punkte) + 1);
    for (long double i = 0; i <= punkte; ++i) {
        const long double t = std::min(i * schritt, ende);
        const Komplex p = mitte + std::polar(r1 * std::pow(q, t), winkel + psi * t);
        bahn.kurve.push_back({static_cast<double>(p.real()), static_cast<double>(p.imag())});
    }
    // The last half pixel straight into the centre, where the arm ends.
    bahn.kurve.push_back({static_cast<double>(mitte.real()), static_cast<double>(mitte.imag())});
    return bahn;
}
