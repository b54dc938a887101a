#pragma once

#include "lesson/Bildgeometrie.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The labels' font as the front end that shows the picture sets it: the
// layout needs the labels' sizes before anything is drawn, and only the front
// end knows its fonts.
struct Schriftmass {
    int pixel = 12;           // the text size
    double hoehe = 0;         // one line, ascent and descent
    double oberlaenge = 0;    // from a line's top to its baseline
    double zeilenabstand = 0; // from one line's top to the next one's
    // The advance of a piece of one line, upright or in italics.
    std::function<double(std::string_view text, bool kursiv)> breite;
};

// A line of a label in pieces: single letters are variables, set in italics.
struct Textlauf {
    std::string text;
    bool kursiv = false;
    double x = 0; // where its baseline begins, once its label is set
};
std::vector<Textlauf> Textlaeufe(std::string_view zeile);
double Zeilenbreite(std::string_view zeile, const Schriftmass &schrift);

// A label's line as it is drawn: the height of its baseline and its runs,
// each at its own x, in the picture's pixels.
struct Textzeile {
    double grundlinie = 0;
    std::vector<Textlauf> laeufe;
};

// The room a label's text takes (lines split by '\n'): its widest line and
// its lines' height, rounded up to whole pixels.
Groesse Textgroesse(std::string_view text, const Schriftmass &schrift);

// The lines of `text`, each centred across `rechteck`, from its top down.
std::vector<Textzeile> Setze(std::string_view text, const Bildrechteck &rechteck,
                             const Schriftmass &schrift);
