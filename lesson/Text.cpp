/*
 * Converts text between UTF-16 and UTF-8 in both directions, one code point at a time and without
 * keeping state. Utf8 joins surrogate pairs and hands each code point to HaengeUtf8An; Utf16 steps
 * through the bytes with LiesUtf8 and splits large code points back into pairs. Malformed input
 * never fails, it turns into U+FFFD.
 */
#include "lesson/Text.h"

#include <cstddef>

namespace {

bool istHoch(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool istTief(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

constexpr char32_t Ersatz = 0xFFFD;

// A sequence's length by its first byte, and the smallest character a
// sequence of that length may hold (anything less is an overlong form).
struct Folge {
    std::size_t laenge;
    char32_t bits;
    char32_t kleinstes;
};

Folge folgeVon(unsigned char b)
{
    if (b < 0x80)
        return {1, b, 0};
    if ((b & 0xE0) == 0xC0)
        return {2, char32_t(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0)
        return {3, char32_t(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0)
        return {4, char32_t(b & 0x07), 0x10000};
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above starts no sequence; length 0 tells
    // LiesUtf8 so.
    return {0, 0, 0};
}

} // namespace

// Does not check `zeichen`, so callers must replace surrogates first, as Utf8 does. U+00E9 gives
// 0xC3 0xA9.
void HaengeUtf8An(std::string &ziel, char32_t zeichen)
{
    const auto byte = [&](char32_t b) { ziel.push_back(static_cast<char>(b)); };
    if (zeichen < 0x80) {
        byte(zeichen);
    } else if (zeichen < 0x800) {
        byte(0xC0 | (zeichen >> 6));
        byte(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        byte(0xE0 | (zeichen >> 12));
        byte(0x80 | ((zeichen >> 6) & 0x3F));
        byte(0x80 | (zeichen & 0x3F));
    } else {
        byte(0xF0 | (zeichen >> 18));
        byte(0x80 | ((zeichen >> 12) & 0x3F));
        byte(0x80 | ((zeichen >> 6) & 0x3F));
        byte(0x80 | (zeichen & 0x3F));
    }
}

std::string Utf8(std::u16string_view text)
{
    std::string ziel;
    ziel.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (istHoch(c) && i + 1 < text.size() && istTief(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            HaengeUtf8An(ziel, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (istHoch(c) || istTief(c)) {
            HaengeUtf8An(ziel, 0xFFFD);
        } else {
            HaengeUtf8An(ziel, c);
        }
    }
    return ziel;
}

Utf8Zeichen LiesUtf8(std::string_view text, std::size_t ab)
{
    const Folge folge = folgeVon(static_cast<unsigned char>(text[ab]));
    // The length test comes before the loop, which would otherwise read past the end.
    if (folge.laenge == 0 || ab + folge.laenge > text.size())
        return {Ersatz, 1};
    char32_t z = folge.bits;
    for (std::size_t k = 1; k < folge.laenge; ++k) {
        const auto c = static_cast<unsigned char>(text[ab + k]);
        if ((c & 0xC0) != 0x80)
            return {Ersatz, 1};
        z = (z << 6) | (c & 0x3F);
    }
    // The bytes C0 AF decode to 0x2F, below the 0x80 a two-byte sequence must reach, and are
    // refused.
    if (z < folge.kleinstes || (z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF)
        return {Ersatz, 1};
    return {z, folge.laenge};
}

std::u16string Utf16(std::string_view text)
{
    std::u16string ziel;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    ziel.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Zeichen z = LiesUtf8(text, i);
        // `laenge` is at least 1 even for broken bytes, so the loop ends.
        i += z.laenge;
        if (z.zeichen >= 0x10000) {
            const char32_t rest = z.zeichen - 0x10000;
            ziel += char16_t(0xD800 + (rest >> 10));
            ziel += char16_t(0xDC00 + (rest & 0x3FF));
        } else {
            ziel += char16_t(z.zeichen);
        }
    }
    return ziel;
}
