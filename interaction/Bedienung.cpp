#include "interaction/Bedienung.h"

#include "figure/Dezimaltext.h"
#include "interaction/Schwenk.h"

QString Werttext(Seitenleiste::Balken balken, int wert)
{
    return balken == Seitenleiste::Balken::Verkuerzung ? Verkuerzungstext(wert)
                                                       : QString::number(wert);
}

Bedienung::Waechter::Waechter(Zustand &zustand)
    : m_zustand(zustand)
{
    m_zustand.Aktualisierung = true;
}

Bedienung::Waechter::~Waechter()
{
    m_zustand.Aktualisierung = false;
}

void Bedienung::beginne(const QStringList &skript)
{
    m_z.skript.LetzterAbschnitt.clear();
    m_z.skript.Skript = skript;
}

QString Figurbeschreibung(const Figurparameter &p)
{
    const QString farbe = p.farbmodus == Farbmodus::Farbig ? QStringLiteral(", farbig")
                          : p.farbmodus == Farbmodus::Rot  ? QStringLiteral(", rot")
                                                           : QString();
    return QStringLiteral("%1 mit %2 Ecken, Verkürzung %3%4")
        .arg(Polygonanzahl(p.Polygonzahl))
        .arg(p.Eckenzahl)
        .arg(Werttext(Seitenleiste::Balken::Verkuerzung, p.Verkuerzung), farbe);
}

namespace {

template <typename P> auto &spiegel(P &parameter, Seitenleiste::Balken balken)
{
    return balken == Seitenleiste::Balken::Polygonzahl ? parameter.Polygonzahl
           : balken == Seitenleiste::Balken::Eckenzahl ? parameter.Eckenzahl
                                                       : parameter.Verkuerzung;
}

} // namespace

bool Bedienung::uebernimm(Seitenleiste::Balken balken, int lage)
{
    // Silent while the program itself moves the bars.
    if (m_z.Aktualisierung)
        return false;
    int &wert = spiegel(m_z.parameter, balken);
    const int alt = wert;
    wert = lage;
    return wert != alt;
}

int Bedienung::wert(Seitenleiste::Balken balken) const
{
    return spiegel(m_z.parameter, balken);
}

bool Bedienung::schalteSimulation()
{
    m_z.SimulationLaeuft = !m_z.SimulationLaeuft;
    return m_z.SimulationLaeuft;
}

int Bedienung::schwenke(int lage, int minimum, int maximum)
{
    const Schwenkschritt schritt =
        NaechsteLage(lage, m_z.Schrittweite, m_z.Aufwaerts, minimum, maximum);
    m_z.Aufwaerts = schritt.aufwaerts;
    return schritt.lage;
}
