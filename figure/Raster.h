#pragma once

#include "figure/Punkt.h"

#include <QImage>
#include <QRgb>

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
    // The image must be Format_RGB32 or Format_ARGB32 and must outlive the raster.
    explicit Raster(QImage &bild);

    void fuelle(QRgb farbe);
    void linie(Punkt a, Punkt b, QRgb farbe);

private:
    uchar *m_bits;
    qsizetype m_zeile;
    int m_breite;
    int m_hoehe;
};
