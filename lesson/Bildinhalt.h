#pragma once

#include "figure/Bild.h"
#include "lesson/Bildgeometrie.h"
#include "lesson/Bildschrift.h"
#include "lesson/Eckengeometrie.h"
#include "lesson/Hilfetext.h"

#include <string>
#include <vector>

// What a help picture shows, in the picture's own pixels: filled areas,
// lines, arcs, dots and labels, laid out and ready to draw, and the same in
// words. A front end only draws it: every place, size and dash is here.
struct Bildinhalt {
    struct Linie {
        Strecke strecke;
        Farbwert farbe = 0;
        double breite = 1;
        // Dashes and gaps in turn, in pixels along the line; none for a solid line.
        std::vector<double> striche;
    };
    struct Bogen {
        PunktGenau mitte;
        double radius = 0;
        double vonGrad = 0; // screen angles: 0° to the right, positive clockwise
        double spanneGrad = 0;
        Farbwert farbe = 0;
        double strich = 1; // the stroke's width
    };
    struct Punktmarke {
        PunktGenau ort;
        Farbwert farbe = 0;
        double radius = 1;
    };
    struct Beschriftung {
        std::string text; // lines split by '\n'; single letters are set in italics
        Bildrechteck rechteck;
        Farbwert farbe = 0;
        std::vector<Textzeile> zeilen; // the text set in the rectangle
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

// The picture of `art` for the pupil's values (the corner triangle of the
// first two polygons, or the turn of one corner about the centre), laid out
// in a picture of `groesse` pixels with labels in `schrift`.
Bildinhalt BaueHilfebild(Bildart art, int ecken, int verkuerzung, int radius,
                         const Schriftmass &schrift, Groesse groesse);
