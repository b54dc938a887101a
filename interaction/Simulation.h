#pragma once

#include <string>

// One tick of the simulation over a track bar's range.
struct Simulationsschritt {
    int lage;       // the track bar's new position
    bool aufwaerts; // the direction for the next tick
};

// From `lage`, a step of `schritt` in the direction given; a position at or
// past either bound turns the direction, and the position is clamped into
// [minimum, maximum] as the track bar clamps it. With step 0 the position
// stays and the direction flips on every tick at a bound.
Simulationsschritt NaechsteLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum);

// The simulation's way back: the tick that NaechsteLage would have made to reach
// `lage` with `aufwaerts`, so that a step back undoes a step on, at the ends
// too. At a bound that the direction leads away from, the simulation has just
// turned there: the way back goes a step out again with the direction turned
// (after a tick clamped at the bound, a whole step from it). Elsewhere a step
// against the direction, which keeps it; past a bound it is clamped as the
// track bar clamps it.
Simulationsschritt VorigeLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum);

// The direction as the controls name it: "aufwärts", "abwärts" (UTF-8).
std::string Richtungstext(bool aufwaerts);
// A step's control: "Schritt vor (aufwärts)", "Schritt zurück (abwärts)":
// where the polygon count goes when the simulation's direction is `aufwaerts`.
std::string Schritttext(bool vor, bool aufwaerts);
