#pragma once

// Integer screen point in pixels: x to the right, y downwards from the top
// left of the drawing area.
struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt &, const Punkt &) = default;
};

// The same point before rounding.
struct PunktGenau {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PunktGenau &, const PunktGenau &) = default;
};
