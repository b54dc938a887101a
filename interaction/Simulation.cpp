/*
 * Computes one tick on or back of a sweep between a track bar's bounds, and names the direction
 * for the controls. No state is kept here: the caller passes position and direction in and stores
 * the pair it gets back.
 */
#include "interaction/Simulation.h"

#include <algorithm>
#include <cstdint>

namespace {

int geklemmt(std::int64_t lage, int minimum, int maximum)
{
    // std::clamp needs an upper bound not below the lower one; a reversed range of 5 to 3
    // therefore yields 5.
    return static_cast<int>(std::clamp<std::int64_t>(lage, minimum, std::max(minimum, maximum)));
}

} // namespace

Simulationsschritt NaechsteLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum)
{
    // Wider than int, so that a script's extreme ranges cannot overflow.
    const std::int64_t p = aufwaerts ? std::int64_t{lage} + schritt : std::int64_t{lage} - schritt;
    if (p >= maximum || p <= minimum)
        aufwaerts = !aufwaerts;
    return {geklemmt(p, minimum, maximum), aufwaerts};
}

Simulationsschritt VorigeLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum)
{
    const bool gewendet = (aufwaerts && lage <= minimum) || (!aufwaerts && lage >= maximum);
    // With range 0 to 10 and step 3, a tick up from 9 is clamped to 10 and turns; back from there
    // gives 7, upwards.
    if (gewendet) {
        const std::int64_t p =
            aufwaerts ? std::int64_t{lage} + schritt : std::int64_t{lage} - schritt;
        return {geklemmt(p, minimum, maximum), !aufwaerts};
    }
    const std::int64_t p = aufwaerts ? std::int64_t{lage} - schritt : std::int64_t{lage} + schritt;
    return {geklemmt(p, minimum, maximum), aufwaerts};
}

std::string Richtungstext(bool aufwaerts)
{
    return aufwaerts ? "aufwärts" : "abwärts";
}

std::string Schritttext(bool vor, bool aufwaerts)
{
    // Back goes against the simulation's direction.
    return std::string(vor ? "Schritt vor (" : "Schritt zurück (") +
           Richtungstext(vor == aufwaerts) + ")";
}
