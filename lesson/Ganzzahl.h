#pragma once

#include <cstdint>
#include <string_view>

// The value of a text (UTF-16, as the script's items are) that is wholly an integer, otherwise 0.
// Accepts leading blanks, an optional sign, and either decimal digits within the 32-bit signed
// range or one of the prefixes "$", "x", "X", "0x", "0X" with one to eight
// significant hexadecimal digits, read as a signed 32-bit pattern before the
// sign is applied ("$FFFFFFFF" is -1).
std::int32_t Ganzzahl(std::u16string_view text);
