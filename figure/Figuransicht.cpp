#include "figure/Figuransicht.h"

#include "figure/Raster.h"
#include "figure/Spiralbahn.h"

#include <QPainter>

void Figuransicht::setzeGroesse(int breite, int hoehe)
{
    m_ansicht = AnsichtFuer(breite, hoehe);
}

const QImage &Figuransicht::bild(const Figurparameter &parameter, const Startpolygon &start)
{
    // A sweep changes the figure far more often than a picture is wanted, so
    // the picture is drawn on demand and only when it would differ.
    const bool gleich = m_aktuell && m_bild.width() == m_ansicht.breite &&
                        m_bild.height() == m_ansicht.hoehe && parameter == m_parameter &&
                        start.StartEcken == m_startEcken && start.StartPunkte == m_startPunkte;
    if (!gleich)
        zeichne(parameter, start);
    return m_bild;
}

void Figuransicht::zeichne(const Figurparameter &parameter, const Startpolygon &start)
{
    if (m_bild.width() != m_ansicht.breite || m_bild.height() != m_ansicht.hoehe)
        m_bild = QImage(m_ansicht.breite, m_ansicht.hoehe, QImage::Format_RGB32);
    m_parameter = parameter;
    m_startEcken = start.StartEcken;
    m_startPunkte = start.StartPunkte;
    m_aktuell = true;
    if (m_bild.isNull())
        return;
    Raster(m_bild).fuelle(Weiss);
    Polygonfolge(m_bild, parameter, start, m_ansicht.Versatz, m_speicher);
    if (parameter.spirale) {
        QPainter maler(&m_bild);
        // The raster puts the point (x, y) into the pixel whose middle the
        // painter calls (x + 0.5, y + 0.5).
        maler.translate(0.5, 0.5);
        ZeichneSpiralbahn(maler, BerechneSpiralbahn(parameter, start, m_ansicht.Versatz),
                          parameter.farbmodus, 1.0, false, Spiralzug::Stuecke);
    }
}

void Figuransicht::gibFrei()
{
    m_bild = QImage();
    m_aktuell = false;
}
