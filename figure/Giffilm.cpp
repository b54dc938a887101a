#include "figure/Giffilm.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int HoechsterCode = 4095; // LZW's codes have at most 12 bits
constexpr int HoechsteHundertstel = 65535;

// Writes codes of a growing width, least significant bit first.
class Bitschreiber {
public:
    explicit Bitschreiber(std::vector<std::uint8_t> &aus)
        : m_aus(aus)
    {
    }
    void schreibe(int code, int breite)
    {
        m_puffer |= std::uint32_t(code) << m_bits;
        m_bits += breite;
        while (m_bits >= 8) {
            m_aus.push_back(std::uint8_t(m_puffer & 0xff));
            m_puffer >>= 8;
            m_bits -= 8;
        }
    }
    void schliesse()
    {
        if (m_bits > 0)
            m_aus.push_back(std::uint8_t(m_puffer & 0xff));
        m_puffer = 0;
        m_bits = 0;
    }

private:
    std::vector<std::uint8_t> &m_aus;
    std::uint32_t m_puffer = 0;
    int m_bits = 0;
};

void zweiBytes(std::vector<std::uint8_t> &aus, int wert)
{
    aus.push_back(std::uint8_t(wert & 0xff));
    aus.push_back(std::uint8_t((wert >> 8) & 0xff));
}

// The entry nearest to `farbe`, by the distance of the three channels.
std::uint8_t naechste(const std::vector<Farbwert> &farben, Farbwert farbe)
{
    const auto kanal = [](Farbwert f, int schub) { return int((f >> schub) & 0xff); };
    std::size_t beste = 0;
    long bester = -1;
    for (std::size_t i = 0; i < farben.size(); ++i) {
        long abstand = 0;
        for (int schub : {16, 8, 0}) {
            const long d = kanal(farben[i], schub) - kanal(farbe, schub);
            abstand += d * d;
        }
        if (bester < 0 || abstand < bester) {
            bester = abstand;
            beste = i;
        }
    }
    return std::uint8_t(beste);
}

int bitsFuer(std::size_t farben)
{
    int bits = 1;
    while ((std::size_t(1) << bits) < farben)
        ++bits;
    return bits;
}

} // namespace

int GifHundertstel(int ms, int mindestens)
{
    const long h = std::lrint(double(ms) / 10.0);
    return int(std::clamp<long>(h, mindestens, HoechsteHundertstel));
}

std::vector<std::uint8_t> GifLzw(const std::vector<std::uint8_t> &indizes, int codebreite)
{
    // The codes as giflib's encoder writes them, so that every decoder reads
    // them: the width grows after a code is written once the next free code
    // no longer fits, and a full table is cleared.
    const int loeschen = 1 << codebreite;
    const int ende = loeschen + 1;
    std::vector<std::uint8_t> aus;
    Bitschreiber bits(aus);
    int breite = codebreite + 1;
    int naechster = ende + 1;
    int grenze = 1 << breite;
    const auto schreibe = [&](int code) {
        bits.schreibe(code, breite);
        if (naechster >= grenze && breite < 12) {
            ++breite;
            grenze = 1 << breite;
        }
    };

    // The table: (prefix code, next index) → code, one generation per
    // clearing, so that a clear costs nothing.
    static thread_local std::vector<std::uint32_t> tafel;
    static thread_local std::uint32_t generation = 0;
    if (tafel.empty())
        tafel.assign(std::size_t(1) << 20, 0);
    const auto neueGeneration = [&] {
        if (++generation >= (1u << 20)) {
            std::fill(tafel.begin(), tafel.end(), 0);
            generation = 1;
        }
    };
    neueGeneration();

    schreibe(loeschen);
    if (!indizes.empty()) {
        int praefix = indizes[0];
        for (std::size_t i = 1; i < indizes.size(); ++i) {
            const int k = indizes[i];
            const std::size_t schluessel = (std::size_t(praefix) << 8) | std::size_t(k);
            const std::uint32_t eintrag = tafel[schluessel];
            if (eintrag >> 12 == generation) {
                praefix = int(eintrag & 0xfff);
                continue;
            }
            schreibe(praefix);
            praefix = k;
            if (naechster >= HoechsterCode) {
                schreibe(loeschen);
                naechster = ende + 1;
                breite = codebreite + 1;
                grenze = 1 << breite;
                neueGeneration();
            } else {
                tafel[schluessel] = (generation << 12) | std::uint32_t(naechster++);
            }
        }
        schreibe(praefix);
    }
    schreibe(ende);
    bits.schliesse();
    return aus;
}

Giffilm::Giffilm(int breite, int hoehe, std::vector<Farbwert> feste, bool naeherung)
    : m_breite(breite)
    , m_hoehe(hoehe)
    , m_naeherung(naeherung)
{
    for (Farbwert f : feste) {
        f &= 0xffffffu;
        if (m_farben.size() < 256 &&
            std::find(m_farben.begin(), m_farben.end(), f) == m_farben.end())
            m_farben.push_back(f);
    }
}

Rechteck Giffilm::letzterAusschnitt() const
{
    return m_bilder.empty() ? Rechteck{} : m_bilder.back().ausschnitt;
}

std::string Giffilm::fuegeHinzu(const Bild &bild, int hundertstel)
{
    if (bild.istLeer())
        return "Das Bild hat eine andere Größe als der Film.";
    return fuegeHinzu(bild.daten(), bild.breite(), bild.hoehe(), hundertstel);
}

std::string Giffilm::fuegeHinzu(const Farbwert *quelle, int breite, int hoehe, int hundertstel)
{
    if (!quelle || breite != m_breite || hoehe != m_hoehe)
        return "Das Bild hat eine andere Größe als der Film.";
    if (m_breite > HoechsteHundertstel || m_hoehe > HoechsteHundertstel)
        return "Ein GIF ist höchstens 65535 Bildpunkte breit und hoch.";
    hundertstel = std::clamp(hundertstel, 1, HoechsteHundertstel);

    // The frame as indices into the shared table; new colours are taken in
    // a copy, so that a refused frame leaves the table as it was.
    const std::size_t pixel = std::size_t(m_breite) * std::size_t(m_hoehe);
    std::vector<Farbwert> farben = m_farben;
    std::vector<std::uint8_t> indizes(pixel);
    Farbwert zuletztFarbe = 0;
    std::uint8_t zuletztIndex = 0;
    bool gemerkt = false;
    long long genaehert = 0;
    for (std::size_t i = 0; i < pixel; ++i) {
        const Farbwert farbe = quelle[i] & 0xffffffu;
        if (!gemerkt || farbe != zuletztFarbe) {
            auto gefunden = std::find(farben.begin(), farben.end(), farbe);
            if (gefunden == farben.end() && farben.size() < 256) {
                farben.push_back(farbe);
                gefunden = farben.end() - 1;
            }
            zuletztFarbe = farbe;
            if (gefunden != farben.end())
                zuletztIndex = std::uint8_t(gefunden - farben.begin());
            else if (m_naeherung)
                zuletztIndex = naechste(farben, farbe);
            else
                return "Die Bilder haben zusammen mehr als 256 Farben.";
            gemerkt = true;
        }
        if (farben[zuletztIndex] != farbe)
            ++genaehert;
        indizes[i] = zuletztIndex;
    }

    // The rectangle that differs from the frame shown before.
    Rechteck aenderung{0, 0, m_breite, m_hoehe};
    if (!m_bilder.empty()) {
        int links = m_breite, rechts = -1, oben = m_hoehe, unten = -1;
        for (int y = 0; y < m_hoehe; ++y) {
            const std::uint8_t *neu = indizes.data() + std::size_t(y) * std::size_t(m_breite);
            const std::uint8_t *alt = m_zuletzt.data() + std::size_t(y) * std::size_t(m_breite);
            const auto paar = std::mismatch(neu, neu + m_breite, alt);
            if (paar.first == neu + m_breite)
                continue;
            int r = m_breite - 1;
            while (neu[r] == alt[r])
                --r;
            links = std::min(links, int(paar.first - neu));
            rechts = std::max(rechts, r);
            oben = std::min(oben, y);
            unten = y;
        }
        if (unten < 0) {
            // Nothing to see changes: the frame before stays longer.
            Einzelbild &vorher = m_bilder.back();
            if (vorher.hundertstel + hundertstel <= HoechsteHundertstel) {
                vorher.hundertstel += hundertstel;
                m_farben = std::move(farben);
                m_genaehert += genaehert;
                return {};
            }
            links = rechts = oben = unten = 0;
        }
        aenderung = {links, oben, rechts - links + 1, unten - oben + 1};
    }

    std::vector<std::uint8_t> ausschnitt;
    ausschnitt.reserve(std::size_t(aenderung.breite) * std::size_t(aenderung.hoehe));
    for (int y = aenderung.oben; y < aenderung.oben + aenderung.hoehe; ++y) {
        const auto *zeile = indizes.data() + std::size_t(y) * std::size_t(m_breite);
        ausschnitt.insert(ausschnitt.end(), zeile + aenderung.links,
                          zeile + aenderung.links + aenderung.breite);
    }
    Einzelbild neu;
    neu.ausschnitt = aenderung;
    neu.hundertstel = hundertstel;
    neu.codebreite = std::max(2, bitsFuer(farben.size()));
    neu.lzw = GifLzw(ausschnitt, neu.codebreite);
    m_bilder.push_back(std::move(neu));
    m_farben = std::move(farben);
    m_zuletzt = std::move(indizes);
    m_genaehert += genaehert;
    return {};
}

std::vector<std::uint8_t> Giffilm::datei() const
{
    std::vector<std::uint8_t> aus;
    const std::string kopf = "GIF89a";
    aus.insert(aus.end(), kopf.begin(), kopf.end());
    zweiBytes(aus, m_breite);
    zweiBytes(aus, m_hoehe);
    const int tafelbits = bitsFuer(std::max<std::size_t>(m_farben.size(), 2));
    // A global table, eight bits of colour resolution.
    aus.push_back(std::uint8_t(0x80 | 0x70 | (tafelbits - 1)));
    aus.push_back(0); // background: the first colour
    aus.push_back(0); // square pixels
    for (int i = 0; i < (1 << tafelbits); ++i) {
        const Farbwert f = std::size_t(i) < m_farben.size() ? m_farben[std::size_t(i)] : 0;
        aus.push_back(std::uint8_t((f >> 16) & 0xff));
        aus.push_back(std::uint8_t((f >> 8) & 0xff));
        aus.push_back(std::uint8_t(f & 0xff));
    }
    // Loop for ever.
    const std::string schleife = "NETSCAPE2.0";
    aus.insert(aus.end(), {0x21, 0xff, 0x0b});
    aus.insert(aus.end(), schleife.begin(), schleife.end());
    aus.insert(aus.end(), {0x03, 0x01, 0x00, 0x00, 0x00});

    for (const Einzelbild &b : m_bilder) {
        // Each frame is laid over the one before (disposal: leave in place).
        aus.insert(aus.end(), {0x21, 0xf9, 0x04, 0x04});
        zweiBytes(aus, b.hundertstel);
        aus.insert(aus.end(), {0x00, 0x00});
        aus.push_back(0x2c);
        zweiBytes(aus, b.ausschnitt.links);
        zweiBytes(aus, b.ausschnitt.oben);
        zweiBytes(aus, b.ausschnitt.breite);
        zweiBytes(aus, b.ausschnitt.hoehe);
        aus.push_back(0); // no table of its own, not interlaced
        aus.push_back(std::uint8_t(b.codebreite));
        for (std::size_t i = 0; i < b.lzw.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, b.lzw.size() - i);
            aus.push_back(std::uint8_t(n));
            aus.insert(aus.end(), b.lzw.begin() + std::ptrdiff_t(i),
                       b.lzw.begin() + std::ptrdiff_t(i + n));
        }
        aus.push_back(0);
    }
    aus.push_back(0x3b);
    return aus;
}
