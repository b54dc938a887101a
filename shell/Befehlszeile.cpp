#include "shell/Befehlszeile.h"

#include "ausgabe/Dateischreiber.h"
#include "lesson/Arbeitsblatt.h"
#include "lesson/Einstellungsleser.h"
#include "lesson/Optionsregeln.h"
#include "lesson/Zitat.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The command line's own options. The figure's settings are the core's
// Einstellung, one option each, named as the core names them.
enum class Eigene { Hilfe, Fassung, Speichern, Animation, Arbeitsblatt, Varianten };
using Option = std::variant<Eigene, Einstellung>;

// One row of the table. An empty `wert` does more than shape the help: the parser takes the option
// for a switch and refuses a value for it.
struct Beschreibung {
    Option option;
    std::string_view name; // without the leading "--"
    std::string_view kurz; // "-h", or empty
    std::string_view wert; // what the value is called in the help; empty: a switch
    std::string hilfe;     // one line
};

// A setting as the help shows it. The switch has no default, so that a
// setting the core gains without a line here warns at compile time.
Beschreibung beschreibung(Einstellung e, const Lektionswerte &lektion)
{
    const auto mit = [&](std::string_view wert, std::string hilfe) {
        return Beschreibung{e, Einstellungsname(e), "", NimmtWert(e) ? wert : "", std::move(hilfe)};
    };
    switch (e) {
    case Einstellung::Polygonzahl:
        return mit("K",
                   "Zahl der Polygone, " + Bereichstext(lektion, Parameter::Polygonzahl) + ".");
    case Einstellung::Eckenzahl:
        return mit("N", "Zahl der Ecken jedes Polygons, " +
                            Bereichstext(lektion, Parameter::Eckenzahl) + ".");
    case Einstellung::Verkuerzung:
        return mit("F", "Verkürzung, " + Bereichstext(lektion, Parameter::Verkuerzung) +
                            " (Komma oder Punkt).");
    case Einstellung::Rot:
        return mit("", "Polygone nach dem ersten rot.");
    case Einstellung::Farbig:
        return mit("", "Polygone nach dem ersten in wechselnden Farben.");
    case Einstellung::Schwarzweiss:
        return mit("", "Alle Polygone schwarz, in Dateien und auf Papier.");
    case Einstellung::Spirale:
        return mit("", "Zeichnet die Spirale ein, die das Auge sieht.");
    case Einstellung::Verfolgung:
        return mit("", "Zeichnet die Verfolgungskurven der Käfer ein.");
    case Einstellung::Beamer:
        return mit("", "Für Beamer: breitere Linien, kräftige Farben.");
    case Einstellung::Groesse:
        return mit("BREITExHOEHE", "Zeichenfläche in Bildpunkten, Standard " +
                                       std::to_string(Standardgroesse.width()) + "x" +
                                       std::to_string(Standardgroesse.height()) + ".");
    case Einstellung::OhneWerte:
        return mit("", "Zum Entdecken: ohne die Werte neben den Rollbalken.");
    case Einstellung::OhneAntworten:
        return mit("", "Zum Entdecken: die Hilfe ohne ihre Antworten.");
    }
    return mit("", "");
}

// In the order the help lists them: help and version, the core's settings,
// then the file to write.
std::vector<Beschreibung> optionen(const Lektionswerte &lektion)
{
    std::vector<Beschreibung> liste{
        {Eigene::Hilfe, "help", "-h", "", "Zeigt diese Hilfe."},
        {Eigene::Fassung, "version", "-v", "", "Zeigt die Version."},
    };
    for (const Einstellung e : AlleEinstellungen())
        liste.push_back(beschreibung(e, lektion));
    liste.push_back({Eigene::Speichern, "speichern", "", "DATEI",
                     "Schreibt die Figur in DATEI (.png, .svg, .pdf)."});
    liste.push_back({Eigene::Animation, "animation", "", "DATEI",
                     "Schreibt die Simulation als GIF-Animation (.gif)."});
    liste.push_back({Eigene::Arbeitsblatt, "arbeitsblatt", "", "DATEI",
                     "Schreibt ein Arbeitsblatt mit Lösungen (.pdf)."});
    liste.push_back(
        {Eigene::Varianten, "varianten", "", "N",
         "Mit --arbeitsblatt: N Fassungen A, B, … (1–" + std::to_string(HoechsteFassungen) + ")."});
    return liste;
}

std::string hilfetext(const std::vector<Beschreibung> &liste)
{
    std::string text = "Aufruf: torlinen [OPTIONEN]\n"
                       "Numerikon: Torlinen – verschachtelte Polygone, die Spiralen bilden.\n"
                       "Ohne --speichern, --animation und --arbeitsblatt öffnet sich das Fenster\n"
                       "mit diesen Einstellungen.\n"
                       "\nOptionen:\n";
    for (const Beschreibung &b : liste) {
        // Appended piece by piece: GCC 12 sees a false overlap in
        // `"--" + std::string(…)` when it inlines the sum (-Wrestrict).
        std::string links = "  ";
        if (!b.kurz.empty())
            links.append(b.kurz).append(", ");
        links.append("--").append(b.name);
        if (!b.wert.empty())
            links.append(" ").append(b.wert);
        // Columns by characters, not bytes: the texts hold no wide characters
        // on the left.
        links.resize(std::max<std::size_t>(links.size() + 2, 28), ' ');
        text += links + std::string(b.hilfe) + "\n";
    }
    // Every line within 80 columns, the terminal's width where nobody set one.
    text += "\nDen Wert einer Option gibst du als „--eckenzahl 6“ oder „--eckenzahl=6“ an;\n"
            "Leerzeichen und Tabulatoren um ihn zählen nicht. Jede Option darf nur einmal\n"
            "vorkommen.\n"
            "--animation zeigt die Polygone von einem bis zur Polygonzahl und zurück, in\n"
            "Schritten von 1, jedes Bild 20 ms lang (Browser zeigen kürzere Bilder erst\n"
            "nach 100 ms).\n"
            "--arbeitsblatt schreibt zu jeder Fassung eine Seite mit Figur und Aufgaben\n"
            "und eine Seite „Lösungen“; die weiteren Fassungen haben andere Verkürzungen.\n"
            "Beispiel: torlinen --eckenzahl 6 --verkuerzung 0,05 --polygonzahl 120 \\\n"
            "                   --speichern blatt.png\n";
    return text;
}

// One line: the program's name, then one sentence, which the caller starts
// with an option's name or a capital and this ends with its full stop.
Befehlszeile fehler(const std::string &text)
{
    return {std::nullopt, "torlinen: " + text + ".\n", 2, {}, {}, {}, 1};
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
    // Starts at 1 to skip the program's name. For "torlinen -platform wayland --eckenzahl 6" the
    // result is "--eckenzahl" and "6".
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string &a = argumente[i];
        if (mitWert.contains(a)) {
            // Skips the option's value as well; if the option comes last, the index passes the end
            // and the loop stops.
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

namespace {

// The options' values by their places in the list, or the message of the
// first argument that breaks a rule.
struct Optionswerte {
    std::vector<std::optional<std::string>> werte;
    std::optional<Befehlszeile> fehler;
};

Optionswerte liesOptionen(const std::vector<std::string> &rest,
                          const std::vector<Beschreibung> &liste)
{
    Optionsregeln<Option> regeln;
    Optionswerte aus{std::vector<std::optional<std::string>>(liste.size()), std::nullopt};
    const auto nein = [](const std::string &text) { return Optionswerte{{}, fehler(text)}; };
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string &a = rest[i];
        if (!a.starts_with('-'))
            return nein("Unerwartetes Argument " + InAnfuehrung(a) +
                        ": Optionen beginnen mit „--“ (--help zeigt alle)");
        const std::size_t gleich = a.find('=');
        const std::string name = a.substr(0, gleich);
        const auto b = std::find_if(liste.begin(), liste.end(), [&](const Beschreibung &o) {
            return name == "--" + std::string(o.name) || (!o.kurz.empty() && name == o.kurz);
        });
        if (b == liste.end())
            return nein("Unbekannte Option " + InAnfuehrung(name) + " (--help zeigt alle)");
        const std::string lang = "--" + std::string(b->name);
        // A value comes after "=" or as the next argument.
        const bool nimmtWert = !b->wert.empty();
        const bool mitGleich = gleich != std::string::npos;
        switch (
            regeln.pruefe(b->option, nimmtWert, mitGleich || (nimmtWert && i + 1 < rest.size()))) {
        case Optionsfehler::Zweimal:
            return nein(lang + " ist zweimal angegeben; gib jede Option nur einmal an");
        case Optionsfehler::NimmtKeinen:
            return nein(lang + " ist ein Schalter ohne Wert: Schreib „" + lang + "“ statt " +
                        InAnfuehrung(a));
        case Optionsfehler::BrauchtWert:
            return nein(lang + " braucht einen Wert: " + lang + " " + std::string(b->wert));
        case Optionsfehler::Keiner:
            break;
        }
        std::string wert;
        if (nimmtWert)
            wert = mitGleich ? a.substr(gleich + 1) : rest[++i];
        aus.werte[std::size_t(b - liste.begin())] = wert;
    }
    return aus;
}

// The file a writing option names, into `ziel`; the message where it names
// nothing or a folder.
std::optional<Befehlszeile> dateiname(const std::optional<std::string> &t,
                                      const std::string &option, const std::string &beispiel,
                                      std::string &ziel)
{
    if (!t)
        return std::nullopt;
    if (t->empty())
        return fehler(option + " braucht einen Dateinamen");
    if (NenntOrdner(*t))
        return fehler(option + " " + InAnfuehrung(*t) +
                      ": Das ist ein Ordner, kein Dateiname; gib einen Namen wie „" + beispiel +
                      "“ an");
    ziel = *t;
    return std::nullopt;
}

} // namespace

Befehlszeile LiesBefehlszeile(const std::vector<std::string> &argumente, const std::string &version,
                              const Lektionswerte &lektion)
{
    const std::vector<Beschreibung> liste = optionen(lektion);
    const Optionswerte gelesen = liesOptionen(ohneQtOptionen(argumente), liste);
    if (gelesen.fehler)
        return *gelesen.fehler;
    const auto wert = [&](Option o) -> const std::optional<std::string> & {
        const auto b = std::find_if(liste.begin(), liste.end(),
                                    [&](const Beschreibung &e) { return e.option == o; });
        return gelesen.werte[std::size_t(b - liste.begin())];
    };

    if (wert(Eigene::Hilfe))
        return {std::nullopt, hilfetext(liste), 0, {}, {}, {}, 1};
    if (wert(Eigene::Fassung))
        return {std::nullopt, "torlinen " + version + "\n", 0, {}, {}, {}, 1};

    // The settings through the core's reader, in the list's order, so that
    // the first wrong value is the one reported.
    Figurwunsch wunsch;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Einstellung *einstellung = std::get_if<Einstellung>(&liste[i].option);
        if (!einstellung || !gelesen.werte[i])
            continue;
        const std::string falsch =
            LiesEinstellung(*einstellung, *gelesen.werte[i], wunsch, lektion);
        if (!falsch.empty())
            return fehler("--" + std::string(liste[i].name) + " " + falsch);
    }
    std::string speichern;
    if (auto nein = dateiname(wert(Eigene::Speichern), "--speichern", "blatt.png", speichern))
        return *nein;
    if (wert(Eigene::Animation) && !speichern.empty())
        return fehler("--speichern und --animation schreiben je eine Datei; gib nur eine "
                      "der beiden an");
    std::string animation;
    if (auto nein = dateiname(wert(Eigene::Animation), "--animation", "simulation.gif", animation))
        return *nein;
    std::string arbeitsblatt;
    if (auto nein =
            dateiname(wert(Eigene::Arbeitsblatt), "--arbeitsblatt", "blatt.pdf", arbeitsblatt))
        return *nein;
    if (!arbeitsblatt.empty() && (!speichern.empty() || !animation.empty()))
        return fehler("--arbeitsblatt schreibt eine Datei für sich; gib es ohne --speichern und "
                      "--animation an");
    int varianten = 1;
    if (const std::optional<std::string> &n = wert(Eigene::Varianten)) {
        if (arbeitsblatt.empty())
            return fehler("--varianten gilt nur mit --arbeitsblatt: --arbeitsblatt blatt.pdf "
                          "--varianten " +
                          std::to_string(HoechsteFassungen));
        std::string falsch;
        const std::optional<int> zahl = LiesFassungszahl(*n, falsch);
        if (!zahl)
            return fehler("--varianten " + InAnfuehrung(*n) + " " + falsch);
        varianten = *zahl;
    }
    return {wunsch, {}, 0, speichern, animation, arbeitsblatt, varianten};
}
