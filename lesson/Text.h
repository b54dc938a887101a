#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The script's items are UTF-16, as its rules count characters (the panel
// mask) and compare them; what the lesson hands a front end is UTF-8.
// A lone surrogate, which no UTF-8 script can hold, becomes U+FFFD.
std::string Utf8(std::u16string_view text);

// Appends one code point's UTF-8 bytes.
void HaengeUtf8An(std::string &ziel, char32_t zeichen);

// One character of UTF-8 text and how many bytes it takes.
struct Utf8Zeichen {
    char32_t zeichen = 0;
    std::size_t laenge = 1;
};

// The character whose bytes begin at `ab` (< text.size()). What no valid
// UTF-8 holds (a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, a code point past U+10FFFF) is U+FFFD of one byte, so
// that the next byte is read afresh and no valid character is swallowed.
Utf8Zeichen LiesUtf8(std::string_view text, std::size_t ab);

// UTF-8 as the core's UTF-16 text, broken bytes as LiesUtf8 reads them, so
// that a damaged file still reads.
std::u16string Utf16(std::string_view text);
