#pragma once

#include "figure/Figurparameter.h"

#include <string>

// What a copy of the figure is called, in UTF-8: the caption on paper and
// the title of a file, "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone",
// and the name suggested for a file, "Torlinen-6-Ecken-0,05-120" (without
// its extension). Every front end names its copies so.
std::string Figurunterschrift(const Figurparameter &parameter);
std::string Figurdateiname(const Figurparameter &parameter);
