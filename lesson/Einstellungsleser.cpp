/*
 * Turns the text of one named setting into a field of the caller's wish, or into a German sentence
 * saying what was expected. A single table ties each setting to its name and to whether it takes a
 * value, and the look-ups in both directions read it. LiesEinstellung picks a reader by setting;
 * the readers return nothing for bad input, so a field is assigned only after the whole text has
 * passed form and range. The ranges come from the lesson on each call, except the size limits,
 * which are constants.
 */
#include "lesson/Einstellungsleser.h"

#include "lesson/Werttext.h"

#include <array>
#include <charconv>
#include <regex>

namespace {

struct Name {
    Einstellung einstellung;
    std::string_view name;
    bool mitWert;
};

// The order must stay that of the enumeration, because eintrag() uses the setting's value as an
// index.
constexpr std::array<Name, 8> Namen{{
    {Einstellung::Polygonzahl, "polygonzahl", true},
    {Einstellung::Eckenzahl, "eckenzahl", true},
    {Einstellung::Verkuerzung, "verkuerzung", true},
    {Einstellung::Rot, "rot", false},
    {Einstellung::Farbig, "farbig", false},
    {Einstellung::Schwarzweiss, "schwarzweiss", false},
    {Einstellung::Spirale, "spirale", false},
    {Einstellung::Groesse, "groesse", true},
}};

// The table is indexed by the setting's value.
static_assert([] {
    for (std::size_t i = 0; i < Namen.size(); ++i)
        if (Namen[i].einstellung != static_cast<Einstellung>(i))
            return false;
    return true;
}());

// Built at compile time with static storage, so the span that AlleEinstellungen() hands out stays
// valid for the whole run.
constexpr std::array<Einstellung, Namen.size()> Liste = [] {
    std::array<Einstellung, Namen.size()> liste{};
    for (std::size_t i = 0; i < Namen.size(); ++i)
        liste[i] = Namen[i].einstellung;
    return liste;
}();

const Name &eintrag(Einstellung einstellung)
{
    return Namen[static_cast<std::size_t>(einstellung)];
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

// from_chars stops at the first character that is no digit, so the end is compared as well: "6a"
// is refused, not read as 6. It takes no leading "+", which is why that is removed first.
std::optional<int> ganzeZahl(std::string_view text, const Bereich &bereich)
{
    text = ohneRand(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() ||
        wert < bereich.minimum || wert > bereich.maximum)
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
    // Padding on the right gives the digits their place value: "0,5" becomes "50" and so 50
    // percent, "0,05" stays "05" and gives 5, and "1" has no second group, gets "00" and gives
    // 100.
    teil.resize(2, '0');
    const int prozent = std::stoi(treffer[1].str()) * 100 + std::stoi(teil);
    if (prozent < bereich.minimum || prozent > bereich.maximum)
        return std::nullopt;
    return prozent;
}

std::optional<Flaeche> groesse(const std::string &text)
{
    // "×" takes two bytes in UTF-8, so the signs are alternatives and not a character class. Nine
    // digits at most keep stoll from overflowing.
    static const std::regex form(R"(^\s*(\d{1,9})(?:x|X|×)(\d{1,9})\s*$)");
    std::smatch treffer;
    if (!std::regex_match(text, treffer, form))
        return std::nullopt;
    const long long breite = std::stoll(treffer[1].str());
    const long long hoehe = std::stoll(treffer[2].str());
    // The sides are checked before the product, which therefore stays small enough for long long.
    if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite ||
        breite * hoehe > GroessteFlaeche)
        return std::nullopt;
    return Flaeche{int(breite), int(hoehe)};
}

} // namespace

std::span<const Einstellung> AlleEinstellungen()
{
    return Liste;
}

std::optional<Einstellung> EinstellungNamens(std::string_view name)
{
    for (const Name &n : Namen)
        if (n.name == name)
            return n.einstellung;
    return std::nullopt;
}

std::string_view Einstellungsname(Einstellung einstellung)
{
    return eintrag(einstellung).name;
}

bool NimmtWert(Einstellung einstellung)
{
    return eintrag(einstellung).mitWert;
}

std::string Bereichstext(const Lektionswerte &lektion, Parameter p)
{
    const Bereich &b = lektion.bereich(p);
    return Werttext(p, b.minimum) + " bis " + Werttext(p, b.maximum);
}

std::string LiesEinstellung(Einstellung einstellung, std::string_view wert, Figurwunsch &wunsch,
                            const Lektionswerte &lektion)
{
    // The regular expressions need a std::string, and the message quotes this text untrimmed, as
    // it was given.
    const std::string text(wert);
    // Shared by both whole-number settings; `ziel` is touched only on success.
    const auto ganzzahlig = [&](Parameter p, std::optional<int> &ziel) -> std::string {
        if (const std::optional<int> zahl = ganzeZahl(text, lektion.bereich(p))) {
            ziel = zahl;
            return {};
        }
        return inAnfuehrung(text) + ": eine ganze Zahl von " + Bereichstext(lektion, p) + ", bitte";
    };
    switch (einstellung) {
    case Einstellung::Polygonzahl:
        return ganzzahlig(Parameter::Polygonzahl, wunsch.polygonzahl);
    case Einstellung::Eckenzahl:
        return ganzzahlig(Parameter::Eckenzahl, wunsch.eckenzahl);
    case Einstellung::Verkuerzung:
        if (const std::optional<int> prozent =
                verkuerzung(text, lektion.bereich(Parameter::Verkuerzung))) {
            wunsch.verkuerzung = prozent;
            return {};
        }
        return inAnfuehrung(text) + ": eine Zahl von " +
               Bereichstext(lektion, Parameter::Verkuerzung) +
               " mit höchstens zwei Nachkommastellen, bitte";
    case Einstellung::Groesse:
        if (const std::optional<Flaeche> flaeche = groesse(text)) {
            wunsch.groesse = flaeche;
            return {};
        }
        return inAnfuehrung(text) + ": BREITExHOEHE, jede Seite 1 bis " +
               std::to_string(GroessteSeite) + " Bildpunkte, bitte";
    case Einstellung::Rot:
        wunsch.rot = true;
        return {};
    case Einstellung::Farbig:
        wunsch.farbig = true;
        return {};
    case Einstellung::Schwarzweiss:
        wunsch.schwarzweiss = true;
        return {};
    case Einstellung::Spirale:
        wunsch.spirale = true;
        return {};
    }
    // Reached only by a value outside the enumeration, as each case returns by itself.
    return {};
}
