#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a message shows a text the user gave (a value, an option, a part of the
// page's address): so that it stays on the message's one line and short
// enough to read, whatever was typed or pasted.

// At most this many characters of the text are shown, the "…" included.
inline constexpr std::size_t LaengstesZitat = 60;

// `text` as bytes, shown in UTF-8: a control character as its visible symbol
// (a tab "␉", a line break "␤", DEL "␡"), a character that breaks or reorders
// a line (U+0080–U+009F, U+2028, U+2029, the direction marks) and every byte
// that is no UTF-8 as "�"; a text longer than LaengstesZitat characters keeps
// its beginning and its end with "…" between them.
std::string Zeigbar(std::string_view text);

// Zeigbar(text) in German quotation marks: „0,5“.
std::string InAnfuehrung(std::string_view text);
