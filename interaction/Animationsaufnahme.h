#pragma once

#include "figure/Figurparameter.h"
#include "figure/Giffilm.h"
#include "figure/Startpolygon.h"

#include <cstdint>
#include <string>
#include <vector>

// The simulation's animation taken frame by frame from a front end that
// draws each one itself (the desktop's pixels with the arm painted in, the
// page's canvas): it says which figure comes next, takes that frame's
// pixels, and encodes it at once, so that only the last frame is kept.
// The counts are Animationsfolge's; each frame is shown `verzoegerungMs`
// but at least 20 ms. With the spiral arm on, a frame whose changed
// rectangle has more than 256 colours gives its rarest edge colours the
// nearest ones (Giffilm's naeherung); without, there are never that many.
class Animationsaufnahme {
public:
    Animationsaufnahme(const Figurparameter &parameter, int breite, int hoehe, int schritt,
                       int verzoegerungMs);

    int bildzahl() const { return int(m_folge.size()); }
    int aufgenommen() const { return m_naechstes; }
    bool fertig() const { return m_naechstes >= bildzahl(); }
    // The next frame's figure: the settings at its polygon count.
    const Figurparameter &parameter() const { return m_parameter; }

    // Takes the next frame's `breite` × `hoehe` pixels. Returns an empty
    // text, or why not (in German); a frame not taken can be given again.
    std::string nimm(const Farbwert *pixel, int breite, int hoehe,
                     Kanalfolge folge = Kanalfolge::Argb);

    const Giffilm &film() const { return m_film; }
    std::vector<std::uint8_t> datei() const { return m_film.datei(); }

private:
    Figurparameter m_parameter;
    std::vector<int> m_folge;
    int m_naechstes = 0;
    int m_hundertstel;
    Giffilm m_film;
};
