#include "figure/Kacheln.h"

#include <algorithm>

namespace {

constexpr std::int64_t G = Kacheln::Groesse;

// The square's index of a coordinate, also left of or above the image.
std::int64_t Kachel(std::int64_t c)
{
    return c >= 0 ? c / G : -((-c + G - 1) / G);
}

// Raster's minor-axis offset of step i: floor((2 i kurz + lang) / (2 lang)),
// which grows with i, so a run of steps spans the offsets of its ends.
std::int64_t Quer(std::int64_t i, std::int64_t kurz, std::int64_t lang)
{
    return (2 * i * kurz + lang) / (2 * lang);
}

} // namespace

void Kacheln::beginne(int breite, int hoehe)
{
    m_breite = std::max(0, breite);
    m_hoehe = std::max(0, hoehe);
    m_spalten = int((m_breite + G - 1) / G);
    m_zeilen = int((m_hoehe + G - 1) / G);
    m_markiert.assign(std::size_t(m_spalten) * std::size_t(m_zeilen), 0);
}

void Kacheln::markiere(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min<std::int64_t>(x1, m_breite - 1);
    y1 = std::min<std::int64_t>(y1, m_hoehe - 1);
    if (x1 < x0 || y1 < y0)
        return;
    for (std::int64_t z = y0 / G; z <= y1 / G; ++z)
        for (std::int64_t s = x0 / G; s <= x1 / G; ++s)
            m_markiert[std::size_t(z * m_spalten + s)] = 1;
}

void Kacheln::linie(Punkt a, Punkt b, int rand)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const bool xHaupt = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t haupt = xHaupt ? dx : dy;
    const std::int64_t lang = haupt < 0 ? -haupt : haupt;
    const std::int64_t kurz = xHaupt ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
    if (lang == 0 || m_markiert.empty())
        return;
    const int sh = haupt < 0 ? -1 : 1;
    const int sq = (xHaupt ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t h0 = xHaupt ? a.x : a.y;
    const std::int64_t q0 = xHaupt ? a.y : a.x;
    const std::int64_t grenze = xHaupt ? m_breite : m_hoehe;
    // Only the steps whose widened pixel can reach into the image along the
    // major axis: a corner far outside costs no walk through empty squares.
    const std::int64_t von = sh > 0 ? std::max<std::int64_t>(0, -rand - h0)
                                    : std::max<std::int64_t>(0, h0 - (grenze - 1) - rand);
    const std::int64_t bis =
        sh > 0 ? std::min(lang - 1, grenze - 1 + rand - h0) : std::min(lang - 1, h0 + rand);
    // Step by step through the squares along the major axis: each run of
    // steps within one column (or row) of squares marks the box of its pixels.
    for (std::int64_t i = von; i <= bis;) {
        const std::int64_t c = h0 + sh * i;
        const std::int64_t rest = sh > 0 ? (Kachel(c) + 1) * G - 1 - c : c - Kachel(c) * G;
        const std::int64_t ende = std::min(bis, i + rest);
        const std::int64_t c1 = h0 + sh * ende;
        const std::int64_t qa = q0 + sq * Quer(i, kurz, lang);
        const std::int64_t qe = q0 + sq * Quer(ende, kurz, lang);
        const std::int64_t hMin = std::min(c, c1) - rand, hMax = std::max(c, c1) + rand;
        const std::int64_t qMin = std::min(qa, qe) - rand, qMax = std::max(qa, qe) + rand;
        if (xHaupt)
            markiere(hMin, qMin, hMax, qMax);
        else
            markiere(qMin, hMin, qMax, hMax);
        i = ende + 1;
    }
}

void Kacheln::teile(Rechteck ausschnitt, std::vector<Rechteck> &aus) const
{
    aus.clear();
    const Rechteck bild{0, 0, m_breite, m_hoehe};
    for (int z = 0; z < m_zeilen; ++z) {
        const std::uint8_t *reihe = m_markiert.data() + std::size_t(z) * std::size_t(m_spalten);
        for (int s = 0; s < m_spalten;) {
            if (!reihe[s]) {
                ++s;
                continue;
            }
            int e = s;
            while (e < m_spalten && reihe[e])
                ++e;
            const Rechteck teil = Schnitt(
                Schnitt({s * int(G), z * int(G), (e - s) * int(G), int(G)}, bild), ausschnitt);
            if (!teil.istLeer())
                aus.push_back(teil);
            s = e;
        }
    }
}
