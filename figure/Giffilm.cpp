#include "figure/Giffilm.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr int HoechsterCode = 4095; // LZW's codes have at most 12 bits
constexpr int HoechsteHundertstel = 65535;
constexpr int HoechsteSeite = 65535; // pixels, GIF's 16-bit fields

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

namespace {

// GIF's LZW codes as giflib's encoder writes them, so that every decoder
// reads them: the width grows after a code is written once the next free
// code no longer fits, and a full table is cleared.
class Lzwkodierer {
public:
    Lzwkodierer(std::vector<std::uint8_t> &aus, int codebreite)
        : m_bits(aus)
        , m_codebreite(codebreite)
        , m_loeschen(1 << codebreite)
        , m_breite(codebreite + 1)
        , m_naechster(m_loeschen + 2)
        , m_grenze(1 << m_breite)
    {
        // The table: (prefix code, next index) → code, one generation per
        // clearing, so that a clear costs nothing.
        if (tafel().empty())
            tafel().assign(std::size_t(1) << 20, 0);
        loesche();
    }

    void kodiere(const std::vector<std::uint8_t> &indizes)
    {
        if (!indizes.empty()) {
            int praefix = indizes[0];
            for (std::size_t i = 1; i < indizes.size(); ++i)
                praefix = weiter(praefix, indizes[i]);
            schreibe(praefix);
        }
        schreibe(m_loeschen + 1);
        m_bits.schliesse();
    }

private:
    static std::vector<std::uint32_t> &tafel()
    {
        static thread_local std::vector<std::uint32_t> t;
        return t;
    }

    // The prefix after index k follows `praefix`.
    int weiter(int praefix, int k)
    {
        const std::size_t schluessel = (std::size_t(praefix) << 8) | std::size_t(k);
        std::uint32_t &eintrag = tafel()[schluessel];
        if (eintrag >> 12 == m_generation)
            return int(eintrag & 0xfff);
        schreibe(praefix);
        if (m_naechster >= HoechsterCode)
            loesche();
        else
            eintrag = (m_generation << 12) | std::uint32_t(m_naechster++);
        return k;
    }

    void loesche()
    {
        if (++m_generation >= (1u << 20)) {
            std::fill(tafel().begin(), tafel().end(), 0);
            m_generation = 1;
        }
        // A clear is read at the width the table had before it.
        schreibe(m_loeschen);
        m_naechster = m_loeschen + 2;
        m_breite = m_codebreite + 1;
        m_grenze = 1 << m_breite;
    }

    void schreibe(int code)
    {
        m_bits.schreibe(code, m_breite);
        if (m_naechster >= m_grenze && m_breite < 12) {
            ++m_breite;
            m_grenze = 1 << m_breite;
        }
    }

    Bitschreiber m_bits;
    int m_codebreite;
    int m_loeschen;
    int m_breite;
    int m_naechster;
    int m_grenze;
    static thread_local std::uint32_t m_generation;
};

thread_local std::uint32_t Lzwkodierer::m_generation = 0;

} // namespace

std::vector<std::uint8_t> GifLzw(const std::vector<std::uint8_t> &indizes, int codebreite)
{
    std::vector<std::uint8_t> aus;
    Lzwkodierer(aus, codebreite).kodiere(indizes);
    return aus;
}

Giffilm::Giffilm(int breite, int hoehe, const std::vector<Farbwert> &feste, bool naeherung)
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
    m_feste = m_farben;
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

namespace {

// The rectangle in which two frames of `breite` × `hoehe` colours differ;
// empty where they are alike.
Rechteck unterschied(const std::vector<Farbwert> &neu, const std::vector<Farbwert> &alt, int breite,
                     int hoehe)
{
    int links = breite, rechts = -1, oben = hoehe, unten = -1;
    for (int y = 0; y < hoehe; ++y) {
        const Farbwert *n = neu.data() + std::size_t(y) * std::size_t(breite);
        const Farbwert *a = alt.data() + std::size_t(y) * std::size_t(breite);
        const auto paar = std::mismatch(n, n + breite, a);
        if (paar.first == n + breite)
            continue;
        int r = breite - 1;
        while (n[r] == a[r])
            --r;
        links = std::min(links, int(paar.first - n));
        rechts = std::max(rechts, r);
        oben = std::min(oben, y);
        unten = y;
    }
    if (unten < 0)
        return {};
    return {links, oben, rechts - links + 1, unten - oben + 1};
}

// Calls `tu(pixel)` for every pixel of the rectangle, row after row.
template <typename Tu>
void imAusschnitt(const std::vector<Farbwert> &bild, int breite, const Rechteck &r, Tu tu)
{
    for (int y = r.oben; y < r.oben + r.hoehe; ++y) {
        const Farbwert *zeile = bild.data() + std::size_t(y) * std::size_t(breite);
        for (int x = r.links; x < r.links + r.breite; ++x)
            tu(zeile[x]);
    }
}

// The rectangle's colours in the order first seen, each with its count.
struct Farbzaehlung {
    std::vector<Farbwert> reihe;
    std::unordered_map<Farbwert, long long> anzahl;
};

Farbzaehlung zaehle(const std::vector<Farbwert> &bild, int breite, const Rechteck &r)
{
    Farbzaehlung z;
    Farbwert zuletzt = 0;
    long long *zaehler = nullptr;
    imAusschnitt(bild, breite, r, [&](Farbwert f) {
        if (!zaehler || f != zuletzt) {
            const auto [stelle, neu] = z.anzahl.try_emplace(f, 0);
            if (neu)
                z.reihe.push_back(f);
            zuletzt = f;
            zaehler = &stelle->second;
        }
        ++*zaehler;
    });
    return z;
}

// Where a rectangle has more than 256 colours: the fixed ones it has, then
// the most frequent others (the first seen first among equals).
std::vector<Farbwert> haeufigste(const Farbzaehlung &z, const std::vector<Farbwert> &feste)
{
    std::vector<Farbwert> tafel;
    for (Farbwert f : feste)
        if (z.anzahl.count(f))
            tafel.push_back(f);
    std::vector<Farbwert> andere;
    for (Farbwert f : z.reihe)
        if (std::find(tafel.begin(), tafel.end(), f) == tafel.end())
            andere.push_back(f);
    std::stable_sort(andere.begin(), andere.end(),
                     [&](Farbwert a, Farbwert b) { return z.anzahl.at(a) > z.anzahl.at(b); });
    for (std::size_t i = 0; tafel.size() < 256 && i < andere.size(); ++i)
        tafel.push_back(andere[i]);
    return tafel;
}

} // namespace

namespace {

// Which table a frame's rectangle takes: the shared one, which grows by the
// rectangle's new colours while it has room, or one of its own.
struct Tafelwahl {
    bool gemeinsam = true;
    std::vector<Farbwert> eigene;
};

Tafelwahl waehleTafel(const Farbzaehlung &z, std::vector<Farbwert> &gemeinsame,
                      const std::vector<Farbwert> &feste)
{
    std::vector<Farbwert> neue;
    for (Farbwert f : z.reihe)
        if (std::find(gemeinsame.begin(), gemeinsame.end(), f) == gemeinsame.end())
            neue.push_back(f);
    if (gemeinsame.size() + neue.size() <= 256) {
        gemeinsame.insert(gemeinsame.end(), neue.begin(), neue.end());
        return {};
    }
    return {false, z.reihe.size() <= 256 ? z.reihe : haeufigste(z, feste)};
}

// The rectangle's pixels as indices into `tafel`; what the film then shows
// goes into `gezeigt`. Returns how many took a nearest colour.
long long indiziere(const std::vector<Farbwert> &bild, std::vector<Farbwert> &gezeigt, int breite,
                    const Rechteck &r, const std::vector<Farbwert> &tafel, const Farbzaehlung &z,
                    std::vector<std::uint8_t> &indizes)
{
    // Each colour's entry, the nearest ones too, looked up once a frame: the
    // antialiased edge of an arm over a projector's wide lines has hundreds.
    std::unordered_map<Farbwert, std::uint8_t> platz;
    for (std::size_t i = 0; i < tafel.size(); ++i)
        platz.emplace(tafel[i], std::uint8_t(i));
    long long genaehert = 0;
    for (Farbwert f : z.reihe)
        if (!platz.count(f)) {
            platz.emplace(f, naechste(tafel, f));
            genaehert += z.anzahl.at(f);
        }
    indizes.reserve(std::size_t(r.breite) * std::size_t(r.hoehe));
    Farbwert zuletzt = 0;
    std::uint8_t index = 0;
    bool erstes = true;
    for (int y = r.oben; y < r.oben + r.hoehe; ++y) {
        const std::size_t zeile = std::size_t(y) * std::size_t(breite);
        for (int x = r.links; x < r.links + r.breite; ++x) {
            const Farbwert f = bild[zeile + std::size_t(x)];
            if (erstes || f != zuletzt) {
                erstes = false;
                zuletzt = f;
                index = platz.at(f);
            }
            gezeigt[zeile + std::size_t(x)] = tafel[index];
            indizes.push_back(index);
        }
    }
    return genaehert;
}

} // namespace

Rechteck Giffilm::ausschnittFuer(const std::vector<Farbwert> &bild, bool &mitRest) const
{
    // The rectangle where the pictures changed, and beyond it the pixels
    // that an earlier frame showed in a nearest colour, where that still
    // fits into 256 colours: otherwise those stay as shown, and the frame
    // stays small.
    mitRest = true;
    if (m_bilder.empty())
        return {0, 0, m_breite, m_hoehe};
    if (m_rest) {
        const Rechteck ganz = unterschied(bild, m_gezeigt, m_breite, m_hoehe);
        mitRest = zaehle(bild, m_breite, ganz).reihe.size() <= 256;
        if (mitRest)
            return ganz;
    }
    return unterschied(bild, m_zuletzt, m_breite, m_hoehe);
}

std::string Giffilm::fuegeHinzu(const Farbwert *quelle, int breite, int hoehe, int hundertstel,
                                Kanalfolge folge)
{
    if (!quelle || breite != m_breite || hoehe != m_hoehe)
        return "Das Bild hat eine andere Größe als der Film.";
    if (m_breite > HoechsteSeite || m_hoehe > HoechsteSeite)
        return "Ein GIF ist höchstens 65535 Bildpunkte breit und hoch.";
    hundertstel = std::clamp(hundertstel, 1, HoechsteHundertstel);

    std::vector<Farbwert> bild(std::size_t(m_breite) * std::size_t(m_hoehe));
    for (std::size_t i = 0; i < bild.size(); ++i)
        bild[i] = InKanalfolge(quelle[i], folge) & 0xffffffu;

    bool mitRest = true;
    Rechteck aenderung = ausschnittFuer(bild, mitRest);
    if (aenderung.istLeer()) {
        // Nothing to see changes: the frame before stays longer, as long as
        // GIF's field can say.
        Einzelbild &vorher = m_bilder.back();
        if (vorher.hundertstel + hundertstel <= HoechsteHundertstel) {
            vorher.hundertstel += hundertstel;
            m_rest = m_rest && !mitRest;
            m_zuletzt = std::move(bild);
            return {};
        }
        aenderung = {0, 0, 1, 1};
    }
    const Farbzaehlung z = zaehle(bild, m_breite, aenderung);
    if (z.reihe.size() > 256 && !m_naeherung)
        return "Ein Bild hat mehr als 256 Farben.";

    Einzelbild neu;
    neu.ausschnitt = aenderung;
    neu.hundertstel = hundertstel;
    const Tafelwahl wahl = waehleTafel(z, m_farben, m_feste);
    neu.tafel = wahl.eigene;
    m_eigeneTafeln += wahl.gemeinsam ? 0 : 1;
    m_hoechsteFarbzahl = std::max(m_hoechsteFarbzahl, int(z.reihe.size()));
    const std::vector<Farbwert> &tafel = wahl.gemeinsam ? m_farben : neu.tafel;

    if (m_gezeigt.empty())
        m_gezeigt = bild;
    std::vector<std::uint8_t> indizes;
    const long long genaehert = indiziere(bild, m_gezeigt, m_breite, aenderung, tafel, z, indizes);
    m_genaehert += genaehert;
    m_genaeherteBilder += genaehert > 0 ? 1 : 0;
    m_rest = genaehert > 0 || (m_rest && !mitRest);
    neu.codebreite = std::max(2, bitsFuer(tafel.size()));
    neu.lzw = GifLzw(indizes, neu.codebreite);
    m_bilder.push_back(std::move(neu));
    m_zuletzt = std::move(bild);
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
        if (b.tafel.empty()) {
            aus.push_back(0); // no table of its own, not interlaced
        } else {
            const int bits = bitsFuer(std::max<std::size_t>(b.tafel.size(), 2));
            aus.push_back(std::uint8_t(0x80 | (bits - 1)));
            for (int i = 0; i < (1 << bits); ++i) {
                const Farbwert f = std::size_t(i) < b.tafel.size() ? b.tafel[std::size_t(i)] : 0;
                aus.push_back(std::uint8_t((f >> 16) & 0xff));
                aus.push_back(std::uint8_t((f >> 8) & 0xff));
                aus.push_back(std::uint8_t(f & 0xff));
            }
        }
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
