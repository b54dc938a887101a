#include "web/Lektionsseite.h"

#include "figure/Bildtitel.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgfigur.h"
#include "figure/Verfolgungskurve.h"
#include "interaction/Animation.h"
#include "lesson/Einstellziel.h"
#include "lesson/Skript.h"
#include "lesson/Text.h"

#include <bit>

Lektionsseite::Lektionsseite(const std::string &skript, Titelordnung ordnung)
    : m_lauf(std::move(ordnung), nullptr)
{
    // The canvas takes the picture's memory as it is.
    m_figur.setzeKanalfolge(Kanalfolge::Rgba);
    m_fehler = m_lauf.erstelle(SkriptAusText(Utf16(skript))).fehler;
}

void Lektionsseite::setzeGroesse(int breite, int hoehe)
{
    m_figur.setzeGroesse(breite, hoehe);
    const Aenderung aenderung = m_lauf.neueGroesse(breite, hoehe);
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
    return zustand().SimulationLaeuft;
}

namespace {

// What of the settings the flow takes; the rest is the browser's.
class Seiteneinstellung : public Einstellziel {
public:
    explicit Seiteneinstellung(Lektionslauf &lauf)
        : m_lauf(lauf)
    {
    }

    void setzeGroesse(Abmessung) override {}
    void setzeBalken(Parameter balken, int lage) override { m_lauf.bewege(balken, lage); }
    void setzeHaken(bool rot, bool farbig) override { m_lauf.setzeHaken(rot, farbig); }
    void setzeSchwarzweiss(bool) override {}
    void setzeSpirale(bool) override {}
    void setzeVerfolgung(bool) override {}
    void setzeBeamer(bool an) override { m_lauf.setzeBeamer(an); }
    void setzeVerborgen(bool, bool) override {}

private:
    Lektionslauf &m_lauf;
};

} // namespace

void Lektionsseite::stelleEin(const Figurwunsch &wunsch)
{
    Seiteneinstellung ziel(m_lauf);
    StelleEin(wunsch, ziel);
}

int Lektionsseite::simuliereSchritte(int ticks)
{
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
    Figurparameter p = zustand().parameter;
    p.spirale = spirale;
    p.verfolgung = verfolgung;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    return SvgFigur(p, zustand().start, ansicht(), Figurunterschrift(zustand().parameter));
}

std::vector<std::uint8_t> Lektionsseite::animation(bool schwarzweiss, int verzoegerungMs) const
{
    Figurparameter p = zustand().parameter;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    return Animationsfilm(p, zustand().start, ansicht(), zustand().Schrittweite, verzoegerungMs);
}
