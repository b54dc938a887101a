#pragma once

#include "figure/Figuransicht.h"

#include <QImage>
#include <QRect>

// The figure in pixels as the desktop shows, copies and saves it: the core's
// picture (Figuransicht) seen as a QImage where its pixels lie, without a
// copy, and the spiral arm and the pursuit curves painted over it,
// antialiased, once each time the picture is drawn anew. A copy of the
// QImage that someone keeps (the clipboard, a caller) stays the picture it
// was: before the view draws again, such copies take the old pixels with
// them.
class Pixelfigur {
public:
    Pixelfigur() = default;
    ~Pixelfigur();
    Pixelfigur(const Pixelfigur &) = delete;
    Pixelfigur &operator=(const Pixelfigur &) = delete;

    // The drawing area's size in pixels; the view value follows from it.
    void setzeGroesse(int breite, int hoehe);
    const Ansicht &ansicht() const { return m_figur.ansicht(); }

    // The picture of the figure with these parameters from this start
    // polygon: white, with the polygon sequence on it, and the spiral arm and
    // the pursuit curves over it when the parameters ask for them. Drawn anew
    // only when the parameters, the start polygon or the size changed since
    // the last picture. A null image when the area has no pixels.
    const QImage &bild(const Figurparameter &parameter, const Startpolygon &start);

    // Draws the picture anew, whatever it showed before.
    void zeichne(const Figurparameter &parameter, const Startpolygon &start);

    // The part of the image that changed since the last call (or since the
    // start): a screen that showed the image then need show only this anew.
    QRect nimmGeaendert();

    // Gives the image's memory back; the next picture is drawn from scratch.
    void gibFrei();

private:
    void bringe(const Figurparameter &parameter, const Startpolygon &start, bool ganz);
    void loese();

    Figuransicht m_figur;
    // The core's pixels as Qt sees them; null while the view has no picture.
    QImage m_abbild;
    // Where copies of m_abbild keep the pixels once the view has let them go;
    // freed with the last copy.
    Bild *m_erbe = nullptr;
    // What the drawings since the last nimmGeaendert changed, together.
    QRect m_geaendert;
};
