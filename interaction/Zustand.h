#pragma once

#include "figure/Figurparameter.h"
#include "figure/Startpolygon.h"
#include "lesson/Skript.h"

// The program's state: one record, owned by the lesson's flow through Bedienung.
// Each subsystem's routines take only their own part of it.
struct Zustand {
    Figurparameter parameter; // the mirrors of the track bars and check boxes
    Startpolygon start;
    Skriptcursor skript;
    int Schrittweite = 0;
    int Verzoegerung = 0;        // ms between the simulation's ticks
    bool Aktualisierung = false; // the updating guard: raised while any Waechter holds it
    int Waechterzahl = 0;        // how many hold it
    bool SimulationLaeuft = false;
    bool Aufwaerts = true; // the simulation's direction; only Zurücksetzen sets it back
};
