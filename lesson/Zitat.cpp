#include "lesson/Zitat.h"

#include "lesson/Text.h"

#include <deque>

namespace {

// A long text keeps its beginning and its end, where a mistyped value or a
// file's name shows best, and "…" for what lies between.
constexpr std::size_t Anfangslaenge = LaengstesZitat / 2;
constexpr std::size_t Endlaenge = LaengstesZitat - Anfangslaenge - 1;

constexpr std::string_view Ersatz = "\xEF\xBF\xBD"; // U+FFFD

// Characters a terminal or a browser would break the line at, or that turn
// the text around it the other way.
bool bewegtZeile(char32_t z)
{
    return (z >= 0x80 && z <= 0x9F) || z == 0x2028 || z == 0x2029 || z == 0x200E || z == 0x200F ||
           (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069) || z == 0x061C;
}

// One character as the message shows it; what no valid UTF-8 holds, LiesUtf8
// reads as U+FFFD.
std::string sichtbar(char32_t z)
{
    std::string aus;
    if (z == '\n')
        HaengeUtf8An(aus, 0x2424);
    else if (z < 0x20)
        HaengeUtf8An(aus, 0x2400 + z);
    else if (z == 0x7F)
        HaengeUtf8An(aus, 0x2421);
    else if (bewegtZeile(z))
        aus = Ersatz;
    else
        HaengeUtf8An(aus, z);
    return aus;
}

} // namespace

std::string Zeigbar(std::string_view text)
{
    // One pass, keeping only the beginning and the last few characters: a
    // value of a megabyte is read once and never copied whole.
    std::string anfang;
    std::size_t anfangszeichen = 0;
    std::deque<std::string> ende;
    bool gekuerzt = false;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Zeichen gelesen = LiesUtf8(text, i);
        i += gelesen.laenge;
        std::string zeichen = sichtbar(gelesen.zeichen);
        if (anfangszeichen < Anfangslaenge) {
            anfang += zeichen;
            ++anfangszeichen;
            continue;
        }
        ende.push_back(std::move(zeichen));
        if (ende.size() > Endlaenge + 1) {
            ende.pop_front();
            gekuerzt = true;
        }
    }
    // Up to LaengstesZitat characters fit whole; with one more the "…" takes
    // the place of one of the end's.
    if (gekuerzt)
        ende.pop_front();
    std::string aus = std::move(anfang);
    if (gekuerzt)
        aus += "…";
    for (const std::string &zeichen : ende)
        aus += zeichen;
    return aus;
}

std::string InAnfuehrung(std::string_view text)
{
    return "„" + Zeigbar(text) + "“";
}
