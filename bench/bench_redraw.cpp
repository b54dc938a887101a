// The cost of one redraw of the figure: the polygons' box filled white and
// the nested polygons drawn, a simulation's frame that draws only what changed,
// against the floor (the whole image cleared and the same pixels written one
// by one from a ready list) and against QPainter's own aliased line drawing.

#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Polygone = 200;
constexpr int Ecken = 16;

// What the renderer reads, and the view that draws it.
struct Figur {
    Figurparameter parameter;
    Startpolygon start;
    Figuransicht ansicht;
};

std::unique_ptr<Figur> figur(int prozent, int breite, int hoehe)
{
    auto f = std::make_unique<Figur>();
    f->ansicht.setzeGroesse(breite, hoehe);
    f->parameter = {Polygone, Ecken, prozent, Farbmodus::Farbig};
    BaueStartpolygon(f->start, Ecken, f->ansicht.ansicht());
    return f;
}

// The same figure drawn anew (another colour, say): its corners are kept, so
// this is the drawing alone.
void redraw(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    for (auto _ : state) {
        f->ansicht.zeichne(f->parameter, f->start);
        benchmark::DoNotOptimize(f->ansicht.bild(f->parameter, f->start).daten());
    }
}

// One display frame of a simulation at the shortest delay: the polygon count about
// 16 steps further, bouncing between 1 and 200, and one picture; the view
// draws only the part that changed.
void simulation(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    int richtung = -16;
    for (auto _ : state) {
        int zahl = f->parameter.Polygonzahl + richtung;
        if (zahl < 1 || zahl > Polygone) {
            richtung = -richtung;
            zahl = f->parameter.Polygonzahl + richtung;
        }
        f->parameter.Polygonzahl = zahl;
        benchmark::DoNotOptimize(f->ansicht.bild(f->parameter, f->start).daten());
    }
}

// Another figure each time, the shortening one percent away and back: the
// corners computed anew and the whole figure drawn, as a key on the
// shortening's track bar does.
void figure(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    const int nachbar = prozent < 100 ? prozent + 1 : prozent - 1;
    for (auto _ : state) {
        f->parameter.Verkuerzung = f->parameter.Verkuerzung == prozent ? nachbar : prozent;
        benchmark::DoNotOptimize(f->ansicht.bild(f->parameter, f->start).daten());
    }
}

// One key on the polygon count's track bar: 199 and 200 polygons in turn, the
// view drawing only what changed, as the browser page's redraw is measured.
void step(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    for (auto _ : state) {
        f->parameter.Polygonzahl = f->parameter.Polygonzahl == Polygone ? Polygone - 1 : Polygone;
        benchmark::DoNotOptimize(f->ansicht.bild(f->parameter, f->start).daten());
    }
}

// Every pixel write of the figure, in order, overdraw included: the steps of
// each edge of each polygon that fall inside the image.
std::vector<std::pair<qsizetype, QRgb>> schreibfolge(const Figur &f)
{
    std::vector<std::pair<qsizetype, QRgb>> folge;
    const int breite = f.ansicht.ansicht().breite;
    const int hoehe = f.ansicht.ansicht().hoehe;
    const auto linie = [&](Punkt a, Punkt b, QRgb farbe) {
        const qint64 dx = qint64(b.x) - a.x;
        const qint64 dy = qint64(b.y) - a.y;
        const qint64 lang = std::max(std::abs(dx), std::abs(dy));
        for (qint64 i = 0; i < lang; ++i) {
            const qint64 qx = (2 * i * std::abs(dx) + lang) / (2 * lang);
            const qint64 qy = (2 * i * std::abs(dy) + lang) / (2 * lang);
            const qint64 x = a.x + (dx < 0 ? -qx : qx);
            const qint64 y = a.y + (dy < 0 ? -qy : qy);
            if (x >= 0 && y >= 0 && x < breite && y < hoehe)
                folge.emplace_back(y * breite + x, farbe);
        }
    };
    Polygonspeicher speicher;
    FuerJedesPolygon(f.parameter, f.start, f.ansicht.ansicht().Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         const std::size_t n = ecken.size();
                         for (std::size_t j = 0; j < n; ++j)
                             linie(ecken[(j + n - 1) % n], ecken[j], Farbe(k, Farbmodus::Farbig));
                     });
    return folge;
}

// The floor: clear the image, then write each pixel of each edge once, from a
// list made beforehand.
void direkt(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    const auto folge = schreibfolge(*f);
    Bild bild(breite, hoehe);
    for (auto _ : state) {
        Raster(bild).fuelle(Weiss);
        Farbwert *ziel = bild.daten();
        for (const auto &[stelle, farbe] : folge)
            ziel[stelle] = farbe;
        benchmark::DoNotOptimize(bild.daten());
    }
    state.counters["pixels"] = double(folge.size());
}

void qpainter(benchmark::State &state, int prozent, int breite, int hoehe)
{
    const auto f = figur(prozent, breite, hoehe);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    Polygonspeicher speicher;
    QPolygon umriss(Ecken);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        FuerJedesPolygon(f->parameter, f->start, f->ansicht.ansicht().Versatz, speicher,
                         [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                             for (int j = 0; j < Ecken; ++j)
                                 umriss[j] =
                                     QPoint(ecken[std::size_t(j)].x, ecken[std::size_t(j)].y);
                             p.setPen(QPen(QColor::fromRgb(Farbe(k, Farbmodus::Farbig)), 0));
                             p.drawPolygon(umriss);
                         });
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Each kind of measurement under its name, for every figure below.
using Messung = void (*)(benchmark::State &, int, int, int);
constexpr std::pair<const char *, Messung> Arten[] = {
    {"redraw", redraw}, {"step", step},         {"figure", figure}, {"simulationframe", simulation},
    {"direct", direkt}, {"qpainter", qpainter},
};

void registriere()
{
    for (const auto &[breite, hoehe] : {std::pair{826, 661}, std::pair{1920, 1080}}) {
        for (const int prozent : {1, 10, 50, 100}) {
            const std::string figur = std::to_string(Polygone) + "/" + std::to_string(Ecken) + "/" +
                                      std::to_string(prozent) + "/" + std::to_string(breite) + "x" +
                                      std::to_string(hoehe);
            for (const auto &[art, messung] : Arten)
                benchmark::RegisterBenchmark((std::string(art) + "/" + figur).c_str(), messung,
                                             prozent, breite, hoehe)
                    ->Unit(benchmark::kMicrosecond);
        }
    }
}

// Registered while the program starts, as BENCHMARK() registers, so that the
// library's own main runs them.
[[maybe_unused]] const bool registriert = (registriere(), true);

} // namespace

BENCHMARK_MAIN();
