#pragma once

#include "lesson/Lektion.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The settings a figure can be asked for by name: on the desktop's command
// line ("--eckenzahl 6") and in the page's address ("#eckenzahl=6"). One
// reader for both, so that a value means the same and is refused with the
// same words wherever it is written. The values take the ranges the lesson
// gives the side panel's track bars; texts are UTF-8.
enum class Einstellung {
    Polygonzahl,
    Eckenzahl,
    Verkuerzung,
    Rot,
    Farbig,
    Schwarzweiss,
    Spirale,
    Verfolgung,
    Beamer,
    Groesse,
    OhneWerte,
    OhneAntworten
};

// A drawing area's size in pixels.
struct Abmessung {
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Abmessung &, const Abmessung &) = default;
};

// The largest drawing area that can be asked for: each side, and the whole.
inline constexpr int GroessteSeite = 8192;
inline constexpr long long GroessteFlaeche = 8192LL * 8192;

// What was asked for; what was not stays empty or off.
struct Figurwunsch {
    std::optional<int> polygonzahl;
    std::optional<int> eckenzahl;
    std::optional<int> verkuerzung; // percent
    bool rot = false;
    bool farbig = false;
    bool schwarzweiss = false;
    bool spirale = false;
    bool verfolgung = false; // the beetles' pursuit curves
    bool beamer = false;     // the projector's view
    std::optional<Abmessung> groesse;
    // For a lesson of discovery: the pupils find the numbers themselves. The
    // value labels beside the track bars, and the help's answers, are hidden.
    bool ohneWerte = false;
    bool ohneAntworten = false;
};

// Every setting, each once, in the order of the enumeration: the command
// line lists its options from here, so that a setting added to the core
// reaches it.
std::span<const Einstellung> AlleEinstellungen();
// The setting of that name ("eckenzahl", without any leading dashes), if there is one.
std::optional<Einstellung> EinstellungNamens(std::string_view name);
std::string_view Einstellungsname(Einstellung einstellung);
// Whether it takes a value ("eckenzahl=6") or is a switch ("farbig").
bool NimmtWert(Einstellung einstellung);

// A parameter's range as its value label shows it: "3 bis 16", "0,01 bis 1".
std::string Bereichstext(const Lektionswerte &lektion, Parameter parameter);

// Reads the setting's value into `wunsch` (a switch is turned on, its value
// not looked at). Returns an empty text when it was taken; otherwise what was
// wrong, with no full stop at its end, beginning with the value in quotes as
// InAnfuehrung shows it, e.g. "„2“: Erlaubt sind ganze Zahlen von 3 bis 16",
// and `wunsch` keeps what it held. Spaces and tabs around a value are passed
// over; any other control character, or a blank inside, makes it wrong. A
// whole number may carry a "+"; the shortening is a fraction of at most two
// places with a comma or a point ("0,05", "0.05", "1"); a size is
// BREITExHOEHE ("800x600", also with "X" or "×").
std::string LiesEinstellung(Einstellung einstellung, std::string_view wert, Figurwunsch &wunsch,
                            const Lektionswerte &lektion);
