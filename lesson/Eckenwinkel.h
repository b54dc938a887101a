#pragma once

#include "lesson/Bildinhalt.h"

// The help's picture of the three angles that lie side by side on an old
// side at a new corner W1: γ of the corner triangle at P1, the new polygon's
// angle α, and φ of the corner triangle at P2; together a straight angle,
// for the side panel's values.
Bildinhalt Eckenwinkel(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                       Groesse groesse);
