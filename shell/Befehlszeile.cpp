#include "shell/Befehlszeile.h"

#include "interaction/Bedienung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <regex>
#include <set>
#include <string_view>

namespace {

// In the order of the table below, which the help follows.
enum class Option {
    Hilfe,
    Fassung,
    Polygonzahl,
    Eckenzahl,
    Verkuerzung,
    Rot,
    Farbig,
    Schwarzweiss,
    Spirale,
    Groesse,
    Speichern
};

struct Beschreibung {
    Option option;
    std::string_view name; // without the leading "--"
    std::string_view kurz; // "-h", or empty
    std::string_view wert; // what the value is called in the help; empty: a switch
    std::string hilfe;     // one line
};

constexpr std::size_t Optionenzahl = 11;

// A parameter's range as its value label shows it: "3 bis 16", "0,01 bis 1".
std::string bereichstext(const Lektionswerte &lektion, Parameter p)
{
    const Bereich &b = lektion.bereich(p);
    return Werttext(p, b.minimum) + " bis " + Werttext(p, b.maximum);
}

std::array<Beschreibung, Optionenzahl> optionen(const Lektionswerte &lektion)
{
    return {{
        {Option::Hilfe, "help", "-h", "", "Zeigt diese Hilfe."},
        {Option::Fassung, "version", "-v", "", "Zeigt die Version."},
        {Option::Polygonzahl, "polygonzahl", "", "K",
         "Zahl der Polygone, " + bereichstext(lektion, Parameter::Polygonzahl) + "."},
        {Option::Eckenzahl, "eckenzahl", "", "N",
         "Ecken jedes Polygons, " + bereichstext(lektion, Parameter::Eckenzahl) + "."},
        {Option::Verkuerzung, "verkuerzung", "", "F",
         "Verkürzung, " + bereichstext(lektion, Parameter::Verkuerzung) + " (Komma oder Punkt)."},
        {Option::Rot, "rot", "", "", "Rote Polygone."},
        {Option::Farbig, "farbig", "", "", "Farbige Polygone."},
        {Option::Schwarzweiss, "schwarzweiss", "", "",
         "Alle Polygone schwarz, beim Speichern und Drucken."},
        {Option::Spirale, "spirale", "", "",
         "Zeichnet die Spirale, die das Auge sieht, mit ihren Ecken ein."},
        {Option::Groesse, "groesse", "", "BREITExHOEHE",
         "Größe der Zeichenfläche in Bildpunkten, Standard " +
             std::to_string(Standardgroesse.width()) + "x" +
             std::to_string(Standardgroesse.height()) + "."},
        {Option::Speichern, "speichern", "", "DATEI",
         "Schreibt die Figur in DATEI (.png, .svg oder .pdf), ohne Fenster."},
    }};
}

std::string hilfetext(const std::array<Beschreibung, Optionenzahl> &liste)
{
    std::string text = "Aufruf: torlinen [OPTIONEN]\n"
                       "Numerikon: Torlinen – verschachtelte Polygone, die Spiralen bilden.\n"
                       "Ohne --speichern öffnet sich das Fenster mit diesen Einstellungen.\n"
                       "\nOptionen:\n";
    for (const Beschreibung &b : liste) {
        std::string links = "  ";
        if (!b.kurz.empty())
            links += std::string(b.kurz) + ", ";
        links += "--" + std::string(b.name);
        if (!b.wert.empty())
            links += " " + std::string(b.wert);
        // Columns by characters, not bytes: the texts hold no wide characters
        // on the left.
        links.resize(std::max<std::size_t>(links.size() + 2, 28), ' ');
        text += links + std::string(b.hilfe) + "\n";
    }
    text += "\nEine Option mit Wert steht als „--eckenzahl 6“ oder „--eckenzahl=6“, jede nur "
            "einmal.\n"
            "Beispiel: torlinen --eckenzahl 6 --verkuerzung 0,05 --polygonzahl 120 "
            "--speichern blatt.png\n";
    return text;
}

Befehlszeile fehler(const std::string &text)
{
    return {std::nullopt, "torlinen: " + text + "\n", 2};
}

std::string inAnfuehrung(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

std::string_view ohneRand(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> ganzeZahl(std::string_view text, int von, int bis)
{
    text = ohneRand(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || wert < von ||
        wert > bis)
        return std::nullopt;
    return wert;
}

// "0,05", "0.05", "1": a fraction of at most two places, as percent.
std::optional<int> verkuerzung(const std::string &text, const Bereich &bereich)
{
    static const std::regex form(R"(^\s*(\d{1,3})(?:[.,](\d{1,2}))?\s*$)");
    std::smatch treffer;
    if (!std::regex_match(text, treffer, form))
        return std::nullopt;
    std::string teil = treffer[2].str();
    teil.resize(2, '0');
    const int prozent = std::stoi(treffer[1].str()) * 100 + std::stoi(teil);
    if (prozent < bereich.minimum || prozent > bereich.maximum)
        return std::nullopt;
    return prozent;
}

std::optional<QSize> groesse(const std::string &text)
{
    static const std::regex form(R"(^\s*(\d{1,9})(?:x|X|×)(\d{1,9})\s*$)");
    std::smatch treffer;
    if (!std::regex_match(text, treffer, form))
        return std::nullopt;
    const long long breite = std::stoll(treffer[1].str());
    const long long hoehe = std::stoll(treffer[2].str());
    if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite ||
        breite * hoehe > GroessteFlaeche)
        return std::nullopt;
    return QSize(int(breite), int(hoehe));
}

// Qt's own options (-platform, -style, …) are Qt's business: they are left
// out here, and the application object takes them.
std::vector<std::string> ohneQtOptionen(const std::vector<std::string> &argumente)
{
    static const std::set<std::string, std::less<>> mitWert{
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
        "-display",     "-geometry",           "-name",          "-title"};
    static const std::set<std::string, std::less<>> ohneWert{"-reverse", "-widgetcount", "-sync",
                                                             "-nograb", "-dograb"};
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string &a = argumente[i];
        if (mitWert.contains(a)) {
            ++i;
            continue;
        }
        if (ohneWert.contains(a) || a.starts_with("-qmljsdebugger="))
            continue;
        rest.push_back(a);
    }
    return rest;
}

} // namespace

Befehlszeile LiesBefehlszeile(const std::vector<std::string> &argumente, const std::string &version,
                              const Lektionswerte &lektion)
{
    const std::array<Beschreibung, Optionenzahl> liste = optionen(lektion);
    const std::vector<std::string> rest = ohneQtOptionen(argumente);
    std::set<Option> gesehen;
    std::array<std::optional<std::string>, Optionenzahl> werte;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string &a = rest[i];
        if (!a.starts_with('-'))
            return fehler("unerwartetes Argument " + inAnfuehrung(a) +
                          " (Optionen beginnen mit --, --help zeigt alle)");
        const std::size_t gleich = a.find('=');
        const std::string name = a.substr(0, gleich);
        const auto b = std::find_if(liste.begin(), liste.end(), [&](const Beschreibung &o) {
            return name == "--" + std::string(o.name) || (!o.kurz.empty() && name == o.kurz);
        });
        if (b == liste.end())
            return fehler("unbekannte Option " + inAnfuehrung(name) + " (--help zeigt alle)");
        const std::string lang = "--" + std::string(b->name);
        if (!gesehen.insert(b->option).second)
            return fehler(lang + " steht zweimal da; gib jede Option nur einmal an");
        std::string wert;
        if (b->wert.empty()) {
            if (gleich != std::string::npos)
                return fehler(lang + " nimmt keinen Wert: " + inAnfuehrung(a));
        } else if (gleich != std::string::npos) {
            wert = a.substr(gleich + 1);
        } else if (i + 1 < rest.size()) {
            wert = rest[++i];
        } else {
            return fehler(lang + " braucht einen Wert: " + lang + " " + std::string(b->wert));
        }
        werte[std::size_t(b - liste.begin())] = wert;
    }
    const auto wert = [&](Option o) -> const std::optional<std::string> & {
        return werte[std::size_t(o)];
    };

    if (wert(Option::Hilfe))
        return {std::nullopt, hilfetext(liste), 0};
    if (wert(Option::Fassung))
        return {std::nullopt, "torlinen " + version + "\n", 0};

    // A parameter's value within its range, or the message that says which.
    const auto ganzzahlig = [&](Option o, Parameter p, std::optional<int> &ziel,
                                const std::string &name) -> std::optional<Befehlszeile> {
        const auto &t = wert(o);
        const Bereich &bereich = lektion.bereich(p);
        if (t && !(ziel = ganzeZahl(*t, bereich.minimum, bereich.maximum)))
            return fehler(name + " " + inAnfuehrung(*t) + ": eine ganze Zahl von " +
                          bereichstext(lektion, p) + ", bitte");
        return std::nullopt;
    };
    Einstellungen e;
    if (auto f =
            ganzzahlig(Option::Polygonzahl, Parameter::Polygonzahl, e.polygonzahl, "--polygonzahl"))
        return *f;
    if (auto f = ganzzahlig(Option::Eckenzahl, Parameter::Eckenzahl, e.eckenzahl, "--eckenzahl"))
        return *f;
    if (const auto &t = wert(Option::Verkuerzung);
        t && !(e.verkuerzung = verkuerzung(*t, lektion.bereich(Parameter::Verkuerzung))))
        return fehler("--verkuerzung " + inAnfuehrung(*t) + ": eine Zahl von " +
                      bereichstext(lektion, Parameter::Verkuerzung) +
                      " mit höchstens zwei Nachkommastellen, bitte");
    if (const auto &t = wert(Option::Groesse); t && !(e.groesse = groesse(*t)))
        return fehler("--groesse " + inAnfuehrung(*t) + ": BREITExHOEHE, jede Seite 1 bis " +
                      std::to_string(GroessteSeite) + " Bildpunkte, bitte");
    e.rot = wert(Option::Rot).has_value();
    e.farbig = wert(Option::Farbig).has_value();
    e.schwarzweiss = wert(Option::Schwarzweiss).has_value();
    e.spirale = wert(Option::Spirale).has_value();
    if (const auto &t = wert(Option::Speichern)) {
        if (t->empty())
            return fehler("--speichern braucht einen Dateinamen");
        if (t->back() == '/')
            return fehler("--speichern " + inAnfuehrung(*t) +
                          ": Das ist ein Ordner, kein Dateiname; gib einen Namen wie "
                          "„blatt.png“ an");
        e.speichern = *t;
    }
    return {e, {}, 0};
}
