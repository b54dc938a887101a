#pragma once

#include "lesson/Bildzahlen.h"

#include <string>

struct Spiralwerte;

// What a screen reader hears of the help's pictures: the same numbers as the
// labels and the text, in sentences.
std::string DreieckBeschreibung(const Bildzahlen &zahlen, int verkuerzung);
std::string WinkelBeschreibung(const Bildzahlen &zahlen, int verkuerzung);
std::string KonstruktionBeschreibung(const Bildzahlen &zahlen, int verkuerzung);
std::string DrehungBeschreibung(const Spiralwerte &spirale, int ecken, const Bildzahlen &zahlen);
