#pragma once

#include "lesson/Bildinhalt.h"

// The help's picture of the corner triangle of the first two polygons, with
// its sides' lengths and the angle α, for the side panel's values; its shape
// does not depend on the radius, its numbers do.
Bildinhalt Eckendreieck(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                        Groesse groesse);
