#pragma once

#include "figure/Figurparameter.h"
#include "figure/Startpolygon.h"
#include "lesson/Skript.h"

// The program's state: the figure parameters and their control mirrors, the
// start polygon, the script cursor, the view values and the flags. Each
// subsystem's routines take only their own part; one instance, owned by the
// main window, puts them together.
struct Zustand : Figurparameter, Startpolygon, Skriptcursor {
    int Schrittweite = 0;
    double Massstab = 0.0;
    int Versatz = 0;
    bool Aktualisierung = false;
    bool SimulationLaeuft = false;
    bool Aufwaerts = true;
};
