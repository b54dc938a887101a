#include "lesson/Eckenkonstruktion.h"

#include "figure/Farben.h"
#include "lesson/Bildanordnung.h"
#include "lesson/Bildbeschreibung.h"
#include "lesson/Bildzahlen.h"

#include <algorithm>
#include <cmath>

using namespace Vektorrechnung;

namespace {

// The points in the picture's pixels at one scale: the old corner P1, the
// new corners W0 (on the side that ends in P1) and W1 (on the side that
// begins there), the foot F of the perpendicular from W1, and where the
// drawn extension ends.
struct Orte {
    PunktGenau p1, w0, w1, fuss, ende;
};

void zeichne(Bildinhalt &b, const Orte &o, bool flach, double winkelRadius, double aussenGrad,
             const Schriftmass &schrift)
{
    const double px = schrift.pixel;
    const double u = px / 12;
    if (!flach)
        b.flaechen.push_back({o.w0, o.fuss, o.w1});
    b.linien.push_back({{o.w0, o.p1}, Blau, 3 * u, {}});
    b.linien.push_back({{o.p1, o.w1}, Blau, 3 * u, {}});
    b.linien.push_back({{o.p1, o.ende}, Schwarz, 1.2 * u, Gestrichelt(1.2 * u)});
    b.linien.push_back({{o.fuss, o.w1}, Schwarz, 1.2 * u, Gestrichelt(1.2 * u)});
    if (!flach)
        b.linien.push_back({{o.w0, o.w1}, Marineblau, 3 * u, {}});
    // The right angle at F, where the foot stands apart from P1.
    const double lot = Abstand(o.fuss, o.w1);
    const double ecke = std::min(0.5 * px, 0.4 * lot);
    if (Abstand(o.fuss, o.p1) > ecke && ecke > 0) {
        const PunktGenau zu = Einheit(o.w1 - o.fuss) * ecke;
        const PunktGenau an = Einheit(o.p1 - o.fuss) * ecke;
        b.linien.push_back({{o.fuss + zu, o.fuss + zu + an}, Schwarz, 1.2 * u, {}});
        b.linien.push_back({{o.fuss + an, o.fuss + zu + an}, Schwarz, 1.2 * u, {}});
    }
    b.boegen.push_back({o.p1, winkelRadius, RichtungGrad(o.ende - o.p1), aussenGrad, Schwarz});
    for (const PunktGenau &p : {o.p1, o.fuss})
        b.punkte.push_back({p, p.x == o.p1.x && p.y == o.p1.y ? Blau : Schwarz});
    for (const PunktGenau &p : {o.w0, o.w1})
        b.punkte.push_back({p, Marineblau});
}

void wuensche(Bildentwurf &en, const Orte &o, const Bildzahlen &z, bool flach, double winkelRadius,
              double aussenGrad, const Schriftmass &schrift)
{
    const double px = schrift.pixel;
    const double abstand = 0.35 * px;
    const PunktGenau mitteBogen =
        Gedreht(Einheit(o.ende - o.p1), aussenGrad / 2); // along the angle's bisector
    const auto &w = z.werte;
    const std::string aussen = "360° : n " + Gleich(w.at("eineEckeGenau")) + w.at("eineEcke");
    std::vector<Anker> winkel;
    for (const double d : {0.2, 0.7, 1.3})
        winkel.push_back({o.p1, mitteBogen, winkelRadius + d * px});
    en.wuensche.push_back({aussen, Schwarz, winkel});
    // At f = 1 the description says that there is no corner triangle.
    if (flach)
        return;
    const PunktGenau innen = (o.w0 + o.w1 + o.fuss) / 3;
    en.wuensche.push_back({"y", Schwarz, Entlang(o.fuss, o.w1, o.p1, abstand)});
    // On the square the foot is P1 itself: x has no length to stand beside.
    if (w.at("n") == "4")
        en.wuensche.push_back({"x = 0", Schwarz, {{o.fuss, {0, 1}, abstand}}});
    else
        en.wuensche.push_back({"x", Schwarz, Entlang(o.p1, o.fuss, o.w1, abstand)});
    // The sides by name only: the corner triangle's picture carries their
    // numbers, and the thin triangles of many corners leave no room for more.
    en.wuensche.push_back({"f · s", Blau, Entlang(o.p1, o.w1, innen, abstand)});
    en.wuensche.push_back({"(1 − f) · s", Blau, Entlang(o.w0, o.p1, o.w1, abstand)});
    en.wuensche.push_back({"s′", Marineblau, Entlang(o.w0, o.w1, o.fuss, abstand)});
}

} // namespace

Bildinhalt Eckenkonstruktion(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                             Groesse groesse)
{
    const Bildzahlen zahlen = BildzahlenVon(ecken, verkuerzung, radius);
    const Eckengeometrie g = EckeDerFigur(ecken, verkuerzung, 1);
    const double aussenGrad = 360.0 / g.ecken;
    // Turned so that the extended side runs level to the right.
    const PunktGenau weiter = Einheit(g.p1 - g.p0);
    const double dreh = -RichtungGrad(weiter);
    const double x = Skalar(g.w1 - g.p1, weiter);
    const PunktGenau fuss = g.p1 + weiter * x;
    const PunktGenau ende = g.p1 + weiter * (std::max(x, 0.0) + 0.25 * g.s);
    const auto d = [&](PunktGenau p) { return GedrehtGenau(p, dreh); };
    const Orte form{d(g.p1), d(g.w0), d(g.w1), d(fuss), d(ende)};
    const Bildrechteck umriss = Umgebend({form.p1, form.w0, form.w1, form.fuss, form.ende});
    const bool flach = verkuerzung >= 100;
    // On the side of the extension where W1 lies, the exterior angle turns towards it.
    const double spanne = Skalar(Gedreht(Einheit(form.ende - form.p1), 90), form.w1 - form.p1) >= 0
                              ? aussenGrad
                              : -aussenGrad;

    const auto entwurf = [&](double k) {
        const auto m = [&](PunktGenau p) { return (p - PunktGenau{umriss.x, umriss.y}) * k; };
        const Orte o{m(form.p1), m(form.w0), m(form.w1), m(form.fuss), m(form.ende)};
        const double winkelRadius = std::min(
            1.4 * schrift.pixel, 0.45 * std::min(Abstand(o.p1, o.w1), Abstand(o.p1, o.ende)));
        Bildentwurf en;
        zeichne(en.inhalt, o, flach, winkelRadius, spanne, schrift);
        wuensche(en, o, zahlen, flach, winkelRadius, spanne, schrift);
        return en;
    };
    Bildinhalt inhalt = OrdneAn(entwurf, Startmassstab(umriss, groesse, schrift), groesse, schrift);
    inhalt.beschreibung = KonstruktionBeschreibung(zahlen, verkuerzung);
    return inhalt;
}
