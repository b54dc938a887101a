#include "figure/Figuransicht.h"

#include "figure/Raster.h"

#include <algorithm>
#include <utility>

namespace {

// The box of the corners of polygons ab + 1 … of the figure (one pixel
// wider on a projector), within the image: every pixel their edges set lies
// in it. Empty when there are none. With `kacheln`, the squares their edges
// touch are marked there in the same pass.
Rechteck KastenDerPolygone(const Figurparameter &parameter, const Startpolygon &start, int versatz,
                           Polygonspeicher &speicher, int ab, const Bild &bild,
                           Kacheln *kacheln = nullptr)
{
    // A projector's lines reach one pixel beyond their corners.
    const int rand = parameter.beamer ? 1 : 0;
    int links = Pixelgrenze, oben = Pixelgrenze, rechts = -Pixelgrenze, unten = -Pixelgrenze;
    FuerJedesPolygon(parameter, start, versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         if (k <= ab)
                             return;
                         if (kacheln) {
                             const std::size_t n = ecken.size();
                             kacheln->linie(ecken[n - 1], ecken[0], rand);
                             for (std::size_t j = 0; j + 1 < n; ++j)
                                 kacheln->linie(ecken[j], ecken[j + 1], rand);
                         }
                         for (const Punkt &p : ecken) {
                             links = std::min(links, p.x);
                             rechts = std::max(rechts, p.x);
                             oben = std::min(oben, p.y);
                             unten = std::max(unten, p.y);
                         }
                     });
    if (links > rechts || oben > unten)
        return {};
    links -= rand;
    oben -= rand;
    rechts += rand;
    unten += rand;
    return Schnitt({links, oben, rechts - links + 1, unten - oben + 1},
                   {0, 0, bild.breite(), bild.hoehe()});
}

} // namespace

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
    // A simulation changes the figure far more often than a picture is wanted, so
    // the picture is drawn on demand and only when it would differ.
    if (!zeigt(parameter, start))
        erneuere(parameter, start);
    return m_bild;
}

Bild &Figuransicht::zeichne(const Figurparameter &parameter, const Startpolygon &start)
{
    // The same size keeps its memory: a redraw allocates nothing.
    if (m_bild.breite() != m_ansicht.breite || m_bild.hoehe() != m_ansicht.hoehe) {
        m_bild = Bild(m_ansicht.breite, m_ansicht.hoehe);
        m_aussenWeiss = false;
    }
    // Outside the polygons the picture is white: where the last picture was
    // white outside a box and no front end drew over it, only that box and
    // the new one are cleared and drawn (and handed on as changed). A front
    // end that strokes the arm over this picture goes beyond the box: then
    // all of it counts as changed.
    const bool ueberzeichnet = Ueberzeichnet(m_parameter) || Ueberzeichnet(parameter);
    m_parameter = parameter;
    m_startEcken = start.StartEcken;
    m_startPunkte = start.StartPunkte;
    m_aktuell = true;
    const Rechteck ganz{0, 0, m_bild.breite(), m_bild.hoehe()};
    m_geaendert = ganz;
    m_teile.assign(1, ganz);
    if (m_bild.istLeer()) {
        m_teile.clear();
        return m_bild;
    }
    const Rechteck kasten =
        KastenDerPolygone(parameter, start, m_ansicht.Versatz, m_speicher, 0, m_bild);
    if (m_aussenWeiss && !ueberzeichnet) {
        m_geaendert = Huelle(m_kasten, kasten);
        m_teile.assign(1, m_geaendert);
        if (m_geaendert.istLeer())
            m_teile.clear();
    }
    m_kasten = kasten;
    m_aussenWeiss = true;
    Raster raster(m_bild);
    raster.beschraenke(m_geaendert);
    raster.fuelle(InKanalfolge(Weiss, m_kanalfolge));
    Polygonfolge(raster, parameter, start, m_ansicht.Versatz, m_speicher, m_kanalfolge);
    return m_bild;
}

bool Figuransicht::nurPolygonzahlAnders(const Figurparameter &parameter,
                                        const Startpolygon &start) const
{
    Figurparameter gleich = parameter;
    gleich.Polygonzahl = m_parameter.Polygonzahl;
    return m_aktuell && !m_bild.istLeer() && m_bild.breite() == m_ansicht.breite &&
           m_bild.hoehe() == m_ansicht.hoehe && gleich == m_parameter &&
           !Ueberzeichnet(parameter) && start.StartEcken == m_startEcken &&
           start.StartPunkte == m_startPunkte;
}

Bild &Figuransicht::erneuere(const Figurparameter &parameter, const Startpolygon &start)
{
    if (!nurPolygonzahlAnders(parameter, start))
        return zeichne(parameter, start);

    const int m = std::max(0, std::min(parameter.Polygonzahl, m_parameter.Polygonzahl));
    const bool mehr = parameter.Polygonzahl > m_parameter.Polygonzahl;
    // Where the two pictures can differ: the box of the polygons after the
    // first m, which one of them has and the other has not.
    // The squares their edges touch: only there can a pixel differ.
    m_kacheln.beginne(m_bild.breite(), m_bild.hoehe());
    m_geaendert = KastenDerPolygone(mehr ? parameter : m_parameter, start, m_ansicht.Versatz,
                                    m_speicher, m, m_bild, &m_kacheln);
    m_kacheln.teile(m_geaendert, m_teile);
    m_parameter = parameter;
    if (mehr)
        m_kasten = Huelle(m_kasten, m_geaendert);
    if (m_geaendert.istLeer())
        return m_bild;
    Raster raster(m_bild);
    if (mehr) {
        // The new polygons come after the others: drawn over the picture as
        // it is, they give the whole drawing, without clearing anything.
        Polygonfolge(raster, parameter, start, m_ansicht.Versatz, m_speicher, m_kanalfolge, m + 1);
        return m_bild;
    }
    // Fewer: outside the box both pictures are made of polygons 1 … m alone,
    // drawn in the same order, so their pixels agree there. Inside it, a
    // fresh white box with every polygon drawn clipped to it is exactly what
    // a whole drawing puts there.
    raster.beschraenke(m_geaendert);
    raster.fuelle(InKanalfolge(Weiss, m_kanalfolge));
    Polygonfolge(raster, parameter, start, m_ansicht.Versatz, m_speicher, m_kanalfolge);
    return m_bild;
}

Bild Figuransicht::gibFrei()
{
    m_aktuell = false;
    m_aussenWeiss = false;
    return std::exchange(m_bild, Bild());
}
