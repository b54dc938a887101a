#include "figure/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr int Grenze = 100000;
constexpr int Rand = 30;

// One vertex at `winkel` on the circle of radius r about (c, c).
void setzeEcke(Zustand &z, int slot, long double winkel, int r, int c)
{
    const long double x = std::sin(winkel) * r + c;
    const long double y = c - std::cos(winkel) * r;
    PunktGenau &genau = z.StartPunkteGenau[static_cast<std::size_t>(slot)];
    genau = {static_cast<double>(x), static_cast<double>(y)};
    z.StartPunkte[static_cast<std::size_t>(slot)] = {static_cast<int>(std::lrint(genau.x)),
                                                     static_cast<int>(std::lrint(genau.y))};
}

} // namespace

int RundeBegrenzt(long double x)
{
    if (x < -Grenze)
        return -Grenze;
    if (x > Grenze)
        return Grenze;
    return static_cast<int>(std::lrint(x));
}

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

void BaueStartquadrat(Zustand &z, int breite, int hoehe)
{
    z.StartEcken = 0;
    z.StartPunkte.fill({});
    const int r = Radius(breite, hoehe);
    const int c = Skaliert(200, z.Massstab);
    for (int i = 1; i <= 4; ++i)
        setzeEcke(z, i - 1, (i - 1) * Pi / 2, r, c);
    z.StartEcken = 4;
}

void BaueStartpolygon(Zustand &z, int ecken, int breite, int hoehe)
{
    const int n = std::min(ecken, MaxStartEcken);
    const int r = Radius(breite, hoehe);
    const int c = Skaliert(200, z.Massstab);
    for (int e = 1; e <= n; ++e)
        setzeEcke(z, e - 1, (e - 1) * (2 * Pi) / n, r, c);
    z.StartEcken = n;
}
