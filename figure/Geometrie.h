#pragma once

#include "shell/Zustand.h"

// View geometry of the figure in paint box pixels (x right, y down, origin top
// left). Every expression is evaluated in x87 extended precision (long double);
// vertices are stored as 64-bit doubles and rounded half to even.

// Nearest integer, ties to even, bounded to [-100000, 100000].
int RundeBegrenzt(long double x);

// The view scale for a paint box: the smaller of width / 400 and height / 400.
double Massstab(int breite, int hoehe);

// n scaled by the view scale; Skaliert(200, m) is the centre coordinate of the figure.
int Skaliert(int n, double massstab);

// The start polygon's radius; negative for a paint box narrower or lower than 60 pixels.
int Radius(int breite, int hoehe);

// The horizontal offset of the figure: a multiple of 50 that roughly centres
// its square when the paint box is wider than high.
int Versatz(int breite, int c);

// The reset's square standing on a corner: clears every slot, then builds four
// corners and sets StartEcken to 4.
void BaueStartquadrat(Zustand &z, int breite, int hoehe);

// A regular polygon of `ecken` corners, the first straight up, the others
// clockwise on the screen; uses z.Massstab as it stands. Builds at most
// MaxStartEcken corners; sets StartEcken to the count built (a count below 1
// writes no slot).
void BaueStartpolygon(Zustand &z, int ecken, int breite, int hoehe);
