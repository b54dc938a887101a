#pragma once

#include <string>

// What the mathematics says of the figure, free of the pixel rounding: with
// the start polygon's centre at the origin of the complex plane, every corner
// of the next polygon is the corner before times
//     z = (1 - f) + f * e^(2 pi i / n),   f = Verkuerzung / 100,
// so each step turns every corner by arg z and shrinks the polygon by |z|.
// A regular n-gon turned by 360°/n looks as before, so what the eye sees turn
// is arg z reduced by whole multiples of 360°/n. In screen coordinates (y
// downwards) a positive angle turns clockwise.

// How the polygons follow one another.
enum class Spiralfall {
    Spirale,   // q < 1 and 0 < |psi| < 180°/n: the arms wind towards the centre
    Wechselnd, // f = 0.5: psi is half a corner either way round, so every
               // second polygon lies as the first; there is no turning direction
    Stillstand // f = 1, q = 1 and psi = 0: every polygon is the first one, its
               // corners renumbered, and the last one drawn covers it
};

struct Spiralwerte {
    Spiralfall fall = Spiralfall::Stillstand;
    int radius = 0;           // of the start polygon, in pixels
    double schrumpfung = 1.0; // q = |z|: the factor by which each polygon shrinks
    // The decimal places q needs so that, rounded to them, it gives the same
    // polygonsBisEinPixel; at least 4, 0 for q = 1.
    int schrumpfungStellen = 0;
    double drehwinkelGrad = 0.0; // phi = arg z in degrees, 0 < phi <= 360 / n: one corner's turn
    // psi in degrees, in (-180 / n, 180 / n]: the smallest turn that carries
    // one polygon onto the next.
    double sichtbareDrehungGrad = 0.0;
    std::string drehsinn; // psi on the screen in words (UTF-8): "im Uhrzeigersinn" and so on
    double schritteJeUmdrehung = 0.0; // 360 / |psi|; 0 for Wechselnd and Stillstand
    // The first polygon whose radius is below one pixel, counted from 1; 0 if
    // the figure never gets that small (q = 1 and r >= 1).
    int polygoneBisEinPixel = 0;
};

// For `ecken` corners, the shortening in percent and the start radius in
// pixels. Every input gives finite values: a corner count below 3 counts as 3,
// a shortening outside 1 to 100 as the nearer end, and a negative radius as
// its size (the start polygon is then drawn turned half round).
Spiralwerte Spirale(int ecken, int verkuerzung, int radius);
