#pragma once

#include "figure/Figurparameter.h"
#include "figure/Punkt.h"
#include "figure/Startpolygon.h"

#include <QImage>
#include <QRgb>

#include <array>
#include <vector>

// The palette of the coloured mode: polygon k + 1 takes entry k mod 23.
inline constexpr std::array<QRgb, 23> Farben = {
    qRgb(0, 0, 0),     qRgb(0, 0, 128),     qRgb(255, 0, 0),     qRgb(255, 0, 255),
    qRgb(0, 128, 0),   qRgb(128, 0, 128),   qRgb(255, 255, 0),   qRgb(64, 64, 64),
    qRgb(0, 255, 0),   qRgb(204, 204, 204), qRgb(128, 128, 128), qRgb(0, 0, 255),
    qRgb(128, 0, 0),   qRgb(0, 255, 255),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(0, 128, 128), qRgb(192, 0, 0),     qRgb(0, 192, 0),     qRgb(0, 0, 192),
    qRgb(192, 192, 0), qRgb(192, 0, 192),   qRgb(0, 192, 192),
};

inline constexpr QRgb Blau = qRgb(0, 0, 255);
inline constexpr QRgb Rot = qRgb(255, 0, 0);
inline constexpr QRgb Schwarz = qRgb(0, 0, 0);
inline constexpr QRgb Weiss = qRgb(255, 255, 255);

// Working arrays of one drawing. They grow to the corner count once and are
// reused, so a redraw allocates nothing.
struct Polygonspeicher {
    std::vector<PunktGenau> aktuell;
    std::vector<PunktGenau> naechstes;
    std::vector<Punkt> schirm;
    void reserviere(int ecken);
};

// The corner count that is drawn: the corners that have a start vertex.
int GezeichneteEcken(int eckenzahl, const Startpolygon &start);

// One step of the sequence: corner j of the next polygon lies on the edge from
// corner j to corner j + 1 at the fraction f of its length, computed in
// extended precision and stored as a double. `aktuell` holds n + 1 points, the
// last a copy of the first.
void NaechstesPolygon(const PunktGenau *aktuell, PunktGenau *naechstes, int n, double f);

// Draws Polygonzahl closed polygons into `bild`, starting from the rounded
// start polygon moved right by `versatz` pixels: the first blue, the others in
// the palette (farbig), red (rot) or black.
void Polygonfolge(QImage &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, bool rot, bool farbig, Polygonspeicher &speicher);
