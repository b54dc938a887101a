#pragma once

#include "figure/Bild.h"
#include "figure/Punkt.h"
#include "lesson/Hilfetext.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The first two polygons near one corner, in figure pixels with the centre M
// at the origin and y downwards: P0 is the corner on top (at -90°), P1 and P2
// follow clockwise on the screen; W0 = P0 + f (P1 - P0) and W1 = P1 + f (P2 - P1)
// are the corners of polygon 2 on their edges, and wVor is polygon 2's corner
// before W0 (on the edge that ends in P0). The corner triangle at P1 has the
// sides P1W0 = (1 - f) s, P1W1 = f s and W0W1 = s'.
struct Eckengeometrie {
    int ecken = 3;
    double f = 0.01;
    double radius = 0; // of polygon 1, never negative
    PunktGenau p0, p1, p2, w0, w1, wVor;
    double s = 0;         // side of polygon 1
    double fs = 0;        // P1W1
    double rests = 0;     // P1W0
    double s2 = 0;        // s', the side of polygon 2
    double alphaGrad = 0; // interior angle of the n-gon at P1
};

// For `ecken` corners, the shortening in percent and the start radius in
// pixels, read as Spirale() reads them (at least 3 corners, 1 to 100 %, the
// radius's size).
Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius);

struct Groesse {
    double breite = 0;
    double hoehe = 0;
};

// x and y are the top left corner; a rectangle of no width or height holds
// nothing and meets nothing.
struct Bildrechteck {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
};

struct Strecke {
    PunktGenau p1, p2;
};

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
};
std::vector<Textlauf> Textlaeufe(std::string_view zeile);
double Zeilenbreite(std::string_view zeile, const Schriftmass &schrift);

// What a help picture shows, in the picture's own pixels: filled areas,
// lines, arcs, dots and labels, ready to draw, and the same in words.
struct Bildinhalt {
    struct Linie {
        Strecke strecke;
        Farbwert farbe = 0;
        double breite = 1;
        bool gestrichelt = false;
    };
    struct Bogen {
        PunktGenau mitte;
        double radius = 0;
        double vonGrad = 0; // screen angles: 0° to the right, positive clockwise
        double spanneGrad = 0;
        Farbwert farbe = 0;
    };
    struct Punktmarke {
        PunktGenau ort;
        Farbwert farbe = 0;
    };
    struct Beschriftung {
        std::string text; // lines split by '\n'; single letters are set in italics
        Bildrechteck rechteck;
        Farbwert farbe = 0;
    };
    Groesse groesse;
    std::vector<std::vector<PunktGenau>> flaechen;
    std::vector<Linie> linien;
    std::vector<Bogen> boegen;
    std::vector<Punktmarke> punkte;
    std::vector<Beschriftung> beschriftungen;
    std::string beschreibung; // for a screen reader, with the current numbers
};

// The areas' fill, the same in every picture.
constexpr Farbwert Dreiecksflaeche = Rgb(255, 240, 180);

// A dot's radius and an arc's stroke, in the labels' text pixels.
constexpr double Punktradius = 0.18;
constexpr double Bogenstrich = 1.0 / 12;

// The picture of `art` for the pupil's values (the corner triangle of the
// first two polygons, or the turn of one corner about the centre), laid out
// in a picture of `groesse` pixels with labels in `schrift`.
Bildinhalt BaueHilfebild(Bildart art, int ecken, int verkuerzung, int radius,
                         const Schriftmass &schrift, Groesse groesse);
