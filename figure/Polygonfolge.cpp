/*
 * Computes a figure's polygons one after another and draws them as closed outlines. Each polygon
 * is derived from the unrounded corners of its predecessor, so rounding to pixels never feeds back
 * into the sequence. Drawing runs through FuerJedesPolygon, which begins the store and then asks
 * it for polygon 1, 2 and so on; the store computes only those it does not hold. beginne has to
 * come before polygon, since the later steps take corner count, fraction and start corners from
 * it.
 */
#include "figure/Polygonfolge.h"

#include "figure/Genau.h"
#include "figure/Raster.h"

#include <algorithm>

namespace {

void RundeEcken(const PunktGenau *genau, Punkt *schirm, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        schirm[i] = {RundeBegrenzt(genau[i].x), RundeBegrenzt(genau[i].y)};
}

} // namespace

void Polygonspeicher::beginne(const Startpolygon &start, int ecken, int versatz, double anteil)
{
    const auto n = static_cast<std::size_t>(ecken);
    // Only the first n start corners count, as the rest are never drawn. Without a kept polygon
    // the defaults must not pass for a match.
    if (m_polygone > 0 && ecken == m_ecken && versatz == m_versatz && anteil == m_anteil &&
        std::equal(m_start.begin(), m_start.begin() + n, start.StartPunkte.begin()))
        return;
    m_ecken = ecken;
    m_versatz = versatz;
    m_anteil = anteil;
    std::copy_n(start.StartPunkte.begin(), n, m_start.begin());
    m_genau.assign(n + 1, {});
    m_schirm.assign(n, {});
    // Widened before the shift is added, so the sum cannot overflow an int.
    for (std::size_t i = 0; i < n; ++i)
        m_genau[i] = {static_cast<double>(std::int64_t{m_start[i].x} + versatz),
                      static_cast<double>(m_start[i].y)};
    RundeEcken(m_genau.data(), m_schirm.data(), n);
    m_genau[n] = m_genau[0];
    m_polygone = 1;
    // Forgets the old figure's polygon beyond the limit, which polygon would otherwise hand out
    // for the new one.
    m_weiteres = 0;
}

void Polygonspeicher::haengeAn()
{
    const auto n = static_cast<std::size_t>(m_ecken);
    const std::size_t letztes = static_cast<std::size_t>(m_polygone - 1) * (n + 1);
    // Resizing may move the buffer, so the predecessor is held as an index and pointers are formed
    // only afterwards. With n = 3 and two polygons kept, it starts at 4 and the new one at 8.
    m_genau.resize(m_genau.size() + n + 1);
    m_schirm.resize(m_schirm.size() + n);
    PunktGenau *neues = m_genau.data() + letztes + (n + 1);
    NaechstesPolygon(m_genau.data() + letztes, neues, m_ecken, m_anteil);
    neues[n] = neues[0];
    RundeEcken(neues, m_schirm.data() + static_cast<std::size_t>(m_polygone) * n, n);
    ++m_polygone;
}

// Needs all Merkgrenze polygons kept, because the first step beyond the limit continues from the
// last of them.
void Polygonspeicher::rolle()
{
    const auto n = static_cast<std::size_t>(m_ecken);
    const PunktGenau *vorher =
        m_weiteres == 0 ? m_genau.data() + static_cast<std::size_t>(Merkgrenze - 1) * (n + 1)
                        : m_weiterGenau.data();
    m_weiterNaechstes.resize(n + 1);
    NaechstesPolygon(vorher, m_weiterNaechstes.data(), m_ecken, m_anteil);
    m_weiterNaechstes[n] = m_weiterNaechstes[0];
    // The replaced polygon's buffer becomes the room for the next successor.
    std::swap(m_weiterGenau, m_weiterNaechstes);
    m_weiterSchirm.resize(n);
    RundeEcken(m_weiterGenau.data(), m_weiterSchirm.data(), n);
    m_weiteres = m_weiteres == 0 ? Merkgrenze + 1 : m_weiteres + 1;
}

Polygonspeicher::Polygon Polygonspeicher::polygon(int k)
{
    const auto n = static_cast<std::size_t>(m_ecken);
    while (m_polygone < std::min(k, Merkgrenze))
        haengeAn();
    if (k <= Merkgrenze) {
        const auto platz = static_cast<std::size_t>(k - 1);
        return {std::span<const PunktGenau>(m_genau.data() + platz * (n + 1), n),
                std::span<const Punkt>(m_schirm.data() + platz * n, n)};
    }
    // A pass from the start again: the sequence beyond the limit from the last kept.
    if (m_weiteres > k)
        m_weiteres = 0;
    // With 5000 held, asking for 4500 restarts after 4096 and takes 404 steps.
    while (m_weiteres < k)
        rolle();
    return {std::span<const PunktGenau>(m_weiterGenau.data(), n),
            std::span<const Punkt>(m_weiterSchirm.data(), n)};
}

int GezeichneteEcken(int eckenzahl, const Startpolygon &start)
{
    return std::clamp(std::min(eckenzahl, start.StartEcken), 0, MaxStartEcken);
}

void NaechstesPolygon(const PunktGenau *aktuell, PunktGenau *naechstes, int n, double f)
{
    NaechstesPolygonIn<Genau>(aktuell, naechstes, n, f);
}

void Polygonfolge(Bild &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge)
{
    Raster raster(bild);
    Polygonfolge(raster, parameter, start, versatz, speicher, folge);
}

void Polygonfolge(Raster &raster, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge, int ab)
{
    FuerJedesPolygon(parameter, start, versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         // Skipped polygons are still computed, since later ones build on them.
                         if (k < ab)
                             return;
                         const Farbwert farbe =
                             InKanalfolge(Farbe(k, parameter.farbmodus, parameter.beamer), folge);
                         const std::size_t n = ecken.size();
                         const auto linie = [&](Punkt a, Punkt b) {
                             if (parameter.beamer)
                                 raster.breiteLinie(a, b, farbe);
                             else
                                 raster.linie(a, b, farbe);
                         };
                         // The closing edge; with a single corner both ends coincide and nothing
                         // is drawn.
                         linie(ecken[n - 1], ecken[0]);
                         for (std::size_t j = 0; j + 1 < n; ++j)
                             linie(ecken[j], ecken[j + 1]);
                     });
}
