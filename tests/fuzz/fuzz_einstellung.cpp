// The settings reader over any value of any setting. Besides "no fault": a
// value taken lies in its range and is what its text says, read apart from
// the reader; a value refused leaves the wish as it was and is quoted in one
// line of UTF-8 (checked by iconv), at most 60 characters of it.

#include "../Programmlektion.h"
#include "lesson/Einstellungsleser.h"
#include "lesson/Werttext.h"
#include "lesson/Zitat.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// The text's code points through the C library's converter, or -1 where it
// is no UTF-8.
long zeichenzahl(const std::string &text)
{
    static const iconv_t wandler = iconv_open("UTF-32LE", "UTF-8");
    pruefe(wandler != iconv_t(-1));
    iconv(wandler, nullptr, nullptr, nullptr, nullptr);
    std::string aus(text.size() * 4 + 4, '\0');
    char *ein = const_cast<char *>(text.data());
    std::size_t einRest = text.size();
    char *ziel = aus.data();
    std::size_t zielRest = aus.size();
    if (iconv(wandler, &ein, &einRest, &ziel, &zielRest) == std::size_t(-1))
        return -1;
    return long((aus.size() - zielRest) / 4);
}

// The value without the blanks around it, as the one rule for them says.
std::string_view kern(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A number's digits without leading zeros ("007" → "7", "000" → "0").
std::string_view ohneNullen(std::string_view ziffern)
{
    while (ziffern.size() > 1 && ziffern.front() == '0')
        ziffern.remove_prefix(1);
    return ziffern;
}

// What a taken value's text must say, written back in the value labels' form.
std::string wieGeschrieben(Einstellung e, std::string_view text)
{
    text = kern(text);
    switch (e) {
    case Einstellung::Polygonzahl:
    case Einstellung::Eckenzahl:
        if (text.starts_with('+'))
            text.remove_prefix(1);
        return std::string(ohneNullen(text));
    case Einstellung::Verkuerzung: {
        const std::size_t trenner = text.find_first_of(",.");
        std::string ganz(ohneNullen(text.substr(0, trenner)));
        std::string teil =
            trenner == std::string_view::npos ? "" : std::string(text.substr(trenner + 1));
        while (!teil.empty() && teil.back() == '0')
            teil.pop_back();
        return teil.empty() ? ganz : ganz + "," + teil;
    }
    case Einstellung::Groesse: {
        const std::size_t x = text.find_first_of("xX\xC3");
        const std::size_t weiter = text[x] == '\xC3' ? x + 2 : x + 1;
        return std::string(ohneNullen(text.substr(0, x))) + "x" +
               std::string(ohneNullen(text.substr(weiter)));
    }
    default:
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const Lektionswerte &werte = lektion();
    if (groesse == 0)
        return 0;
    const auto einstellung = static_cast<Einstellung>(daten[0] % AlleEinstellungen().size());
    const std::string_view wert(reinterpret_cast<const char *>(daten) + 1, groesse - 1);

    Figurwunsch wunsch;
    wunsch.polygonzahl = 7; // what was there before
    const std::string falsch = LiesEinstellung(einstellung, wert, wunsch, werte);
    if (!NimmtWert(einstellung)) {
        pruefe(falsch.empty());
        return 0;
    }
    if (falsch.empty()) {
        // Taken: within the range, and what the text says.
        for (const char c : kern(wert))
            pruefe(static_cast<unsigned char>(c) >= 0x20 && c != ' ' && c != 0x7F);
        switch (einstellung) {
        case Einstellung::Polygonzahl:
        case Einstellung::Eckenzahl:
        case Einstellung::Verkuerzung: {
            const Parameter p = einstellung == Einstellung::Polygonzahl ? Parameter::Polygonzahl
                                : einstellung == Einstellung::Eckenzahl ? Parameter::Eckenzahl
                                                                        : Parameter::Verkuerzung;
            const std::optional<int> &z = p == Parameter::Polygonzahl ? wunsch.polygonzahl
                                          : p == Parameter::Eckenzahl ? wunsch.eckenzahl
                                                                      : wunsch.verkuerzung;
            pruefe(z && *z >= werte.bereich(p).minimum && *z <= werte.bereich(p).maximum);
            pruefe(Werttext(p, *z) == wieGeschrieben(einstellung, wert));
            break;
        }
        case Einstellung::Groesse:
            pruefe(wunsch.groesse && wunsch.groesse->breite >= 1 && wunsch.groesse->hoehe >= 1 &&
                   wunsch.groesse->breite <= GroessteSeite &&
                   wunsch.groesse->hoehe <= GroessteSeite);
            pruefe(std::to_string(wunsch.groesse->breite) + "x" +
                       std::to_string(wunsch.groesse->hoehe) ==
                   wieGeschrieben(einstellung, wert));
            break;
        default:
            break;
        }
        return 0;
    }
    // Refused: the wish as it was, the value quoted short, one line of UTF-8.
    pruefe(wunsch.polygonzahl == 7 && !wunsch.eckenzahl && !wunsch.verkuerzung && !wunsch.groesse);
    pruefe(falsch.starts_with("„"));
    for (const char c : falsch)
        pruefe(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    pruefe(zeichenzahl(falsch) > 0);
    const std::size_t ende = falsch.rfind("“: ");
    pruefe(ende != std::string::npos);
    const long zitat = zeichenzahl(falsch.substr(0, ende)) - 1;
    pruefe(zitat >= 0 && std::size_t(zitat) <= LaengstesZitat);
    // Each character of a value in UTF-8 is shown as one.
    if (const long n = zeichenzahl(std::string(wert)); n >= 0)
        pruefe(zitat == std::min(n, long(LaengstesZitat)));
    return 0;
}
