#include "web/Adresse.h"

#include "lesson/Werttext.h"
#include "lesson/Zitat.h"

#include <set>

namespace {

int hexwert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%2C" becomes ","; a "%" without two hex digits stays as it is.
std::string entschluesselt(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hoch = hexwert(text[i + 1]);
            const int tief = hexwert(text[i + 2]);
            if (hoch >= 0 && tief >= 0) {
                aus += static_cast<char>(hoch * 16 + tief);
                i += 2;
                continue;
            }
        }
        aus += text[i];
    }
    return aus;
}

} // namespace

Adresse LiesAdresse(std::string_view fragment, const Lektionswerte &lektion)
{
    Adresse adresse;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    std::set<Einstellung> gesehen;
    while (!fragment.empty()) {
        const std::size_t ende = fragment.find('&');
        const std::string teil = entschluesselt(fragment.substr(0, ende));
        fragment = ende == std::string_view::npos ? std::string_view() : fragment.substr(ende + 1);
        if (teil.empty())
            continue;
        const std::size_t gleich = teil.find('=');
        const std::string name = teil.substr(0, gleich);
        const std::optional<Einstellung> einstellung = EinstellungNamens(name);
        const auto lasse = [&](const std::string &warum) {
            adresse.ignoriert.push_back(Zeigbar(teil) + " (" + warum + ")");
        };
        if (!einstellung) {
            lasse("unbekannt");
            continue;
        }
        if (!gesehen.insert(*einstellung).second) {
            lasse("steht zweimal da");
            continue;
        }
        if (NimmtWert(*einstellung) && gleich == std::string::npos) {
            lasse("braucht einen Wert: " + name + "=…");
            continue;
        }
        if (!NimmtWert(*einstellung) && gleich != std::string::npos) {
            lasse("nimmt keinen Wert");
            continue;
        }
        const std::string wert =
            gleich == std::string::npos ? std::string() : teil.substr(gleich + 1);
        const std::string falsch = LiesEinstellung(*einstellung, wert, adresse.wunsch, lektion);
        if (!falsch.empty())
            lasse(falsch);
    }
    return adresse;
}

std::string Adresshinweis(const Adresse &adresse)
{
    if (adresse.ignoriert.empty())
        return {};
    std::string text = "Aus der Adresse nicht übernommen: ";
    for (std::size_t i = 0; i < adresse.ignoriert.size(); ++i)
        text += (i ? "; " : "") + adresse.ignoriert[i];
    return text + ". Dort gilt der Startwert der Lektion.";
}

std::string Adresstext(const Figurwunsch &wunsch)
{
    std::string text;
    const auto teil = [&](Einstellung e, const std::string &wert) {
        text += (text.empty() ? "" : "&") + std::string(Einstellungsname(e));
        if (!wert.empty())
            text += "=" + wert;
    };
    if (wunsch.polygonzahl)
        teil(Einstellung::Polygonzahl, Werttext(Parameter::Polygonzahl, *wunsch.polygonzahl));
    if (wunsch.eckenzahl)
        teil(Einstellung::Eckenzahl, Werttext(Parameter::Eckenzahl, *wunsch.eckenzahl));
    if (wunsch.verkuerzung)
        teil(Einstellung::Verkuerzung, Werttext(Parameter::Verkuerzung, *wunsch.verkuerzung));
    if (wunsch.rot)
        teil(Einstellung::Rot, {});
    if (wunsch.farbig)
        teil(Einstellung::Farbig, {});
    if (wunsch.schwarzweiss)
        teil(Einstellung::Schwarzweiss, {});
    if (wunsch.spirale)
        teil(Einstellung::Spirale, {});
    if (wunsch.groesse)
        teil(Einstellung::Groesse,
             std::to_string(wunsch.groesse->breite) + "x" + std::to_string(wunsch.groesse->hoehe));
    return text;
}
