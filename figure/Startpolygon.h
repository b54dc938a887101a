#pragma once

#include "figure/Punkt.h"

#include <array>

// Slots of the start polygon store; a corner count beyond it is never built.
inline constexpr int MaxStartEcken = 60;

// The regular polygon every drawing starts from, in drawing-area pixels.
// Slot i of the lesson's numbering is index i - 1 here.
struct Startpolygon {
    int StartEcken = 0;
    std::array<Punkt, MaxStartEcken> StartPunkte{};
    std::array<PunktGenau, MaxStartEcken> StartPunkteGenau{};
};
