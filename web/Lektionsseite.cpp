/*
 * Connects one running lesson with the page: commands go to m_lauf, and its state is then given
 * out as pixels, SVG, curve points or text. A recording has state of its own, with its own
 * pictures, start polygon and canvas. It begins with beginneAnimation; after that each picture is
 * shown or painted over and then taken with nimmAnimationsbild, and beendeAnimation hands over the
 * GIF once the last one is in. Pixels are lent as spans into members, while curves are copied into
 * flat lists of numbers.
 */
#include "web/Lektionsseite.h"

#include "figure/Bildtitel.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgfigur.h"
#include "figure/Verfolgungskurve.h"
#include "interaction/Animation.h"
#include "interaction/Laufeinstellung.h"
#include "lesson/Skript.h"
#include "lesson/Text.h"

#include <bit>

// The script comes in as UTF-8 and is converted to UTF-16 before it is read. An error in setting
// up the run is kept in m_fehler.
Lektionsseite::Lektionsseite(const std::string &skript, Titelordnung ordnung)
    : m_lauf(std::move(ordnung), nullptr)
{
    // The canvas takes the picture's memory as it is.
    m_figur.setzeKanalfolge(Kanalfolge::Rgba);
    m_filmbilder.setzeKanalfolge(Kanalfolge::Rgba);
    m_fehler = m_lauf.erstelle(SkriptAusText(Utf16(skript))).fehler;
}

void Lektionsseite::setzeGroesse(int breite, int hoehe)
{
    // The pictures and the run must learn the same size, since rgba() draws the run's start
    // polygon with m_figur.
    m_figur.setzeGroesse(breite, hoehe);
    const Aenderung aenderung = m_lauf.neueGroesse(breite, hoehe);
    // Only a new error replaces the stored one; a change that succeeds does not clear an older
    // message.
    if (!aenderung.fehler.empty())
        m_fehler = aenderung.fehler;
}

void Lektionsseite::setzeZurueck()
{
    const Aenderung aenderung = m_lauf.setzeZurueck();
    if (!aenderung.fehler.empty())
        m_fehler = aenderung.fehler;
}

std::string Lektionsseite::titel() const
{
    return Utf8(m_lauf.titel());
}

bool Lektionsseite::schalteSimulation()
{
    m_lauf.schalteSimulation();
    // Read back from the run after the switch, so the answer is the state it really has.
    return zustand().SimulationLaeuft;
}

void Lektionsseite::stelleEin(const Figurwunsch &wunsch)
{
    // The browser has laid the canvas out and told the run its size.
    Laufeinstellung ziel(m_lauf, false);
    StelleEin(wunsch, ziel);
}

int Lektionsseite::simuliereSchritte(int ticks)
{
    // The run reports how many steps it did, and that number, not the ticks asked for, enters the
    // total.
    const int getan = m_lauf.simuliereSchritte(ticks).schritte;
    m_schritte += getan;
    return getan;
}

std::span<const std::uint8_t> Lektionsseite::rgba()
{
    // Drawn as 0xAABBGGRR: on a little-endian machine (WebAssembly is one)
    // the bytes R, G, B, A.
    static_assert(sizeof(Farbwert) == 4 && std::endian::native == std::endian::little);
    const Bild &bild = m_figur.bild(zustand().parameter, zustand().start);
    if (bild.istLeer())
        return {};
    // Widened before the multiplication, so that the product is not computed in int. The span
    // returned points into the picture's own memory and must be used before the figure is drawn
    // again or resized.
    const std::size_t pixel = std::size_t(bild.breite()) * std::size_t(bild.hoehe());
    return {reinterpret_cast<const std::uint8_t *>(bild.daten()), pixel * 4};
}

namespace {

// Point i lands at 2i and 2i + 1: (1, 2) and (3, 4) become 1, 2, 3, 4.
std::vector<double> paare(const std::vector<PunktGenau> &punkte)
{
    std::vector<double> aus;
    aus.reserve(punkte.size() * 2);
    for (const PunktGenau &p : punkte) {
        aus.push_back(p.x);
        aus.push_back(p.y);
    }
    return aus;
}

} // namespace

Lektionsseite::Spiralzahlen Lektionsseite::spiralbahn() const
{
    const Spiralbahn bahn =
        BerechneSpiralbahn(zustand().parameter, zustand().start, ansicht().Versatz);
    return {paare(bahn.kurve), paare(bahn.kette)};
}

std::vector<std::vector<double>> Lektionsseite::verfolgungskurven() const
{
    std::vector<std::vector<double>> aus;
    for (const auto &kurve :
         Verfolgungskurven(zustand().start, zustand().parameter.Eckenzahl, ansicht()))
        aus.push_back(paare(kurve));
    return aus;
}

std::string Lektionsseite::svg(bool schwarzweiss, bool spirale, bool verfolgung) const
{
    // Changes go to a copy, so the lesson itself keeps its settings. Without schwarzweiss the
    // lesson's own colour mode stays, and the caption is made from the unchanged parameters.
    Figurparameter p = zustand().parameter;
    p.spirale = spirale;
    p.verfolgung = verfolgung;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    return SvgFigur(p, zustand().start, ansicht(), Figurunterschrift(zustand().parameter));
}

int Lektionsseite::beginneAnimation(bool schwarzweiss, bool spirale, bool verfolgung,
                                    int verzoegerungMs)
{
    // The old recording goes before the size is checked, so a return of 0 for an empty view also
    // means that none is in progress.
    m_aufnahme.reset();
    const Ansicht &a = ansicht();
    if (a.breite <= 0 || a.hoehe <= 0)
        return 0;
    Figurparameter p = zustand().parameter;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    p.spirale = spirale;
    p.verfolgung = verfolgung;
    m_filmbilder.setzeGroesse(a.breite, a.hoehe);
    // Kept for the whole recording, so that its pictures share one start polygon even if the
    // lesson moves on.
    m_filmstart = zustand().start;
    m_aufnahme = std::make_unique<Animationsaufnahme>(p, a.breite, a.hoehe, zustand().Schrittweite,
                                                      verzoegerungMs);
    // One colour value per pixel, the amount nimmAnimationsbild hands over for this view: 400 by
    // 300 makes 120000 entries.
    m_leinwand.assign(std::size_t(a.breite) * std::size_t(a.hoehe), 0);
    return m_aufnahme->bildzahl();
}

std::span<const std::uint8_t> Lektionsseite::animationsbild()
{
    // Empty before a recording begins and again once its last picture is taken.
    if (!m_aufnahme || m_aufnahme->fertig())
        return {};
    const Bild &bild = m_filmbilder.bild(m_aufnahme->parameter(), m_filmstart);
    if (bild.istLeer())
        return {};
    const std::size_t pixel = std::size_t(bild.breite()) * std::size_t(bild.hoehe());
    return {reinterpret_cast<const std::uint8_t *>(bild.daten()), pixel * 4};
}

Lektionsseite::Spiralzahlen Lektionsseite::animationsspirale() const
{
    if (!m_aufnahme || m_aufnahme->fertig())
        return {};
    const Spiralbahn bahn =
        BerechneSpiralbahn(m_aufnahme->parameter(), m_filmstart, m_filmbilder.ansicht().Versatz);
    return {paare(bahn.kurve), paare(bahn.kette)};
}

std::vector<std::vector<double>> Lektionsseite::animationsverfolgung() const
{
    std::vector<std::vector<double>> aus;
    if (!m_aufnahme)
        return aus;
    for (const auto &kurve :
         Verfolgungskurven(m_filmstart, m_aufnahme->parameter().Eckenzahl, m_filmbilder.ansicht()))
        aus.push_back(paare(kurve));
    return aus;
}

bool Lektionsseite::animationImBeamer() const
{
    return m_aufnahme && m_aufnahme->parameter().beamer;
}

std::span<std::uint8_t> Lektionsseite::animationsleinwand()
{
    // Writable, so that the page can put its own painting here before it calls nimmAnimationsbild
    // with leinwand set. Fetch the span again after each beginneAnimation, which may move the
    // memory.
    if (!m_aufnahme)
        return {};
    return {reinterpret_cast<std::uint8_t *>(m_leinwand.data()), m_leinwand.size() * 4};
}

std::string Lektionsseite::nimmAnimationsbild(bool leinwand)
{
    if (!m_aufnahme)
        return "Die Animation ist nicht begonnen.";
    const Ansicht &a = m_filmbilder.ansicht();
    // Takes what was painted on the canvas; otherwise the recording's current figure is drawn and
    // taken without anything laid over it.
    if (leinwand)
        return m_aufnahme->nimm(m_leinwand.data(), a.breite, a.hoehe, Kanalfolge::Rgba);
    const Bild &bild = m_filmbilder.bild(m_aufnahme->parameter(), m_filmstart);
    return m_aufnahme->nimm(bild.daten(), bild.breite(), bild.hoehe(), Kanalfolge::Rgba);
}

std::vector<std::uint8_t> Lektionsseite::beendeAnimation()
{
    std::vector<std::uint8_t> gif;
    // A recording stopped early gives an empty result, but it is discarded all the same. The file
    // has to be fetched before the reset destroys the recording.
    if (m_aufnahme && m_aufnahme->fertig())
        gif = m_aufnahme->datei();
    m_aufnahme.reset();
    m_leinwand = {};
    return gif;
}
