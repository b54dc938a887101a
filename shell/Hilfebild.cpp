#include "shell/Hilfebild.h"

#include "controls/Zugang.h"
#include "figure/Dezimaltext.h"
#include "figure/Figurparameter.h"
#include "figure/Spirale.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace {

// The picture's size in lines of its text.
constexpr int BreiteJeSchrift = 25;
constexpr int HoeheJeSchrift = 14;
// Room kept free at the picture's border, in text pixels.
constexpr qreal Rand = 0.4;
// Each try shrinks the figure by this much until every label finds a free place.
constexpr qreal Schrumpfschritt = 0.92;
constexpr int Versuche = 18;

const QColor Blau(0, 0, 255);   // polygon 1, as in the figure
const QColor Marine(0, 0, 128); // polygon 2
const QColor Schwarz(0, 0, 0);
const QColor Dreiecksflaeche(255, 240, 180);

constexpr double Grad = 180 / std::numbers::pi;

QString laenge(double x)
{
    return QString::fromStdString(Dezimaltext(x, 1, 1));
}

// An angle as the help's text writes it: a computed turn with two places
// ("6,34°", "90,00°"), an exact one such as the interior angle without
// trailing zeros ("90°", "128,57°"); a real minus sign.
QString winkel(double grad, bool zweiStellen = false)
{
    QString betrag = zweiStellen ? QString::number(std::fabs(grad), 'f', 2).replace(u'.', u',')
                                 : QString::fromStdString(Dezimaltext(std::fabs(grad), 1, 2));
    const bool null = betrag == QLatin1String("0") || betrag == QLatin1String("0,00");
    return (grad < 0 && !null ? QStringLiteral("−") : QString()) + betrag + u'°';
}

QString drehwinkel(double grad)
{
    return winkel(grad, true);
}

QString bildpunkte(const QString &zahl)
{
    return zahl == QLatin1String("1") ? QStringLiteral("Bildpunkt") : QStringLiteral("Bildpunkte");
}

// Screen angle of a direction: 0° to the right, positive clockwise (y down).
qreal richtungGrad(QPointF v)
{
    return std::atan2(v.y(), v.x()) * Grad;
}

QPointF einheit(QPointF v)
{
    const qreal l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(0, 1);
}

QPointF gedreht(QPointF v, qreal grad)
{
    const qreal w = grad / Grad;
    return {v.x() * std::cos(w) - v.y() * std::sin(w), v.x() * std::sin(w) + v.y() * std::cos(w)};
}

bool endlich(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// --- Text: single letters are variables, set in italics --------------------

struct Lauf {
    QString text;
    bool kursiv = false;
};

QList<Lauf> laeufe(const QString &zeile)
{
    QList<Lauf> ergebnis;
    qsizetype i = 0;
    while (i < zeile.size()) {
        qsizetype j = i;
        const bool buchstaben = zeile[i].isLetter();
        while (j < zeile.size() && zeile[j].isLetter() == buchstaben)
            ++j;
        const QString stueck = zeile.mid(i, j - i);
        const bool kursiv = buchstaben && stueck.size() == 1;
        if (!ergebnis.isEmpty() && ergebnis.last().kursiv == kursiv)
            ergebnis.last().text += stueck;
        else
            ergebnis.append({stueck, kursiv});
        i = j;
    }
    return ergebnis;
}

QFont kursivVon(const QFont &schrift)
{
    QFont k = schrift;
    k.setItalic(true);
    return k;
}

qreal zeilenbreite(const QString &zeile, const QFont &schrift)
{
    const QFontMetricsF gerade(schrift);
    const QFontMetricsF schraeg(kursivVon(schrift));
    qreal b = 0;
    for (const Lauf &lauf : laeufe(zeile))
        b += (lauf.kursiv ? schraeg : gerade).horizontalAdvance(lauf.text);
    return b;
}

QSizeF textgroesse(const QString &text, const QFont &schrift)
{
    const QStringList zeilen = text.split(u'\n');
    qreal b = 0;
    for (const QString &zeile : zeilen)
        b = std::max(b, zeilenbreite(zeile, schrift));
    const QFontMetricsF m(schrift);
    return {std::ceil(b) + 1, std::ceil(m.height() + (zeilen.size() - 1) * m.lineSpacing())};
}

// --- Laying out: a figure at some scale, and labels that look for room ------

// A place a label may sit: beside `punkt`, towards `richtung`, `abstand` away.
struct Anker {
    QPointF punkt;
    QPointF richtung;
    qreal abstand = 0;
};

struct Wunsch {
    QString text;
    QColor farbe;
    QList<Anker> anker; // in order of preference
};

struct Entwurf {
    Bildinhalt inhalt;
    QList<Wunsch> wuensche;
};

// The label's rectangle touching the anchor from the side of its direction.
QRectF kasten(const Anker &a, QSizeF g)
{
    const QPointF d = einheit(a.richtung);
    const qreal t = 1 / std::max(std::fabs(d.x()), std::fabs(d.y()));
    const QPointF mitte =
        a.punkt + d * a.abstand + QPointF(d.x() * t * g.width() / 2, d.y() * t * g.height() / 2);
    return {mitte.x() - g.width() / 2, mitte.y() - g.height() / 2, g.width(), g.height()};
}

bool schneidet(const QLineF &l, const QRectF &r)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF kanten[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF &k : kanten)
        if (l.intersects(k, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

QList<QPointF> bogenpunkte(const Bildinhalt::Bogen &b)
{
    QList<QPointF> punkte;
    constexpr int Stuecke = 24;
    for (int i = 0; i <= Stuecke; ++i) {
        const qreal w = (b.vonGrad + b.spanneGrad * i / Stuecke) / Grad;
        punkte << b.mitte + b.radius * QPointF(std::cos(w), std::sin(w));
    }
    return punkte;
}

// How badly a label at `r` would cover what is already there.
int kosten(const QRectF &r, const Bildinhalt &inhalt, qreal punktgroesse)
{
    int k = 0;
    for (const auto &b : inhalt.beschriftungen)
        if (r.intersects(b.rechteck))
            k += 10;
    for (const auto &l : inhalt.linien)
        if (schneidet(l.strecke, r))
            k += 2;
    for (const auto &b : inhalt.boegen) {
        const QList<QPointF> p = bogenpunkte(b);
        for (qsizetype i = 1; i < p.size(); ++i)
            if (schneidet({p[i - 1], p[i]}, r)) {
                k += 2;
                break;
            }
    }
    for (const auto &p : inhalt.punkte)
        if (r.adjusted(-punktgroesse, -punktgroesse, punktgroesse, punktgroesse).contains(p.ort))
            k += 1;
    return k;
}

// Places each label where it covers least, trying first the anchors as
// given, then turned more and more away from their direction.
int beschrifte(Entwurf &e, const QFont &schrift)
{
    const qreal h = QFontMetricsF(schrift).height();
    const qreal luft = h * 0.12;
    int summe = 0;
    for (const Wunsch &w : e.wuensche) {
        const QSizeF g = textgroesse(w.text, schrift);
        QRectF bester;
        int besteKosten = INT_MAX;
        for (const qreal dreh :
             {0., 25., -25., 50., -50., 80., -80., 115., -115., 150., -150., 180.}) {
            for (const Anker &a : w.anker) {
                for (const qreal mehr : {0., 0.6 * h}) {
                    const Anker b{a.punkt, gedreht(a.richtung, dreh), a.abstand + mehr};
                    const QRectF r = kasten(b, g);
                    const int k = kosten(r.adjusted(-luft, -luft, luft, luft), e.inhalt, h * 0.15);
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
        e.inhalt.beschriftungen.append({w.text, bester, w.farbe});
    }
    return summe;
}

QRectF umriss(const Bildinhalt &inhalt)
{
    QPolygonF alle;
    for (const auto &f : inhalt.flaechen)
        alle << f;
    for (const auto &l : inhalt.linien)
        alle << l.strecke.p1() << l.strecke.p2();
    for (const auto &b : inhalt.boegen)
        alle << bogenpunkte(b);
    for (const auto &p : inhalt.punkte)
        alle << p.ort;
    QRectF r = alle.boundingRect();
    for (const auto &b : inhalt.beschriftungen)
        r = r.united(b.rechteck);
    return r;
}

void verschiebe(Bildinhalt &inhalt, QPointF um)
{
    for (auto &f : inhalt.flaechen)
        f.translate(um);
    for (auto &l : inhalt.linien)
        l.strecke.translate(um);
    for (auto &b : inhalt.boegen)
        b.mitte += um;
    for (auto &p : inhalt.punkte)
        p.ort += um;
    for (auto &b : inhalt.beschriftungen)
        b.rechteck.translate(um);
}

// Tries the figure at `start` pixels per unit and smaller until it and its
// labels fit the picture with no label covering anything; keeps the largest
// that does, or else the one that covers least, and centres it.
Bildinhalt ordne(const std::function<Entwurf(qreal)> &entwurf, qreal start, QSizeF groesse,
                 const QFont &schrift)
{
    const qreal rand = Rand * QFontInfo(schrift).pixelSize();
    const QSizeF platz(groesse.width() - 2 * rand, groesse.height() - 2 * rand);
    Bildinhalt bestes;
    int besteKosten = INT_MAX;
    bool passt = false;
    qreal k = start;
    for (int versuch = 0; versuch < Versuche; ++versuch, k *= Schrumpfschritt) {
        Entwurf e = entwurf(k);
        const int kost = beschrifte(e, schrift);
        const QRectF u = umriss(e.inhalt);
        const bool hier = u.width() <= platz.width() && u.height() <= platz.height();
        if ((hier && !passt) || (hier == passt && kost < besteKosten)) {
            bestes = e.inhalt;
            besteKosten = kost;
            passt = hier;
        }
        if (hier && kost == 0)
            break;
    }
    const QRectF u = umriss(bestes);
    verschiebe(bestes, QPointF(groesse.width() / 2, groesse.height() / 2) - u.center());
    bestes.groesse = groesse;
    return bestes;
}

// How far p lies from the line through a and b.
qreal abstandZurGeraden(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    if (!(l > 0))
        return std::hypot((p - a).x(), (p - a).y());
    return std::fabs(d.x() * (p - a).y() - d.y() * (p - a).x()) / l;
}

// Anchors along a side from a to b, on the side away from `innen`.
QList<Anker> entlang(QPointF a, QPointF b, QPointF innen, qreal abstand)
{
    QPointF n(-(b - a).y(), (b - a).x());
    n = einheit(n);
    const QPointF mitte = (a + b) / 2;
    if (QPointF::dotProduct(innen - mitte, n) > 0)
        n = -n;
    QList<Anker> anker;
    for (const qreal t : {0.5, 0.35, 0.65, 0.2, 0.8})
        anker.append({a + (b - a) * t, n, abstand});
    return anker;
}

// --- The two pictures --------------------------------------------------------

QString dreieckBeschreibung(const Eckengeometrie &g, int prozent)
{
    if (prozent >= 100) {
        const QString s = laenge(g.s);
        return QStringLiteral("Bei f = 1 gibt es an der Ecke des ersten Polygons kein Dreieck: "
                              "Jede neue Ecke liegt genau auf einer alten, f · s = s′ = s = %1 "
                              "%2, Winkel α = %3.")
            .arg(s, bildpunkte(s), winkel(g.alphaGrad));
    }
    const QString s2 = laenge(g.s2);
    return QStringLiteral("Dreieck an einer Ecke des ersten Polygons: Seiten f · s = %1, "
                          "(1 − f) · s = %2 und s′ = %3 %4, Winkel α = %5.")
        .arg(laenge(g.fs), laenge(g.rests), s2, bildpunkte(s2), winkel(g.alphaGrad));
}

Bildinhalt dreieck(int ecken, int prozent, int radius, const QFont &schrift, QSizeF groesse)
{
    const Eckengeometrie g = EckeDerFigur(ecken, prozent, radius);
    // The shape from a polygon of radius 1, turned so that P1 stands on top;
    // its size in the picture does not depend on the radius.
    const Eckengeometrie e = EckeDerFigur(ecken, prozent, 1);
    const QTransform drehung = QTransform().rotate(-360.0 / e.ecken);
    const QPointF p0 = drehung.map(e.p0), p1 = drehung.map(e.p1), p2 = drehung.map(e.p2);
    const QPointF w0 = drehung.map(e.w0), w1 = drehung.map(e.w1);
    const QRectF form = QPolygonF({p0, p1, p2}).boundingRect();
    const qreal px = QFontInfo(schrift).pixelSize();
    const qreal u = px / 12;
    const qreal rand = Rand * px;
    const qreal start = std::min((groesse.width() - 2 * rand) / std::max(form.width(), 1e-9),
                                 (groesse.height() - 2 * rand) / std::max(form.height(), 1e-9));
    const bool flach = prozent >= 100;

    const auto entwurf = [&](qreal k) {
        Entwurf en;
        Bildinhalt &b = en.inhalt;
        const auto m = [&](QPointF p) { return (p - form.topLeft()) * k; };
        const QPointF P0 = m(p0), P1 = m(p1), P2 = m(p2), W0 = m(w0), W1 = m(w1);
        if (!flach)
            b.flaechen.append(QPolygonF({P1, W0, W1}));
        b.linien.append({{P0, P1}, Blau, 1.5 * u});
        b.linien.append({{P1, P2}, Blau, 1.5 * u});
        if (!flach) {
            // The triangle's own sides stand out from the rest of the edges.
            b.linien.append({{W0, P1}, Blau, 3 * u});
            b.linien.append({{P1, W1}, Blau, 3 * u});
            b.linien.append({{W0, W1}, Marine, 3 * u});
        } else {
            b.linien.append({{W0, W1}, Marine, 1.5 * u, true});
        }
        qreal bogenradius = std::min(1.6 * px, 0.45 * QLineF(P1, P2).length());
        // Inside the triangle where it is tall enough to hold the arc.
        const qreal hoehe = flach ? 0 : abstandZurGeraden(P1, W0, W1);
        if (hoehe >= 0.9 * px)
            bogenradius = std::min(bogenradius, 0.8 * hoehe);
        const QPointF zuW0 = einheit(P0 - P1), zuW1 = einheit(P2 - P1);
        b.boegen.append({P1, bogenradius, richtungGrad(zuW1), g.alphaGrad, Schwarz});
        for (const QPointF &p : {P0, P1, P2})
            b.punkte.append({p, Blau});
        for (const QPointF &p : {W0, W1})
            b.punkte.append({p, Marine});

        const qreal abstand = 0.35 * px;
        const QPointF halbierende = einheit(zuW0 + zuW1);
        QList<Anker> alpha;
        for (const qreal d : {0., 0.5, 1.0})
            alpha.append({P1, halbierende, bogenradius + (0.2 + d) * px});
        alpha.append({P1, -halbierende, abstand});
        en.wuensche.append({QStringLiteral("α = ") + winkel(g.alphaGrad), Schwarz, alpha});
        if (!flach) {
            // The short sides first: they have the least room.
            Wunsch fs{QStringLiteral("f · s = %1 px").arg(laenge(g.fs)), Blau,
                      entlang(P1, W1, W0, abstand)};
            Wunsch rest{QStringLiteral("(1 − f) · s = %1 px").arg(laenge(g.rests)), Blau,
                        entlang(P1, W0, W1, abstand)};
            Wunsch s2{QStringLiteral("s′ = %1 px").arg(laenge(g.s2)), Marine,
                      entlang(W0, W1, P1, abstand)};
            if (g.f <= 0.5)
                en.wuensche << fs << rest << s2;
            else
                en.wuensche << rest << fs << s2;
        } else {
            en.wuensche.append({QStringLiteral("f · s = s′ = %1 px").arg(laenge(g.s)), Marine,
                                entlang(P1, P2, P0, abstand)});
            const QPointF unten((P0.x() + P2.x()) / 2, std::max(P0.y(), P2.y()));
            en.wuensche.append(
                {QStringLiteral("Kein Dreieck: Bei f = 1 liegt\njede neue Ecke auf einer alten."),
                 Schwarz,
                 {{unten, {0, 1}, abstand}, {P1, {0, -1}, abstand}}});
        }
        return en;
    };
    Bildinhalt inhalt = ordne(entwurf, start, groesse, schrift);
    inhalt.beschreibung = dreieckBeschreibung(g, prozent);
    return inhalt;
}

QString drehungBeschreibung(const Spiralwerte &w)
{
    const QString anfang = QStringLiteral("Mittelpunkt, eine Ecke des ersten Polygons und ihre "
                                          "Nachfolgerin auf dem zweiten Polygon: ");
    switch (w.fall) {
    case Spiralfall::Stillstand:
        return anfang + QStringLiteral("Bei f = 1 ist die Nachfolgerin die nächste Ecke des ersten "
                                       "Polygons, φ = %1, eine ganze Ecke. Eine Ecke des zweiten "
                                       "Polygons liegt genau auf der Ecke: Das Auge sieht ψ = %2, "
                                       "keine Drehung.")
                            .arg(drehwinkel(w.drehwinkelGrad), drehwinkel(0));
    case Spiralfall::Wechselnd:
        return anfang + QStringLiteral(
                            "Die Ecke dreht sich um φ = %1 im Uhrzeigersinn, eine halbe Ecke. Die "
                            "Ecke davor auf dem zweiten Polygon liegt genauso weit zurück (%2): "
                            "Das Auge sieht keine Drehrichtung.")
                            .arg(drehwinkel(w.drehwinkelGrad), drehwinkel(-w.drehwinkelGrad));
    case Spiralfall::Spirale:
        break;
    }
    if (w.sichtbareDrehungGrad > 0)
        return anfang + QStringLiteral("Die Ecke dreht sich um φ = %1 im Uhrzeigersinn, und diese "
                                       "Drehung sieht auch das Auge.")
                            .arg(drehwinkel(w.drehwinkelGrad));
    return anfang +
           QStringLiteral("Die Ecke dreht sich um φ = %1 im Uhrzeigersinn, fast eine ganze "
                          "Ecke. Die Ecke davor auf dem zweiten Polygon liegt näher: Das "
                          "Auge sieht die Drehung ψ = %2, gegen den Uhrzeigersinn.")
               .arg(drehwinkel(w.drehwinkelGrad), drehwinkel(w.sichtbareDrehungGrad));
}

Bildinhalt drehung(int ecken, int prozent, int radius, const QFont &schrift, QSizeF groesse)
{
    const Spiralwerte w = Spirale(ecken, prozent, radius);
    const Eckengeometrie e = EckeDerFigur(ecken, prozent, 1);
    const bool zweite = w.fall != Spiralfall::Spirale || w.sichtbareDrehungGrad < 0;
    const bool psiBogen = zweite && w.fall != Spiralfall::Stillstand;
    // The edge of polygon 1 a little beyond W0, to show that W0 lies on it.
    const QPointF kantenende = e.p0 + std::min(1.0, e.f + 0.25) * (e.p1 - e.p0);
    QPolygonF form({QPointF(0, 0), e.p0, e.w0, kantenende});
    if (zweite)
        form << e.wVor;
    const QRectF umr = form.boundingRect();
    const qreal px = QFontInfo(schrift).pixelSize();
    const qreal u = px / 12;
    const qreal rand = Rand * px;
    const qreal start = std::min((groesse.width() - 2 * rand) / std::max(umr.width(), 1e-9),
                                 (groesse.height() - 2 * rand) / std::max(umr.height(), 1e-9));
    const qreal q = std::hypot(e.w0.x(), e.w0.y());

    const auto entwurf = [&](qreal k) {
        Entwurf en;
        Bildinhalt &b = en.inhalt;
        const auto m = [&](QPointF p) { return (p - umr.topLeft()) * k; };
        const QPointF M = m({0, 0}), P0 = m(e.p0), W0 = m(e.w0), Wv = m(e.wVor), E = m(kantenende);
        // Polygon 2's edge lies on polygon 1's for f near 1: the blue shows
        // beside the thinner navy on top of it.
        b.linien.append({{P0, E}, Blau, (zweite ? 3 : 1.5) * u});
        if (zweite)
            b.linien.append({{Wv, W0}, Marine, 1.2 * u});
        b.linien.append({{M, P0}, Schwarz, 1.2 * u});
        b.linien.append({{M, W0}, Schwarz, 1.2 * u});
        if (psiBogen)
            b.linien.append({{M, Wv}, Schwarz, 1.2 * u, true});
        const qreal rPhi = 0.45 * q * k;
        const qreal rPsi = 0.75 * q * k;
        b.boegen.append({M, rPhi, -90, w.drehwinkelGrad, Schwarz});
        const qreal psi =
            w.fall == Spiralfall::Wechselnd ? -w.drehwinkelGrad : w.sichtbareDrehungGrad;
        if (psiBogen)
            b.boegen.append({M, rPsi, -90, psi, Schwarz});
        b.punkte.append({M, Schwarz});
        b.punkte.append({P0, Blau});
        b.punkte.append({W0, Marine});
        if (zweite)
            b.punkte.append({Wv, Marine});

        const qreal abstand = 0.3 * px;
        const auto amBogen = [&](qreal radiusBogen, qreal spanne) {
            const qreal sgn = spanne < 0 ? -1 : 1;
            QList<Anker> anker;
            for (const qreal t : {0.5, 1.0, 0.25}) {
                const qreal wgrad = -90 + spanne * t;
                const QPointF radial(std::cos(wgrad / Grad), std::sin(wgrad / Grad));
                const QPointF tangente = gedreht(radial, 90 * sgn);
                anker.append({M + radial * radiusBogen, radial + tangente, abstand});
            }
            return anker;
        };
        en.wuensche.append({QStringLiteral("M"), Schwarz, {{M, {0, 1}, abstand}}});
        en.wuensche.append({QStringLiteral("φ = ") + drehwinkel(w.drehwinkelGrad), Schwarz,
                            amBogen(rPhi, w.drehwinkelGrad)});
        if (w.fall == Spiralfall::Wechselnd)
            en.wuensche.append({drehwinkel(psi), Schwarz, amBogen(rPsi, psi)});
        else if (psiBogen)
            en.wuensche.append(
                {QStringLiteral("ψ = ") + drehwinkel(psi), Schwarz, amBogen(rPsi, psi)});
        else if (zweite)
            en.wuensche.append(
                {QStringLiteral("ψ = ") + drehwinkel(0), Schwarz, {{P0, {-1, -0.3}, abstand}}});
        return en;
    };
    Bildinhalt inhalt = ordne(entwurf, start, groesse, schrift);
    inhalt.beschreibung = drehungBeschreibung(w);
    return inhalt;
}

class BildZugang : public QAccessibleWidget {
public:
    explicit BildZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {
    }
};

} // namespace

Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius)
{
    Eckengeometrie g;
    g.ecken = std::max(ecken, 3);
    g.f = Verkuerzungsanteil(std::clamp(verkuerzung, 1, 100));
    g.radius = double(std::abs(std::int64_t{radius}));
    const double eineEcke = 2 * std::numbers::pi / g.ecken;
    const auto ecke = [&](int i) {
        const double w = -std::numbers::pi / 2 + i * eineEcke;
        return QPointF(g.radius * std::cos(w), g.radius * std::sin(w));
    };
    const QPointF pVor = ecke(-1);
    g.p0 = ecke(0);
    g.p1 = ecke(1);
    g.p2 = ecke(2);
    g.w0 = g.p0 + g.f * (g.p1 - g.p0);
    g.w1 = g.p1 + g.f * (g.p2 - g.p1);
    g.wVor = pVor + g.f * (g.p0 - pVor);
    g.s = 2 * g.radius * std::sin(eineEcke / 2);
    g.fs = g.f * g.s;
    g.rests = (1 - g.f) * g.s;
    g.s2 = QLineF(g.w0, g.w1).length();
    g.alphaGrad = 180 - 360.0 / g.ecken;
    return g;
}

Bildinhalt BaueHilfebild(Hilfebild::Art art, int ecken, int verkuerzung, int radius,
                         const QFont &schrift, QSizeF groesse)
{
    return art == Hilfebild::Art::Dreieck ? dreieck(ecken, verkuerzung, radius, schrift, groesse)
                                          : drehung(ecken, verkuerzung, radius, schrift, groesse);
}

void ZeichneHilfebild(QPainter &maler, const Bildinhalt &inhalt, const QFont &schrift)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(QRectF(QPointF(), inhalt.groesse), Qt::white);
    const qreal px = QFontInfo(schrift).pixelSize();
    maler.setPen(Qt::NoPen);
    maler.setBrush(Dreiecksflaeche);
    for (const QPolygonF &f : inhalt.flaechen)
        if (std::all_of(f.begin(), f.end(), endlich))
            maler.drawPolygon(f);
    maler.setBrush(Qt::NoBrush);
    for (const auto &l : inhalt.linien) {
        if (!endlich(l.strecke.p1()) || !endlich(l.strecke.p2()))
            continue;
        QPen stift(l.farbe, l.breite, l.gestrichelt ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
        maler.setPen(stift);
        maler.drawLine(l.strecke);
    }
    for (const auto &b : inhalt.boegen) {
        if (!endlich(b.mitte) || !std::isfinite(b.radius) || !std::isfinite(b.spanneGrad))
            continue;
        maler.setPen(QPen(b.farbe, px / 12, Qt::SolidLine, Qt::FlatCap));
        const QRectF r(b.mitte.x() - b.radius, b.mitte.y() - b.radius, 2 * b.radius, 2 * b.radius);
        // Qt counts angles anticlockwise on the screen.
        maler.drawArc(r, int(std::lround(-b.vonGrad * 16)), int(std::lround(-b.spanneGrad * 16)));
    }
    maler.setPen(Qt::NoPen);
    for (const auto &p : inhalt.punkte) {
        if (!endlich(p.ort))
            continue;
        maler.setBrush(p.farbe);
        maler.drawEllipse(p.ort, px * 0.18, px * 0.18);
    }
    const QFont schraeg = kursivVon(schrift);
    const QFontMetricsF m(schrift);
    for (const auto &b : inhalt.beschriftungen) {
        if (!endlich(b.rechteck.topLeft()))
            continue;
        maler.setPen(b.farbe);
        const QStringList zeilen = b.text.split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            qreal x =
                b.rechteck.left() + (b.rechteck.width() - zeilenbreite(zeilen[i], schrift)) / 2;
            const qreal y = b.rechteck.top() + m.ascent() + i * m.lineSpacing();
            for (const Lauf &lauf : laeufe(zeilen[i])) {
                const QFont &f = lauf.kursiv ? schraeg : schrift;
                maler.setFont(f);
                maler.drawText(QPointF(x, y), lauf.text);
                x += QFontMetricsF(f).horizontalAdvance(lauf.text);
            }
        }
    }
    maler.restore();
}

Hilfebild::Hilfebild(Art art, QWidget *parent)
    : QWidget(parent)
    , m_art(art)
{
    MeldeZugangAn<Hilfebild, BildZugang>();
    setAccessibleName(art == Art::Dreieck ? QStringLiteral("Bild: Eckendreieck")
                                          : QStringLiteral("Bild: Drehung der Ecke"));
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy groesse(QSizePolicy::Preferred, QSizePolicy::Fixed);
    groesse.setHeightForWidth(true);
    setSizePolicy(groesse);
    baue();
}

void Hilfebild::zeigeWerte(int ecken, int verkuerzung, int radius)
{
    if (ecken == m_ecken && verkuerzung == m_verkuerzung && radius == m_radius)
        return;
    m_ecken = ecken;
    m_verkuerzung = verkuerzung;
    m_radius = radius;
    baue();
}

void Hilfebild::setzeSchrift(int pixel)
{
    pixel = std::clamp(pixel, 4, 200);
    if (pixel == m_schrift)
        return;
    m_schrift = pixel;
    updateGeometry();
    baue();
}

void Hilfebild::baue()
{
    QFont schrift = font();
    schrift.setPixelSize(m_schrift);
    m_inhalt = BaueHilfebild(m_art, m_ecken, m_verkuerzung, m_radius, schrift, entwurf());
    // A screen reader hears of a change only when the words change.
    if (accessibleDescription() != m_inhalt.beschreibung)
        setAccessibleDescription(m_inhalt.beschreibung);
    update();
}

QSize Hilfebild::entwurf() const
{
    return {BreiteJeSchrift * m_schrift, HoeheJeSchrift * m_schrift};
}

QSize Hilfebild::sizeHint() const
{
    return entwurf();
}

QSize Hilfebild::minimumSizeHint() const
{
    return entwurf() / 4;
}

int Hilfebild::heightForWidth(int breite) const
{
    const QSize voll = entwurf();
    return std::min(breite, voll.width()) * voll.height() / voll.width();
}

void Hilfebild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    QFont schrift = font();
    schrift.setPixelSize(m_schrift);
    // Laid out at its designed size, shown as large as the width allows and
    // centred.
    const QSize voll = entwurf();
    const qreal faktor = std::min(1.0, qreal(width()) / voll.width());
    maler.translate((width() - voll.width() * faktor) / 2, 0);
    maler.scale(faktor, faktor);
    ZeichneHilfebild(maler, m_inhalt, schrift);
}

void Hilfebild::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        baue();
}
