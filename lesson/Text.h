#pragma once

#include <string>
#include <string_view>

// The script's items are UTF-16, as its rules count characters (the panel
// mask) and compare them; what the lesson hands a front end is UTF-8.
// A lone surrogate, which no UTF-8 script can hold, becomes U+FFFD.
std::string Utf8(std::u16string_view text);
