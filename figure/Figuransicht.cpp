#include "figure/Figuransicht.h"

#include "figure/Raster.h"

#include <utility>

void Figuransicht::setzeGroesse(int breite, int hoehe)
{
    m_ansicht = AnsichtFuer(breite, hoehe);
}

void Figuransicht::setzeKanalfolge(Kanalfolge folge)
{
    if (folge != m_kanalfolge)
        m_aktuell = false;
    m_kanalfolge = folge;
}

bool Figuransicht::zeigt(const Figurparameter &parameter, const Startpolygon &start) const
{
    return m_aktuell && m_bild.breite() == m_ansicht.breite && m_bild.hoehe() == m_ansicht.hoehe &&
           parameter == m_parameter && start.StartEcken == m_startEcken &&
           start.StartPunkte == m_startPunkte;
}

const Bild &Figuransicht::bild(const Figurparameter &parameter, const Startpolygon &start)
{
    // A sweep changes the figure far more often than a picture is wanted, so
    // the picture is drawn on demand and only when it would differ.
    if (!zeigt(parameter, start))
        zeichne(parameter, start);
    return m_bild;
}

Bild &Figuransicht::zeichne(const Figurparameter &parameter, const Startpolygon &start)
{
    // The same size keeps its memory: a redraw allocates nothing.
    if (m_bild.breite() != m_ansicht.breite || m_bild.hoehe() != m_ansicht.hoehe)
        m_bild = Bild(m_ansicht.breite, m_ansicht.hoehe);
    m_parameter = parameter;
    m_startEcken = start.StartEcken;
    m_startPunkte = start.StartPunkte;
    m_aktuell = true;
    if (m_bild.istLeer())
        return m_bild;
    Raster(m_bild).fuelle(InKanalfolge(Weiss, m_kanalfolge));
    Polygonfolge(m_bild, parameter, start, m_ansicht.Versatz, m_speicher, m_kanalfolge);
    return m_bild;
}

Bild Figuransicht::gibFrei()
{
    m_aktuell = false;
    return std::exchange(m_bild, Bild());
}
