#pragma once

#include "lesson/Einstellungsleser.h"

// Where a front end makes the settings of a Figurwunsch, each as a user makes
// it with the controls: the desktop's window for its command line, the page
// for its address.
class Einstellziel {
public:
    virtual ~Einstellziel() = default;

    virtual void setzeGroesse(Abmessung flaeche) = 0;
    virtual void setzeBalken(Parameter balken, int lage) = 0;
    virtual void setzeHaken(bool rot, bool farbig) = 0;
    virtual void setzeSchwarzweiss(bool an) = 0;
    virtual void setzeSpirale(bool an) = 0;
    virtual void setzeVerfolgung(bool an) = 0;
    virtual void setzeBeamer(bool an) = 0;
    // What a lesson of discovery hides: the value labels, the help's answers.
    virtual void setzeVerborgen(bool werte, bool antworten) = 0;
};

// Makes what `wunsch` asks for on `ziel`, in the one order that gives the
// same figure everywhere: the size first (its reset runs the script, which
// sets the bars), then the corner count, the shortening and the polygon
// count, then the check boxes, black and white, the spiral arm, the
// pursuit curves, the projector's view, and what a lesson of discovery hides. What the wish
// leaves open is not touched; the switches are always set.
void StelleEin(const Figurwunsch &wunsch, Einstellziel &ziel);
