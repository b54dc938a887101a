/*
 * Derives the figure's placement from the drawing area's size alone; AnsichtFuer takes the steps
 * in order, since the centre needs the scale and the offset needs the centre.
 */
#include "figure/Geometrie.h"

#include "figure/Genau.h"

#include <algorithm>

namespace {

constexpr int Rand = 30;
constexpr int Versatzraster = 50;

} // namespace

double Massstab(int breite, int hoehe)
{
    constexpr double einheiten = Quadrateinheiten;
    const double m = breite / einheiten;
    const double s = hoehe / einheiten;
    return s < m ? s : m;
}

int Skaliert(int n, double massstab)
{
    return SkaliertIn<Genau>(n, massstab);
}

int Radius(int breite, int hoehe)
{
    return std::min(breite / 2 - Rand, hoehe / 2 - Rand);
}

int Versatz(int breite, int c)
{
    // Integer division cuts toward zero: width 890 with c = 200 gives 445 − 200 = 245, then 4 · 50
    // = 200.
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
    BaueStartpolygonIn<Genau>(polygon, ecken, ansicht);
}
