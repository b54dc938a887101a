#pragma once

#include "lesson/Einstellungsleser.h"

#include <string>
#include <string_view>
#include <vector>

// The page's address after "#": the command line's settings by the same
// names, joined by "&" ("polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig"),
// read by the same reader. What cannot be taken is left out and named, so
// that the lesson opens with its start value there instead of a blank page.
struct Adresse {
    Figurwunsch wunsch;
    // Each part left out, as it was written (decoded, and shown as Zeigbar
    // shows it), with why: "eckenzahl=2 („2“: Erlaubt sind ganze Zahlen von 3 bis 16)".
    std::vector<std::string> ignoriert;
};

// `fragment` with or without its leading "#", percent-encoded or not (a
// browser hands "0%2C05" for "0,05"); "+" stays a plus.
Adresse LiesAdresse(std::string_view fragment, const Lektionswerte &lektion);

// The note for the user about what was left out, in German; empty when nothing was.
std::string Adresshinweis(const Adresse &adresse);

// The address for a wish: the same names, the shortening with a comma; the
// size only where it is given.
std::string Adresstext(const Figurwunsch &wunsch);
