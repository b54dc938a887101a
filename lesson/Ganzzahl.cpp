/*
 * Reads a whole UTF-16 text as a 32-bit integer in one pass: blanks, sign, then a prefix decides
 * between the hexadecimal and the decimal loop. A character that doesn't fit, a trailing blank
 * included, makes the result 0, so callers can't tell "0" from a refused text.
 */
#include "lesson/Ganzzahl.h"

#include <cstddef>

namespace {

int hexWert(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::int32_t Ganzzahl(std::u16string_view text)
{
    std::ptrdiff_t i = 0;
    const auto n = static_cast<std::ptrdiff_t>(text.size());
    while (i < n && text[i] == u' ')
        ++i;

    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }

    // Stays -1 without a prefix; otherwise it is the index of the first digit.
    std::ptrdiff_t hexAnfang = -1;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        hexAnfang = i + 1;
    else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexAnfang = i + 2;

    if (hexAnfang >= 0) {
        if (hexAnfang >= n)
            return 0;
        std::uint32_t muster = 0;
        int signifikant = 0;
        for (std::ptrdiff_t j = hexAnfang; j < n; ++j) {
            const int d = hexWert(text[j]);
            if (d < 0)
                return 0;
            // Leading zeros don't count towards the eight digits, so "$00000000FF" is still 255.
            if (signifikant > 0 || d != 0)
                ++signifikant;
            if (signifikant > 8)
                return 0;
            muster = (muster << 4) | static_cast<std::uint32_t>(d);
        }
        // Negating the pattern wraps like the 32-bit arithmetic it stands for.
        return static_cast<std::int32_t>(negativ ? 0u - muster : muster);
    }

    if (i >= n)
        return 0;
    // The negative side reaches one further, so "-2147483648" is taken while "2147483648" gives 0.
    // Testing after each digit also keeps the 64-bit sum from overflowing.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t wert = 0;
    for (std::ptrdiff_t j = i; j < n; ++j) {
        if (!istZiffer(text[j]))
            return 0;
        wert = wert * 10 + (text[j] - u'0');
        if (wert > grenze)
            return 0;
    }
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}
