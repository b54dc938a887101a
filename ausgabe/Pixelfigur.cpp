#include "ausgabe/Pixelfigur.h"

#include "ausgabe/Spiralzeichnung.h"
#include "ausgabe/Verfolgungszeichnung.h"

#include "figure/Spiralbahn.h"

#include <QPainter>

#include <utility>

namespace {

// Qt calls this when the last copy of a picture is gone.
void gibErbeFrei(void *erbe)
{
    delete static_cast<Bild *>(erbe);
}

} // namespace

Pixelfigur::~Pixelfigur()
{
    loese();
}

void Pixelfigur::setzeGroesse(int breite, int hoehe)
{
    m_figur.setzeGroesse(breite, hoehe);
}

const QImage &Pixelfigur::bild(const Figurparameter &parameter, const Startpolygon &start)
{
    // A simulation changes only the polygon count: the core draws only what changed.
    if (!m_figur.zeigt(parameter, start))
        bringe(parameter, start, false);
    return m_abbild;
}

void Pixelfigur::zeichne(const Figurparameter &parameter, const Startpolygon &start)
{
    bringe(parameter, start, true);
}

QRect Pixelfigur::nimmGeaendert()
{
    return std::exchange(m_geaendert, QRect());
}

void Pixelfigur::bringe(const Figurparameter &parameter, const Startpolygon &start, bool ganz)
{
    loese();
    Bild &bild = ganz ? m_figur.zeichne(parameter, start) : m_figur.erneuere(parameter, start);
    const Rechteck teil = m_figur.geaendert();
    m_geaendert |= QRect(teil.links, teil.oben, teil.breite, teil.hoehe);
    if (bild.istLeer())
        return;
    m_erbe = new Bild;
    m_abbild = QImage(reinterpret_cast<uchar *>(bild.daten()), bild.breite(), bild.hoehe(),
                      qsizetype(bild.breite()) * qsizetype(sizeof(Farbwert)), QImage::Format_RGB32,
                      gibErbeFrei, m_erbe);
    if (m_abbild.isNull()) {
        delete m_erbe;
        m_erbe = nullptr;
        return;
    }
    if (Ueberzeichnet(parameter)) {
        QPainter maler(&m_abbild);
        // The raster puts the point (x, y) into the pixel whose middle the
        // painter calls (x + 0.5, y + 0.5).
        maler.translate(0.5, 0.5);
        if (parameter.spirale)
            ZeichneSpiralbahn(maler, BerechneSpiralbahn(parameter, start, ansicht().Versatz),
                              parameter.farbmodus, 1.0, false, Spiralzug::Stuecke);
        // The thinner curves over the wider arm, so that both stay in sight
        // where the arm's chain lies on them.
        if (parameter.verfolgung)
            ZeichneVerfolgungskurven(maler, parameter, start, ansicht(), 1.0, false);
    }
}

void Pixelfigur::gibFrei()
{
    loese();
    m_figur.gibFrei();
}

void Pixelfigur::loese()
{
    if (m_abbild.isNull())
        return;
    // A copy kept elsewhere reads these very pixels: they become its own,
    // and the view draws its next picture into new memory.
    if (!m_abbild.isDetached())
        *m_erbe = m_figur.gibFrei();
    m_abbild = QImage();
    m_erbe = nullptr;
}
