#pragma once

#include "figure/Punkt.h"

#include <vector>

// The plane of a help picture: its own pixels, x to the right, y downwards.

struct Groesse {
    double breite = 0;
    double hoehe = 0;
};

// x and y are the top left corner; a rectangle of no width or height holds
// nothing and meets nothing.
struct Bildrechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
};

struct Strecke {
    PunktGenau p1, p2;
};

// Points as vectors, for the pictures' layout; in a namespace of their own,
// as the figure's point type is no vector anywhere else.
namespace Vektorrechnung {

PunktGenau operator+(PunktGenau a, PunktGenau b);
PunktGenau operator-(PunktGenau a, PunktGenau b);
PunktGenau operator-(PunktGenau a);
PunktGenau operator*(PunktGenau a, double k);
PunktGenau operator*(double k, PunktGenau a);
PunktGenau operator/(PunktGenau a, double k);
PunktGenau &operator+=(PunktGenau &a, PunktGenau b);

double Skalar(PunktGenau a, PunktGenau b);
double Abstand(PunktGenau a, PunktGenau b);
// The direction of v with length 1; straight down for no direction.
PunktGenau Einheit(PunktGenau v);
// Screen angle of a direction: 0° to the right, positive clockwise.
double RichtungGrad(PunktGenau v);
// v turned by `grad` on the screen (clockwise).
PunktGenau Gedreht(PunktGenau v, double grad);
// As Gedreht, with the quarter turns exact, so that a side stays upright.
PunktGenau GedrehtGenau(PunktGenau p, double grad);
// How far p lies from the line through a and b.
double AbstandZurGeraden(PunktGenau p, PunktGenau a, PunktGenau b);

} // namespace Vektorrechnung

// Computed in the same order as a front end's own geometry would, so that
// every front end places things on the same pixel.
bool Enthaelt(const Bildrechteck &r, PunktGenau p);
bool Trifft(const Bildrechteck &a, const Bildrechteck &b);
Bildrechteck Vergroessert(const Bildrechteck &r, double um);
Bildrechteck Vereint(const Bildrechteck &a, const Bildrechteck &b);
Bildrechteck Umgebend(const std::vector<PunktGenau> &punkte);
// Whether two segments cross within both.
bool Kreuzen(const Strecke &s, const Strecke &t);
// Whether a segment meets a rectangle, inside or across its border.
bool Schneidet(const Strecke &l, const Bildrechteck &r);
