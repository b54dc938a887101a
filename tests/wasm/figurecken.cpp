// The figure's corners for a table of scenes, as bits, and the core's decimal
// texts: built natively and in WebAssembly (where long double is binary128,
// the software path draws and the library has no floating-point to_chars),
// the two outputs must be the same byte for byte. Plain C++, no Qt: the
// sequence is stepped as FuerJedesPolygon steps it, with the core's own step.

#include "figure/Dezimaltext.h"
#include "figure/Figurparameter.h"
#include "figure/Genau.h"
#include "figure/Geometrie.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

unsigned long long Bits(double x)
{
    // memcpy: the WebAssembly toolchain's library has no std::bit_cast.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// FNV-1a over the corners of one polygon, before and after rounding.
struct Pruefsumme {
    std::uint64_t wert = 0xcbf29ce484222325u;
    void nimm(std::uint64_t x)
    {
        for (int i = 0; i < 8; ++i, x >>= 8)
            wert = (wert ^ (x & 0xFF)) * 0x100000001b3u;
    }
    void nimm(const std::string &text)
    {
        for (const char zeichen : text)
            wert = (wert ^ static_cast<unsigned char>(zeichen)) * 0x100000001b3u;
    }
};

constexpr std::pair<int, int> Groessen[] = {{60, 60},    {401, 300},   {826, 661},
                                            {1001, 690}, {1920, 1080}, {123, 4567}};
constexpr int Anteile[] = {1, 10, 25, 50, 99, 100};
constexpr int Polygone = 200;

} // namespace

int main()
{
    std::fprintf(stderr, "long double: %d Stellen, Rechnung in %s\n",
                 std::numeric_limits<long double>::digits,
                 ErweitertInHardware ? "Hardware" : "Software");
    for (int v = 0; v <= 100; ++v)
        std::printf("f %d %016llx\n", v, Bits(Verkuerzungsanteil(v)));
    for (int v = 0; v <= 100; ++v)
        std::printf("verkuerzung %d %s\n", v, Verkuerzungstext(v).c_str());
    // Every power of two and random bits, to every number of places.
    for (int stellen = 0; stellen <= 17; ++stellen) {
        Pruefsumme summe;
        for (int e = -1074; e <= 1023; ++e)
            summe.nimm(Festkommatext(std::ldexp(1.0, e), stellen));
        std::uint64_t zufall = 35;
        for (int i = 0; i < 2000; ++i) {
            zufall = zufall * 6364136223846793005u + 1442695040888963407u;
            double x = 0;
            std::memcpy(&x, &zufall, sizeof x);
            summe.nimm(Festkommatext(x, stellen));
            summe.nimm(Festkommatext(double(zufall % 2000000) / 1000.0 - 1000.0, stellen));
        }
        std::printf("festkomma %d %016llx\n", stellen, static_cast<unsigned long long>(summe.wert));
    }
    for (const auto &[breite, hoehe] : Groessen) {
        const Ansicht a = AnsichtFuer(breite, hoehe);
        std::printf("ansicht %dx%d %016llx %d %d %d\n", breite, hoehe, Bits(a.Massstab), a.Mitte,
                    a.Radius, a.Versatz);
        for (int n = 1; n <= MaxStartEcken; ++n) {
            Startpolygon start;
            BaueStartpolygon(start, n, a);
            for (int i = 0; i < n; ++i) {
                const PunktGenau &g = start.StartPunkteGenau[static_cast<std::size_t>(i)];
                const Punkt &p = start.StartPunkte[static_cast<std::size_t>(i)];
                std::printf("start %d %d %016llx %016llx %d %d\n", n, i, Bits(g.x), Bits(g.y), p.x,
                            p.y);
            }
            if (n < 3 || n > 16)
                continue;
            for (int prozent : Anteile) {
                const double f = Verkuerzungsanteil(prozent);
                std::vector<PunktGenau> aktuell(static_cast<std::size_t>(n) + 1);
                std::vector<PunktGenau> naechstes(aktuell.size());
                for (int i = 0; i < n; ++i) {
                    const Punkt &ecke = start.StartPunkte[static_cast<std::size_t>(i)];
                    aktuell[static_cast<std::size_t>(i)] = {
                        static_cast<double>(std::int64_t{ecke.x} + a.Versatz),
                        static_cast<double>(ecke.y)};
                }
                for (int k = 1; k <= Polygone; ++k) {
                    Pruefsumme summe;
                    for (int j = 0; j < n; ++j) {
                        const PunktGenau &g = aktuell[static_cast<std::size_t>(j)];
                        summe.nimm(Bits(g.x));
                        summe.nimm(Bits(g.y));
                        summe.nimm(static_cast<std::uint32_t>(RundeBegrenzt(g.x)));
                        summe.nimm(static_cast<std::uint32_t>(RundeBegrenzt(g.y)));
                    }
                    std::printf("polygon %dx%d n=%d %d%% %d %016llx\n", breite, hoehe, n, prozent,
                                k, static_cast<unsigned long long>(summe.wert));
                    aktuell[static_cast<std::size_t>(n)] = aktuell[0];
                    NaechstesPolygonIn<Genau>(aktuell.data(), naechstes.data(), n, f);
                    std::swap(aktuell, naechstes);
                }
            }
        }
    }
    return 0;
}
