#pragma once

#include "figure/Figurparameter.h"

#include <optional>
#include <string>

// What one step of the lesson's flow changed: a front end shows these parts
// and nothing else. Texts are UTF-8.
struct Aenderung {
    bool figur = false;            // the figure (its parameters or start polygon): draw it anew
    bool titel = false;            // the header's title
    std::optional<Parameter> wert; // the value text of this track bar
    bool simulation = false;       // the simulation started or stopped
    bool takt = false;             // the simulation's timer is to run at Zustand::Verzoegerung
    std::string fehler;            // what went wrong, in German; empty when nothing did
    int schritte = 0;              // the simulation's steps done
    bool richtung = false;         // the simulation's direction may have turned: show it anew
    // Everything back at the lesson's start: the front end's own switches
    // (the spiral arm, black and white) go off too.
    bool zurueck = false;
};
