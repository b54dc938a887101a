#pragma once

#include "figure/Erweitert.h"
#include "figure/Geometrie.h"
#include "figure/Kreistafel.h"
#include "figure/Punkt.h"
#include "figure/Startpolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <type_traits>

// The figure's arithmetic, written once for either number type: the
// hardware's long double where it is the x87's extended format (x86-64), and
// the same format in software (Erweitert, with the start polygon's sines from
// a table) everywhere else, so that a browser draws the desktop's pixels.
// The rules below take the type as a parameter so that the tests can run the
// software path next to the hardware one.
inline constexpr bool ErweitertInHardware = std::numeric_limits<long double>::digits == 64;
using Genau = std::conditional_t<ErweitertInHardware, long double, Erweitert>;

inline int RundeBegrenzt(const Erweitert &x)
{
    return RundeGanz(x, Pixelgrenze);
}

// The angle of corner i of n in extended precision, formed as i · (2π) / n.
inline long double Kreiswinkel(int i, int n)
{
    return i * (2 * std::numbers::pi_v<long double>) / n;
}

template <typename Zahl> Kreispunkt<Zahl> KreispunktFuer(int i, int n)
{
    if constexpr (std::is_same_v<Zahl, long double>) {
        const long double winkel = Kreiswinkel(i, n);
        return {std::sin(winkel), std::cos(winkel)};
    } else {
        return Kreistafel(i, n);
    }
}

// Corner i of a regular n-gon of radius r about (c, c), the first straight up:
// x = sin · r + c, y = c − cos · r, each step rounded to extended precision,
// then to a double.
template <typename Zahl> PunktGenau Startecke(int i, int n, int r, int c)
{
    const Kreispunkt<Zahl> k = KreispunktFuer<Zahl>(i, n);
    return {static_cast<double>(k.sinus * Zahl(r) + Zahl(c)),
            static_cast<double>(Zahl(c) - k.kosinus * Zahl(r))};
}

template <typename Zahl> void BaueStartpolygonIn(Startpolygon &polygon, int ecken, const Ansicht &a)
{
    const int n = std::min(ecken, MaxStartEcken);
    for (int i = 0; i < n; ++i) {
        const PunktGenau genau = Startecke<Zahl>(i, n, a.Radius, a.Mitte);
        polygon.StartPunkteGenau[static_cast<std::size_t>(i)] = genau;
        polygon.StartPunkte[static_cast<std::size_t>(i)] = {RundeBegrenzt(genau.x),
                                                            RundeBegrenzt(genau.y)};
    }
    polygon.StartEcken = n;
}

// n times the view scale, the product in extended precision, to a whole pixel.
template <typename Zahl> int SkaliertIn(int n, double massstab)
{
    return RundeBegrenzt(Zahl(n) * Zahl(massstab));
}

// The point at the fraction f from a to b: (b − a) · f + a, each operation
// rounded to extended precision, the result to a double. In software the
// three operations are one (Streckenpunkt), which gives the same bits.
template <typename Zahl> double StreckenpunktIn(double a, double b, double f)
{
    if constexpr (std::is_same_v<Zahl, Erweitert>) {
        return Streckenpunkt(a, b, f);
    } else {
        const Zahl x0(a);
        return static_cast<double>((Zahl(b) - x0) * Zahl(f) + x0);
    }
}

// One step of the polygon sequence: corner j moves to the point at the
// fraction f of the edge to corner j + 1, per coordinate.
template <typename Zahl>
void NaechstesPolygonIn(const PunktGenau *aktuell, PunktGenau *naechstes, int n, double f)
{
    for (int j = 0; j < n; ++j) {
        naechstes[j].x = StreckenpunktIn<Zahl>(aktuell[j].x, aktuell[j + 1].x, f);
        naechstes[j].y = StreckenpunktIn<Zahl>(aktuell[j].y, aktuell[j + 1].y, f);
    }
}
