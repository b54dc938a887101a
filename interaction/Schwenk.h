#pragma once

// One tick of the simulation's sweep over a track bar's range.
struct Schwenkschritt {
    int lage;       // the track bar's new position
    bool aufwaerts; // the direction for the next tick
};

// From `lage`, a step of `schritt` in the direction given; a position at or
// past either bound turns the direction, and the position is clamped into
// [minimum, maximum] as the track bar clamps it. With step 0 the position
// stays and the direction flips on every tick at a bound.
Schwenkschritt NaechsteLage(int lage, int schritt, bool aufwaerts, int minimum, int maximum);
