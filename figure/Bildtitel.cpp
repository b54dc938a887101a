/*
 * Builds both names from the same three parameters, so figures that agree in corners, shortening
 * and polygon count get the same file name.
 */
#include "figure/Bildtitel.h"

#include "figure/Dezimaltext.h"

std::string Figurunterschrift(const Figurparameter &p)
{
    return "Torlinen – " + std::to_string(p.Eckenzahl) + " Ecken, Verkürzung " +
           Verkuerzungstext(p.Verkuerzung) + ", " + Polygonanzahl(p.Polygonzahl);
}

std::string Figurdateiname(const Figurparameter &p)
{
    return "Torlinen-" + std::to_string(p.Eckenzahl) + "-Ecken-" + Verkuerzungstext(p.Verkuerzung) +
           "-" + std::to_string(p.Polygonzahl);
}
