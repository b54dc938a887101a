#pragma once

#include "figure/Bild.h"
#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Kacheln.h"
#include "figure/Polygonfolge.h"
#include "figure/Rechteck.h"
#include "figure/Startpolygon.h"

#include <span>
#include <vector>

// The figure as a drawing area of a given size shows it: the view value
// worked out from that size, and the picture, drawn into an image of that
// size that the view owns. Every front end takes its picture from here (the
// desktop's screen, clipboard and PNG files through Pixelfigur), and the tests
// and the benchmarks too.
class Figuransicht {
public:
    // The drawing area's size in pixels; the view value follows from it.
    void setzeGroesse(int breite, int hoehe);
    const Ansicht &ansicht() const { return m_ansicht; }

    // The channel order of the pictures' words (Argb unless a front end
    // wants its own); a change draws the next picture anew.
    void setzeKanalfolge(Kanalfolge folge);

    // The picture of the figure with these parameters from this start
    // polygon: white, with the polygon sequence on it. Drawn anew only when
    // the parameters, the start polygon or the size changed since the last
    // picture (through erneuere). A null image when the area has no pixels. The spiral arm is a
    // front end's to stroke over it (antialiased, from BerechneSpiralbahn):
    // the core draws only whole pixels.
    const Bild &bild(const Figurparameter &parameter, const Startpolygon &start);

    // Whether the picture is the one bild() would give for these, so that a
    // front end knows when to draw its part over it again.
    bool zeigt(const Figurparameter &parameter, const Startpolygon &start) const;

    // Draws the picture anew, whatever it showed before, and hands it out
    // for a front end to draw over, until the next drawing.
    Bild &zeichne(const Figurparameter &parameter, const Startpolygon &start);

    // Brings the picture to these parameters and hands it out as zeichne
    // does. When only the polygon count changed since the last picture (and
    // neither picture has the spiral arm, which a front end draws over it),
    // only what differs is drawn: more polygons are drawn over the picture
    // as it is, since they come after the others; fewer leave the bounding
    // box of the polygons gone, drawn afresh. The result is the same, pixel
    // for pixel, as a whole drawing.
    Bild &erneuere(const Figurparameter &parameter, const Startpolygon &start);

    // The part of the image the last drawing changed: empty when nothing
    // changed, all of it after a new size, a picture given away, or where
    // the arm lies over the last picture or is to lie over this one, and
    // otherwise the boxes of the polygons it showed and shows now; a front
    // end need show only this part anew.
    Rechteck geaendert() const { return m_geaendert; }

    // The same part more closely, as rectangles within geaendert() that do
    // not overlap, row by row: when only the polygon count changed, the
    // squares of Kacheln that the polygons drawn or taken away touch, and
    // otherwise geaendert() itself. Every pixel the drawing changed lies in
    // one of them. Valid until the next drawing.
    std::span<const Rechteck> geaenderteTeile() const { return m_teile; }

    // The picture leaves the view with its memory: to the caller, who may
    // keep it, or freed. The next picture is drawn from scratch.
    Bild gibFrei();

private:
    bool nurPolygonzahlAnders(const Figurparameter &parameter, const Startpolygon &start) const;

    Ansicht m_ansicht;
    Bild m_bild;
    Polygonspeicher m_speicher;
    Kanalfolge m_kanalfolge = Kanalfolge::Argb;
    // What the image shows, when it is up to date.
    bool m_aktuell = false;
    Figurparameter m_parameter;
    int m_startEcken = 0;
    std::array<Punkt, MaxStartEcken> m_startPunkte{};
    Rechteck m_geaendert;
    Kacheln m_kacheln;
    std::vector<Rechteck> m_teile;
    // Whether the image is white outside m_kasten, the box of what it shows
    // (not after a front end drew the arm or the pursuit curves over it).
    bool m_aussenWeiss = false;
    Rechteck m_kasten;
};
