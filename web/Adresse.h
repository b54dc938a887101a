#pragma once

#include "lesson/Einstellungsleser.h"

#include <string>
#include <string_view>
#include <vector>

// The page's address after "#": the command line's settings by the same
// names, joined by "&" ("polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig"),
// read by the same reader. An address describes the whole figure: what it
// leaves out takes the lesson's start value (a switch off, the size the
// window's); a setting it names with a value that cannot be taken keeps the
// value the page showed before (on opening, the start value), and the note
// names the part and the value kept.
struct Adresse {
    Figurwunsch wunsch;
    // Each part left out, as it was written (decoded, and shown as Zeigbar
    // shows it), with why: "eckenzahl=2 („2“: Erlaubt sind ganze Zahlen von 3 bis 16)".
    std::vector<std::string> ignoriert;
    // The settings named with a value that could not be taken, once each, in
    // the address's order; a setting named twice is decided by its first part.
    std::vector<Einstellung> verworfen;
};

// `fragment` with or without its leading "#", percent-encoded or not (a
// browser hands "0%2C05" for "0,05"); "+" stays a plus.
Adresse LiesAdresse(std::string_view fragment, const Lektionswerte &lektion);

// The figure the page shows after `adresse`, every setting given: as the
// address says; where it named a setting it could not take, as `bisher`
// (what the page showed); where it says nothing, the lesson's start.
Figurwunsch GanzerWunsch(const Adresse &adresse, const Figurwunsch &bisher,
                         const Lektionswerte &lektion);

// The note for the user about what was left out, in German, empty when
// nothing was: at most a few parts by name, then how many more, and the value
// each refused setting keeps in `gilt` (the whole wish), which on opening is
// the lesson's start value.
std::string Adresshinweis(const Adresse &adresse, const Figurwunsch &gilt, bool beimOeffnen);

// The address for a wish: the same names, the shortening with a comma; the
// size only where it is given.
std::string Adresstext(const Figurwunsch &wunsch);
