#pragma once

#include "lesson/Bildinhalt.h"

// The help's picture of one corner's turn about the centre M from polygon 1
// to polygon 2 (φ), and, where the eye sees another turn, the corner before
// it on polygon 2 (ψ), for the side panel's values.
Bildinhalt Eckendrehung(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                        Groesse groesse);
