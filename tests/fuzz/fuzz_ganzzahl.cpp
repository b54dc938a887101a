// Ganzzahl against a second reading of the same text built on std::from_chars.

#include "lesson/Ganzzahl.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::int32_t unabhaengig(const std::string &text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-')
        negativ = text[i++] == '-';
    std::string_view rest(text.data() + i, text.size() - i);
    int basis = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        rest.remove_prefix(1);
        basis = 16;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        basis = 16;
    }
    // from_chars takes no sign of its own here: the sign was read above.
    if (rest.empty() || rest.front() == '-' || rest.front() == '+')
        return 0;
    std::uint64_t wert = 0;
    const auto [ende, fehler] =
        std::from_chars(rest.data(), rest.data() + rest.size(), wert, basis);
    if (fehler != std::errc() || ende != rest.data() + rest.size())
        return 0;
    if (basis == 16) {
        if (wert > 0xFFFFFFFFu)
            return 0;
        const auto muster = static_cast<std::uint32_t>(wert);
        return static_cast<std::int32_t>(negativ ? 0u - muster : muster);
    }
    if (wert > (negativ ? 2147483648u : 2147483647u))
        return 0;
    return static_cast<std::int32_t>(negativ ? -static_cast<std::int64_t>(wert)
                                             : static_cast<std::int64_t>(wert));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    // Each byte one character (Latin-1): every character outside ASCII is a
    // non-digit, as it is in the script.
    std::u16string breit;
    for (const unsigned char c : text)
        breit.push_back(c);
    const std::int32_t wert = Ganzzahl(breit);
    if (wert != unabhaengig(text))
        std::abort();
    return 0;
}
