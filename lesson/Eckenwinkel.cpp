#include "lesson/Eckenwinkel.h"

#include "figure/Farben.h"
#include "lesson/Bildanordnung.h"
#include "lesson/Bildbeschreibung.h"
#include "lesson/Bildzahlen.h"

#include <algorithm>
#include <cmath>

using namespace Vektorrechnung;

namespace {

// The corners in the picture's pixels at one scale: P1 and P2 the old side's
// ends, W1 the new corner on it, W0 and W2 its neighbours on polygon 2, P0
// and P3 the old corners beyond.
struct Ecken {
    PunktGenau p0, p1, p2, p3, w0, w1, w2;
};

// The turn from direction a to direction b, in (−180°, 180°].
double zwischen(PunktGenau a, PunktGenau b)
{
    double d = RichtungGrad(b) - RichtungGrad(a);
    while (d <= -180)
        d += 360;
    while (d > 180)
        d -= 360;
    return d;
}

// The arcs at W1 from the old side's one end round to the other: γ, α, φ.
struct Boegen {
    double radius = 0;
    double von[3] = {0, 0, 0};
    double spanne[3] = {0, 0, 0};
};

Boegen boegen(const Ecken &e, const Schriftmass &schrift)
{
    Boegen b;
    b.radius =
        std::min(1.6 * schrift.pixel, 0.45 * std::min(Abstand(e.w1, e.w0), Abstand(e.w1, e.w2)));
    const PunktGenau richtung[4] = {e.p1 - e.w1, e.w0 - e.w1, e.w2 - e.w1, e.p2 - e.w1};
    for (int i = 0; i < 3; ++i) {
        b.von[i] = RichtungGrad(richtung[i]);
        b.spanne[i] = zwischen(richtung[i], richtung[i + 1]);
    }
    return b;
}

void zeichne(Bildinhalt &b, const Ecken &e, const Boegen &bo, bool flach,
             const Schriftmass &schrift)
{
    const double u = schrift.pixel / 12.0;
    if (!flach) {
        b.flaechen.push_back({e.p1, e.w0, e.w1});
        b.flaechen.push_back({e.p2, e.w1, e.w2});
    }
    b.linien.push_back({{e.p0, e.p1}, Blau, 1.5 * u, {}});
    b.linien.push_back({{e.p1, e.p2}, Blau, 3 * u, {}});
    b.linien.push_back({{e.p2, e.p3}, Blau, 1.5 * u, {}});
    b.linien.push_back({{e.w0, e.w1}, Marineblau, 1.5 * u, {}});
    b.linien.push_back({{e.w1, e.w2}, Marineblau, 1.5 * u, {}});
    if (!flach)
        for (int i = 0; i < 3; ++i)
            b.boegen.push_back(
                {e.w1, bo.radius * (i == 1 ? 0.75 : 1.5), bo.von[i], bo.spanne[i], Schwarz});
    for (const PunktGenau &p : {e.p0, e.p1, e.p2, e.p3})
        b.punkte.push_back({p, Blau});
    for (const PunktGenau &p : {e.w0, e.w1, e.w2})
        b.punkte.push_back({p, Marineblau});
}

// Places for an arc's label: outside its middle, then further out.
std::vector<Anker> amBogen(PunktGenau mitte, double radius, double von, double spanne,
                           const Schriftmass &schrift)
{
    const PunktGenau richtung = Gedreht({1, 0}, von + spanne / 2);
    std::vector<Anker> anker;
    for (const double d : {0.2, 0.7, 1.3})
        anker.push_back({mitte, richtung, radius + d * schrift.pixel});
    return anker;
}

void wuensche(Bildentwurf &en, const Ecken &e, const Boegen &bo, const Bildzahlen &z, bool flach,
              const Schriftmass &schrift)
{
    const double abstand = 0.35 * schrift.pixel;
    if (flach) {
        en.wuensche.push_back({"Kein Dreieck: Bei f = 1 liegt\njede neue Ecke auf einer alten.",
                               Schwarz,
                               {{e.w1, {0, -1}, abstand}, {e.w1, {0, 1}, abstand}}});
        return;
    }
    en.wuensche.push_back(
        {z.alpha, Schwarz, amBogen(e.w1, 0.75 * bo.radius, bo.von[1], bo.spanne[1], schrift)});
    en.wuensche.push_back(
        {"γ", Schwarz, amBogen(e.w1, 1.5 * bo.radius, bo.von[0], bo.spanne[0], schrift)});
    // φ by its letter: its number is wider than the narrow angle it names,
    // and the description and the text carry it.
    en.wuensche.push_back(
        {"φ", Schwarz, amBogen(e.w1, 1.5 * bo.radius, bo.von[2], bo.spanne[2], schrift)});
}

} // namespace

Bildinhalt Eckenwinkel(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                       Groesse groesse)
{
    const Bildzahlen zahlen = BildzahlenVon(ecken, verkuerzung, radius);
    const Eckengeometrie g = EckeDerFigur(ecken, verkuerzung, 1);
    const double eineEcke = 360.0 / g.ecken;
    const PunktGenau p3 = Gedreht(g.p2, eineEcke);
    const PunktGenau w2 = g.p2 + g.f * (p3 - g.p2);
    // Turned so that the old side P1P2 lies level, the centre below it.
    const double dreh = -RichtungGrad(g.p2 - g.p1);
    const auto d = [&](PunktGenau p) { return Gedreht(p, dreh); };
    const Ecken form{d(g.p0), d(g.p1), d(g.p2), d(p3), d(g.w0), d(g.w1), d(w2)};
    const Bildrechteck umriss = Umgebend({form.p0, form.p1, form.p2, form.p3});
    const bool flach = verkuerzung >= 100;

    const auto entwurf = [&](double k) {
        const auto m = [&](PunktGenau p) { return (p - PunktGenau{umriss.x, umriss.y}) * k; };
        const Ecken bild{m(form.p0), m(form.p1), m(form.p2), m(form.p3),
                         m(form.w0), m(form.w1), m(form.w2)};
        Bildentwurf en;
        const Boegen bo = boegen(bild, schrift);
        zeichne(en.inhalt, bild, bo, flach, schrift);
        wuensche(en, bild, bo, zahlen, flach, schrift);
        return en;
    };
    Bildinhalt inhalt = OrdneAn(entwurf, Startmassstab(umriss, groesse, schrift), groesse, schrift);
    inhalt.beschreibung = WinkelBeschreibung(zahlen, verkuerzung);
    return inhalt;
}
