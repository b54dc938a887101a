// The simulation as an animated GIF: the heaviest figure (200 polygons of 16
// corners at 1 %, up and back down in steps of 1, at the design's drawing
// area) drawn and encoded frame by frame. Prints the file's size; with the
// spiral arm also the most colours one frame's changed rectangle had, how
// many frames have a table of their own and how many kept nearest colours.

#include "ausgabe/Pixelfigur.h"
#include "interaction/Animationsaufnahme.h"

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

// The desktop's film with the spiral arm painted in (KodiereAnimation's
// loop), in each colour mode and in the projector's view.
void desktopFilmWithSpiral(benchmark::State &state)
{
    Pixelfigur ansicht;
    ansicht.setzeGroesse(826, 661);
    Startpolygon start;
    BaueStartpolygon(start, 16, ansicht.ansicht());
    Figurparameter p{200, 16, 1, Farbmodus(state.range(0))};
    p.beamer = state.range(1) != 0;
    p.spirale = true;
    std::size_t groesse = 0;
    Giffilm film(1, 1);
    for (auto _ : state) {
        Animationsaufnahme aufnahme(p, 826, 661, 1, 20);
        while (!aufnahme.fertig()) {
            const QImage &bild = ansicht.bild(aufnahme.parameter(), start);
            aufnahme.nimm(reinterpret_cast<const Farbwert *>(bild.constBits()), 826, 661);
        }
        groesse = aufnahme.datei().size();
        film = aufnahme.film();
        benchmark::DoNotOptimize(groesse);
    }
    state.counters["MB"] = double(groesse) / 1e6;
    state.counters["meisteFarben"] = film.hoechsteFarbzahl();
    state.counters["eigeneTafeln"] = film.eigeneTafeln();
    state.counters["genaeherteBilder"] = film.genaeherteBilder();
    state.counters["genaeherteProBild"] =
        film.genaeherteBilder() ? double(film.genaeherte()) / film.genaeherteBilder() : 0.0;
    state.counters["Bilder"] = film.bildzahl();
}
BENCHMARK(desktopFilmWithSpiral)
    ->ArgNames({"modus", "beamer"})
    ->Args({int(Farbmodus::Farbig), 0})
    ->Args({int(Farbmodus::Rot), 0})
    ->Args({int(Farbmodus::Schwarz), 0})
    ->Args({int(Farbmodus::Schwarzweiss), 0})
    ->Args({int(Farbmodus::Farbig), 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
