#include "web/Lektionsseite.h"

#include "figure/Bildtitel.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgfigur.h"
#include "lesson/ListenFehler.h"
#include "lesson/Skript.h"
#include "lesson/Text.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// The header shows the title that sorts first.
constexpr int Titelindex = 0;

} // namespace

Lektionsseite::Lektionsseite(const std::string &skript, Titelordnung ordnung)
    : m_titelliste(std::move(ordnung))
{
    // The canvas takes the picture's memory as it is.
    m_figur.setzeKanalfolge(Kanalfolge::Rgba);
    const auto waechter = m_bedienung.hebeWaechter();
    m_bedienung.beginne(SkriptAusText(Utf16(skript)));
    try {
        listeerstellen(m_bedienung.skript(), m_titelliste);
        m_bedienung.setzeSchrittweite(1);
        m_bedienung.skript().Abschnitt = LektionsAbschnitt;
    } catch (const ListenFehler &fehler) {
        m_fehler = fehler.meldung();
    }
}

void Lektionsseite::setzeGroesse(int breite, int hoehe)
{
    const auto waechter = m_bedienung.hebeWaechter();
    try {
        m_bedienung.stoppeSimulation();
        m_figur.setzeGroesse(breite, hoehe);
        m_titel = Utf8(m_titelliste.at(Titelindex));
        m_bedienung.neueAnsicht(m_figur.ansicht(), m_leiste);
    } catch (const ListenFehler &e) {
        m_fehler = e.meldung();
    }
}

bool Lektionsseite::bewege(Parameter balken, int lage)
{
    m_leiste.setzePosition(balken, lage);
    if (!m_bedienung.uebernimm(balken, m_leiste.balken[balken].position))
        return false;
    if (balken == Parameter::Eckenzahl)
        BaueStartpolygon(m_bedienung.start(), zustand().parameter.Eckenzahl, m_figur.ansicht());
    return true;
}

bool Lektionsseite::stufe(Parameter balken, int schritt)
{
    const long long lage = static_cast<long long>(m_leiste.balken[balken].position) + schritt;
    return bewege(balken, static_cast<int>(std::clamp<long long>(lage, INT_MIN, INT_MAX)));
}

void Lektionsseite::setzeHaken(bool rot, bool farbig)
{
    m_leiste.haken[Seitenleiste::Kasten::Rot] = rot;
    m_leiste.haken[Seitenleiste::Kasten::Farbig] = farbig;
    m_bedienung.setzeFarbmodus(FarbmodusAus(rot, farbig));
}

int Lektionsseite::schwenke(int ticks)
{
    int getan = 0;
    for (; getan < ticks && zustand().SimulationLaeuft; ++getan) {
        const Seitenprotokoll::Bar &bar = m_leiste.balken[Parameter::Polygonzahl];
        bewege(Parameter::Polygonzahl,
               m_bedienung.schwenke(bar.position, bar.minimum, bar.maximum));
    }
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
    const std::size_t pixel = std::size_t(bild.breite()) * std::size_t(bild.hoehe());
    return {reinterpret_cast<const std::uint8_t *>(bild.daten()), pixel * 4};
}

namespace {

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

std::string Lektionsseite::svg(bool schwarzweiss, bool spirale) const
{
    Figurparameter p = zustand().parameter;
    p.spirale = spirale;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    return SvgFigur(p, zustand().start, ansicht(), Figurunterschrift(zustand().parameter));
}
