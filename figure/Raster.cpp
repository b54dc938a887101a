#include "figure/Raster.h"

#include <algorithm>
#include <cstdint>

namespace {

// Steps of a line along its major axis: from `anfang` in direction `richtung`,
// the range of step numbers whose major coordinate lies in [0, grenze).
struct Schritte {
    std::int64_t von;
    std::int64_t bis; // inclusive; von > bis means none
};

Schritte imBereich(std::int64_t anfang, int richtung, std::int64_t laenge, std::int64_t grenze)
{
    std::int64_t von = 0;
    std::int64_t bis = laenge - 1;
    if (richtung > 0) {
        von = std::max(von, -anfang);
        bis = std::min(bis, grenze - 1 - anfang);
    } else {
        von = std::max(von, anfang - (grenze - 1));
        bis = std::min(bis, anfang);
    }
    return {von, bis};
}

} // namespace

Raster::Raster(QImage &bild)
    : m_bits(bild.bits())
    , m_zeile(bild.bytesPerLine())
    , m_breite(bild.width())
    , m_hoehe(bild.height())
{
}

void Raster::fuelle(QRgb farbe)
{
    for (int y = 0; y < m_hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(m_bits + y * m_zeile);
        std::fill(zeile, zeile + m_breite, farbe);
    }
}

void Raster::linie(Punkt a, Punkt b, QRgb farbe)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;

    // Walk the major axis; `neben` is the minor axis offset, `rest` its error term.
    const bool xHaupt = adx >= ady;
    const std::int64_t lang = xHaupt ? adx : ady;
    const std::int64_t kurz = xHaupt ? ady : adx;
    if (lang == 0)
        return;
    const std::int64_t hauptAnfang = xHaupt ? a.x : a.y;
    const std::int64_t nebenAnfang = xHaupt ? a.y : a.x;
    const int hauptRichtung = xHaupt ? sx : sy;
    const int nebenRichtung = xHaupt ? sy : sx;
    const std::int64_t hauptGrenze = xHaupt ? m_breite : m_hoehe;
    const std::int64_t nebenGrenze = xHaupt ? m_hoehe : m_breite;

    if (kurz == 0 && (nebenAnfang < 0 || nebenAnfang >= nebenGrenze))
        return;
    const Schritte schritte = imBereich(hauptAnfang, hauptRichtung, lang, hauptGrenze);
    if (schritte.von > schritte.bis)
        return;

    const std::int64_t nenner = 2 * lang;
    const std::int64_t zaehler = 2 * schritte.von * kurz + lang;
    std::int64_t neben = zaehler / nenner;
    std::int64_t rest = zaehler % nenner;

    for (std::int64_t i = schritte.von; i <= schritte.bis; ++i) {
        const std::int64_t haupt = hauptAnfang + hauptRichtung * i;
        const std::int64_t quer = nebenAnfang + nebenRichtung * neben;
        if (quer >= 0 && quer < nebenGrenze) {
            const std::int64_t x = xHaupt ? haupt : quer;
            const std::int64_t y = xHaupt ? quer : haupt;
            reinterpret_cast<QRgb *>(m_bits + y * m_zeile)[x] = farbe;
        } else if ((nebenRichtung > 0) == (quer >= nebenGrenze)) {
            break; // left the image along the minor axis for good
        }
        rest += 2 * kurz;
        if (rest >= nenner) {
            rest -= nenner;
            ++neben;
        }
    }
}
