/*
 * Turns UTF-16 into UTF-8 in one pass: the loop joins surrogate pairs into code points, and a
 * helper appends each as one to four bytes.
 */
#include "lesson/Text.h"

#include <cstddef>

namespace {

void schreibe(std::string &ziel, char32_t zeichen)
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

bool istHoch(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool istTief(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::string Utf8(std::u16string_view text)
{
    std::string ziel;
    ziel.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (istHoch(c) && i + 1 < text.size() && istTief(text[i + 1])) {
            // Each half carries ten bits of the offset above 0x10000: D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
            schreibe(ziel, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half is used up here; otherwise the next round would add U+FFFD for it.
            ++i;
        } else if (istHoch(c) || istTief(c)) {
            schreibe(ziel, 0xFFFD);
        } else {
            schreibe(ziel, c);
        }
    }
    return ziel;
}
