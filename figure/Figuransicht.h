#pragma once

#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Startpolygon.h"

#include <QImage>

// The figure as a drawing area of a given size shows it: the view value
// worked out from that size, and the picture, drawn into an image of that
// size that the view owns. The screen, the clipboard, the tests and the
// benchmarks all take their picture from here.
class Figuransicht {
public:
    // The drawing area's size in pixels; the view value follows from it.
    void setzeGroesse(int breite, int hoehe);
    const Ansicht &ansicht() const { return m_ansicht; }

    // The picture of the figure with these parameters from this start
    // polygon: white, with the polygon sequence on it, and the spiral arm over
    // it when the parameters ask for it (Spiralbahn). Drawn anew only when
    // the parameters, the start polygon or the size changed since the last
    // picture. A null image when the area has no pixels.
    const QImage &bild(const Figurparameter &parameter, const Startpolygon &start);

    // Draws the picture anew, whatever it showed before.
    void zeichne(const Figurparameter &parameter, const Startpolygon &start);

    // Gives the image's memory back; the next picture is drawn from scratch.
    void gibFrei();

private:
    Ansicht m_ansicht;
    QImage m_bild;
    Polygonspeicher m_speicher;
    // What the image shows, when it is up to date.
    bool m_aktuell = false;
    Figurparameter m_parameter;
    int m_startEcken = 0;
    std::array<Punkt, MaxStartEcken> m_startPunkte{};
};
