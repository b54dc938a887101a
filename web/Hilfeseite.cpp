/*
 * Turns a parsed help text into HTML and a laid-out help picture into SVG, both as plain strings.
 * HilfeAlsHtml walks the blocks once and passes running text to text(), which passes formulas on
 * to formel() and live values to wert(). HilfebildAlsSvg walks the lists of one picture, with one
 * helper for each kind of part. Live values and pictures are left as empty elements that carry
 * their name in a data attribute, so the HTML holds none of the figure's current numbers.
 */
#include "web/Hilfeseite.h"

#include "figure/Svgtext.h"
#include "lesson/Hilfewerte.h"

#include <cmath>

namespace {

std::string wert(const std::string &name)
{
    return "<span class=\"wert\" data-wert=\"" + XmlText(name) + "\"></span>";
}

// Calls itself for raised and lowered parts, so an exponent can hold variables, live values and
// exponents of its own. An empty list gives an empty string, which ends the recursion.
std::string zeichen(const std::vector<Formelzeichen> &liste)
{
    std::string aus;
    for (const Formelzeichen &z : liste) {
        switch (z.art) {
        case Formelzeichen::Art::Zeichen:
        case Formelzeichen::Art::Wort:
            aus += XmlText(z.text);
            break;
        case Formelzeichen::Art::Variable:
            aus += "<i>" + XmlText(z.text) + "</i>";
            break;
        case Formelzeichen::Art::Wert:
            aus += wert(z.text);
            break;
        case Formelzeichen::Art::Hoch:
            aus += "<sup>" + zeichen(z.innen) + "</sup>";
            break;
        case Formelzeichen::Art::Tief:
            aus += "<sub>" + zeichen(z.innen) + "</sub>";
            break;
        }
    }
    return aus;
}

// The spoken form as the core makes it, with a mark in place of each value,
// which becomes the value's span: the page fills it as it fills the others.
std::string gesprochen(const Hilfeformel &f)
{
    // Built at the first call and kept from then on, so the set of names must be the same for the
    // whole run of the program. Control characters 1 and 2 enclose each name because ordinary text
    // does not contain them.
    static const std::map<std::string, std::string> marken = [] {
        std::map<std::string, std::string> m;
        for (const std::string &name : Hilfewertnamen())
            m[name] = "\x01" + name + "\x02";
        return m;
    }();
    // The text is escaped while it still holds the marks and the spans go in afterwards; the other
    // way round, the spans' own tags would be escaped. The search below therefore needs both mark
    // characters to come through XmlText as they are.
    const std::string text = XmlText(Gesprochen(f, marken));
    std::string aus;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t anfang = text.find('\x01', i);
        // A missing opening mark and a missing closing mark both end as npos, and the rest of the
        // text is then copied unchanged.
        const std::size_t ende = anfang == std::string::npos ? anfang : text.find('\x02', anfang);
        if (ende == std::string::npos) {
            aus += text.substr(i);
            break;
        }
        // With "x=" before a marked name "ab", anfang is 2 and ende is 5: the two characters from
        // 0 are copied, the name is the two characters from 3, and the search goes on at 6.
        aus += text.substr(i, anfang - i) + wert(text.substr(anfang + 1, ende - anfang - 1));
        i = ende + 1;
    }
    return aus;
}

// Each part that never breaks in a span of its own; a line breaks between
// parts. A screen reader hears the spoken form instead of the signs.
std::string formel(const Hilfeformel &f)
{
    std::string aus = "<span class=\"formel\"><span class=\"zeichen\" aria-hidden=\"true\">";
    for (std::size_t i = 0; i < f.stuecke.size(); ++i) {
        const Formelstueck &s = f.stuecke[i];
        // A space always separates two parts, but the first part gets one only if leerDavor asks
        // for it. It stands between the spans, not inside them, because that is where a line may
        // break.
        if (i > 0 || s.leerDavor)
            aus += ' ';
        aus += "<span class=\"teil\">" + zeichen(s.zeichen) + "</span>";
    }
    return aus + "</span><span class=\"gesprochen\">" + gesprochen(f) + "</span></span>";
}

std::string text(const Fliesstext &stuecke)
{
    std::string aus;
    for (const Textstueck &s : stuecke) {
        std::string teil;
        switch (s.art) {
        case Textstueck::Art::Text:
            teil = XmlText(s.text);
            break;
        case Textstueck::Art::Formel:
            teil = formel(s.formel);
            break;
        case Textstueck::Art::Wert:
            teil = wert(s.text);
            break;
        }
        // Emphasis goes round formulas and live values just as round plain text. The span with the
        // condition is added last and so encloses everything, which makes the whole piece appear
        // or vanish together.
        if (s.kursiv)
            teil = "<em>" + teil + "</em>";
        if (s.fett)
            teil = "<strong>" + teil + "</strong>";
        // Shown or hidden by the page as the values change, hidden until then.
        if (!s.bedingung.empty())
            teil = std::string("<span hidden data-wenn") + (s.verneint ? "-nicht" : "") + "=\"" +
                   XmlText(s.bedingung) + "\">" + teil + "</span>";
        aus += teil;
    }
    return aus;
}

// SVG cannot write NaN or infinity as a coordinate, so the helpers for picture parts ask this
// before they print a place.
bool endlich(PunktGenau p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::string punkt(PunktGenau p)
{
    return SvgZahl(p.x) + "," + SvgZahl(p.y);
}

// A point on an arc about `mitte`, at a screen angle (clockwise, y down).
PunktGenau aufBogen(const Bildinhalt::Bogen &b, double grad)
{
    // The arc cosine of -1 is pi. Since y grows downwards, 90 degrees gives the point straight
    // below the centre, at y + radius.
    const double w = grad * std::acos(-1.0) / 180;
    return {b.mitte.x + b.radius * std::cos(w), b.mitte.y + b.radius * std::sin(w)};
}

// In two halves, so that no half is a full turn, which SVG would not draw.
std::string bogen(const Bildinhalt::Bogen &b)
{
    // A negative span makes both steps run backwards, and the sweep flag must turn with it, or the
    // arc would bulge to the other side. The large-arc flag can stay 0 because half of a span up
    // to 360 degrees is at most 180. From 0 with a span of 270, the halves end at 135 and 270.
    const double halbe = b.spanneGrad / 2;
    const char *richtung = b.spanneGrad < 0 ? "0" : "1";
    const std::string r = SvgZahl(b.radius);
    std::string d = "M" + punkt(aufBogen(b, b.vonGrad));
    for (int i = 1; i <= 2; ++i)
        d += " A" + r + "," + r + " 0 0 " + richtung + " " +
             punkt(aufBogen(b, b.vonGrad + i * halbe));
    return d;
}

// Each part of a picture as SVG; nothing for a part at a place that is no number.

std::string flaeche(const std::vector<PunktGenau> &f)
{
    std::string punkte;
    // One bad corner drops the whole area; leaving out just that corner would draw a different
    // shape.
    for (const PunktGenau &p : f) {
        if (!endlich(p))
            return {};
        punkte += (punkte.empty() ? "" : " ") + punkt(p);
    }
    if (punkte.empty())
        return {};
    return "<polygon class=\"flaeche\" points=\"" + punkte + "\" fill=\"" +
           SvgFarbe(Dreiecksflaeche) + "\"/>";
}

std::string linie(const Bildinhalt::Linie &l)
{
    if (!endlich(l.strecke.p1) || !endlich(l.strecke.p2) || !std::isfinite(l.breite))
        return {};
    std::string aus = "<line x1=\"" + SvgZahl(l.strecke.p1.x) + "\" y1=\"" +
                      SvgZahl(l.strecke.p1.y) + "\" x2=\"" + SvgZahl(l.strecke.p2.x) + "\" y2=\"" +
                      SvgZahl(l.strecke.p2.y) + "\" stroke=\"" + SvgFarbe(l.farbe) +
                      "\" stroke-width=\"" + SvgZahl(l.breite) + "\" stroke-linecap=\"round\"";
    // Without a dash list the attribute is left out and the line is solid.
    if (!l.striche.empty()) {
        std::string muster;
        for (const double strich : l.striche)
            muster += (muster.empty() ? "" : " ") + SvgZahl(strich);
        aus += " stroke-dasharray=\"" + muster + "\"";
    }
    return aus + "/>";
}

std::string bogenpfad(const Bildinhalt::Bogen &b)
{
    // Centre, radius and both angles all enter the computed points of the path, so one of them
    // that is not finite would spoil every point that depends on it.
    if (!endlich(b.mitte) || !std::isfinite(b.radius) || !std::isfinite(b.spanneGrad) ||
        !std::isfinite(b.vonGrad))
        return {};
    return "<path class=\"bogen\" d=\"" + bogen(b) + "\" fill=\"none\" stroke=\"" +
           SvgFarbe(b.farbe) + "\" stroke-width=\"" + SvgZahl(b.strich) + "\"/>";
}

std::string punktmarke(const Bildinhalt::Punktmarke &p)
{
    if (!endlich(p.ort))
        return {};
    return "<circle cx=\"" + SvgZahl(p.ort.x) + "\" cy=\"" + SvgZahl(p.ort.y) + "\" r=\"" +
           SvgZahl(p.radius) + "\" fill=\"" + SvgFarbe(p.farbe) + "\"/>";
}

// Each line at its baseline, each run where the core set it.
std::string beschriftung(const Bildinhalt::Beschriftung &b)
{
    std::string aus;
    for (const Textzeile &zeile : b.zeilen) {
        // The test for runs must come first, since front() on an empty list is undefined. Only
        // this line of the label is skipped; the others are still drawn.
        if (zeile.laeufe.empty() || !endlich({zeile.laeufe.front().x, zeile.grundlinie}))
            continue;
        aus += "<text x=\"" + SvgZahl(zeile.laeufe.front().x) + "\" y=\"" +
               SvgZahl(zeile.grundlinie) + "\" fill=\"" + SvgFarbe(b.farbe) + "\">";
        // Each run names its own x, so it starts where the layout put it even if the browser sets
        // the run before it a little wider or narrower.
        for (const Textlauf &lauf : zeile.laeufe)
            aus += std::string(lauf.kursiv ? "<tspan font-style=\"italic\" x=\"" : "<tspan x=\"") +
                   SvgZahl(lauf.x) + "\">" + XmlText(lauf.text) + "</tspan>";
        aus += "</text>";
    }
    return aus;
}

} // namespace

std::string HilfebildAlsSvg(const Bildinhalt &inhalt, const Schriftmass &schrift,
                            std::string_view schriftart)
{
    // The same two numbers serve the viewBox, the size of the element and the white ground, so one
    // unit of the layout is one CSS pixel as long as the page does not scale the picture.
    const std::string breite = SvgZahl(inhalt.groesse.breite),
                      hoehe = SvgZahl(inhalt.groesse.hoehe);
    std::string aus = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" +
                      XmlText(inhalt.beschreibung) + "\" viewBox=\"0 0 " + breite + " " + hoehe +
                      "\" width=\"" + breite + "\" height=\"" + hoehe + "\" font-family=\"" +
                      XmlText(schriftart) + "\" font-size=\"" + std::to_string(schrift.pixel) +
                      "px\"><rect width=\"" + breite + "\" height=\"" + hoehe +
                      "\" fill=\"#ffffff\"/>";
    // SVG paints in document order, so this sequence decides what covers what: areas lie at the
    // bottom, then lines, arcs and points, and the labels stay readable on top.
    for (const auto &f : inhalt.flaechen)
        aus += flaeche(f);
    for (const auto &l : inhalt.linien)
        aus += linie(l);
    for (const auto &b : inhalt.boegen)
        aus += bogenpfad(b);
    for (const auto &p : inhalt.punkte)
        aus += punktmarke(p);
    for (const auto &b : inhalt.beschriftungen)
        aus += beschriftung(b);
    return aus + "</svg>";
}

namespace {

// An exercise's answer field: its label, the line to type in, "Prüfen" and
// the feedback line a screen reader reads out when it changes. The field
// keeps its source, which the core's checker reads again when asked.
std::string antwortfeld(const Antwortzeile &zeile, const std::string &id)
{
    // An attribute cannot hold the spans of live values, so the accessible name is made from plain
    // spoken text, with a general wording if the label is empty.
    const std::string gesprochen = Gesprochen(zeile.beschriftung, {});
    std::string aus = "<div class=\"antwortfeld\">";
    if (!zeile.beschriftung.empty())
        aus += "<label for=\"" + id + "\">" + text(zeile.beschriftung) + "</label>";
    // The id links the parts: the label and the button refer to it, and the feedback line has the
    // same id with an "r" added. It must therefore be unique on the page.
    aus += "<input type=\"text\" class=\"antwort\" id=\"" + id +
           "\" inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\" aria-label=\"" +
           XmlText(gesprochen.empty() ? "Deine Antwort" : gesprochen) + "\" aria-describedby=\"" +
           id + "r\" data-feld=\"" + XmlText(zeile.feld.quelle) + "\"";
    // Written for live fields only, so the attribute's presence tells them from the others.
    if (zeile.feld.lebendig)
        aus += " data-lebendig=\"" + XmlText(zeile.feld.erwartet) + "\"";
    aus += "><button type=\"button\" class=\"pruefen\" data-fuer=\"" + id +
           "\">Prüfen</button><p class=\"rueckmeldung\" id=\"" + id +
           "r\" aria-live=\"polite\"></p></div>";
    return aus;
}

// The contents as a list of links, the smaller headings in a list of their
// own under the larger one before them.
std::string verzeichnis(const std::vector<Verzeichniseintrag> &eintraege)
{
    std::string aus = "<nav class=\"hilfeinhalt\" aria-label=\"Inhalt\"><ul>";
    // Tells whether an inner list is open. An entry is left open when written, because only the
    // next one shows whether a list has to go inside it.
    bool innen = false;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Verzeichniseintrag &e = eintraege[i];
        // The first entry counts as large whatever its level, since an inner list needs an entry
        // to lie in.
        const bool klein = e.ebene > 1 && i > 0;
        // For the levels 1, 2, 2, 1 the second entry opens the inner list, the third closes the
        // entry before it, and the fourth closes the inner list together with the large entry that
        // holds it.
        if (klein && !innen)
            aus += "<ul>";
        else if (!klein && innen)
            aus += "</ul></li>";
        else if (i > 0)
            aus += "</li>";
        innen = klein;
        // The target must keep the same "hilfe-" prefix as the ids HilfeAlsHtml gives its
        // headings, or the link leads nowhere.
        aus += "<li><a href=\"#hilfe-" + e.anker + "\">" + XmlText(e.titel) + "</a>";
    }
    // Whatever the last entry left open is closed here; an empty list of contents has nothing to
    // close.
    if (innen)
        aus += "</ul></li>";
    else if (!eintraege.empty())
        aus += "</li>";
    return aus + "</ul></nav>";
}

} // namespace

std::string HilfeAlsHtml(const Hilfetext &hilfe, bool mitAntworten)
{
    std::string aus;
    // Counts exercises over the whole text, which keeps the ids of their fields apart.
    int aufgabe = 0;
    // Errors do not stop the output: the blocks that were read still follow the list.
    if (!hilfe.fehler.empty()) {
        aus += "<ul class=\"hilfefehler\" role=\"alert\">";
        for (const Hilfefehler &f : hilfe.fehler)
            aus += "<li>" + XmlText(f.meldung) + "</li>";
        aus += "</ul>";
    }
    for (const Hilfeblock &b : hilfe.bloecke) {
        switch (b.art) {
        case Blockart::Ueberschrift: {
            // h1 is the page's own title.
            // A link of the contents gives it the focus, so that a screen
            // reader reads on from there.
            const std::string ebene = b.ebene <= 1 ? "h3" : "h4";
            // A tabindex of -1 lets the heading take the focus without making it a stop for the
            // Tab key.
            aus += "<" + ebene + " id=\"hilfe-" + b.anker + "\" tabindex=\"-1\">" +
                   XmlText(b.text) + "</" + ebene + ">";
            break;
        }
        case Blockart::Verzeichnis:
            aus += verzeichnis(b.verzeichnis);
            break;
        case Blockart::Absatz:
            aus += "<p>" + text(b.inhalt) + "</p>";
            break;
        case Blockart::Liste:
            aus += "<ul>";
            for (const Fliesstext &punkt : b.punkte)
                aus += "<li>" + text(punkt) + "</li>";
            aus += "</ul>";
            break;
        case Blockart::Formel:
            aus += "<p class=\"formelzeile\">" + formel(b.formel) + "</p>";
            break;
        case Blockart::Bild:
            aus += std::string("<div class=\"hilfebild\" data-bild=\"") + Bildname(b.bild) +
                   "\"></div>";
            if (!b.inhalt.empty())
                aus += "<p class=\"bild\">" + text(b.inhalt) + "</p>";
            break;
        case Blockart::Aufgabe:
            ++aufgabe;
            aus += "<div class=\"aufgabe\"><p><strong>Probier es aus:</strong> " + text(b.inhalt) +
                   "</p>";
            // Fields are written whatever mitAntworten says; it governs only the solution below.
            // The first field of the second exercise gets the id aufgabe2feld1.
            for (std::size_t i = 0; i < b.felder.size(); ++i)
                aus += antwortfeld(b.felder[i], "aufgabe" + std::to_string(aufgabe) + "feld" +
                                                    std::to_string(i + 1));
            if (mitAntworten)
                aus += "<details><summary>Antwort zeigen</summary><p>" + text(b.loesung) +
                       "</p></details>";
            aus += "</div>";
            break;
        }
    }
    return aus;
}
