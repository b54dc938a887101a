/*
 * Applies the side panel's inputs to the one Zustand record and steps the simulation over a track
 * bar's range. Bar moves pass through uebernimm, which a living Waechter silences, while a new
 * view first builds the start polygon and then runs the script. The two simulation calls store
 * only the direction, so the caller has to move the bar to the position they return.
 */
#include "interaction/Bedienung.h"

#include "figure/Dezimaltext.h"
#include "interaction/Simulation.h"

namespace {

// Before the lesson has set the corner count, the start polygon is a square.
constexpr int StartquadratEcken = 4;

} // namespace

Bedienung::Waechter::Waechter(Zustand &zustand)
    : m_zustand(zustand)
{
    ++m_zustand.Waechterzahl;
    m_zustand.Aktualisierung = true;
}

Bedienung::Waechter::~Waechter()
{
    // Lowered before the comparison: of two nested guards the first to end leaves 1 and the flag
    // up, the second leaves 0 and drops it.
    m_zustand.Aktualisierung = --m_zustand.Waechterzahl > 0;
}

void Bedienung::beginne(const Skripttext &skript)
{
    // An empty LetzterAbschnitt is what neueAnsicht takes for a first run.
    m_z.skript.LetzterAbschnitt.clear();
    m_z.skript.Skript = skript;
}

void Bedienung::neueAnsicht(const Ansicht &ansicht, Seitenleiste &leiste)
{
    const bool ersterLauf = m_z.skript.LetzterAbschnitt.empty();
    if (ersterLauf)
        m_z.start = Startpolygon{};
    BaueStartpolygon(m_z.start, ersterLauf ? StartquadratEcken : m_z.parameter.Eckenzahl, ansicht);
    Skriptlauf(m_z.skript, m_z.parameter, leiste);
}

std::string Figurbeschreibung(const Figurparameter &p)
{
    const char *farbe = p.farbmodus == Farbmodus::Farbig ? ", farbig"
                        : p.farbmodus == Farbmodus::Rot  ? ", rot"
                                                         : "";
    return Polygonanzahl(p.Polygonzahl) + " mit " + std::to_string(p.Eckenzahl) +
           " Ecken, Verkürzung " + Werttext(Parameter::Verkuerzung, p.Verkuerzung) + farbe;
}

bool Bedienung::uebernimm(Parameter parameter, int lage)
{
    // Silent while the program itself moves the bars.
    if (m_z.Aktualisierung)
        return false;
    // A reference into the record, so the old value has to be copied before the assignment; a
    // repeated position then returns false.
    int &wert = Wert(m_z.parameter, parameter);
    const int alt = wert;
    wert = lage;
    return wert != alt;
}

bool Bedienung::schalteSimulation()
{
    m_z.SimulationLaeuft = !m_z.SimulationLaeuft;
    return m_z.SimulationLaeuft;
}

int Bedienung::simuliereSchritte(int lage, int minimum, int maximum)
{
    const Simulationsschritt schritt =
        NaechsteLage(lage, m_z.Schrittweite, m_z.Aufwaerts, minimum, maximum);
    m_z.Aufwaerts = schritt.aufwaerts;
    return schritt.lage;
}

int Bedienung::simuliereZurueck(int lage, int minimum, int maximum)
{
    const Simulationsschritt schritt =
        VorigeLage(lage, m_z.Schrittweite, m_z.Aufwaerts, minimum, maximum);
    m_z.Aufwaerts = schritt.aufwaerts;
    return schritt.lage;
}
