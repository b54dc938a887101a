#pragma once

#include "figure/Punkt.h"
#include "figure/Rechteck.h"

#include <cstdint>
#include <vector>

// The squares of an image that a drawing touches, so that a front end hands
// over only those: a thin ring of new polygons has a bounding box nearly as
// large as the figure, but covers few squares of it. The image is cut into
// squares of Groesse pixels from its top left corner (the last column and
// row narrower where the size is no multiple).
class Kacheln {
public:
    static constexpr int Groesse = 32;

    // An image of this size in pixels, no square marked.
    void beginne(int breite, int hoehe);

    // Marks every square that holds a pixel of Raster::linie(a, b) or a
    // pixel up to `rand` pixels beside one (Raster::breiteLinie: 1).
    void linie(Punkt a, Punkt b, int rand);

    // The marked squares within `ausschnitt`, as rectangles that do not
    // overlap: row by row, neighbours in a row as one.
    void teile(Rechteck ausschnitt, std::vector<Rechteck> &aus) const;

private:
    // Marks the squares that meet the pixels x0 … x1, y0 … y1 (any order of
    // neither, clipped to the image).
    void markiere(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    int m_breite = 0;
    int m_hoehe = 0;
    int m_spalten = 0;
    int m_zeilen = 0;
    std::vector<std::uint8_t> m_markiert;
};
