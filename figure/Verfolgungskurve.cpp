#include "figure/Verfolgungskurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Points this far apart along the curve, in pixels; the curve ends this
// near the centre.
constexpr double Punktabstand = 0.5;
constexpr double Endradius = 0.5;

} // namespace

double Verfolgungslaenge(double seite, int ecken)
{
    return seite / (1.0 - std::cos(2.0 * std::numbers::pi / ecken));
}

std::vector<std::vector<PunktGenau>> Verfolgungskurven(const Startpolygon &start, int ecken,
                                                       const Ansicht &ansicht)
{
    const int n = std::min(ecken, start.StartEcken);
    std::vector<std::vector<PunktGenau>> kurven;
    if (n < 3)
        return kurven;
    // The chain starts from the start polygon's pixels moved by the offset;
    // so do the beetles.
    const double mx = double(ansicht.Mitte) + ansicht.Versatz;
    const double my = double(ansicht.Mitte);
    const auto ecke = [&](int i) {
        const Punkt &p = start.StartPunkte[std::size_t(i % n)];
        return PunktGenau{double(p.x) + ansicht.Versatz, double(p.y)};
    };
    // Which way round the next corner lies, seen from the centre.
    const PunktGenau a = ecke(0), b = ecke(1);
    const double kreuz = (a.x - mx) * (b.y - my) - (a.y - my) * (b.x - mx);
    const double drehsinn = kreuz >= 0 ? 1.0 : -1.0;
    const double steigung = std::tan(std::numbers::pi / n);
    const double schraeg = std::sqrt(1.0 + steigung * steigung); // arc length per r dθ
    for (int i = 0; i < n; ++i) {
        const PunktGenau p = ecke(i);
        const double r0 = std::hypot(p.x - mx, p.y - my);
        const double w0 = std::atan2(p.y - my, p.x - mx);
        std::vector<PunktGenau> kurve{p};
        double theta = 0;
        for (double r = r0; r >= Endradius;) {
            theta += Punktabstand / (r * schraeg);
            r = r0 * std::exp(-theta * steigung);
            const double w = w0 + drehsinn * theta;
            kurve.push_back({mx + r * std::cos(w), my + r * std::sin(w)});
        }
        kurven.push_back(std::move(kurve));
    }
    return kurven;
}
