// The cost of one redraw of the figure: white fill plus the nested polygons,
// against the floor (the same pixels written one by one from a ready list)
// and against QPainter's own aliased line drawing.

#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Polygone = 200;
constexpr int Ecken = 16;

// What the renderer reads, and the image it draws into.
struct Figur {
    Figurparameter parameter;
    Startpolygon start;
    int versatz = 0;
    QImage bild;
};

Figur figur(int prozent, int breite, int hoehe)
{
    Figur f;
    const double massstab = Massstab(breite, hoehe);
    f.parameter = {Polygone, Ecken, prozent};
    BaueStartpolygon(f.start, Ecken, breite, hoehe, massstab);
    f.versatz = Versatz(breite, Skaliert(200, massstab));
    f.bild = QImage(breite, hoehe, QImage::Format_RGB32);
    return f;
}

void redraw(benchmark::State &state, int prozent, int breite, int hoehe)
{
    Figur f = figur(prozent, breite, hoehe);
    Polygonspeicher speicher;
    for (auto _ : state) {
        Raster(f.bild).fuelle(Weiss);
        Polygonfolge(f.bild, f.parameter, f.start, f.versatz, false, true, speicher);
        benchmark::DoNotOptimize(f.bild.constBits());
    }
}

// Every pixel write of the figure, in order, overdraw included: the steps of
// each edge of each polygon that fall inside the image.
std::vector<std::pair<qsizetype, QRgb>> schreibfolge(const Figur &f)
{
    std::vector<std::pair<qsizetype, QRgb>> folge;
    const double anteil = Verkuerzungsanteil(f.parameter.Verkuerzung);
    std::vector<PunktGenau> aktuell(Ecken + 1);
    std::vector<PunktGenau> naechstes(Ecken + 1);
    for (int i = 0; i < Ecken; ++i)
        aktuell[i] = {double(f.start.StartPunkte[i].x + f.versatz),
                      double(f.start.StartPunkte[i].y)};
    QRgb farbe = Blau;
    const auto linie = [&](Punkt a, Punkt b) {
        const qint64 dx = qint64(b.x) - a.x;
        const qint64 dy = qint64(b.y) - a.y;
        const qint64 lang = std::max(std::abs(dx), std::abs(dy));
        for (qint64 i = 0; i < lang; ++i) {
            const qint64 qx = (2 * i * std::abs(dx) + lang) / (2 * lang);
            const qint64 qy = (2 * i * std::abs(dy) + lang) / (2 * lang);
            const qint64 x = a.x + (dx < 0 ? -qx : qx);
            const qint64 y = a.y + (dy < 0 ? -qy : qy);
            if (x >= 0 && y >= 0 && x < f.bild.width() && y < f.bild.height())
                folge.emplace_back(y * f.bild.width() + x, farbe);
        }
    };
    for (int k = 1; k <= Polygone; ++k) {
        Punkt schirm[Ecken];
        for (int j = 0; j < Ecken; ++j)
            schirm[j] = {int(std::lrint(aktuell[j].x)), int(std::lrint(aktuell[j].y))};
        for (int j = 0; j < Ecken; ++j)
            linie(schirm[(j + Ecken - 1) % Ecken], schirm[j]);
        aktuell[Ecken] = aktuell[0];
        NaechstesPolygon(aktuell.data(), naechstes.data(), Ecken, anteil);
        std::swap(aktuell, naechstes);
        farbe = Farben[std::size_t(k % 23)];
    }
    return folge;
}

// The floor: clear the image, then write each pixel of each edge once, from a
// list made beforehand.
void direkt(benchmark::State &state, int prozent, int breite, int hoehe)
{
    Figur f = figur(prozent, breite, hoehe);
    const auto folge = schreibfolge(f);
    for (auto _ : state) {
        Raster(f.bild).fuelle(Weiss);
        auto *ziel = reinterpret_cast<QRgb *>(f.bild.bits());
        for (const auto &[stelle, farbe] : folge)
            ziel[stelle] = farbe;
        benchmark::DoNotOptimize(f.bild.constBits());
    }
    state.counters["pixels"] = double(folge.size());
}

void qpainter(benchmark::State &state, int prozent, int breite, int hoehe)
{
    Figur f = figur(prozent, breite, hoehe);
    const double anteil = Verkuerzungsanteil(prozent);
    std::vector<PunktGenau> aktuell(Ecken + 1);
    std::vector<PunktGenau> naechstes(Ecken + 1);
    QPolygon umriss(Ecken);
    for (auto _ : state) {
        f.bild.fill(Qt::white);
        QPainter p(&f.bild);
        for (int i = 0; i < Ecken; ++i)
            aktuell[i] = {double(f.start.StartPunkte[i].x + f.versatz),
                          double(f.start.StartPunkte[i].y)};
        QColor farbe(0, 0, 255);
        for (int k = 1; k <= Polygone; ++k) {
            for (int j = 0; j < Ecken; ++j)
                umriss[j] = QPoint(int(std::lrint(aktuell[j].x)), int(std::lrint(aktuell[j].y)));
            p.setPen(QPen(farbe, 0));
            p.drawPolygon(umriss);
            aktuell[Ecken] = aktuell[0];
            NaechstesPolygon(aktuell.data(), naechstes.data(), Ecken, anteil);
            std::swap(aktuell, naechstes);
            farbe = QColor::fromRgb(Farben[std::size_t(k % 23)]);
        }
        p.end();
        benchmark::DoNotOptimize(f.bild.constBits());
    }
}

void registriere()
{
    for (const auto &[breite, hoehe] : {std::pair{826, 661}, std::pair{1920, 1080}}) {
        for (const int prozent : {1, 10, 50, 100}) {
            const std::string figur = std::to_string(Polygone) + "/" + std::to_string(Ecken) + "/" +
                                      std::to_string(prozent) + "/" + std::to_string(breite) + "x" +
                                      std::to_string(hoehe);
            benchmark::RegisterBenchmark(("redraw/" + figur).c_str(), redraw, prozent, breite,
                                         hoehe)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("direct/" + figur).c_str(), direkt, prozent, breite,
                                         hoehe)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("qpainter/" + figur).c_str(), qpainter, prozent, breite,
                                         hoehe)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    registriere();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
