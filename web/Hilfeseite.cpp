#include "web/Hilfeseite.h"

#include "lesson/Hilfewerte.h"

namespace {

std::string html(std::string_view text)
{
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

std::string wert(const std::string &name)
{
    return "<span class=\"wert\" data-wert=\"" + html(name) + "\"></span>";
}

std::string zeichen(const std::vector<Formelzeichen> &liste)
{
    std::string aus;
    for (const Formelzeichen &z : liste) {
        switch (z.art) {
        case Formelzeichen::Art::Zeichen:
        case Formelzeichen::Art::Wort:
            aus += html(z.text);
            break;
        case Formelzeichen::Art::Variable:
            aus += "<i>" + html(z.text) + "</i>";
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
    static const std::map<std::string, std::string> marken = [] {
        std::map<std::string, std::string> m;
        for (const std::string &name : Hilfewertnamen())
            m[name] = "\x01" + name + "\x02";
        return m;
    }();
    const std::string text = html(Gesprochen(f, marken));
    std::string aus;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t anfang = text.find('\x01', i);
        const std::size_t ende = anfang == std::string::npos ? anfang : text.find('\x02', anfang);
        if (ende == std::string::npos) {
            aus += text.substr(i);
            break;
        }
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
            teil = html(s.text);
            break;
        case Textstueck::Art::Formel:
            teil = formel(s.formel);
            break;
        case Textstueck::Art::Wert:
            teil = wert(s.text);
            break;
        }
        if (s.kursiv)
            teil = "<em>" + teil + "</em>";
        if (s.fett)
            teil = "<strong>" + teil + "</strong>";
        aus += teil;
    }
    return aus;
}

} // namespace

std::string HilfeAlsHtml(const Hilfetext &hilfe)
{
    std::string aus;
    if (!hilfe.fehler.empty()) {
        aus += "<ul class=\"hilfefehler\" role=\"alert\">";
        for (const Hilfefehler &f : hilfe.fehler)
            aus += "<li>" + html(f.meldung) + "</li>";
        aus += "</ul>";
    }
    for (const Hilfeblock &b : hilfe.bloecke) {
        switch (b.art) {
        case Blockart::Ueberschrift: {
            // h1 is the page's own title.
            const std::string ebene = b.ebene <= 1 ? "h3" : "h4";
            aus += "<" + ebene + ">" + html(b.text) + "</" + ebene + ">";
            break;
        }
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
            aus += "<p class=\"bild\">" + text(b.inhalt) + "</p>";
            break;
        case Blockart::Aufgabe:
            aus += "<div class=\"aufgabe\"><p><strong>Probier es aus:</strong> " + text(b.inhalt) +
                   "</p><details><summary>Antwort zeigen</summary><p>" + text(b.loesung) +
                   "</p></details></div>";
            break;
        }
    }
    return aus;
}
