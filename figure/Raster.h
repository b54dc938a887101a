#pragma once

#include "figure/Bild.h"
#include "figure/Punkt.h"
#include "figure/Rechteck.h"

#include <cstddef>

// Draws solid 1-pixel lines straight into the scan lines of a 32-bit image,
// clipped to it. A line covers its start point and not its end point, so the
// edges of a closed outline meet without painting a corner twice.
//
// Pixel rule, for a line from a to b with the major axis the longer one (x on
// a tie): step i = 0 … length − 1 moves i pixels along the major axis and
// round(i · minor / major) pixels along the minor axis, halves rounding away
// from a.
class Raster {
public:
    // The picture must outlive the raster.
    explicit Raster(Bild &bild);
    // Any rows of 32-bit pixels, `zeilenlaenge` pixels from the start of one
    // row to the next (at least `breite`): a front end's own image memory.
    Raster(Farbwert *pixel, int breite, int hoehe, std::ptrdiff_t zeilenlaenge);

    // Confines fuelle and linie to this part of the image: a line then sets
    // exactly those of its pixels that lie inside, as if drawn whole and the
    // rest of the image left as it was. The whole image until set.
    void beschraenke(Rechteck ausschnitt);

    void fuelle(Farbwert farbe);
    void linie(Punkt a, Punkt b, Farbwert farbe);
    // The same line three pixels wide: every pixel of linie's widened by one
    // on each side (a 3 × 3 square about it), so that its middle is exactly
    // the 1-pixel line.
    void breiteLinie(Punkt a, Punkt b, Farbwert farbe);

private:
    Farbwert *m_pixel;
    std::ptrdiff_t m_zeile; // in pixels
    int m_breite;
    int m_hoehe;
    Rechteck m_ausschnitt; // inside the image
};
