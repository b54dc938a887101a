#include "figure/Dezimaltext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Padding beyond a short line of text serves no caller; it bounds the allocation.
constexpr int MaxBreite = 255;

// Adds one unit in the last place of a text of digits and at most one ".".
void erhoehe(std::string &ziffern)
{
    for (auto i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] == '.')
            continue;
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return;
        }
        ziffern[i] = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
}

} // namespace

// glibc's printf converts exactly and breaks ties to even under the default
// rounding mode.
std::string SiebzehnStellen(double betrag)
{
    // DBL_MAX has 309 integer digits: 309 + 1 + 17 characters at most.
    char text[400];
    std::snprintf(text, sizeof text, "%.17f", betrag);
    return text;
}

std::string Dezimaltext(double x, int width, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 17)
        decimals = 17;
    width = std::min(width, MaxBreite);

    std::string text;
    if (std::isnan(x)) {
        text = "NAN";
    } else if (std::isinf(x)) {
        text = "INF";
    } else {
        text = SiebzehnStellen(std::fabs(x));
        const auto punkt = text.find('.');
        const auto behalten = punkt + (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0);
        const auto erste = punkt + static_cast<std::size_t>(decimals) + 1;
        const bool aufrunden = erste < text.size() && text[erste] >= '5';
        text.resize(behalten);
        if (aufrunden)
            erhoehe(text);
    }
    if (std::signbit(x))
        text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');

    if (decimals > 0) {
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text.size() > 1 && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    const auto punkt = text.find('.');
    if (punkt != std::string::npos)
        text[punkt] = ',';
    return text;
}
