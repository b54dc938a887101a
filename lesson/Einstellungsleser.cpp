/*
 * Turns a setting's name and text value into a field of a Figurwunsch, or into a German message
 * that says what is allowed. A fixed table, checked at compile time, ties each setting to its name
 * and to whether it takes a value; the lookups read that table. LiesEinstellung trims the value,
 * hands it to the reader for whole numbers, fractions or sizes, and stores the result only after
 * the range check has passed. The readers return an empty optional for wrong input, so a refused
 * value leaves the wish as it was.
 */
#include "lesson/Einstellungsleser.h"

#include "lesson/Werttext.h"
#include "lesson/Zitat.h"

#include <array>
#include <charconv>

namespace {

struct Name {
    Einstellung einstellung;
    std::string_view name;
    bool mitWert;
};

// The rows stand in the order of the enumeration, because eintrag() uses the setting's number as
// the index. A new setting needs a row at its own place and a larger count here.
constexpr std::array<Name, 12> Namen{{
    {Einstellung::Polygonzahl, "polygonzahl", true},
    {Einstellung::Eckenzahl, "eckenzahl", true},
    {Einstellung::Verkuerzung, "verkuerzung", true},
    {Einstellung::Rot, "rot", false},
    {Einstellung::Farbig, "farbig", false},
    {Einstellung::Schwarzweiss, "schwarzweiss", false},
    {Einstellung::Spirale, "spirale", false},
    {Einstellung::Verfolgung, "verfolgung", false},
    {Einstellung::Beamer, "beamer", false},
    {Einstellung::Groesse, "groesse", true},
    {Einstellung::OhneWerte, "ohnewerte", false},
    {Einstellung::OhneAntworten, "ohneantworten", false},
}};

// The table is indexed by the setting's value.
static_assert([] {
    for (std::size_t i = 0; i < Namen.size(); ++i)
        if (Namen[i].einstellung != static_cast<Einstellung>(i))
            return false;
    return true;
}());

// Built at compile time and kept for the whole run, so the span AlleEinstellungen() hands out
// stays valid.
constexpr std::array<Einstellung, Namen.size()> Liste = [] {
    std::array<Einstellung, Namen.size()> liste{};
    for (std::size_t i = 0; i < Namen.size(); ++i)
        liste[i] = Namen[i].einstellung;
    return liste;
}();

// There is no range check: the setting must be one of the enumerators in the table.
const Name &eintrag(Einstellung einstellung)
{
    return Namen[static_cast<std::size_t>(einstellung)];
}

// The one rule for blanks, for every value wherever it is written: spaces
// and tabs around it are passed over; any other control character, and a
// blank inside, is part of the value and makes it wrong.
std::string_view ohneRand(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(" \t");
    // Without this, a text of nothing but blanks would reach substr() with npos as its start,
    // which throws.
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// How many of the ASCII digits at the start of `text` make one number.
std::size_t ziffernAm(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return n;
}

// The digits `text` begins with, `mindestens` to `hoechstens` of them, read
// and taken off the front.
std::optional<long long> ziffern(std::string_view &text, std::size_t mindestens,
                                 std::size_t hoechstens)
{
    const std::size_t n = ziffernAm(text);
    // Too many digits are refused, not cut, and `text` stays unmoved then. The callers ask for at
    // most nine, so the number cannot overflow.
    if (n < mindestens || n > hoechstens)
        return std::nullopt;
    long long wert = 0;
    std::from_chars(text.data(), text.data() + n, wert);
    text.remove_prefix(n);
    return wert;
}

std::optional<int> ganzeZahl(std::string_view text, const Bereich &bereich)
{
    // One plus sign is taken off; "++5" leaves "+5", which the digit test below refuses.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // from_chars would take a minus sign; a number of the side panel has none.
    if (text.empty() || ziffernAm(text) != text.size())
        return std::nullopt;
    int wert = 0;
    // Digits alone can still be too large for an int; from_chars reports that as an error, and the
    // value is refused like one outside the range.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < bereich.minimum ||
        wert > bereich.maximum)
        return std::nullopt;
    return wert;
}

// "0,05", "0.05", "1": a fraction of at most two places, as percent.
std::optional<int> verkuerzung(std::string_view text, const Bereich &bereich)
{
    const std::optional<long long> ganz = ziffern(text, 1, 3);
    if (!ganz)
        return std::nullopt;
    long long hundertstel = 0;
    if (text.starts_with(',') || text.starts_with('.')) {
        // The places are counted before ziffern() takes them off, because "5" and "05" read as the
        // same number: "0,5" has one place and gives 50, "0,05" has two and gives 5.
        text.remove_prefix(1);
        const std::size_t stellen = ziffernAm(text);
        const std::optional<long long> teil = ziffern(text, 1, 2);
        if (!teil)
            return std::nullopt;
        hundertstel = stellen == 1 ? *teil * 10 : *teil;
    }
    // Anything left over makes the value wrong, such as the "x" in "0,05x". A third decimal place
    // has already failed in ziffern().
    if (!text.empty())
        return std::nullopt;
    // At most 999 * 100 + 99 = 99999, so the later cast to int loses nothing.
    const long long prozent = *ganz * 100 + hundertstel;
    if (prozent < bereich.minimum || prozent > bereich.maximum)
        return std::nullopt;
    return int(prozent);
}

// "826x661", also with "X" or "×" between the sides.
std::optional<Abmessung> groesse(std::string_view text)
{
    // Nine digits a side keep the product below 10^18, within long long.
    constexpr std::size_t Ziffern = 9;
    const std::optional<long long> breite = ziffern(text, 1, Ziffern);
    if (!breite)
        return std::nullopt;
    if (text.starts_with('x') || text.starts_with('X'))
        text.remove_prefix(1);
    else if (text.starts_with("×"))
        text.remove_prefix(std::string_view("×").size());
    else
        return std::nullopt;
    const std::optional<long long> hoehe = ziffern(text, 1, Ziffern);
    if (!hoehe || !text.empty())
        return std::nullopt;
    // The digit reader accepts zero, so "0x600" is turned away here.
    if (*breite < 1 || *hoehe < 1 || *breite > GroessteSeite || *hoehe > GroessteSeite ||
        *breite * *hoehe > GroessteFlaeche)
        return std::nullopt;
    return Abmessung{int(*breite), int(*hoehe)};
}

} // namespace

std::span<const Einstellung> AlleEinstellungen()
{
    return Liste;
}

// Upper and lower case differ: "Rot" is not found.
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
    // The readers get the trimmed text, while the messages quote `wert` as it was written.
    const std::string_view text = ohneRand(wert);
    const auto ganzzahlig = [&](Parameter p, std::optional<int> &ziel) -> std::string {
        if (const std::optional<int> zahl = ganzeZahl(text, lektion.bereich(p))) {
            ziel = zahl;
            return {};
        }
        return InAnfuehrung(wert) + ": Erlaubt sind ganze Zahlen von " + Bereichstext(lektion, p);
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
        return InAnfuehrung(wert) + ": Erlaubt sind Zahlen von " +
               Bereichstext(lektion, Parameter::Verkuerzung) +
               " mit höchstens zwei Nachkommastellen, etwa „0,05“";
    case Einstellung::Groesse:
        if (const std::optional<Abmessung> flaeche = groesse(text)) {
            wunsch.groesse = flaeche;
            return {};
        }
        return InAnfuehrung(wert) + ": Erlaubt sind Breite und Höhe von je 1 bis " +
               std::to_string(GroessteSeite) + " Bildpunkten, etwa „800x600“";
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
    case Einstellung::Verfolgung:
        wunsch.verfolgung = true;
        return {};
    case Einstellung::Beamer:
        wunsch.beamer = true;
        return {};
    case Einstellung::OhneWerte:
        wunsch.ohneWerte = true;
        return {};
    case Einstellung::OhneAntworten:
        wunsch.ohneAntworten = true;
        return {};
    }
    // Every enumerator returns inside the switch; this line satisfies the signature for any other
    // number.
    return {};
}
