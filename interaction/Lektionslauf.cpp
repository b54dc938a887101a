/*
 * Leads the lesson from its script to the figure: calls change the state in Bedienung and the
 * panel record, and answer with an Aenderung of what changed. erstelle comes first, then
 * neueGroesse, which takes the title, stores the view and runs the script; the reset and a new
 * corner count use that stored view again. What the script sets passes through Weitergabe into
 * m_leiste and on to the panel. A bar's move goes through bewege, which reads the position back
 * from the same record before it reaches the parameters.
 */
#include "interaction/Lektionslauf.h"

#include "interaction/Bedienregeln.h"
#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"

#include <algorithm>
#include <climits>

namespace {

// The header shows the title that sorts first.
constexpr int Titelindex = 0;

// Passes what the script sets to the run's record first, then to the front
// end's panel: the panel's own handlers then find the record as it shows.
class Weitergabe : public Seitenleiste {
public:
    Weitergabe(Seitenleistenstand &protokoll, Seitenleiste *anzeige)
        : m_protokoll(protokoll)
        , m_anzeige(anzeige)
    {
    }

    void setzeSichtbar(Gruppe g, bool s) override { beide(&Seitenleiste::setzeSichtbar, g, s); }
    void setzeHilfekontext(int n) override { beide(&Seitenleiste::setzeHilfekontext, n); }
    void setzeMinimum(Balken b, int w) override { beide(&Seitenleiste::setzeMinimum, b, w); }
    void setzeMaximum(Balken b, int w) override { beide(&Seitenleiste::setzeMaximum, b, w); }
    void setzeFrequenz(Balken b, int w) override { beide(&Seitenleiste::setzeFrequenz, b, w); }
    void setzePosition(Balken b, int w) override { beide(&Seitenleiste::setzePosition, b, w); }
    void setzeText(Feld f, const std::string &t) override { beide(&Seitenleiste::setzeText, f, t); }
    void setzeEingabegruppe(int h) override { beide(&Seitenleiste::setzeEingabegruppe, h); }
    void setzeHaken(Haken k, bool an) override { beide(&Seitenleiste::setzeHaken, k, an); }
    void leereBeschreibung() override { beide(&Seitenleiste::leereBeschreibung); }
    void fuegeBeschreibungAn(const std::string &z) override
    {
        beide(&Seitenleiste::fuegeBeschreibungAn, z);
    }

private:
    // A comes from the member pointer and W from the call, so the two need not match exactly. The
    // values are passed on as lvalues both times; forwarding them to the first receiver could
    // leave the second a moved-from text.
    template <typename... A, typename... W> void beide(void (Seitenleiste::*f)(A...), W &&...werte)
    {
        (m_protokoll.*f)(werte...);
        if (m_anzeige)
            (m_anzeige->*f)(werte...);
    }

    Seitenleistenstand &m_protokoll;
    Seitenleiste *m_anzeige;
};

} // namespace

Lektionslauf::Lektionslauf(Titelordnung ordnung, Seitenleiste *anzeige)
    : m_anzeige(anzeige)
    , m_titelliste(std::move(ordnung))
{
    m_bedienung.setzeVerzoegerung(StartVerzoegerungMs);
}

Aenderung Lektionslauf::erstelle(const Skripttext &skript)
{
    Aenderung aenderung;
    const auto waechter = m_bedienung.hebeWaechter();
    m_titelliste.clear();
    m_bedienung.beginne(skript);
    try {
        // A ListenFehler here skips the two settings below, so step width and section stay as they
        // were.
        listeerstellen(m_bedienung.skript(), m_titelliste);
        m_bedienung.setzeSchrittweite(StartSchrittweite);
        m_bedienung.skript().Abschnitt = LektionsAbschnitt;
    } catch (const ListenFehler &fehler) {
        aenderung.fehler = fehler.meldung();
    }
    return aenderung;
}

Aenderung Lektionslauf::neueGroesse(int breite, int hoehe)
{
    // The stop's answer is the base, so the front end hears of the simulation as well. The figure
    // is marked before the try and is therefore reported even when the script breaks.
    Aenderung aenderung = stoppeSimulation();
    aenderung.figur = true;
    const auto waechter = m_bedienung.hebeWaechter();
    try {
        m_ansicht = AnsichtFuer(breite, hoehe);
        // Taken before the script runs: if neueAnsicht throws, the new title is still in place and
        // reported.
        m_titel = m_titelliste.at(Titelindex);
        aenderung.titel = true;
        Weitergabe leiste(m_leiste, m_anzeige);
        m_bedienung.neueAnsicht(m_ansicht, leiste);
    } catch (const ListenFehler &e) {
        aenderung.fehler = e.meldung();
    }
    return aenderung;
}

void Lektionslauf::beende()
{
    m_titelliste.clear();
    m_bedienung.beginne({});
}

Aenderung Lektionslauf::bewege(Parameter balken, int lage)
{
    Aenderung aenderung;
    // The record moves first and the mirror takes the position it then holds, not the raw request:
    // on a bar ending at 100, a request for 120 gives 100. While the guard is up the record still
    // moves; only the mirror and the answer stay untouched.
    m_leiste.setzePosition(balken, lage);
    if (!m_bedienung.uebernimm(balken, m_leiste.balken[balken].position))
        return aenderung;
    // Runs only after uebernimm has stored the new count, because the polygon is built from the
    // mirror.
    if (balken == Parameter::Eckenzahl)
        BaueStartpolygon(m_bedienung.start(), zustand().parameter.Eckenzahl, m_ansicht);
    aenderung.figur = true;
    aenderung.wert = balken;
    return aenderung;
}

Aenderung Lektionslauf::stufe(Parameter balken, int schritt)
{
    // Added in a wider type, since 2147483647 + 1 would overflow int; the sum is cut to int's
    // range before bewege applies the bar's own.
    const long long lage = static_cast<long long>(m_leiste.balken[balken].position) + schritt;
    return bewege(balken, static_cast<int>(std::clamp<long long>(lage, INT_MIN, INT_MAX)));
}

Aenderung Lektionslauf::setzeHaken(bool rot, bool farbig)
{
    // Goes into the record alone, without telling m_anzeige. Unlike bewege, this call asks no
    // guard and reports the figure even when neither box changed.
    m_leiste.haken[Seitenleiste::Haken::Rot] = rot;
    m_leiste.haken[Seitenleiste::Haken::Farbig] = farbig;
    m_bedienung.setzeFarbmodus(FarbmodusAus(rot, farbig));
    Aenderung aenderung;
    aenderung.figur = true;
    return aenderung;
}

Aenderung Lektionslauf::setzeBeamer(bool an)
{
    Aenderung aenderung;
    // Compared before the mirror is overwritten; afterwards the two would be equal.
    aenderung.figur = zustand().parameter.beamer != an;
    m_bedienung.setzeBeamer(an);
    return aenderung;
}

Aenderung Lektionslauf::schalteSimulation()
{
    Aenderung aenderung;
    aenderung.simulation = true;
    aenderung.takt = m_bedienung.schalteSimulation();
    return aenderung;
}

Aenderung Lektionslauf::stoppeSimulation()
{
    Aenderung aenderung;
    aenderung.simulation = true;
    m_bedienung.stoppeSimulation();
    return aenderung;
}

// The direction is stored here already, so each call needs its bar move. At 9 in a range of 0 to
// 10, upwards with step 1, a call returns 10 and turns downwards; a second call with the bar still
// at 9 would return 8.
int Lektionslauf::simulationsziel()
{
    const Seitenleistenstand::Bar &bar = m_leiste.balken[Parameter::Polygonzahl];
    return m_bedienung.simuliereSchritte(bar.position, bar.minimum, bar.maximum);
}

Aenderung Lektionslauf::simuliereSchritte(int ticks)
{
    Aenderung aenderung;
    for (; aenderung.schritte < ticks && zustand().SimulationLaeuft; ++aenderung.schritte) {
        const Aenderung schritt = bewege(Parameter::Polygonzahl, simulationsziel());
        aenderung.figur = aenderung.figur || schritt.figur;
        // A tick that leaves the value unchanged carries no wert and must not wipe out that of an
        // earlier tick.
        if (schritt.wert)
            aenderung.wert = schritt.wert;
    }
    return aenderung;
}

Aenderung Lektionslauf::setzeSchrittweite(int schritt)
{
    m_bedienung.setzeSchrittweite(schritt);
    return {};
}

Aenderung Lektionslauf::setzeVerzoegerung(int ms)
{
    m_bedienung.setzeVerzoegerung(ms);
    Aenderung aenderung;
    aenderung.takt = zustand().SimulationLaeuft;
    return aenderung;
}

Aenderung Lektionslauf::setzeZurueck()
{
    Aenderung aenderung = stoppeSimulation();
    aenderung.figur = true;
    aenderung.richtung = true;
    aenderung.zurueck = true;
    m_bedienung.setzeAufwaerts();
    // Has to be up before the script sets the bars: a panel handler that answers with bewege then
    // changes no parameter.
    const auto waechter = m_bedienung.hebeWaechter();
    try {
        Weitergabe leiste(m_leiste, m_anzeige);
        // The boxes as the form has them before the script sets any.
        leiste.setzeHaken(Seitenleiste::Haken::Rot, false);
        leiste.setzeHaken(Seitenleiste::Haken::Farbig, false);
        // The section the creation chose, once more, as at the first size.
        m_bedienung.skript().LetzterAbschnitt.clear();
        // With LetzterAbschnitt empty this counts as a first run, so the start polygon begins anew
        // with the square's corners instead of the user's count.
        m_bedienung.neueAnsicht(m_ansicht, leiste);
    } catch (const ListenFehler &e) {
        aenderung.fehler = e.meldung();
    }
    // Stands after the try, so that a script breaking midway still leaves the colour mode matching
    // the boxes set until then.
    m_bedienung.setzeFarbmodus(FarbmodusAus(m_leiste.haken[Seitenleiste::Haken::Rot],
                                            m_leiste.haken[Seitenleiste::Haken::Farbig]));
    return aenderung;
}

Aenderung Lektionslauf::schritt(bool vor)
{
    Aenderung aenderung;
    if (zustand().SimulationLaeuft)
        aenderung = stoppeSimulation();
    aenderung.richtung = true;
    const Seitenleistenstand::Bar &bar = m_leiste.balken[Parameter::Polygonzahl];
    const int ziel = vor ? m_bedienung.simuliereSchritte(bar.position, bar.minimum, bar.maximum)
                         : m_bedienung.simuliereZurueck(bar.position, bar.minimum, bar.maximum);
    const Aenderung bewegt = bewege(Parameter::Polygonzahl, ziel);
    aenderung.figur = bewegt.figur;
    aenderung.wert = bewegt.wert;
    // After the flow took it: the panel's own handler then finds nothing new.
    if (m_anzeige)
        m_anzeige->setzePosition(Parameter::Polygonzahl, ziel);
    return aenderung;
}
