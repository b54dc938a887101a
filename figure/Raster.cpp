#include "figure/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The steps i = 0 … laenge − 1 of a line whose minor-axis offset is
// q(i) = floor((2 i kurz + lang) / (2 lang)); all of them inclusive, none when von > bis.
struct Schritte {
    std::int64_t von;
    std::int64_t bis;
};

// Steps whose major coordinate anfang ± i lies in [0, grenze).
Schritte imAusschnitt(std::int64_t anfang, int richtung, std::int64_t laenge, std::int64_t grenze)
{
    if (richtung > 0)
        return {std::max<std::int64_t>(0, -anfang), std::min(laenge - 1, grenze - 1 - anfang)};
    return {std::max<std::int64_t>(0, anfang - (grenze - 1)), std::min(laenge - 1, anfang)};
}

// Smallest i ≥ 0 with q(i) ≥ t, for t ≥ 1 and kurz > 0.
std::int64_t ersterMit(std::int64_t t, std::int64_t kurz, std::int64_t lang)
{
    const std::int64_t z = 2 * lang * t - lang;
    return (z + 2 * kurz - 1) / (2 * kurz);
}

// Steps whose minor coordinate anfang ± q(i) lies in [0, grenze).
Schritte querImAusschnitt(std::int64_t anfang, int richtung, std::int64_t kurz, std::int64_t lang,
                          std::int64_t grenze)
{
    // Allowed offsets q in [unten, oben].
    std::int64_t unten = richtung > 0 ? -anfang : anfang - (grenze - 1);
    const std::int64_t oben = richtung > 0 ? grenze - 1 - anfang : anfang;
    unten = std::max<std::int64_t>(unten, 0);
    if (oben < unten)
        return {1, 0};
    if (kurz == 0)
        return unten == 0 ? Schritte{0, lang - 1} : Schritte{1, 0};
    const std::int64_t von = unten == 0 ? 0 : ersterMit(unten, kurz, lang);
    const std::int64_t bis = ersterMit(oben + 1, kurz, lang) - 1;
    return {von, bis};
}

// A run of pixels in one colour. Where the colour's four bytes are alike, as
// white's are, one memset: in WebAssembly a loop of word stores takes many
// times longer, and every picture starts with a white area.
void FuelleReihe(Farbwert *anfang, std::size_t anzahl, Farbwert farbe)
{
    const Farbwert byte = farbe & 0xffu;
    if (farbe == byte * 0x01010101u) {
        std::memset(anfang, static_cast<int>(byte), anzahl * sizeof(Farbwert));
        return;
    }
    std::fill(anfang, anfang + anzahl, farbe);
}

// Lines up to this many steps take the fixed-point loop; see Raster::linie.
constexpr std::int64_t FestkommaLaenge = 8192;
constexpr int FestkommaBits = 44;

} // namespace

Raster::Raster(Bild &bild)
    : Raster(bild.daten(), bild.breite(), bild.hoehe(), bild.breite())
{
}

Raster::Raster(Farbwert *pixel, int breite, int hoehe, std::ptrdiff_t zeilenlaenge)
    : m_pixel(pixel)
    , m_zeile(zeilenlaenge)
    , m_breite(pixel ? breite : 0)
    , m_hoehe(pixel ? hoehe : 0)
    , m_ausschnitt{0, 0, m_breite, m_hoehe}
{
}

void Raster::beschraenke(Rechteck ausschnitt)
{
    m_ausschnitt = Schnitt(ausschnitt, {0, 0, m_breite, m_hoehe});
}

void Raster::fuelle(Farbwert farbe)
{
    if (m_ausschnitt.istLeer())
        return;
    // Whole rows without padding are one block, filled in one go.
    if (m_zeile == m_breite && m_ausschnitt.breite == m_breite) {
        Farbwert *anfang = m_pixel + std::ptrdiff_t(m_ausschnitt.oben) * m_zeile;
        FuelleReihe(anfang, std::size_t(m_breite) * std::size_t(m_ausschnitt.hoehe), farbe);
        return;
    }
    for (int y = m_ausschnitt.oben; y < m_ausschnitt.oben + m_ausschnitt.hoehe; ++y)
        FuelleReihe(m_pixel + y * m_zeile + m_ausschnitt.links, std::size_t(m_ausschnitt.breite),
                    farbe);
}

namespace {

// A line's major axis, its lengths along both axes and its directions.
struct Strecke {
    bool xHaupt;
    std::int64_t lang;
    std::int64_t kurz;
    int sx;
    int sy;
};

Strecke StreckeVon(Punkt a, Punkt b)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xHaupt = adx >= ady;
    return {xHaupt, xHaupt ? adx : ady, xHaupt ? ady : adx, dx < 0 ? -1 : 1, dy < 0 ? -1 : 1};
}

// The steps of a line drawn inside r, the minor offset and the remainder at
// the first of them; none when von > bis.
struct Lauf {
    std::int64_t von;
    std::int64_t bis;
    std::int64_t neben;
    std::int64_t rest;
};

// Clip once: the steps inside the drawing's part of the image along both
// axes, then a loop without bounds checks. A line with both ends inside
// needs no clipping. The steps are those of the whole line, so a part
// drawn on its own matches the whole line pixel for pixel.
Lauf LaufIn(const Rechteck &r, Punkt a, Punkt b, const Strecke &s)
{
    const Lauf ganz{0, s.lang - 1, 0, s.lang};
    if (r.enthaelt(a) && r.enthaelt(b))
        return ganz;
    // The line lies within its ends' bounding box: one that misses the
    // part has nothing to draw.
    const int rechts = r.links + r.breite - 1; // inside the image: no overflow
    const int unten = r.oben + r.hoehe - 1;
    if ((a.x < r.links && b.x < r.links) || (a.y < r.oben && b.y < r.oben) ||
        (a.x > rechts && b.x > rechts) || (a.y > unten && b.y > unten))
        return {1, 0, 0, 0};
    const std::int64_t ax = std::int64_t{a.x} - r.links;
    const std::int64_t ay = std::int64_t{a.y} - r.oben;
    const Schritte haupt = imAusschnitt(s.xHaupt ? ax : ay, s.xHaupt ? s.sx : s.sy, s.lang,
                                        s.xHaupt ? r.breite : r.hoehe);
    const Schritte quer = querImAusschnitt(s.xHaupt ? ay : ax, s.xHaupt ? s.sy : s.sx, s.kurz,
                                           s.lang, s.xHaupt ? r.hoehe : r.breite);
    const std::int64_t von = std::max(haupt.von, quer.von);
    const std::int64_t bis = std::min(haupt.bis, quer.bis);
    if (von > bis)
        return {1, 0, 0, 0};
    const std::int64_t zaehler = 2 * von * s.kurz + s.lang;
    return {von, bis, zaehler / (2 * s.lang), zaehler % (2 * s.lang)};
}

} // namespace

void Raster::linie(Punkt a, Punkt b, Farbwert farbe)
{
    const Strecke strecke = StreckeVon(a, b);
    if (strecke.lang == 0 || m_ausschnitt.istLeer())
        return;
    const Lauf lauf = LaufIn(m_ausschnitt, a, b, strecke);
    if (lauf.von > lauf.bis)
        return;
    const auto [xHaupt, lang, kurz, sx, sy] = strecke;
    const auto [von, bis, neben, anfangsrest] = lauf;
    const std::int64_t nenner = 2 * lang;
    std::int64_t rest = anfangsrest;

    const std::int64_t x = a.x + (xHaupt ? sx * von : sx * neben);
    const std::int64_t y = a.y + (xHaupt ? sy * neben : sy * von);
    const std::ptrdiff_t zeile = m_zeile;
    Farbwert *p = m_pixel + y * zeile + x;
    const std::ptrdiff_t hauptSchritt = xHaupt ? sx : sy * zeile;
    const std::ptrdiff_t nebenSchritt = xHaupt ? sy * zeile : sx;
    const std::int64_t zuwachs = 2 * kurz;
    std::int64_t anzahl = bis - von + 1;

    if (lang <= FestkommaLaenge) {
        // The minor offset of step j is floor((rest + j · zuwachs) / nenner).
        // Multiplying by m = ceil(2^S / nenner) and shifting by S gives the
        // same quotient while every numerator N satisfies N · (m · nenner − 2^S)
        // < 2^S; here N < lang · nenner and m · nenner − 2^S < nenner, so
        // 4 · lang³ ≤ 2^41 < 2^44 suffices. The steps then no longer depend
        // on one another and the loop has no branch to mispredict.
        const auto teiler = std::uint64_t(nenner);
        const std::uint64_t m = ((std::uint64_t{1} << FestkommaBits) + teiler - 1) / teiler;
        std::uint64_t summe = std::uint64_t(rest) * m;
        const std::uint64_t schritt = std::uint64_t(zuwachs) * m;
#pragma GCC unroll 4
        for (; anzahl > 0; --anzahl) {
            p[std::ptrdiff_t(summe >> FestkommaBits) * nebenSchritt] = farbe;
            p += hauptSchritt;
            summe += schritt;
        }
        return;
    }

    for (; anzahl > 0; --anzahl) {
        *p = farbe;
        p += hauptSchritt;
        rest += zuwachs;
        if (rest >= nenner) {
            rest -= nenner;
            p += nebenSchritt;
        }
    }
}

void Raster::breiteLinie(Punkt a, Punkt b, Farbwert farbe)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const bool xHaupt = adx >= ady;
    const std::int64_t lang = xHaupt ? adx : ady;
    const std::int64_t kurz = xHaupt ? ady : adx;
    if (lang == 0 || m_ausschnitt.istLeer())
        return;
    // The steps whose square reaches into the part: those whose pixel lies
    // in the part widened by one, found as linie finds its own.
    const std::int64_t links = std::int64_t{m_ausschnitt.links} - 1;
    const std::int64_t oben = std::int64_t{m_ausschnitt.oben} - 1;
    const std::int64_t breite = std::int64_t{m_ausschnitt.breite} + 2;
    const std::int64_t hoehe = std::int64_t{m_ausschnitt.hoehe} + 2;
    const std::int64_t ax = std::int64_t{a.x} - links;
    const std::int64_t ay = std::int64_t{a.y} - oben;
    const Schritte haupt =
        imAusschnitt(xHaupt ? ax : ay, xHaupt ? sx : sy, lang, xHaupt ? breite : hoehe);
    const Schritte quer =
        querImAusschnitt(xHaupt ? ay : ax, xHaupt ? sy : sx, kurz, lang, xHaupt ? hoehe : breite);
    const std::int64_t von = std::max(haupt.von, quer.von);
    const std::int64_t bis = std::min(haupt.bis, quer.bis);
    if (von > bis)
        return;
    const std::int64_t nenner = 2 * lang;
    const std::int64_t zaehler = 2 * von * kurz + lang;
    std::int64_t neben = zaehler / nenner;
    std::int64_t rest = zaehler % nenner;
    const int rechts = m_ausschnitt.links + m_ausschnitt.breite - 1;
    const int unten = m_ausschnitt.oben + m_ausschnitt.hoehe - 1;
    for (std::int64_t i = von; i <= bis; ++i) {
        const std::int64_t x = a.x + (xHaupt ? sx * i : sx * neben);
        const std::int64_t y = a.y + (xHaupt ? sy * neben : sy * i);
        const int x0 = int(std::max<std::int64_t>(x - 1, m_ausschnitt.links));
        const int x1 = int(std::min<std::int64_t>(x + 1, rechts));
        for (std::int64_t z = std::max<std::int64_t>(y - 1, m_ausschnitt.oben);
             z <= std::min<std::int64_t>(y + 1, unten); ++z)
            std::fill(m_pixel + z * m_zeile + x0, m_pixel + z * m_zeile + x1 + 1, farbe);
        rest += 2 * kurz;
        if (rest >= nenner) {
            rest -= nenner;
            ++neben;
        }
    }
}
