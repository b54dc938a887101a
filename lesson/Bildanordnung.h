#pragma once

#include "lesson/Bildinhalt.h"

#include <functional>
#include <string>
#include <vector>

// How a help picture is laid out: the figure is drawn at some scale, its
// labels look for a place where they cover nothing, and the scale shrinks
// until everything fits. All in the picture's pixels, y downwards.

// A place a label may sit: beside `punkt`, towards `richtung`, `abstand` away.
struct Anker {
    PunktGenau punkt;
    PunktGenau richtung;
    double abstand = 0;
};

// A label still to be placed, with its places in order of preference.
struct Beschriftungswunsch {
    std::string text;
    Farbwert farbe = 0;
    std::vector<Anker> anker;
};

// A picture at one scale before its labels are placed.
struct Bildentwurf {
    Bildinhalt inhalt;
    std::vector<Beschriftungswunsch> wuensche;
};

// Room kept free at the picture's border, in text pixels.
constexpr double Bildrand = 0.4;

// The scale at which `form` (in the figure's own units) fills the picture
// inside its border.
double Startmassstab(const Bildrechteck &form, Groesse groesse, const Schriftmass &schrift);

// Tries the figure drawn by `entwurf` at `start` pixels per unit and smaller
// until it and its labels fit the picture with no label covering anything;
// keeps the largest that does, or else the one that covers least, centres
// it and sets its labels' lines, its dots' and arcs' sizes.
Bildinhalt OrdneAn(const std::function<Bildentwurf(double massstab)> &entwurf, double start,
                   Groesse groesse, const Schriftmass &schrift);

// Anchors along a side from a to b, on the side away from `innen`.
std::vector<Anker> Entlang(PunktGenau a, PunktGenau b, PunktGenau innen, double abstand);

// A dashed line's pattern: four widths on, two off.
std::vector<double> Gestrichelt(double breite);
