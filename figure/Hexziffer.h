#pragma once

#include <string_view>

// Hexadecimal digits, written and read in one place: a colour's "#rrggbb"
// and the page's "%2C" in its address.

inline constexpr std::string_view Hexziffern = "0123456789abcdef";

// The digit for the low four bits of `wert`, in lower case.
constexpr char Hexziffer(unsigned wert)
{
    return Hexziffern[wert & 0xfu];
}

// The value of a digit in either case, or -1 for any other character.
constexpr int Hexwert(char zeichen)
{
    if (zeichen >= '0' && zeichen <= '9')
        return zeichen - '0';
    if (zeichen >= 'a' && zeichen <= 'f')
        return zeichen - 'a' + 10;
    if (zeichen >= 'A' && zeichen <= 'F')
        return zeichen - 'A' + 10;
    return -1;
}
