#include "figure/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr int Rand = 30;

// One vertex at `winkel` on the circle of radius r about (c, c).
void setzeEcke(Startpolygon &polygon, int slot, long double winkel, int r, int c)
{
    const long double x = std::sin(winkel) * r + c;
    const long double y = c - std::cos(winkel) * r;
    PunktGenau &genau = polygon.StartPunkteGenau[static_cast<std::size_t>(slot)];
    genau = {static_cast<double>(x), static_cast<double>(y)};
    polygon.StartPunkte[static_cast<std::size_t>(slot)] = {RundeBegrenzt(genau.x),
                                                           RundeBegrenzt(genau.y)};
}

} // namespace

double Massstab(int breite, int hoehe)
{
    const double m = breite / 400.0;
    const double s = hoehe / 400.0;
    return s < m ? s : m;
}

int Skaliert(int n, double massstab)
{
    return RundeBegrenzt(static_cast<long double>(n) * massstab);
}

int Radius(int breite, int hoehe)
{
    return std::min(breite / 2 - Rand, hoehe / 2 - Rand);
}

int Versatz(int breite, int c)
{
    return (breite / 2 - c) / 50 * 50;
}

void BaueStartpolygon(Startpolygon &polygon, int ecken, int breite, int hoehe, double massstab)
{
    const int n = std::min(ecken, MaxStartEcken);
    const int r = Radius(breite, hoehe);
    const int c = Skaliert(200, massstab);
    for (int e = 1; e <= n; ++e)
        setzeEcke(polygon, e - 1, (e - 1) * (2 * Pi) / n, r, c);
    polygon.StartEcken = n;
}
