#pragma once

#include "lesson/Lektion.h"
#include "lesson/Text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// The program's own lesson's start values and ranges, read once from its
// script, the file the program and the page carry. Plain C++: the fuzzers
// take it too.
inline const Lektionswerte &lektion()
{
    static const Lektionswerte werte = [] {
        std::ifstream datei(TORLINEN_LEKTIONSDATEI, std::ios::binary);
        if (!datei) {
            std::fputs("Programmlektion: " TORLINEN_LEKTIONSDATEI " fehlt\n", stderr);
            std::abort();
        }
        const std::string text{std::istreambuf_iterator<char>(datei), {}};
        return LektionswerteAus(SkriptAusText(Utf16(text)));
    }();
    return werte;
}
