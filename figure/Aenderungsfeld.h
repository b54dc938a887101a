#pragma once

#include "figure/Rechteck.h"

#include <cstdint>
#include <vector>

// Where a picture changed, coarsely: the image cut into square cells, a cell
// marked when a changed rectangle meets it, and the marked cells of each row
// of cells handed out joined into runs. A sweep's new or lost polygons lie in
// a thin band along the figure's rim; their bounding box is nearly the whole
// figure, these few rectangles far less, and a screen copies only them.
class Aenderungsfeld {
public:
    static constexpr int Zelle = 64;

    // Forgets the marks; the image now has this size.
    void beginne(int breite, int hoehe);
    // Marks every cell that r (clipped to the image) meets.
    void markiere(const Rechteck &r);
    // The marked cells, row by row, each run of neighbours one rectangle,
    // clipped to the image.
    const std::vector<Rechteck> &teile();

private:
    int m_breite = 0;
    int m_hoehe = 0;
    int m_spalten = 0;
    int m_zeilen = 0;
    std::vector<std::uint8_t> m_markiert;
    std::vector<Rechteck> m_teile;
};
