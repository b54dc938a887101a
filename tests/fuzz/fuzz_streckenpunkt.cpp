// The corner step in software against the x87's own operations, the same
// bits for (b − a) · f + a. The first byte chooses how the rest becomes a, b
// and f: three doubles as they are, or a corner-like triple (b near a, f a
// whole percentage or a fraction of few bits), where the step's quick way
// in doubles and its ties lie; any double can come out of either.

#include "figure/Erweitert.h"
#include "figure/Figurparameter.h"
#include "figure/Genau.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

static_assert(ErweitertInHardware, "the comparison needs the x87's long double");

namespace {

struct Eingabe {
    const std::uint8_t *daten;
    std::size_t groesse;

    // The next bytes as an unsigned number; zeros where the input ends.
    std::uint64_t nimm(std::size_t bytes)
    {
        std::uint64_t x = 0;
        const std::size_t n = bytes < groesse ? bytes : groesse;
        std::memcpy(&x, daten, n);
        daten += n;
        groesse -= n;
        return x;
    }
    double zahl()
    {
        const std::uint64_t bits = nimm(8);
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    Eingabe e{daten, groesse};
    const unsigned art = static_cast<unsigned>(e.nimm(1)) % 3;
    double a = e.zahl();
    double b = 0;
    double f = 0;
    if (art == 0) {
        b = e.zahl();
        f = e.zahl();
    } else {
        // b: a moved by a signed number of units of a's last place, up to a
        // few thousand times a's size; f a percentage or k / 2^j.
        const auto schritte = static_cast<std::int64_t>(e.nimm(8));
        const int stellen = static_cast<int>(e.nimm(1) % 64);
        const int exponent = std::isfinite(a) && a != 0 ? std::ilogb(a) : 0;
        b = a + std::ldexp(static_cast<double>(schritte >> stellen), exponent - 52);
        const unsigned wahl = static_cast<unsigned>(e.nimm(2));
        f = art == 1 ? Verkuerzungsanteil(static_cast<int>(wahl % 101))
                     : std::ldexp(static_cast<double>(wahl >> 4), -static_cast<int>(wahl & 15));
    }
    const long double x0 = a;
    const double soll = static_cast<double>((static_cast<long double>(b) - x0) * f + x0);
    const double ist = Streckenpunkt(a, b, f);
    // NaN is any NaN; everything else bit for bit.
    if (!(soll != soll && ist != ist) && std::memcmp(&soll, &ist, sizeof soll) != 0)
        std::abort();
    return 0;
}
