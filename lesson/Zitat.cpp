#include "lesson/Zitat.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace {

// A long text keeps its beginning and its end, where a mistyped value or a
// file's name shows best, and "…" for what lies between.
constexpr std::size_t Anfangslaenge = LaengstesZitat / 2;
constexpr std::size_t Endlaenge = LaengstesZitat - Anfangslaenge - 1;

constexpr std::string_view Ersatz = "\xEF\xBF\xBD"; // U+FFFD

void alsUtf8(char32_t zeichen, std::string &aus)
{
    if (zeichen < 0x80) {
        aus += char(zeichen);
    } else if (zeichen < 0x800) {
        aus += char(0xC0 | (zeichen >> 6));
        aus += char(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        aus += char(0xE0 | (zeichen >> 12));
        aus += char(0x80 | ((zeichen >> 6) & 0x3F));
        aus += char(0x80 | (zeichen & 0x3F));
    } else {
        aus += char(0xF0 | (zeichen >> 18));
        aus += char(0x80 | ((zeichen >> 12) & 0x3F));
        aus += char(0x80 | ((zeichen >> 6) & 0x3F));
        aus += char(0x80 | (zeichen & 0x3F));
    }
}

// The code point that starts at `text[i]` and its length in bytes; a byte
// that starts no well-formed sequence (a stray continuation, an overlong
// form, a surrogate, beyond U+10FFFF, cut off) is one byte, read as nothing.
struct Gelesen {
    std::optional<char32_t> zeichen;
    std::size_t laenge;
};

Gelesen lies(std::string_view text, std::size_t i)
{
    const auto b = [&](std::size_t k) { return std::uint8_t(text[k]); };
    const std::uint8_t erstes = b(i);
    if (erstes < 0x80)
        return {erstes, 1};
    std::size_t laenge = 0;
    char32_t wert = 0;
    char32_t kleinstes = 0;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
        wert = erstes & 0x1F;
        kleinstes = 0x80;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        wert = erstes & 0x0F;
        kleinstes = 0x800;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        wert = erstes & 0x07;
        kleinstes = 0x10000;
    } else {
        return {std::nullopt, 1};
    }
    if (text.size() - i < laenge)
        return {std::nullopt, 1};
    for (std::size_t k = 1; k < laenge; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return {std::nullopt, 1};
        wert = (wert << 6) | (b(i + k) & 0x3F);
    }
    if (wert < kleinstes || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return {std::nullopt, 1};
    return {wert, laenge};
}

// Characters a terminal or a browser would break the line at, or that turn
// the text around it the other way.
bool bewegtZeile(char32_t z)
{
    return (z >= 0x80 && z <= 0x9F) || z == 0x2028 || z == 0x2029 || z == 0x200E || z == 0x200F ||
           (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069) || z == 0x061C;
}

// One character as the message shows it.
std::string sichtbar(const Gelesen &gelesen)
{
    std::string aus;
    if (!gelesen.zeichen) {
        aus = Ersatz;
        return aus;
    }
    const char32_t z = *gelesen.zeichen;
    if (z == '\n')
        alsUtf8(0x2424, aus);
    else if (z < 0x20)
        alsUtf8(0x2400 + z, aus);
    else if (z == 0x7F)
        alsUtf8(0x2421, aus);
    else if (bewegtZeile(z))
        aus = Ersatz;
    else
        alsUtf8(z, aus);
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
        const Gelesen gelesen = lies(text, i);
        i += gelesen.laenge;
        std::string zeichen = sichtbar(gelesen);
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
