/*
 * Builds printable HTML for a list of worksheets: for each sheet a page of tasks, directly
 * followed by its page of solutions. Both pages are single strings put together from start to end,
 * and both use the same helpers for the heading and for styled text. They walk the same tasks in
 * the same order, so a solution stands under the number of its question.
 */
#include "web/Blattseite.h"

#include "figure/Startpolygon.h"
#include "figure/Svgfigur.h"
#include "figure/Svgtext.h"

namespace {

// Lines to write on under each task: what the page's height leaves for five.
constexpr int Schreibzeilen = 2;

// Escaping comes before the tags, which would otherwise show up as letters on the page. The tags
// then nest from the inside out: a raised bold italic n becomes sup round b round i round n.
std::string html(const Blattabsatz &absatz)
{
    std::string aus;
    for (const Blattlauf &l : absatz) {
        std::string teil = XmlText(l.text);
        if (l.kursiv)
            teil = "<i>" + teil + "</i>";
        if (l.fett)
            teil = "<b>" + teil + "</b>";
        if (l.lage == Blattlauf::Lage::Hoch)
            teil = "<sup>" + teil + "</sup>";
        else if (l.lage == Blattlauf::Lage::Tief)
            teil = "<sub>" + teil + "</sub>";
        aus += teil;
    }
    return aus;
}

std::string kopf(const Arbeitsblatt &b, const std::string &titel)
{
    // The h1 stays open until the return, so that the version label falls inside the heading.
    std::string aus = "<h1>" + XmlText(titel);
    if (!b.fassung.empty())
        aus += " <span class=\"fassung\">Fassung " + XmlText(b.fassung) + "</span>";
    return aus + "</h1>";
}

std::string blattseite(const Arbeitsblatt &b, const Ansicht &ansicht)
{
    // Built afresh for each sheet, since the number of corners comes from the sheet's own
    // parameters; SvgFigur below needs it ready.
    Startpolygon start;
    BaueStartpolygon(start, b.parameter.Eckenzahl, ansicht);
    std::string aus = "<section class=\"blattseite\">" + kopf(b, b.titel) +
                      "<p class=\"blattfelder\"><span>Name:</span><span class=\"lang\"></span>"
                      "<span>Klasse:</span><span></span><span>Datum:</span><span></span></p>"
                      "<div class=\"blattoben\"><div class=\"blatteinleitung\">";
    for (const Blattabsatz &a : b.einleitung)
        aus += "<p>" + html(a) + "</p>";
    aus += "</div><figure>" + SvgFigur(b.parameter, start, ansicht, b.unterschrift) +
           "<figcaption>" + XmlText(b.unterschrift) + "</figcaption></figure></div>";
    for (const Blattaufgabe &a : b.aufgaben) {
        aus += "<div class=\"blattaufgabe\"><p><b>Aufgabe " + std::to_string(a.nummer) + "</b> " +
               html(a.frage) + "</p>";
        for (int i = 0; i < Schreibzeilen; ++i)
            aus += "<div class=\"schreibzeile\"></div>";
        for (const Blattfeld &f : a.felder)
            aus += "<p class=\"blattfeld\"><span>" + html(f.beschriftung) +
                   " =</span><span class=\"kasten\"></span></p>";
        aus += "</div>";
    }
    return aus + "</section>";
}

std::string loesungsseite(const Arbeitsblatt &b)
{
    // "Lösungen" takes the place of the title in the heading, so the sheet's title moves to the
    // line below, joined with the caption.
    std::string aus = "<section class=\"blattseite loesungen\">" + kopf(b, "Lösungen") + "<p>" +
                      XmlText(b.titel + " – " + b.unterschrift) + "</p>";
    for (const Blattaufgabe &a : b.aufgaben) {
        aus += "<div class=\"blattaufgabe\"><p><b>Aufgabe " + std::to_string(a.nummer) + "</b> " +
               html(a.loesung) + "</p>";
        for (const Blattfeld &f : a.felder)
            aus += "<p class=\"ergebnis\">→ " + html(f.beschriftung) + " = <b>" +
                   XmlText(f.antwort) + "</b></p>";
        aus += "</div>";
    }
    return aus + "</section>";
}

} // namespace

std::string ArbeitsblattAlsHtml(const std::vector<Arbeitsblatt> &blaetter, const Ansicht &ansicht)
{
    std::string aus;
    for (const Arbeitsblatt &b : blaetter)
        aus += blattseite(b, ansicht) + loesungsseite(b);
    return aus;
}
