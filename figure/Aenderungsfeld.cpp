/*
 * Gathers changed rectangles as marks in a cell grid that last until the next beginne; teile only
 * reads them, refilling the one vector whose reference it returns.
 */
#include "figure/Aenderungsfeld.h"

#include <algorithm>

void Aenderungsfeld::beginne(int breite, int hoehe)
{
    m_breite = std::max(breite, 0);
    m_hoehe = std::max(hoehe, 0);
    // Rounded up, so a partial cell at the edge counts: 100 pixels give 2 columns.
    m_spalten = (m_breite + Zelle - 1) / Zelle;
    m_zeilen = (m_hoehe + Zelle - 1) / Zelle;
    m_markiert.assign(std::size_t(m_spalten) * std::size_t(m_zeilen), 0);
}

void Aenderungsfeld::markiere(const Rechteck &r)
{
    const Rechteck innen = Schnitt(r, {0, 0, m_breite, m_hoehe});
    if (innen.istLeer())
        return;
    const int s0 = innen.links / Zelle;
    // The last pixel inside, not the one after: links 0 with breite 64 stays in column 0.
    const int s1 = (innen.links + innen.breite - 1) / Zelle;
    const int z0 = innen.oben / Zelle;
    const int z1 = (innen.oben + innen.hoehe - 1) / Zelle;
    for (int z = z0; z <= z1; ++z)
        std::fill_n(m_markiert.begin() + std::ptrdiff_t(z) * m_spalten + s0, s1 - s0 + 1, 1);
}

const std::vector<Rechteck> &Aenderungsfeld::teile()
{
    m_teile.clear();
    for (int z = 0; z < m_zeilen; ++z) {
        const std::uint8_t *zeile = m_markiert.data() + std::ptrdiff_t(z) * m_spalten;
        for (int s = 0; s < m_spalten;) {
            if (!zeile[s]) {
                ++s;
                continue;
            }
            int ende = s;
            while (ende < m_spalten && zeile[ende])
                ++ende;
            // Edge cells can reach past the image: at width 100, column 1 is cut to 36 pixels.
            m_teile.push_back(Schnitt({s * Zelle, z * Zelle, (ende - s) * Zelle, Zelle},
                                      {0, 0, m_breite, m_hoehe}));
            s = ende;
        }
    }
    return m_teile;
}
