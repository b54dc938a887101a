#pragma once

#include <map>
#include <string>

// The labels of the help's pictures with their numbers exactly as the help's
// text prints them: every number comes from Hilfewerte(), the one formatter
// of the help, so that text and picture never disagree in a digit. "≈"
// stands where a number is rounded.
struct Bildzahlen {
    std::map<std::string, std::string> werte; // Hilfewerte() for the setting
    std::string alpha;                        // "α = 90°", "α ≈ 128,57°"
    std::string fs, rests, s2;                // "f · s ≈ 42,4", …, the triangle's sides
    std::string gleicheSeiten;                // "f · s = s′ = s ≈ 424,3", at f = 1
    std::string phi; // "φ ≈ 6,34°"; at f = 1 the whole corner, "φ = 90°"
    std::string psi; // "ψ ≈ −38,66°"
};

// For the side panel's values, read as Hilfewerte() reads them.
Bildzahlen BildzahlenVon(int ecken, int verkuerzung, int radius);

// "= " where `genau` (a yes/no value of Hilfewerte()) is "ja", else "≈ ".
std::string Gleich(const std::string &genau);
