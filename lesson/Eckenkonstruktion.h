#pragma once

#include "lesson/Bildinhalt.h"

// The help's picture of Schritt 2's construction at one old corner P1: the
// old side through W0 extended beyond P1, the exterior angle 360° : n there,
// the perpendicular from W1 to the extension with its foot F, the small
// right triangle P1FW1 (legs x and y) and the big one W0FW1 with the
// hypotenuse s′, for the side panel's values.
Bildinhalt Eckenkonstruktion(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                             Groesse groesse);
