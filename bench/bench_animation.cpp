// The simulation as an animated GIF: the heaviest figure (200 polygons of 16
// corners at 1 %, up and back down in steps of 1, at the design's drawing
// area) drawn and encoded frame by frame. Prints the file's size.

#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Giffilm.h"
#include "interaction/Animation.h"

#include <benchmark/benchmark.h>

namespace {

void heaviestSweep(benchmark::State &state)
{
    std::size_t groesse = 0;
    for (auto _ : state) {
        Figuransicht ansicht;
        ansicht.setzeGroesse(826, 661);
        Startpolygon start;
        BaueStartpolygon(start, 16, ansicht.ansicht());
        Giffilm film(826, 661);
        const auto zeige = [&](int n) {
            const Figurparameter p{n, 16, 1, Farbmodus::Farbig};
            film.fuegeHinzu(ansicht.erneuere(p, start), 2);
        };
        for (int n = 1; n <= 200; ++n)
            zeige(n);
        for (int n = 199; n >= 1; --n)
            zeige(n);
        groesse = film.datei().size();
        benchmark::DoNotOptimize(groesse);
    }
    state.counters["MB"] = double(groesse) / 1e6;
}
BENCHMARK(heaviestSweep)->Unit(benchmark::kMillisecond);

// The same simulation as the core's film (the page's way), in colour and in the
// projector's view, whose three-pixel lines change more pixels a frame.
void coreFilm(benchmark::State &state)
{
    Ansicht ansicht = AnsichtFuer(826, 661);
    Startpolygon start;
    BaueStartpolygon(start, 16, ansicht);
    Figurparameter p{200, 16, 1, Farbmodus::Farbig};
    p.beamer = state.range(0) != 0;
    std::size_t groesse = 0;
    for (auto _ : state) {
        groesse = Animationsfilm(p, start, ansicht, 1, 20).size();
        benchmark::DoNotOptimize(groesse);
    }
    state.counters["MB"] = double(groesse) / 1e6;
}
BENCHMARK(coreFilm)->ArgName("beamer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
