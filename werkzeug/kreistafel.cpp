// Writes figure/Kreistafel.cpp: the x87's sinl and cosl at every start
// polygon's corner angle, as exact mantissa/exponent pairs, for the platforms
// whose long double is not the x87's format. Run on x86-64 after a change to
// the angle or to MaxStartEcken:
//
//     ninja -C build/test kreistafel && build/test/tests/kreistafel > figure/Kreistafel.cpp
//
// With --pruefe FILE it compares instead and fails on the first line that
// differs (the test `kreistafel` does that, so the table cannot drift).

#include "figure/Genau.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

static_assert(ErweitertInHardware, "the table is made from the x87's own sinl and cosl");

namespace {

std::string Teile(long double x)
{
    int e = 0;
    const long double bruch = std::frexp(std::fabs(x), &e);
    // 64 bits: the product is an integer below 2^64, exactly.
    const auto mantisse = static_cast<std::uint64_t>(std::ldexp(bruch, 64));
    char text[64];
    std::snprintf(text, sizeof text, "{%s, %d, 0x%016llx}", std::signbit(x) ? "true" : "false",
                  mantisse == 0 ? 0 : e - 64, static_cast<unsigned long long>(mantisse));
    return text;
}

std::string Tafeltext()
{
    std::ostringstream aus;
    aus << "// Made by werkzeug/kreistafel.cpp on x86-64; do not edit.\n"
           "// clang-format off\n"
           "#include \"figure/Kreistafel.h\"\n"
           "\n"
           "#include \"figure/Startpolygon.h\"\n"
           "\n"
           "#include <cstdint>\n"
           "#include <iterator>\n"
           "\n"
           "namespace {\n"
           "\n"
           "struct Wert {\n"
           "    bool negativ;\n"
           "    std::int32_t exponent;\n"
           "    std::uint64_t mantisse;\n"
           "};\n"
           "\n"
           "// Corner i of n at n(n - 1)/2 + i: sin, cos.\n"
           "constexpr Wert Tafel[][2] = {\n";
    for (int n = 1; n <= MaxStartEcken; ++n)
        for (int i = 0; i < n; ++i) {
            const Kreispunkt<long double> k = KreispunktFuer<long double>(i, n);
            aus << "    {" << Teile(k.sinus) << ", " << Teile(k.kosinus) << "}, // " << i << "/"
                << n << "\n";
        }
    aus << "};\n"
           "\n"
           "static_assert(std::size(Tafel) == MaxStartEcken * (MaxStartEcken + 1) / 2);\n"
           "\n"
           "Erweitert Aus(const Wert &w)\n"
           "{\n"
           "    return Erweitert::ausTeilen(w.negativ, w.exponent, w.mantisse);\n"
           "}\n"
           "\n"
           "} // namespace\n"
           "\n"
           "Kreispunkt<Erweitert> Kreistafel(int i, int n)\n"
           "{\n"
           "    if (n < 1 || n > MaxStartEcken || i < 0 || i >= n)\n"
           "        return {};\n"
           "    const Wert *w = Tafel[n * (n - 1) / 2 + i];\n"
           "    return {Aus(w[0]), Aus(w[1])};\n"
           "}\n";
    return aus.str();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string text = Tafeltext();
    if (argc == 1) {
        std::cout << text;
        return 0;
    }
    if (argc != 3 || std::string(argv[1]) != "--pruefe") {
        std::cerr << "Aufruf: kreistafel [--pruefe DATEI]\n";
        return 2;
    }
    std::ifstream datei(argv[2]);
    std::ostringstream gelesen;
    gelesen << datei.rdbuf();
    if (!datei) {
        std::cerr << "Kann " << argv[2] << " nicht lesen.\n";
        return 1;
    }
    std::istringstream soll(text);
    std::istringstream ist(gelesen.str());
    std::string sollzeile;
    std::string istzeile;
    for (int zeile = 1;; ++zeile) {
        const bool mehrSoll = static_cast<bool>(std::getline(soll, sollzeile));
        const bool mehrIst = static_cast<bool>(std::getline(ist, istzeile));
        if (!mehrSoll && !mehrIst)
            return 0;
        if (mehrSoll != mehrIst || sollzeile != istzeile) {
            std::cerr << argv[2] << ":" << zeile << ": weicht ab\n  erwartet: " << sollzeile
                      << "\n  gefunden: " << istzeile << "\n";
            return 1;
        }
    }
}
