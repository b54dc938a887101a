#include "lesson/Bildinhalt.h"

#include "figure/Dezimaltext.h"
#include "figure/Figurparameter.h"
#include "figure/Spirale.h"
#include "lesson/Hilfewerte.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace {

// Room kept free at the picture's border, in text pixels.
constexpr double Rand = 0.4;
// Each try shrinks the figure by this much until every label finds a free place.
constexpr double Schrumpfschritt = 0.92;
constexpr int Versuche = 18;

constexpr Farbwert Blau = Rgb(0, 0, 255);   // polygon 1, as in the figure
constexpr Farbwert Marine = Rgb(0, 0, 128); // polygon 2
constexpr Farbwert Schwarz = Rgb(0, 0, 0);

constexpr double Grad = 180 / std::numbers::pi;

// --- Points and rectangles, computed in the same order as a front end's own
// geometry would, so that every front end places things on the same pixel.

using P = PunktGenau;

P operator+(P a, P b)
{
    return {a.x + b.x, a.y + b.y};
}
P operator-(P a, P b)
{
    return {a.x - b.x, a.y - b.y};
}
P operator-(P a)
{
    return {-a.x, -a.y};
}
P operator*(P a, double k)
{
    return {a.x * k, a.y * k};
}
P operator*(double k, P a)
{
    return {a.x * k, a.y * k};
}
P operator/(P a, double k)
{
    return {a.x / k, a.y / k};
}
P &operator+=(P &a, P b)
{
    return a = a + b;
}

double skalar(P a, P b)
{
    return a.x * b.x + a.y * b.y;
}
double laengeVon(P a, P b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool enthaelt(const Bildrechteck &r, P p)
{
    double l = r.x, re = r.x;
    if (r.breite < 0)
        l += r.breite;
    else
        re += r.breite;
    if (l == re || p.x < l || p.x > re)
        return false;
    double o = r.y, u = r.y;
    if (r.hoehe < 0)
        o += r.hoehe;
    else
        u += r.hoehe;
    return !(o == u || p.y < o || p.y > u);
}

bool trifft(const Bildrechteck &a, const Bildrechteck &b)
{
    const auto spanne = [](double von, double weite, double &l, double &r) {
        l = r = von;
        if (weite < 0)
            l += weite;
        else
            r += weite;
    };
    double l1, r1, l2, r2;
    spanne(a.x, a.breite, l1, r1);
    if (l1 == r1)
        return false;
    spanne(b.x, b.breite, l2, r2);
    if (l2 == r2 || l1 >= r2 || l2 >= r1)
        return false;
    spanne(a.y, a.hoehe, l1, r1);
    if (l1 == r1)
        return false;
    spanne(b.y, b.hoehe, l2, r2);
    return !(l2 == r2 || l1 >= r2 || l2 >= r1);
}

Bildrechteck erweitert(const Bildrechteck &r, double um)
{
    return {r.x - um, r.y - um, r.breite + um + um, r.hoehe + um + um};
}

Bildrechteck vereint(const Bildrechteck &a, const Bildrechteck &b)
{
    if (a.breite == 0 && a.hoehe == 0)
        return b;
    if (b.breite == 0 && b.hoehe == 0)
        return a;
    const auto grenzen = [](double von1, double w1, double von2, double w2, double &lo,
                            double &hi) {
        lo = hi = von1;
        if (w1 < 0)
            lo += w1;
        else
            hi += w1;
        if (w2 < 0) {
            lo = std::min(lo, von2 + w2);
            hi = std::max(hi, von2);
        } else {
            lo = std::min(lo, von2);
            hi = std::max(hi, von2 + w2);
        }
    };
    double l, r, o, u;
    grenzen(a.x, a.breite, b.x, b.breite, l, r);
    grenzen(a.y, a.hoehe, b.y, b.hoehe, o, u);
    return {l, o, r - l, u - o};
}

Bildrechteck umgebend(const std::vector<P> &punkte)
{
    if (punkte.empty())
        return {};
    double minx = punkte[0].x, maxx = minx, miny = punkte[0].y, maxy = miny;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const P &p = punkte[i];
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

// Whether two segments cross within both.
bool kreuzen(const Strecke &s, const Strecke &t)
{
    const P a = s.p2 - s.p1;
    const P b = t.p1 - t.p2;
    const P c = s.p1 - t.p1;
    const double nenner = a.y * b.x - a.x * b.y;
    if (nenner == 0 || !std::isfinite(nenner))
        return false;
    const double kehrwert = 1 / nenner;
    const double na = (b.y * c.x - b.x * c.y) * kehrwert;
    if (na < 0 || na > 1)
        return false;
    const double nb = (a.x * c.y - a.y * c.x) * kehrwert;
    return !(nb < 0 || nb > 1);
}

// --- Numbers as the help's text writes them --------------------------------

std::string bildpunkte(const std::string &zahl)
{
    return zahl == "1" ? "Bildpunkt" : "Bildpunkte";
}

// Screen angle of a direction: 0° to the right, positive clockwise (y down).
double richtungGrad(P v)
{
    return std::atan2(v.y, v.x) * Grad;
}

P einheit(P v)
{
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? v / l : P{0, 1};
}

P gedreht(P v, double grad)
{
    const double w = grad / Grad;
    return {v.x * std::cos(w) - v.y * std::sin(w), v.x * std::sin(w) + v.y * std::cos(w)};
}

// --- Text: single letters are variables ------------------------------------

// The code point at `i` and its length in bytes; a broken sequence counts as
// one byte that is no letter.
char32_t zeichenBei(std::string_view s, std::size_t i, std::size_t &laenge)
{
    const auto b = static_cast<unsigned char>(s[i]);
    const auto folge = [&](std::size_t n, char32_t anfang) -> char32_t {
        if (i + n > s.size()) {
            laenge = 1;
            return 0xfffd;
        }
        char32_t z = anfang;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xc0) != 0x80) {
                laenge = 1;
                return 0xfffd;
            }
            z = (z << 6) | (c & 0x3f);
        }
        laenge = n;
        return z;
    };
    if (b < 0x80) {
        laenge = 1;
        return b;
    }
    if ((b & 0xe0) == 0xc0)
        return folge(2, b & 0x1f);
    if ((b & 0xf0) == 0xe0)
        return folge(3, b & 0x0f);
    if ((b & 0xf8) == 0xf0)
        return folge(4, b & 0x07);
    laenge = 1;
    return 0xfffd;
}

// Latin, Greek and Cyrillic letters: what a label of a maths lesson holds.
bool buchstabe(char32_t z)
{
    if ((z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'))
        return true;
    if (z == 0xaa || z == 0xb5 || z == 0xba)
        return true;
    if (z >= 0xc0 && z <= 0x24f)
        return z != 0xd7 && z != 0xf7;
    if (z >= 0x370 && z <= 0x3ff)
        return z != 0x375 && z != 0x37e && z != 0x384 && z != 0x385 && z != 0x387 && z != 0x3f6;
    return z >= 0x400 && z <= 0x481;
}

// --- Laying out: a figure at some scale, and labels that look for room ------

// A place a label may sit: beside `punkt`, towards `richtung`, `abstand` away.
struct Anker {
    P punkt;
    P richtung;
    double abstand = 0;
};

struct Wunsch {
    std::string text;
    Farbwert farbe = 0;
    std::vector<Anker> anker; // in order of preference
};

struct Entwurf {
    Bildinhalt inhalt;
    std::vector<Wunsch> wuensche;
};

Groesse textgroesse(const std::string &text, const Schriftmass &schrift)
{
    double b = 0;
    std::size_t zeilen = 0;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find('\n', anfang);
        const std::string_view zeile =
            std::string_view(text).substr(anfang, ende == std::string::npos ? ende : ende - anfang);
        b = std::max(b, Zeilenbreite(zeile, schrift));
        ++zeilen;
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
    return {std::ceil(b) + 1,
            std::ceil(schrift.hoehe + double(zeilen - 1) * schrift.zeilenabstand)};
}

// The label's rectangle touching the anchor from the side of its direction.
Bildrechteck kasten(const Anker &a, Groesse g)
{
    const P d = einheit(a.richtung);
    const double t = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
    const P mitte = a.punkt + d * a.abstand + P{d.x * t * g.breite / 2, d.y * t * g.hoehe / 2};
    return {mitte.x - g.breite / 2, mitte.y - g.hoehe / 2, g.breite, g.hoehe};
}

bool schneidet(const Strecke &l, const Bildrechteck &r)
{
    if (enthaelt(r, l.p1) || enthaelt(r, l.p2))
        return true;
    const P lo{r.x, r.y}, ro{r.x + r.breite, r.y}, ru{r.x + r.breite, r.y + r.hoehe},
        lu{r.x, r.y + r.hoehe};
    const Strecke kanten[] = {{lo, ro}, {ro, ru}, {ru, lu}, {lu, lo}};
    for (const Strecke &k : kanten)
        if (kreuzen(l, k))
            return true;
    return false;
}

std::vector<P> bogenpunkte(const Bildinhalt::Bogen &b)
{
    std::vector<P> punkte;
    constexpr int Stuecke = 24;
    for (int i = 0; i <= Stuecke; ++i) {
        const double w = (b.vonGrad + b.spanneGrad * i / Stuecke) / Grad;
        punkte.push_back(b.mitte + b.radius * P{std::cos(w), std::sin(w)});
    }
    return punkte;
}

// How badly a label at `r` would cover what is already there.
int kosten(const Bildrechteck &r, const Bildinhalt &inhalt, double punktgroesse)
{
    int k = 0;
    for (const auto &b : inhalt.beschriftungen)
        if (trifft(r, b.rechteck))
            k += 10;
    for (const auto &l : inhalt.linien)
        if (schneidet(l.strecke, r))
            k += 2;
    for (const auto &b : inhalt.boegen) {
        const std::vector<P> p = bogenpunkte(b);
        for (std::size_t i = 1; i < p.size(); ++i)
            if (schneidet({p[i - 1], p[i]}, r)) {
                k += 2;
                break;
            }
    }
    for (const auto &p : inhalt.punkte)
        if (enthaelt(erweitert(r, punktgroesse), p.ort))
            k += 1;
    return k;
}

// Places each label where it covers least, trying first the anchors as
// given, then turned more and more away from their direction.
int beschrifte(Entwurf &e, const Schriftmass &schrift)
{
    const double h = schrift.hoehe;
    const double luft = h * 0.12;
    int summe = 0;
    for (const Wunsch &w : e.wuensche) {
        const Groesse g = textgroesse(w.text, schrift);
        Bildrechteck bester;
        int besteKosten = INT_MAX;
        for (const double dreh :
             {0., 25., -25., 50., -50., 80., -80., 115., -115., 150., -150., 180.}) {
            for (const Anker &a : w.anker) {
                for (const double mehr : {0., 0.6 * h}) {
                    const Anker b{a.punkt, gedreht(a.richtung, dreh), a.abstand + mehr};
                    const Bildrechteck r = kasten(b, g);
                    const int k = kosten(erweitert(r, luft), e.inhalt, h * 0.15);
                    if (k < besteKosten) {
                        besteKosten = k;
                        bester = r;
                    }
                    if (k == 0)
                        break;
                }
                if (besteKosten == 0)
                    break;
            }
            if (besteKosten == 0)
                break;
        }
        summe += besteKosten;
        e.inhalt.beschriftungen.push_back({w.text, bester, w.farbe});
    }
    return summe;
}

Bildrechteck umriss(const Bildinhalt &inhalt)
{
    std::vector<P> alle;
    for (const auto &f : inhalt.flaechen)
        alle.insert(alle.end(), f.begin(), f.end());
    for (const auto &l : inhalt.linien) {
        alle.push_back(l.strecke.p1);
        alle.push_back(l.strecke.p2);
    }
    for (const auto &b : inhalt.boegen) {
        const std::vector<P> p = bogenpunkte(b);
        alle.insert(alle.end(), p.begin(), p.end());
    }
    for (const auto &p : inhalt.punkte)
        alle.push_back(p.ort);
    Bildrechteck r = umgebend(alle);
    for (const auto &b : inhalt.beschriftungen)
        r = vereint(r, b.rechteck);
    return r;
}

void verschiebe(Bildinhalt &inhalt, P um)
{
    for (auto &f : inhalt.flaechen)
        for (P &p : f)
            p += um;
    for (auto &l : inhalt.linien) {
        l.strecke.p1 += um;
        l.strecke.p2 += um;
    }
    for (auto &b : inhalt.boegen)
        b.mitte += um;
    for (auto &p : inhalt.punkte)
        p.ort += um;
    for (auto &b : inhalt.beschriftungen) {
        b.rechteck.x += um.x;
        b.rechteck.y += um.y;
    }
}

// Tries the figure at `start` pixels per unit and smaller until it and its
// labels fit the picture with no label covering anything; keeps the largest
// that does, or else the one that covers least, and centres it.
Bildinhalt ordne(const std::function<Entwurf(double)> &entwurf, double start, Groesse groesse,
                 const Schriftmass &schrift)
{
    const double rand = Rand * schrift.pixel;
    const Groesse platz{groesse.breite - 2 * rand, groesse.hoehe - 2 * rand};
    Bildinhalt bestes;
    int besteKosten = INT_MAX;
    bool passt = false;
    double k = start;
    for (int versuch = 0; versuch < Versuche; ++versuch, k *= Schrumpfschritt) {
        Entwurf e = entwurf(k);
        const int kost = beschrifte(e, schrift);
        const Bildrechteck u = umriss(e.inhalt);
        const bool hier = u.breite <= platz.breite && u.hoehe <= platz.hoehe;
        if ((hier && !passt) || (hier == passt && kost < besteKosten)) {
            bestes = e.inhalt;
            besteKosten = kost;
            passt = hier;
        }
        if (hier && kost == 0)
            break;
    }
    const Bildrechteck u = umriss(bestes);
    verschiebe(bestes,
               P{groesse.breite / 2, groesse.hoehe / 2} - P{u.x + u.breite / 2, u.y + u.hoehe / 2});
    bestes.groesse = groesse;
    return bestes;
}

// How far p lies from the line through a and b.
double abstandZurGeraden(P p, P a, P b)
{
    const P d = b - a;
    const double l = std::hypot(d.x, d.y);
    if (!(l > 0))
        return std::hypot((p - a).x, (p - a).y);
    return std::fabs(d.x * (p - a).y - d.y * (p - a).x) / l;
}

// Anchors along a side from a to b, on the side away from `innen`.
std::vector<Anker> entlang(P a, P b, P innen, double abstand)
{
    P n{-(b - a).y, (b - a).x};
    n = einheit(n);
    const P mitte = (a + b) / 2;
    if (skalar(innen - mitte, n) > 0)
        n = -n;
    std::vector<Anker> anker;
    for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8})
        anker.push_back({a + (b - a) * t, n, abstand});
    return anker;
}

// Turns about the origin by `grad` on the screen, with the quarter turns exact.
P drehe(P p, double grad)
{
    double sinus = 0, kosinus = 0;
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
    return {kosinus * p.x + -sinus * p.y + 0.0, sinus * p.x + kosinus * p.y + 0.0};
}

// --- The two pictures --------------------------------------------------------

// The numbers as the help's text prints them, from the one formatter, with
// "≈" where they are rounded.
using Werte = std::map<std::string, std::string>;

std::string alphaText(const Werte &w)
{
    return (w.at("eineEckeGenau") == "ja" ? "α = " : "α ≈ ") + w.at("alpha");
}

std::string dreieckBeschreibung(const Werte &w, int prozent)
{
    if (prozent >= 100) {
        const std::string s = w.at("s");
        return "Bei f = 1 gibt es an der Ecke des ersten Polygons kein Dreieck: Jede neue Ecke "
               "liegt genau auf einer alten, f · s = s′ = s ≈ " +
               s + " " + bildpunkte(s) + ", Winkel " + alphaText(w) + ".";
    }
    const std::string s2 = w.at("s2");
    return "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ " + w.at("fs") +
           ", (1 − f) · s ≈ " + w.at("rests") + " und s′ ≈ " + s2 + " " + bildpunkte(s2) +
           ", Winkel " + alphaText(w) + ".";
}

Bildinhalt dreieck(int ecken, int prozent, int radius, const Schriftmass &schrift, Groesse groesse)
{
    const Eckengeometrie g = EckeDerFigur(ecken, prozent, radius);
    const Werte werte = Hilfewerte(ecken, prozent, radius, 0);
    // The shape from a polygon of radius 1, turned so that P1 stands on top;
    // its size in the picture does not depend on the radius.
    const Eckengeometrie e = EckeDerFigur(ecken, prozent, 1);
    const double dreh = -360.0 / e.ecken;
    const P p0 = drehe(e.p0, dreh), p1 = drehe(e.p1, dreh), p2 = drehe(e.p2, dreh);
    const P w0 = drehe(e.w0, dreh), w1 = drehe(e.w1, dreh);
    const Bildrechteck form = umgebend({p0, p1, p2});
    const double px = schrift.pixel;
    const double u = px / 12;
    const double rand = Rand * px;
    const double start = std::min((groesse.breite - 2 * rand) / std::max(form.breite, 1e-9),
                                  (groesse.hoehe - 2 * rand) / std::max(form.hoehe, 1e-9));
    const bool flach = prozent >= 100;

    const auto entwurf = [&](double k) {
        Entwurf en;
        Bildinhalt &b = en.inhalt;
        const auto m = [&](P p) { return (p - P{form.x, form.y}) * k; };
        const P P0 = m(p0), P1 = m(p1), P2 = m(p2), W0 = m(w0), W1 = m(w1);
        if (!flach)
            b.flaechen.push_back({P1, W0, W1});
        b.linien.push_back({{P0, P1}, Blau, 1.5 * u});
        b.linien.push_back({{P1, P2}, Blau, 1.5 * u});
        if (!flach) {
            // The triangle's own sides stand out from the rest of the edges.
            b.linien.push_back({{W0, P1}, Blau, 3 * u});
            b.linien.push_back({{P1, W1}, Blau, 3 * u});
            b.linien.push_back({{W0, W1}, Marine, 3 * u});
        } else {
            b.linien.push_back({{W0, W1}, Marine, 1.5 * u, true});
        }
        double bogenradius = std::min(1.6 * px, 0.45 * laengeVon(P1, P2));
        // Inside the triangle where it is tall enough to hold the arc.
        const double hoehe = flach ? 0 : abstandZurGeraden(P1, W0, W1);
        if (hoehe >= 0.9 * px)
            bogenradius = std::min(bogenradius, 0.8 * hoehe);
        const P zuW0 = einheit(P0 - P1), zuW1 = einheit(P2 - P1);
        b.boegen.push_back({P1, bogenradius, richtungGrad(zuW1), g.alphaGrad, Schwarz});
        for (const P &p : {P0, P1, P2})
            b.punkte.push_back({p, Blau});
        for (const P &p : {W0, W1})
            b.punkte.push_back({p, Marine});

        const double abstand = 0.35 * px;
        const P halbierende = einheit(zuW0 + zuW1);
        std::vector<Anker> alpha;
        for (const double d : {0., 0.5, 1.0})
            alpha.push_back({P1, halbierende, bogenradius + (0.2 + d) * px});
        alpha.push_back({P1, -halbierende, abstand});
        en.wuensche.push_back({alphaText(werte), Schwarz, alpha});
        if (!flach) {
            // The short sides first: they have the least room.
            Wunsch fs{"f · s ≈ " + werte.at("fs"), Blau, entlang(P1, W1, W0, abstand)};
            Wunsch rest{"(1 − f) · s ≈ " + werte.at("rests"), Blau, entlang(P1, W0, W1, abstand)};
            Wunsch s2{"s′ ≈ " + werte.at("s2"), Marine, entlang(W0, W1, P1, abstand)};
            if (g.f <= 0.5)
                en.wuensche.insert(en.wuensche.end(), {fs, rest, s2});
            else
                en.wuensche.insert(en.wuensche.end(), {rest, fs, s2});
        } else {
            en.wuensche.push_back(
                {"f · s = s′ = s ≈ " + werte.at("s"), Marine, entlang(P1, P2, P0, abstand)});
            const P unten{(P0.x + P2.x) / 2, std::max(P0.y, P2.y)};
            en.wuensche.push_back({"Kein Dreieck: Bei f = 1 liegt\njede neue Ecke auf einer alten.",
                                   Schwarz,
                                   {{unten, {0, 1}, abstand}, {P1, {0, -1}, abstand}}});
        }
        return en;
    };
    Bildinhalt inhalt = ordne(entwurf, start, groesse, schrift);
    inhalt.beschreibung = dreieckBeschreibung(werte, prozent);
    return inhalt;
}

std::string drehungBeschreibung(const Spiralwerte &w, int ecken, const Werte &werte)
{
    const std::string anfang = "Mittelpunkt, eine Ecke des ersten Polygons und ihre "
                               "Nachfolgerin auf dem zweiten Polygon: ";
    const std::string phi = werte.at("phi");
    switch (w.fall) {
    case Spiralfall::Stillstand:
        return anfang + "Bei f = 1 ist die Nachfolgerin die nächste Ecke des ersten Polygons, φ " +
               (werte.at("eineEckeGenau") == "ja" ? "= " : "≈ ") + werte.at("eineEcke") +
               ", eine ganze Ecke. Eine Ecke des zweiten Polygons liegt genau auf der Ecke: Das "
               "Auge sieht ψ = " +
               std::string("0°") + ", keine Drehung.";
    case Spiralfall::Wechselnd:
        return anfang + "Die Ecke dreht sich um φ ≈ " + phi +
               " im Uhrzeigersinn, eine halbe Ecke. Die Ecke davor auf dem zweiten Polygon liegt "
               "genauso weit zurück (−" +
               phi + "): Das Auge sieht keine Drehrichtung.";
    case Spiralfall::Spirale:
        break;
    }
    if (w.sichtbareDrehungGrad > 0)
        return anfang + "Die Ecke dreht sich um φ ≈ " + phi +
               " im Uhrzeigersinn, und diese Drehung sieht auch das Auge.";
    // As the values say it: "almost a whole corner" only within a quarter corner of it.
    const bool fast = w.drehwinkelGrad >= 0.75 * 360.0 / ecken;
    return anfang + "Die Ecke dreht sich um φ ≈ " + phi + " im Uhrzeigersinn, " +
           (fast ? "fast eine ganze Ecke" : "mehr als eine halbe Ecke") +
           ". Die Ecke davor auf dem zweiten Polygon liegt näher: Das Auge sieht die Drehung "
           "ψ ≈ " +
           werte.at("psi") + ", gegen den Uhrzeigersinn.";
}

Bildinhalt drehung(int ecken, int prozent, int radius, const Schriftmass &schrift, Groesse groesse)
{
    const Spiralwerte w = Spirale(ecken, prozent, radius);
    const Werte werte = Hilfewerte(ecken, prozent, radius, 0);
    // At 1 a corner turns by exactly a whole one, as the description says.
    const std::string phiText =
        w.fall == Spiralfall::Stillstand
            ? (werte.at("eineEckeGenau") == "ja" ? "φ = " : "φ ≈ ") + werte.at("eineEcke")
            : "φ ≈ " + werte.at("phi");
    const Eckengeometrie e = EckeDerFigur(ecken, prozent, 1);
    const bool zweite = w.fall != Spiralfall::Spirale || w.sichtbareDrehungGrad < 0;
    const bool psiBogen = zweite && w.fall != Spiralfall::Stillstand;
    // The edge of polygon 1 a little beyond W0, to show that W0 lies on it.
    const P kantenende = e.p0 + std::min(1.0, e.f + 0.25) * (e.p1 - e.p0);
    std::vector<P> form{P{0, 0}, e.p0, e.w0, kantenende};
    if (zweite)
        form.push_back(e.wVor);
    const Bildrechteck umr = umgebend(form);
    const double px = schrift.pixel;
    const double u = px / 12;
    const double rand = Rand * px;
    const double start = std::min((groesse.breite - 2 * rand) / std::max(umr.breite, 1e-9),
                                  (groesse.hoehe - 2 * rand) / std::max(umr.hoehe, 1e-9));
    const double q = std::hypot(e.w0.x, e.w0.y);

    const auto entwurf = [&](double k) {
        Entwurf en;
        Bildinhalt &b = en.inhalt;
        const auto m = [&](P p) { return (p - P{umr.x, umr.y}) * k; };
        const P M = m({0, 0}), P0 = m(e.p0), W0 = m(e.w0), Wv = m(e.wVor), E = m(kantenende);
        // Polygon 2's edge lies on polygon 1's for f near 1: the blue shows
        // beside the thinner navy on top of it.
        b.linien.push_back({{P0, E}, Blau, (zweite ? 3 : 1.5) * u});
        if (zweite)
            b.linien.push_back({{Wv, W0}, Marine, 1.2 * u});
        b.linien.push_back({{M, P0}, Schwarz, 1.2 * u});
        b.linien.push_back({{M, W0}, Schwarz, 1.2 * u});
        if (psiBogen)
            b.linien.push_back({{M, Wv}, Schwarz, 1.2 * u, true});
        const double rPhi = 0.45 * q * k;
        const double rPsi = 0.75 * q * k;
        b.boegen.push_back({M, rPhi, -90, w.drehwinkelGrad, Schwarz});
        const double psi =
            w.fall == Spiralfall::Wechselnd ? -w.drehwinkelGrad : w.sichtbareDrehungGrad;
        if (psiBogen)
            b.boegen.push_back({M, rPsi, -90, psi, Schwarz});
        b.punkte.push_back({M, Schwarz});
        b.punkte.push_back({P0, Blau});
        b.punkte.push_back({W0, Marine});
        if (zweite)
            b.punkte.push_back({Wv, Marine});

        const double abstand = 0.3 * px;
        const auto amBogen = [&](double radiusBogen, double spanne) {
            const double sgn = spanne < 0 ? -1 : 1;
            std::vector<Anker> anker;
            for (const double t : {0.5, 1.0, 0.25}) {
                const double wgrad = -90 + spanne * t;
                const P radial{std::cos(wgrad / Grad), std::sin(wgrad / Grad)};
                const P tangente = gedreht(radial, 90 * sgn);
                anker.push_back({M + radial * radiusBogen, radial + tangente, abstand});
            }
            return anker;
        };
        en.wuensche.push_back({"M", Schwarz, {{M, {0, 1}, abstand}}});
        en.wuensche.push_back({phiText, Schwarz, amBogen(rPhi, w.drehwinkelGrad)});
        if (w.fall == Spiralfall::Wechselnd)
            en.wuensche.push_back({"−" + werte.at("phi"), Schwarz, amBogen(rPsi, psi)});
        else if (psiBogen)
            en.wuensche.push_back({"ψ ≈ " + werte.at("psi"), Schwarz, amBogen(rPsi, psi)});
        else if (zweite)
            en.wuensche.push_back(
                {"ψ = " + std::string("0°"), Schwarz, {{P0, {-1, -0.3}, abstand}}});
        return en;
    };
    Bildinhalt inhalt = ordne(entwurf, start, groesse, schrift);
    inhalt.beschreibung = drehungBeschreibung(w, e.ecken, werte);
    return inhalt;
}

} // namespace

std::vector<Textlauf> Textlaeufe(std::string_view zeile)
{
    std::vector<Textlauf> ergebnis;
    std::size_t i = 0;
    while (i < zeile.size()) {
        std::size_t n = 0;
        const bool buchstaben = buchstabe(zeichenBei(zeile, i, n));
        std::size_t j = i;
        int zeichen = 0;
        while (j < zeile.size()) {
            const char32_t z = zeichenBei(zeile, j, n);
            if (buchstabe(z) != buchstaben)
                break;
            j += n;
            ++zeichen;
        }
        const std::string stueck(zeile.substr(i, j - i));
        const bool kursiv = buchstaben && zeichen == 1;
        if (!ergebnis.empty() && ergebnis.back().kursiv == kursiv)
            ergebnis.back().text += stueck;
        else
            ergebnis.push_back({stueck, kursiv});
        i = j;
    }
    return ergebnis;
}

double Zeilenbreite(std::string_view zeile, const Schriftmass &schrift)
{
    double b = 0;
    if (!schrift.breite)
        return b;
    for (const Textlauf &lauf : Textlaeufe(zeile))
        b += schrift.breite(lauf.text, lauf.kursiv);
    return b;
}

Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius)
{
    Eckengeometrie g;
    g.ecken = std::max(ecken, 3);
    g.f = Verkuerzungsanteil(std::clamp(verkuerzung, 1, 100));
    g.radius = double(std::abs(std::int64_t{radius}));
    const double eineEcke = 2 * std::numbers::pi / g.ecken;
    const auto ecke = [&](int i) {
        const double w = -std::numbers::pi / 2 + i * eineEcke;
        return P{g.radius * std::cos(w), g.radius * std::sin(w)};
    };
    const P pVor = ecke(-1);
    g.p0 = ecke(0);
    g.p1 = ecke(1);
    g.p2 = ecke(2);
    g.w0 = g.p0 + g.f * (g.p1 - g.p0);
    g.w1 = g.p1 + g.f * (g.p2 - g.p1);
    g.wVor = pVor + g.f * (g.p0 - pVor);
    g.s = 2 * g.radius * std::sin(eineEcke / 2);
    g.fs = g.f * g.s;
    g.rests = (1 - g.f) * g.s;
    g.s2 = laengeVon(g.w0, g.w1);
    g.alphaGrad = 180 - 360.0 / g.ecken;
    return g;
}

Bildinhalt BaueHilfebild(Bildart art, int ecken, int verkuerzung, int radius,
                         const Schriftmass &schrift, Groesse groesse)
{
    return art == Bildart::Dreieck ? dreieck(ecken, verkuerzung, radius, schrift, groesse)
                                   : drehung(ecken, verkuerzung, radius, schrift, groesse);
}
