#include "figure/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr int Rand = 30;
constexpr int Versatzraster = 50;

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
    return (breite / 2 - c) / Versatzraster * Versatzraster;
}

Ansicht AnsichtFuer(int breite, int hoehe)
{
    Ansicht a;
    a.breite = breite;
    a.hoehe = hoehe;
    a.Massstab = Massstab(breite, hoehe);
    a.Mitte = Skaliert(Mitteneinheiten, a.Massstab);
    a.Radius = Radius(breite, hoehe);
    a.Versatz = Versatz(breite, a.Mitte);
    return a;
}

void BaueStartpolygon(Startpolygon &polygon, int ecken, const Ansicht &ansicht)
{
    const int n = std::min(ecken, MaxStartEcken);
    for (int e = 1; e <= n; ++e)
        setzeEcke(polygon, e - 1, (e - 1) * (2 * Pi) / n, ansicht.Radius, ansicht.Mitte);
    polygon.StartEcken = n;
}
