// Dezimaltext against a correctly rounded decimal conversion (std::to_chars),
// for random doubles, widths and decimals, and for the lesson's 0 … 100 %.

#include "interaction/Dezimaltext.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Magnitude to 17 places, ties to even (to_chars is exact), cut to `stellen`
// places with halves away from zero, then the blanks, zeros and comma rules.
std::string erwartet(double x, int breite, int stellen)
{
    char puffer[400];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::fixed, 17);
    std::string t(puffer, ergebnis.ptr);
    const std::size_t punkt = t.find('.');
    const bool auf = stellen < 17 && t[punkt + std::size_t(stellen) + 1] >= '5';
    t.resize(punkt + (stellen > 0 ? std::size_t(stellen) + 1 : 0));
    if (auf) {
        std::size_t i = t.size();
        while (i > 0) {
            --i;
            if (t[i] == '.')
                continue;
            if (t[i] != '9') {
                ++t[i];
                break;
            }
            t[i] = '0';
            if (i == 0)
                t.insert(t.begin(), '1');
        }
    }
    if (std::signbit(x))
        t.insert(t.begin(), '-');
    if (int(t.size()) < breite)
        t.insert(0, std::size_t(breite) - t.size(), ' ');
    if (stellen > 0) {
        while (t.size() > 1 && t.back() == '0')
            t.pop_back();
        if (t.size() > 1 && t.back() == '.')
            t.pop_back();
    }
    if (t == "-0")
        t = "0";
    if (const auto p = t.find('.'); p != std::string::npos)
        t[p] = ',';
    return t;
}

void pruefe(double x, int breite, int stellen)
{
    if (Dezimaltext(x, breite, stellen).toStdString() != erwartet(x, breite, stellen))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (int k = 0; k <= 100; ++k) {
        const auto x = static_cast<double>(static_cast<long double>(k) / 100);
        std::string text = k == 100 ? "1" : "0," + std::to_string(100 + k).substr(1);
        while (k != 100 && text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text == "0,")
            text = "0";
        if (Dezimaltext(x, 1, 2).toStdString() != text)
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse < sizeof(double) + 2)
        return 0;
    double x;
    std::memcpy(&x, daten, sizeof x);
    if (!std::isfinite(x))
        return 0;
    const int breite = daten[sizeof x] % 40;
    const int stellen = daten[sizeof x + 1] % 18;
    pruefe(x, breite, stellen);
    return 0;
}
