#include "interaction/Schwenk.h"

#include <algorithm>
#include <cstdint>

Schwenkschritt NaechsteLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum)
{
    // Wider than int, so that a script's extreme ranges cannot overflow.
    const std::int64_t p = aufwaerts ? std::int64_t{lage} + schritt : std::int64_t{lage} - schritt;
    if (p >= maximum || p <= minimum)
        aufwaerts = !aufwaerts;
    const std::int64_t geklemmt = std::clamp<std::int64_t>(p, minimum, std::max(minimum, maximum));
    return {static_cast<int>(geklemmt), aufwaerts};
}
