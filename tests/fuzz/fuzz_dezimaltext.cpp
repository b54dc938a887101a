// Dezimaltext checked by its properties, for random doubles, widths and
// decimals: the fixed-point writer (and so the 17-place rounding step) against
// std::to_chars for every number of places, then the shape
// of the text (padding, one comma at most, never "-0", no trailing zero) and its
// value within half a unit of the last kept digit. Also the lesson's 0 … 100 %.

#include "figure/Dezimaltext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// The writer alone: an exact conversion rounded to `stellen` places, ties to even.
void pruefeFestkomma(double x, int stellen)
{
    char puffer[400];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    pruefe(Festkommatext(x, stellen) == std::string(puffer, ergebnis.ptr));
}

void pruefeText(double x, int breite, int stellen)
{
    const std::string text = Dezimaltext(x, breite, stellen);
    const std::size_t anfang = text.find_first_not_of(' ');
    pruefe(anfang != std::string::npos);
    const std::string rumpf = text.substr(anfang);
    pruefe(rumpf.find_first_not_of("-0123456789,") == std::string::npos);
    // The "-0" rule reads the whole text; a padded negative zero keeps its sign.
    pruefe(text != "-0");
    pruefe(rumpf != "-0" || anfang > 0);

    const std::size_t komma = rumpf.find(',');
    const std::size_t ganz =
        (komma == std::string::npos ? rumpf.size() : komma) - (rumpf.front() == '-' ? 1 : 0);
    pruefe(ganz >= 1);
    if (komma != std::string::npos) {
        pruefe(rumpf.find(',', komma + 1) == std::string::npos);
        const std::size_t nachkomma = rumpf.size() - komma - 1;
        pruefe(nachkomma >= 1 && nachkomma <= std::size_t(stellen) && rumpf.back() != '0');
    }

    // Padded before the zeros went: to the width of sign, integer digits and
    // every decimal place.
    const std::size_t voll =
        (std::signbit(x) ? 1 : 0) + ganz + (stellen > 0 ? std::size_t(stellen) + 1 : 0);
    const std::size_t zielbreite = std::size_t(std::min(breite, 255));
    pruefe(anfang == (zielbreite > voll ? zielbreite - voll : 0));

    // Its value: within half a unit of the last kept place (plus the
    // 17-place step and the reading's own rounding).
    std::string zahl = rumpf;
    if (komma != std::string::npos)
        zahl[komma] = '.';
    long double gelesen = 0;
    pruefe(std::from_chars(zahl.data(), zahl.data() + zahl.size(), gelesen).ec == std::errc());
    const long double grenze = 0.5L * std::pow(10.0L, -stellen) + 0.5e-17L +
                               std::fabs(static_cast<long double>(x)) * 1e-15L;
    pruefe(std::fabs(gelesen - static_cast<long double>(x)) <= grenze);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (int k = 0; k <= 100; ++k) {
        std::string text = k == 100 ? "1" : "0," + std::to_string(100 + k).substr(1);
        while (k != 100 && text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text == "0,")
            text = "0";
        pruefe(Verkuerzungstext(k) == text);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse < sizeof(double) + 2)
        return 0;
    double x;
    std::memcpy(&x, daten, sizeof x);
    pruefeFestkomma(x, daten[sizeof x + 1] % 18);
    pruefeFestkomma(std::fabs(x), 17);
    if (!std::isfinite(x))
        return 0;
    pruefeText(x, daten[sizeof x] % 40, daten[sizeof x + 1] % 18);
    return 0;
}
