// The simulation as a user sees it: the built program in a real window on its own
// Xvfb, with a session bus and the accessibility bus, measured from outside by
// fenster_messung.py (ticks from the track bar's accessible value, processor
// time of the program and of its X server from /proc). Heaviest figure, 1 ms delay, step 1, 5
// seconds a run; at the design's scale and at 2 (every figure pixel a 2 × 2 block).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char *Sekunden = "5";

// The figures of the line "messung: T C M X", read without the C library's locale.
bool LiesMessung(std::string_view zeile, double &t, double &c, double &m, double &x)
{
    constexpr std::string_view Vorsatz = "messung: ";
    if (!zeile.starts_with(Vorsatz))
        return false;
    const char *p = zeile.data() + Vorsatz.size();
    const char *ende = zeile.data() + zeile.size();
    for (double *wert : {&t, &c, &m, &x}) {
        while (p < ende && *p == ' ')
            ++p;
        const auto [weiter, fehler] = std::from_chars(p, ende, *wert);
        if (fehler != std::errc())
            return false;
        p = weiter;
    }
    return true;
}

void simulationImFenster(benchmark::State &state)
{
    const std::string befehl = std::string("PYTHONPATH=") + TORLINEN_TESTHILFEN +
                               " dbus-run-session -- /usr/bin/python3 " + TORLINEN_MESSUNG + " " +
                               TORLINEN_PROGRAMM + " " + Sekunden + " " +
                               std::to_string(state.range(0)) + " 2>/dev/null";
    double ticks = 0;
    double cpu = 0;
    double mikro = 0;
    double xserver = 0;
    int laeufe = 0;
    for (auto _ : state) {
        FILE *ausgabe = popen(befehl.c_str(), "r");
        double t = 0;
        double c = 0;
        double m = 0;
        double x = 0;
        bool gelesen = false;
        // The accessibility registry writes to the same output: find the figures' line.
        char zeile[512];
        while (ausgabe && std::fgets(zeile, sizeof zeile, ausgabe))
            gelesen = gelesen || LiesMessung(zeile, t, c, m, x);
        if (ausgabe)
            pclose(ausgabe);
        if (!gelesen) {
            state.SkipWithError("the measurement gave no figures (Xvfb, dbus or pyatspi missing?)");
            return;
        }
        ticks += t;
        cpu += c;
        mikro += m;
        xserver += x;
        ++laeufe;
        state.SetIterationTime(5);
    }
    state.counters["ticks_per_second"] = ticks / laeufe;
    state.counters["cpu_percent"] = cpu / laeufe;
    state.counters["us_per_tick"] = mikro / laeufe;
    // What the desktop costs with the server that shows it: the figure set
    // against the browser's processes together.
    state.counters["xserver_cpu_percent"] = xserver / laeufe;
    state.counters["with_xserver_cpu_percent"] = (cpu + xserver) / laeufe;
}

} // namespace

BENCHMARK(simulationImFenster)
    ->Name("window/simulation_1ms_heaviest")
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
