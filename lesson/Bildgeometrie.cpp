/*
 * Does plane arithmetic for the pictures: points as vectors, and tests and unions on rectangles
 * and segments. Everything works on values passed in and keeps no state. A rectangle may have a
 * negative width or height, so the tests and the union first order its ends through spanne, while
 * Schneidet combines the point test with a crossing test for each of the four edges. Since y runs
 * downwards, a positive angle turns clockwise.
 */
#include "lesson/Bildgeometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Multiplying by it turns radians into degrees, dividing turns degrees into radians.
constexpr double Grad = 180 / std::numbers::pi;

// The low and high end of a span that may run backwards.
void spanne(double von, double weite, double &lo, double &hi)
{
    // From 10 with a width of -4 this gives lo 6 and hi 10.
    lo = hi = von;
    if (weite < 0)
        lo += weite;
    else
        hi += weite;
}

} // namespace

namespace Vektorrechnung {

PunktGenau operator+(PunktGenau a, PunktGenau b)
{
    return {a.x + b.x, a.y + b.y};
}

PunktGenau operator-(PunktGenau a, PunktGenau b)
{
    return {a.x - b.x, a.y - b.y};
}

PunktGenau operator-(PunktGenau a)
{
    return {-a.x, -a.y};
}

PunktGenau operator*(PunktGenau a, double k)
{
    return {a.x * k, a.y * k};
}

PunktGenau operator*(double k, PunktGenau a)
{
    return {a.x * k, a.y * k};
}

PunktGenau operator/(PunktGenau a, double k)
{
    return {a.x / k, a.y / k};
}

PunktGenau &operator+=(PunktGenau &a, PunktGenau b)
{
    return a = a + b;
}

double Skalar(PunktGenau a, PunktGenau b)
{
    return a.x * b.x + a.y * b.y;
}

double Abstand(PunktGenau a, PunktGenau b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

PunktGenau Einheit(PunktGenau v)
{
    const double l = std::hypot(v.x, v.y);
    // The test comes before the division, so a zero vector never yields NaN.
    return l > 0 ? v / l : PunktGenau{0, 1};
}

double RichtungGrad(PunktGenau v)
{
    return std::atan2(v.y, v.x) * Grad;
}

PunktGenau Gedreht(PunktGenau v, double grad)
{
    const double w = grad / Grad;
    return {v.x * std::cos(w) - v.y * std::sin(w), v.x * std::sin(w) + v.y * std::cos(w)};
}

PunktGenau GedrehtGenau(PunktGenau p, double grad)
{
    double sinus = 0, kosinus = 0;
    // std::cos of a quarter turn gives a tiny remainder instead of 0, so these angles get their
    // sine and cosine directly; the other value stays 0 from above.
    if (grad == 90. || grad == -270.)
        sinus = 1;
    else if (grad == 270. || grad == -90.)
        sinus = -1;
    else if (grad == 180.)
        kosinus = -1;
    else {
        const double b = grad * (std::numbers::pi / 180);
        sinus = std::sin(b);
        kosinus = std::cos(b);
    }
    // Adding 0.0 turns a negative zero into a plain zero and changes nothing else.
    return {kosinus * p.x + -sinus * p.y + 0.0, sinus * p.x + kosinus * p.y + 0.0};
}

double AbstandZurGeraden(PunktGenau p, PunktGenau a, PunktGenau b)
{
    const PunktGenau d = b - a;
    const double l = std::hypot(d.x, d.y);
    // When a and b coincide there is no line to measure from, so the distance to the point a
    // stands in. Written as a negation, the test also catches NaN.
    if (!(l > 0))
        return std::hypot((p - a).x, (p - a).y);
    // The cross product is the area of the parallelogram over d, and dividing by its base leaves
    // the height: a (0,0), b (4,0), p (1,3) gives 12 / 4 = 3.
    return std::fabs(d.x * (p - a).y - d.y * (p - a).x) / l;
}

} // namespace Vektorrechnung

using namespace Vektorrechnung;

bool Enthaelt(const Bildrechteck &r, PunktGenau p)
{
    double l, re, o, u;
    spanne(r.x, r.breite, l, re);
    // A point on the border counts as inside, unless the rectangle has no extent.
    if (l == re || p.x < l || p.x > re)
        return false;
    spanne(r.y, r.hoehe, o, u);
    return !(o == u || p.y < o || p.y > u);
}

bool Trifft(const Bildrechteck &a, const Bildrechteck &b)
{
    double l1, r1, l2, r2;
    spanne(a.x, a.breite, l1, r1);
    if (l1 == r1)
        return false;
    spanne(b.x, b.breite, l2, r2);
    // Rectangles that only touch do not meet: spans 0 to 10 and 10 to 20 fail here because l2 >=
    // r1.
    if (l2 == r2 || l1 >= r2 || l2 >= r1)
        return false;
    spanne(a.y, a.hoehe, l1, r1);
    if (l1 == r1)
        return false;
    spanne(b.y, b.hoehe, l2, r2);
    return !(l2 == r2 || l1 >= r2 || l2 >= r1);
}

Bildrechteck Vergroessert(const Bildrechteck &r, double um)
{
    // The corner moves out by um, so the size grows by um twice to push the far side out as well.
    return {r.x - um, r.y - um, r.breite + um + um, r.hoehe + um + um};
}

Bildrechteck Vereint(const Bildrechteck &a, const Bildrechteck &b)
{
    // Only a rectangle with neither width nor height is skipped, so a default one does not pull
    // the union to the origin; one that is merely flat still counts.
    if (a.breite == 0 && a.hoehe == 0)
        return b;
    if (b.breite == 0 && b.hoehe == 0)
        return a;
    const auto grenzen = [](double von1, double w1, double von2, double w2, double &lo,
                            double &hi) {
        spanne(von1, w1, lo, hi);
        double lo2, hi2;
        spanne(von2, w2, lo2, hi2);
        lo = std::min(lo, lo2);
        hi = std::max(hi, hi2);
    };
    double l, r, o, u;
    grenzen(a.x, a.breite, b.x, b.breite, l, r);
    grenzen(a.y, a.hoehe, b.y, b.hoehe, o, u);
    return {l, o, r - l, u - o};
}

Bildrechteck Umgebend(const std::vector<PunktGenau> &punkte)
{
    if (punkte.empty())
        return {};
    double minx = punkte[0].x, maxx = minx, miny = punkte[0].y, maxy = miny;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const PunktGenau &p = punkte[i];
        // The else is enough because minx never exceeds maxx, so a new minimum cannot also be a
        // new maximum.
        if (p.x < minx)
            minx = p.x;
        else if (p.x > maxx)
            maxx = p.x;
        if (p.y < miny)
            miny = p.y;
        else if (p.y > maxy)
            maxy = p.y;
    }
    return {minx, miny, maxx - minx, maxy - miny};
}

bool Kreuzen(const Strecke &s, const Strecke &t)
{
    const PunktGenau a = s.p2 - s.p1;
    const PunktGenau b = t.p1 - t.p2;
    const PunktGenau c = s.p1 - t.p1;
    // Solves s.p1 + na * a = t.p1 - nb * b. For (0,0)-(4,4) and (0,4)-(4,0) nenner is -32 and na
    // and nb are both 0.5. Parallel segments give 0 and count as not crossing, even where they
    // overlap.
    const double nenner = a.y * b.x - a.x * b.y;
    if (nenner == 0 || !std::isfinite(nenner))
        return false;
    const double kehrwert = 1 / nenner;
    const double na = (b.y * c.x - b.x * c.y) * kehrwert;
    // Both shares must lie in 0 to 1, ends included, so touching at an end point counts as
    // crossing.
    if (na < 0 || na > 1)
        return false;
    const double nb = (a.x * c.y - a.y * c.x) * kehrwert;
    return !(nb < 0 || nb > 1);
}

bool Schneidet(const Strecke &l, const Bildrechteck &r)
{
    // A segment lying wholly inside crosses no edge, so its ends are tested first.
    if (Enthaelt(r, l.p1) || Enthaelt(r, l.p2))
        return true;
    const PunktGenau lo{r.x, r.y}, ro{r.x + r.breite, r.y}, ru{r.x + r.breite, r.y + r.hoehe},
        lu{r.x, r.y + r.hoehe};
    const Strecke kanten[] = {{lo, ro}, {ro, ru}, {ru, lu}, {lu, lo}};
    for (const Strecke &k : kanten)
        if (Kreuzen(l, k))
            return true;
    return false;
}
