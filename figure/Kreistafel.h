#pragma once

#include "figure/Erweitert.h"

// Sine and cosine of one corner's angle.
template <typename Zahl> struct Kreispunkt {
    Zahl sinus{};
    Zahl kosinus{};
};

// sin and cos of the angle i · 2π / n, for 1 ≤ n ≤ MaxStartEcken and
// 0 ≤ i < n, exactly as the x87's sinl and cosl give them for the angle
// formed in extended precision (`Kreiswinkel`): made beforehand by
// werkzeug/kreistafel.cpp, since another platform's sinl rounds otherwise.
// Outside that range both are 0.
Kreispunkt<Erweitert> Kreistafel(int i, int n);
