#pragma once

#include "figure/Figurparameter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A worksheet with its answer sheet, as data for any front end: the tasks
// of lesson/Torlinen.blatt (the help's markup) with the numbers of one
// setting filled in. Text is UTF-8; nothing here knows pages or fonts.

// A piece of text set in one style: a formula's exponent is raised, its
// variables are in italics.
struct Blattlauf {
    enum class Lage { Grundlinie, Hoch, Tief };
    std::string text;
    Lage lage = Lage::Grundlinie;
    bool kursiv = false;
    bool fett = false;
    friend bool operator==(const Blattlauf &, const Blattlauf &) = default;
};
using Blattabsatz = std::vector<Blattlauf>;

// One number a task asks for: what stands beside the room to write it, and
// the answer the answer sheet gives, as printed ("0,7906", "keines").
struct Blattfeld {
    Blattabsatz beschriftung;
    std::string antwort;
};

struct Blattaufgabe {
    int nummer = 0; // from 1
    Blattabsatz frage;
    std::vector<Blattfeld> felder;
    Blattabsatz loesung; // the worked answer
};

struct Arbeitsblatt {
    std::string titel;
    // "A", "B", …: the version a pupil got; empty where there is only one.
    std::string fassung;
    Figurparameter parameter; // the setting the numbers and the figure are of
    std::string unterschrift; // the figure's caption, as on the figure's own PDF
    std::vector<Blattabsatz> einleitung;
    std::vector<Blattaufgabe> aufgaben;
    // What the source could not be read for, "Zeile 3: …"; the rest still counts.
    std::vector<std::string> fehler;
};

// How many versions one worksheet may have: A to D.
inline constexpr int HoechsteFassungen = 4;

// The worksheet's source as the program carries it (lesson/Torlinen.blatt).
std::string_view Arbeitsblattquelle();

// The settings of `anzahl` versions (1 to HoechsteFassungen): the first is
// `basis`, each further one the same but for the shortening, chosen from a
// fixed list so that the same call gives the same sheets again. Each is one
// the side panel reaches (0,01 to 0,99), none 0,5, and no two share the
// shortening's shorter part (f and 1 − f give the same numbers), so every
// version's answers differ.
std::vector<Figurparameter> Blattfassungen(const Figurparameter &basis, int anzahl);

// The worksheet of `quelle` at the setting `parameter`, the start polygon's
// radius `radius` in pixels and the side panel's largest polygon count
// `hoechstePolygonzahl` (as Hilfewerte() takes them), named `fassung`.
Arbeitsblatt BaueArbeitsblatt(std::string_view quelle, const Figurparameter &parameter, int radius,
                              int hoechstePolygonzahl, const std::string &fassung);

// All versions for Blattfassungen(basis, anzahl), named A, B, … where there
// are more than one.
std::vector<Arbeitsblatt> BaueArbeitsblaetter(std::string_view quelle, const Figurparameter &basis,
                                              int anzahl, int radius, int hoechstePolygonzahl);

// The number of versions as a user writes it ("1" … "4"), or nothing; then
// `fehler` says why in German, without the option's name.
std::optional<int> LiesFassungszahl(std::string_view text, std::string &fehler);

// The text of a paragraph without its styles (for titles and tests).
std::string Klartext(const Blattabsatz &absatz);
