#pragma once

#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Startpolygon.h"

class QPainter;

// The beetles' pursuit curves (Verfolgungskurven, their numbers from the core)
// through a QPainter: over the screen's picture, into the PDF and onto the
// printer's page.

// Draws one curve from each start corner, antialiased, Verfolgungsbreite (in
// the projector's view VerfolgungsbreiteBeamer) times `polygonbreite` wide,
// cosmetic or not as the polygons' pen; in black and white grey.
void ZeichneVerfolgungskurven(QPainter &maler, const Figurparameter &parameter,
                              const Startpolygon &start, const Ansicht &ansicht,
                              double polygonbreite, bool kosmetisch);
