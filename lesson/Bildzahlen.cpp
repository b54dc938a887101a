/*
 * Joins the numbers that Hilfewerte has already formatted with their symbols; nothing is
 * calculated or rounded here.
 */
#include "lesson/Bildzahlen.h"

#include "lesson/Hilfewerte.h"

std::string Gleich(const std::string &genau)
{
    // Any value other than "ja", an empty one included, gives the rounded sign.
    return genau == "ja" ? "= " : "≈ ";
}

Bildzahlen BildzahlenVon(int ecken, int verkuerzung, int radius)
{
    Bildzahlen z;
    z.werte = Hilfewerte(ecken, verkuerzung, radius, 1, 0);
    // Refers to the map inside z, so nothing is copied; at() throws if a key is absent.
    const auto &w = z.werte;
    z.alpha = "α " + Gleich(w.at("eineEckeGenau")) + w.at("alpha");
    z.fs = "f · s ≈ " + w.at("fs");
    z.rests = "(1 − f) · s ≈ " + w.at("rests");
    z.s2 = "s′ ≈ " + w.at("s2");
    z.gleicheSeiten = "f · s = s′ = s ≈ " + w.at("s");
    // At 1 a corner turns by exactly a whole one, as the description says.
    z.phi = w.at("schrumpft") == "ja" ? "φ ≈ " + w.at("phi")
                                      : "φ " + Gleich(w.at("eineEckeGenau")) + w.at("eineEcke");
    z.psi = "ψ " + Gleich(w.at("psiGenau")) + w.at("psi");
    return z;
}
