// The corner step in software against the x87's own operations: any three
// doubles a, b, f from the input's bytes, the same bits for (b − a) · f + a.

#include "figure/Erweitert.h"
#include "figure/Genau.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

static_assert(ErweitertInHardware, "the comparison needs the x87's long double");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    double zahlen[3] = {};
    std::memcpy(zahlen, daten, groesse < sizeof zahlen ? groesse : sizeof zahlen);
    const auto [a, b, f] = zahlen;
    const long double x0 = a;
    const double soll = static_cast<double>((static_cast<long double>(b) - x0) * f + x0);
    const double ist = Streckenpunkt(a, b, f);
    // NaN is any NaN; everything else bit for bit.
    if (!(soll != soll && ist != ist) && std::memcmp(&soll, &ist, sizeof soll) != 0)
        std::abort();
    return 0;
}
