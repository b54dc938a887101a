/*
 * Draws the triangle that the second polygon cuts off at corner P1 of the first, with its sides
 * and angle labelled. The shape is worked out once at radius 1, and a function then builds lines
 * and label wishes for whatever scale OrdneAn asks for. zeichne has to run before wuensche, which
 * needs the radius of the arc. At f = 1 the triangle collapses, and a flat variant with a note
 * takes its place.
 */
#include "lesson/Eckendreieck.h"

#include "figure/Farben.h"
#include "lesson/Bildanordnung.h"
#include "lesson/Bildbeschreibung.h"
#include "lesson/Bildzahlen.h"

#include <algorithm>

using namespace Vektorrechnung;

namespace {

// The corners in the picture's pixels at one scale.
struct Ecken {
    // p0 to p2 are neighbouring corners of the first polygon; w0 lies on the edge from p0 to p1,
    // w1 on the one from p1 to p2.
    PunktGenau p0, p1, p2, w0, w1;
};

// The figure without its labels; the arc's radius, which the label α keeps clear of.
double zeichne(Bildinhalt &b, const Ecken &e, double alphaGrad, bool flach,
               const Schriftmass &schrift)
{
    const double px = schrift.pixel;
    // Strokes grow with the text: at 12 pixels u is 1.
    const double u = px / 12;
    if (!flach)
        b.flaechen.push_back({e.p1, e.w0, e.w1});
    b.linien.push_back({{e.p0, e.p1}, Blau, 1.5 * u, {}});
    b.linien.push_back({{e.p1, e.p2}, Blau, 1.5 * u, {}});
    if (!flach) {
        // The triangle's own sides stand out from the rest of the edges.
        b.linien.push_back({{e.w0, e.p1}, Blau, 3 * u, {}});
        b.linien.push_back({{e.p1, e.w1}, Blau, 3 * u, {}});
        b.linien.push_back({{e.w0, e.w1}, Marineblau, 3 * u, {}});
    } else {
        // At f = 1 W0 falls on P1 and W1 on P2, so this line lies on the blue edge, and the dashes
        // let the blue show through.
        b.linien.push_back({{e.w0, e.w1}, Marineblau, 1.5 * u, Gestrichelt(1.5 * u)});
    }
    // The cap keeps the arc short of the middle of the edge: with 12 pixel text it is 19.2, but
    // only 13.5 on an edge of 30.
    double bogenradius = std::min(1.6 * px, 0.45 * Abstand(e.p1, e.p2));
    // Inside the triangle where it is tall enough to hold the arc.
    const double hoehe = flach ? 0 : AbstandZurGeraden(e.p1, e.w0, e.w1);
    // With 12 pixel text and a height of 12, the limit of 10.8 is met and the radius is at most
    // 9.6. In a lower triangle the arc keeps its size and may reach past the side W0W1.
    if (hoehe >= 0.9 * px)
        bogenradius = std::min(bogenradius, 0.8 * hoehe);
    // Starts towards P2 and sweeps clockwise to P0; in a square that is from 45° over 90° to 135°.
    b.boegen.push_back({e.p1, bogenradius, RichtungGrad(Einheit(e.p2 - e.p1)), alphaGrad, Schwarz});
    for (const PunktGenau &p : {e.p0, e.p1, e.p2})
        b.punkte.push_back({p, Blau});
    for (const PunktGenau &p : {e.w0, e.w1})
        b.punkte.push_back({p, Marineblau});
    return bogenradius;
}

void wuensche(Bildentwurf &en, const Ecken &e, const Bildzahlen &z, double f, double bogenradius,
              bool flach, const Schriftmass &schrift)
{
    const double px = schrift.pixel;
    const double abstand = 0.35 * px;
    // Adding two unit vectors gives the bisector whatever the lengths of the edges.
    const PunktGenau halbierende = Einheit(Einheit(e.p0 - e.p1) + Einheit(e.p2 - e.p1));
    std::vector<Anker> alpha;
    // Offers places inside the angle, 2.4, 8.4 and 14.4 pixels beyond the arc for 12 pixel text,
    // and then one outside above the corner.
    for (const double d : {0., 0.5, 1.0})
        alpha.push_back({e.p1, halbierende, bogenradius + (0.2 + d) * px});
    alpha.push_back({e.p1, -halbierende, abstand});
    en.wuensche.push_back({z.alpha, Schwarz, alpha});
    if (flach) {
        en.wuensche.push_back({z.gleicheSeiten, Marineblau, Entlang(e.p1, e.p2, e.p0, abstand)});
        // The larger y is the lower one on the screen, so the note hangs below the base.
        const PunktGenau unten{(e.p0.x + e.p2.x) / 2, std::max(e.p0.y, e.p2.y)};
        en.wuensche.push_back({"Kein Dreieck: Bei f = 1 liegt\njede neue Ecke auf einer alten.",
                               Schwarz,
                               {{unten, {0, 1}, abstand}, {e.p1, {0, -1}, abstand}}});
        return;
    }
    // The short sides first: they have the least room.
    const Beschriftungswunsch fs{z.fs, Blau, Entlang(e.p1, e.w1, e.w0, abstand)};
    const Beschriftungswunsch rest{z.rests, Blau, Entlang(e.p1, e.w0, e.w1, abstand)};
    const Beschriftungswunsch s2{z.s2, Marineblau, Entlang(e.w0, e.w1, e.p1, abstand)};
    // At f = 0.3 the sides are 0.3 s and 0.7 s, so f · s is the shorter; above 0.5 it is the other
    // one.
    if (f <= 0.5)
        en.wuensche.insert(en.wuensche.end(), {fs, rest, s2});
    else
        en.wuensche.insert(en.wuensche.end(), {rest, fs, s2});
}

} // namespace

Bildinhalt Eckendreieck(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                        Groesse groesse)
{
    const Bildzahlen zahlen = BildzahlenVon(ecken, verkuerzung, radius);
    // The shape from a polygon of radius 1, turned so that P1 stands on top.
    const Eckengeometrie e = EckeDerFigur(ecken, verkuerzung, 1);
    // P1 lies one corner clockwise from the top, so turning back by one corner puts it there. For
    // a square this is -90, which GedrehtGenau turns exactly.
    const double dreh = -360.0 / e.ecken;
    const Ecken form{GedrehtGenau(e.p0, dreh), GedrehtGenau(e.p1, dreh), GedrehtGenau(e.p2, dreh),
                     GedrehtGenau(e.w0, dreh), GedrehtGenau(e.w1, dreh)};
    // W0 and W1 lie on the edges between these three points and cannot widen the outline.
    const Bildrechteck umriss = Umgebend({form.p0, form.p1, form.p2});
    const bool flach = verkuerzung >= 100;

    // Captures locals by reference, so it must not be kept beyond this call. Each call starts from
    // an empty draft, because text and strokes keep their pixel size while the shape scales.
    const auto entwurf = [&](double k) {
        const auto m = [&](PunktGenau p) { return (p - PunktGenau{umriss.x, umriss.y}) * k; };
        const Ecken bild{m(form.p0), m(form.p1), m(form.p2), m(form.w0), m(form.w1)};
        Bildentwurf en;
        const double bogen = zeichne(en.inhalt, bild, e.alphaGrad, flach, schrift);
        wuensche(en, bild, zahlen, e.f, bogen, flach, schrift);
        return en;
    };
    Bildinhalt inhalt = OrdneAn(entwurf, Startmassstab(umriss, groesse, schrift), groesse, schrift);
    inhalt.beschreibung = DreieckBeschreibung(zahlen, verkuerzung);
    return inhalt;
}
