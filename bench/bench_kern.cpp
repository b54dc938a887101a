// The figure's redraws in WebAssembly alone, built with the page's flags and
// run under node (the engine chromium runs the page in): another figure (the
// shortening one percent away and back, the corners computed anew) and the
// same figure drawn again, for the heaviest figure, as bench_redraw's
// figure/ and redraw/ rows measure them natively. The fastest of several
// rounds, so that other work on the machine counts as little as it can.
//   node --no-experimental-fetch build/web/web/bench_kern.js

#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int Polygone = 200;
constexpr int Ecken = 16;
constexpr int Runden = 9;
constexpr int Zeichnungen = 200;

// Whole microseconds: the C library's number formatting follows the locale.
long mikro(double ms)
{
    return std::lround(ms * 1000);
}

} // namespace

int main()
{
    std::puts("| Verkürzung | Größe | eine andere Figur | dieselbe Figur noch einmal |");
    std::puts("|---|---|---|---|");
    for (const auto &[breite, hoehe] : {std::pair{826, 661}, std::pair{1920, 1080}}) {
        for (const int prozent : {1, 10, 50, 100}) {
            Figuransicht ansicht;
            ansicht.setzeGroesse(breite, hoehe);
            Figurparameter parameter{Polygone, Ecken, prozent, Farbmodus::Farbig};
            Startpolygon start;
            BaueStartpolygon(start, Ecken, ansicht.ansicht());
            const int nachbar = prozent < 100 ? prozent + 1 : prozent - 1;
            double andere = 1e9;
            double dieselbe = 1e9;
            for (int runde = 0; runde < Runden; ++runde) {
                const double beginn = emscripten_get_now();
                for (int i = 0; i < Zeichnungen; ++i) {
                    parameter.Verkuerzung = parameter.Verkuerzung == prozent ? nachbar : prozent;
                    ansicht.bild(parameter, start);
                }
                const double mitte = emscripten_get_now();
                for (int i = 0; i < Zeichnungen; ++i)
                    ansicht.zeichne(parameter, start);
                const double ende = emscripten_get_now();
                andere = std::min(andere, (mitte - beginn) / Zeichnungen);
                dieselbe = std::min(dieselbe, (ende - mitte) / Zeichnungen);
            }
            std::printf("| %d %% | %dx%d | %ld µs | %ld µs |\n", prozent, breite, hoehe,
                        mikro(andere), mikro(dieselbe));
        }
    }
}
