/*
 * Lays out a figure together with its labels by trying it at ever smaller scales. For each scale
 * OrdneAn() asks the caller's function for a fresh draft, beschrifte() places the labels one after
 * another, and umriss() measures whether the whole fits. The best try is then centred and its text
 * lines, dots and arc strokes are set. Label sizes come from the font and not from the scale, so
 * shrinking changes how figure and labels stand to each other. Startmassstab(), Entlang() and
 * Gestrichelt() help callers prepare the scale, the anchors and the dashes.
 */
#include "lesson/Bildanordnung.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

using namespace Vektorrechnung;

namespace {

// Each try shrinks the figure by this much until every label finds a free place.
constexpr double Schrumpfschritt = 0.92;
// The last try is drawn at 0.92 to the 17th power, about 24 percent of the start scale.
constexpr int Versuche = 18;

// How far a label's anchor is turned from its direction, try by try.
constexpr double Drehungen[] = {0.,   25.,  -25.,  50.,  -50.,  80.,
                                -80., 115., -115., 150., -150., 180.};

// What covering costs: another label most, a line or an arc less, a dot least.
constexpr int KostenBeschriftung = 10;
// Costs add up: a box over one label and two lines costs 10 + 2 + 2 = 14.
constexpr int KostenLinie = 2;
constexpr int KostenPunkt = 1;

// A dot's radius and an arc's stroke, in the labels' text pixels.
constexpr double Punktradius = 0.18;
constexpr double Bogenstrich = 1.0 / 12;

// The label's rectangle touching the anchor from the side of its direction.
Bildrechteck kasten(const Anker &a, Groesse g)
{
    // The factor t stretches the unit direction to the edge of a square, so the box's centre moves
    // until its border meets the anchor. For (1, 0) the centre goes half a width to the right; for
    // (0.6, 0.8) t is 1.25, and it goes 0.375 widths to the right and half a height down.
    const PunktGenau d = Einheit(a.richtung);
    const double t = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
    const PunktGenau mitte =
        a.punkt + d * a.abstand + PunktGenau{d.x * t * g.breite / 2, d.y * t * g.hoehe / 2};
    return {mitte.x - g.breite / 2, mitte.y - g.hoehe / 2, g.breite, g.hoehe};
}

// Replaces the arc by 24 straight pieces, both ends included, so that the cutting test and the
// outline can work with plain points.
std::vector<PunktGenau> bogenpunkte(const Bildinhalt::Bogen &b)
{
    std::vector<PunktGenau> punkte;
    constexpr int Stuecke = 24;
    constexpr double Grad = 180 / std::numbers::pi;
    for (int i = 0; i <= Stuecke; ++i) {
        const double w = (b.vonGrad + b.spanneGrad * i / Stuecke) / Grad;
        punkte.push_back(b.mitte + b.radius * PunktGenau{std::cos(w), std::sin(w)});
    }
    return punkte;
}

bool bogenSchneidet(const Bildinhalt::Bogen &b, const Bildrechteck &r)
{
    const std::vector<PunktGenau> p = bogenpunkte(b);
    for (std::size_t i = 1; i < p.size(); ++i)
        if (Schneidet({p[i - 1], p[i]}, r))
            return true;
    return false;
}

// How badly a label at `r` would cover what is already there.
int kosten(const Bildrechteck &r, const Bildinhalt &inhalt, double punktgroesse)
{
    // Filled areas cost nothing, so a label may lie on one. An arc counts once, however many of
    // its pieces the box cuts.
    int k = 0;
    for (const auto &b : inhalt.beschriftungen)
        if (Trifft(r, b.rechteck))
            k += KostenBeschriftung;
    for (const auto &l : inhalt.linien)
        if (Schneidet(l.strecke, r))
            k += KostenLinie;
    for (const auto &b : inhalt.boegen)
        if (bogenSchneidet(b, r))
            k += KostenLinie;
    for (const auto &p : inhalt.punkte)
        if (Enthaelt(Vergroessert(r, punktgroesse), p.ort))
            k += KostenPunkt;
    return k;
}

struct Platz {
    Bildrechteck rechteck;
    int kosten = INT_MAX;
};

// Where a label of size `g` covers least: the anchors as given first, then
// turned more and more away from their direction, each also a little farther.
Platz besterPlatz(const Beschriftungswunsch &w, Groesse g, const Bildinhalt &inhalt,
                  const Schriftmass &schrift)
{
    // The gap enlarges the box only for the test; the rectangle handed back keeps the text's own
    // size.
    const double h = schrift.hoehe;
    const double luft = h * 0.12;
    Platz bester;
    // All anchors are tried at one turn before the next turn begins, each near and then 0.6 text
    // heights farther out. Only a strictly lower cost replaces the best place, so on a tie the
    // earlier, preferred one stays. `w.anker` must not be empty, or the cost remains INT_MAX.
    for (const double dreh : Drehungen) {
        for (const Anker &a : w.anker) {
            for (const double mehr : {0., 0.6 * h}) {
                const Anker b{a.punkt, Gedreht(a.richtung, dreh), a.abstand + mehr};
                const Bildrechteck r = kasten(b, g);
                const int k = kosten(Vergroessert(r, luft), inhalt, h * 0.15);
                if (k < bester.kosten)
                    bester = {r, k};
                if (k == 0)
                    return bester;
            }
        }
    }
    return bester;
}

// Places each label where it covers least; what all of them cover.
int beschrifte(Bildentwurf &e, const Schriftmass &schrift)
{
    int summe = 0;
    for (const Beschriftungswunsch &w : e.wuensche) {
        const Platz p = besterPlatz(w, Textgroesse(w.text, schrift), e.inhalt, schrift);
        summe += p.kosten;
        // A placed label at once becomes an obstacle for those after it, so the order of the
        // wishes decides who chooses first.
        e.inhalt.beschriftungen.push_back({w.text, p.rechteck, w.farbe, {}});
    }
    return summe;
}

// Dots enter by their centres and lines and arcs without their stroke width; only labels count
// with their full extent.
Bildrechteck umriss(const Bildinhalt &inhalt)
{
    std::vector<PunktGenau> alle;
    for (const auto &f : inhalt.flaechen)
        alle.insert(alle.end(), f.begin(), f.end());
    for (const auto &l : inhalt.linien) {
        alle.push_back(l.strecke.p1);
        alle.push_back(l.strecke.p2);
    }
    for (const auto &b : inhalt.boegen) {
        const std::vector<PunktGenau> p = bogenpunkte(b);
        alle.insert(alle.end(), p.begin(), p.end());
    }
    for (const auto &p : inhalt.punkte)
        alle.push_back(p.ort);
    Bildrechteck r = Umgebend(alle);
    for (const auto &b : inhalt.beschriftungen)
        r = Vereint(r, b.rechteck);
    return r;
}

void verschiebe(Bildinhalt &inhalt, PunktGenau um)
{
    for (auto &f : inhalt.flaechen)
        for (PunktGenau &p : f)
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

} // namespace

double Startmassstab(const Bildrechteck &form, Groesse groesse, const Schriftmass &schrift)
{
    // The border comes off both sides: at 10 text pixels it is 4, so a 208 × 108 picture leaves
    // 200 × 100, and a 2 × 2 figure gets min(100, 50) = 50. The lower bound 1e-9 keeps a figure
    // without width or height from dividing by zero.
    const double rand = Bildrand * schrift.pixel;
    return std::min((groesse.breite - 2 * rand) / std::max(form.breite, 1e-9),
                    (groesse.hoehe - 2 * rand) / std::max(form.hoehe, 1e-9));
}

Bildinhalt OrdneAn(const std::function<Bildentwurf(double massstab)> &entwurf, double start,
                   Groesse groesse, const Schriftmass &schrift)
{
    const double rand = Bildrand * schrift.pixel;
    const Groesse platz{groesse.breite - 2 * rand, groesse.hoehe - 2 * rand};
    Bildinhalt bestes;
    int besteKosten = INT_MAX;
    bool passt = false;
    double k = start;
    for (int versuch = 0; versuch < Versuche; ++versuch, k *= Schrumpfschritt) {
        Bildentwurf e = entwurf(k);
        const int kost = beschrifte(e, schrift);
        const Bildrechteck u = umriss(e.inhalt);
        const bool hier = u.breite <= platz.breite && u.hoehe <= platz.hoehe;
        // A try that fits beats any that does not; between two of the same kind the lower cost
        // wins. If the first does not fit at cost 0, the second fits at 4 and the third fits at 2,
        // the third is kept. On equal cost the earlier and therefore larger one stays.
        if ((hier && !passt) || (hier == passt && kost < besteKosten)) {
            bestes = e.inhalt;
            besteKosten = kost;
            passt = hier;
        }
        if (hier && kost == 0)
            break;
    }
    // Centring has to come before the text lines are set, because verschiebe() moves a label's
    // rectangle but not its lines.
    const Bildrechteck u = umriss(bestes);
    verschiebe(bestes, PunktGenau{groesse.breite / 2, groesse.hoehe / 2} -
                           PunktGenau{u.x + u.breite / 2, u.y + u.hoehe / 2});
    for (auto &b : bestes.beschriftungen)
        b.zeilen = Setze(b.text, b.rechteck, schrift);
    // Dots and arcs keep their size with the text's, whatever the scale.
    for (auto &b : bestes.boegen)
        b.strich = schrift.pixel * Bogenstrich;
    for (auto &p : bestes.punkte)
        p.radius = schrift.pixel * Punktradius;
    bestes.groesse = groesse;
    return bestes;
}

std::vector<Anker> Entlang(PunktGenau a, PunktGenau b, PunktGenau innen, double abstand)
{
    // A normal to the side, turned round if it points towards `innen`. For a = (0, 0), b = (10, 0)
    // and innen = (5, 5) it starts as (0, 1) and becomes (0, -1), which is up in the picture.
    PunktGenau n{-(b - a).y, (b - a).x};
    n = Einheit(n);
    const PunktGenau mitte = (a + b) / 2;
    if (Skalar(innen - mitte, n) > 0)
        n = -n;
    std::vector<Anker> anker;
    // The middle comes first and the places near the ends last, since besterPlatz() prefers
    // earlier anchors.
    for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8})
        anker.push_back({a + (b - a) * t, n, abstand});
    return anker;
}

std::vector<double> Gestrichelt(double breite)
{
    return {4 * breite, 2 * breite};
}
