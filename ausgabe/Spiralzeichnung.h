#pragma once

#include "figure/Figurparameter.h"
#include "figure/Spiralbahn.h"

class QPainter;
class QPainterPath;

// The spiral arm (Spiralbahn, its numbers from the core) through a QPainter:
// over the screen's picture, into the PDF and onto the printer's page.

// The arm as one path: the curve, then a ring about each corner of the chain.
QPainterPath Spiralpfad(const Spiralbahn &bahn);

// How the arm goes to the painter: as one path, Spiralpfad, so that a file
// holds it as one drawing object; or piece by piece, the curve and each ring
// on its own, which a raster image takes several times as fast (the rings of
// a tight arm overlap, and one path makes every one of them part of one
// large outline to fill).
enum class Spiralzug { EinPfad, Stuecke };

// Draws the arm over the figure, Spiralbreite times `polygonbreite` wide,
// cosmetic or not as the polygons' pen.
void ZeichneSpiralbahn(QPainter &maler, const Spiralbahn &bahn, Farbmodus modus,
                       double polygonbreite, bool kosmetisch, Spiralzug zug);
