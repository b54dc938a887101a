/*
 * Reads a lesson's answer line into expected value, tolerance and hint, and judges a typed answer
 * against them. LiesSchuelerzahl reads the numbers on both sides, so the lesson and the pupil may
 * use the same spellings. The expected value stays text in Antwortfeld: either a number or the
 * name of a live value, which PruefeAntwort looks up in werte at each check. A line that cannot be
 * read gives nullopt and a message in fehler; an input that cannot be judged gets its own kind of
 * Rueckmeldung.
 */
#include "lesson/Antwortpruefung.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// These signs take more than one byte in UTF-8, so they are compared as strings and skipped by
// their size, not as single chars.
constexpr std::string_view Minuszeichen = "\u2212";
constexpr std::string_view Gradzeichen = "\u00b0";
constexpr std::string_view Plusminus = "\u00b1";
// The blanks a pasted number may carry: the ordinary and the no-break ones.
constexpr std::string_view Leerzeichen[] = {" ", "\t", "\u00a0", "\u202f"};

// Repeats until a pass removes nothing, because different blanks may be mixed in any order: a tab
// behind a no-break space only comes to light once the space is gone.
std::string_view ohneLeerzeichen(std::string_view s)
{
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::string_view l : Leerzeichen) {
            if (s.starts_with(l)) {
                s.remove_prefix(l.size());
                weiter = true;
            }
            if (s.ends_with(l)) {
                s.remove_suffix(l.size());
                weiter = true;
            }
        }
    }
    return s;
}

// The first unescaped `zeichen`, or npos.
std::size_t findeOffen(std::string_view s, std::string_view zeichen)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The character after a backslash is skipped unseen, so "\|" does not separate. A
        // backslash at the very end escapes nothing and is compared like any other character.
        if (s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (s.substr(i, zeichen.size()) == zeichen)
            return i;
    }
    return std::string_view::npos;
}

// Drops each escaping backslash and keeps what follows: "a\|b" becomes "a|b", a doubled backslash
// becomes one, and a single one at the end stays.
std::string ohneFluchtzeichen(std::string_view s)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size())
            ++i;
        ergebnis += s[i];
    }
    return ergebnis;
}

constexpr std::string_view Beispiel =
    "Schreib „> Beschriftung: Wert ± Toleranz | Hinweis“, zum Beispiel "
    "„> q: 0,79 ± 0,01 | Lies Schritt 1 noch einmal.“";

} // namespace

// Peels the text from outside in: blanks, one degree sign, the blanks before it, then one sign.
// "12,5 °" gives 12.5, but "- 5" is refused, since no blank may stand between sign and digits.
std::optional<double> LiesSchuelerzahl(std::string_view text)
{
    text = ohneLeerzeichen(text);
    if (text.ends_with(Gradzeichen))
        text = ohneLeerzeichen(text.substr(0, text.size() - Gradzeichen.size()));
    bool negativ = false;
    if (text.starts_with(Minuszeichen)) {
        negativ = true;
        text.remove_prefix(Minuszeichen.size());
    } else if (text.starts_with("-") || text.starts_with("+")) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits and one decimal mark: "1,2,3" or "1e5" are refused here.
    // The digits are read as an integer (the page's C++ library reads no
    // floating point with from_chars) and scaled by the decimals after the
    // mark; beyond 18 digits the rest changes nothing a tolerance sees.
    std::string ziffern;
    int nachKomma = 0;
    int ueberzaehlig = 0; // digits before the mark past the 18 read
    bool komma = false;
    bool ziffer = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ziffer = true;
            if (ziffern.size() < 18) {
                // Leading zeros are not stored, yet those after the mark count as decimals: "0,05"
                // leaves the digits "5" and nachKomma 2, hence 5 / 100.
                if (c != '0' || !ziffern.empty())
                    ziffern += c;
                if (komma)
                    ++nachKomma;
            } else if (!komma) {
                // Keeps the magnitude of long whole numbers: of 20 digits 18 are read, and the
                // result is multiplied by 100. Digits after the mark beyond the 18 are simply
                // dropped.
                ++ueberzaehlig;
            }
        } else if ((c == ',' || c == '.') && !komma) {
            komma = true;
        } else {
            return std::nullopt;
        }
    }
    // Stops an empty text, a lone sign and a lone mark; "5," and ",5" both pass.
    if (!ziffer)
        return std::nullopt;
    std::uint64_t ganz = 0;
    // A zero such as "0,00" leaves no stored digits; from_chars would report an error on the empty
    // range, so ganz keeps its 0. Eighteen digits fit into 64 bits.
    if (!ziffern.empty()) {
        const auto [ende, fehler] =
            std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), ganz);
        if (fehler != std::errc() || ende != ziffern.data() + ziffern.size())
            return std::nullopt;
    }
    // Powers of ten up to 10^22 are exact, so 79 / 100 is the double
    // nearest 0,79, as a literal is.
    double zehner = 1;
    for (int i = 0; i < std::abs(ueberzaehlig - nachKomma); ++i)
        zehner *= 10;
    const double wert = ueberzaehlig >= nachKomma ? static_cast<double>(ganz) * zehner
                                                  : static_cast<double>(ganz) / zehner;
    // Several hundred digits before the mark drive the product to infinity, which counts as no
    // number.
    if (!std::isfinite(wert))
        return std::nullopt;
    return negativ ? -wert : wert;
}

std::optional<Antwortfeld> LiesAntwortfeld(std::string_view text, std::string &fehler)
{
    text = ohneLeerzeichen(text);
    const std::size_t strich = findeOffen(text, "|");
    // Without a "|" strich is npos and substr takes the whole text. The missing hint is then
    // reported last, after value and tolerance have been accepted.
    const std::string_view zahlen = text.substr(0, strich);
    const std::string_view hinweis = strich == std::string_view::npos
                                         ? std::string_view()
                                         : ohneLeerzeichen(text.substr(strich + 1));
    std::size_t pm = zahlen.find(Plusminus);
    std::size_t pmLaenge = Plusminus.size();
    if (pm == std::string_view::npos) {
        pm = zahlen.find("+/-");
        pmLaenge = 3;
    }
    if (pm == std::string_view::npos) {
        fehler = "Die Antwort hat keine Toleranz: " + std::string(Beispiel);
        return std::nullopt;
    }
    const std::string_view erwartet = ohneLeerzeichen(zahlen.substr(0, pm));
    const std::string_view toleranz = ohneLeerzeichen(zahlen.substr(pm + pmLaenge));
    Antwortfeld feld;
    if (erwartet.empty()) {
        fehler = "Die Antwort hat keinen Wert vor „±“: " + std::string(Beispiel);
        return std::nullopt;
    }
    // The size check keeps "{}" out, which then fails as a number below. Whether a live value of
    // that name exists is not checked until PruefeAntwort.
    if (erwartet.size() > 2 && erwartet.front() == '{' && erwartet.back() == '}') {
        feld.lebendig = true;
        feld.erwartet = std::string(erwartet.substr(1, erwartet.size() - 2));
    } else if (LiesSchuelerzahl(erwartet)) {
        feld.erwartet = std::string(erwartet);
    } else {
        fehler = "„" + std::string(erwartet) +
                 "“ ist keine Zahl: Die Antwort ist eine Zahl wie 0,79 oder ein Wert wie {q}.";
        return std::nullopt;
    }
    const std::optional<double> t = LiesSchuelerzahl(toleranz);
    if (!t || *t < 0) {
        fehler = toleranz.empty()
                     ? "Die Antwort hat keine Toleranz nach „±“: " + std::string(Beispiel)
                     : "Die Toleranz „" + std::string(toleranz) +
                           "“ ist keine Zahl ab 0, wie 0,01 oder 0.";
        return std::nullopt;
    }
    feld.toleranz = *t;
    if (hinweis.empty()) {
        fehler = "Die Antwort hat keinen Hinweis: Nach „|“ steht, welcher Schritt noch einmal "
                 "zu lesen ist.";
        return std::nullopt;
    }
    // Unescaped only after the separator has been found, or an escaped "|" in the hint would have
    // split it. quelle keeps the line with its backslashes.
    feld.hinweis = ohneFluchtzeichen(hinweis);
    feld.quelle = std::string(text);
    return feld;
}

Rueckmeldung PruefeAntwort(const Antwortfeld &feld, std::string_view eingabe,
                           const std::map<std::string, std::string> &werte)
{
    std::optional<double> erwartet;
    if (feld.lebendig) {
        // An unknown name and a value that is not a number end alike: erwartet stays empty and the
        // answer is KeinWert, whatever was typed.
        const auto wert = werte.find(feld.erwartet);
        if (wert != werte.end())
            erwartet = LiesSchuelerzahl(wert->second);
    } else {
        erwartet = LiesSchuelerzahl(feld.erwartet);
    }
    if (!erwartet)
        return {Rueckmeldung::Art::KeinWert,
                "Bei deiner Einstellung gibt es hier keine Zahl zu prüfen. Die Antwort erklärt, "
                "warum."};
    const std::optional<double> zahl = LiesSchuelerzahl(eingabe);
    if (!zahl)
        return {Rueckmeldung::Art::KeineZahl, "Gib eine Zahl ein, zum Beispiel 12,5."};
    // The edges count as inside: 0,78 is within 0,79 ± 0,01, although
    // neither is exact in binary.
    const double spiel = 1e-9 * std::fmax(1.0, std::fabs(*erwartet));
    // The slack grows with the expected value: 1e-9 up to 1, but 0.001 at 1000000. It also applies
    // when the tolerance is 0.
    if (std::fabs(*zahl - *erwartet) <= feld.toleranz + spiel)
        return {Rueckmeldung::Art::Richtig, "Richtig!"};
    return {Rueckmeldung::Art::Falsch, "Noch nicht richtig. " + feld.hinweis};
}
