/*
 * Steps through the planned polygon counts, keeping the settings for the next frame in line with
 * the number of frames the film has taken.
 */
#include "interaction/Animationsaufnahme.h"

#include "interaction/Animation.h"

Animationsaufnahme::Animationsaufnahme(const Figurparameter &parameter, int breite, int hoehe,
                                       int schritt, int verzoegerungMs)
    : m_parameter(parameter)
    , m_folge(Animationsfolge(parameter.Polygonzahl, schritt))
    , m_hundertstel(GifHundertstel(verzoegerungMs, KuerzesteHundertstel))
    , m_film(breite, hoehe, Animationsfarben(), Ueberzeichnet(parameter))
{
    // The sequence holds at least the count 1, so front() has an element.
    m_parameter.Polygonzahl = m_folge.front();
}

std::string Animationsaufnahme::nimm(const Farbwert *pixel, int breite, int hoehe, Kanalfolge folge)
{
    if (fertig())
        return "Die Animation hat schon alle Bilder.";
    std::string nein = m_film.fuegeHinzu(pixel, breite, hoehe, m_hundertstel, folge);
    if (!nein.empty())
        return nein;
    // Moves on only after the film took the frame, so a refused one keeps its count; after the
    // last, the settings stay as they are.
    if (++m_naechstes < bildzahl())
        m_parameter.Polygonzahl = m_folge[std::size_t(m_naechstes)];
    return {};
}
