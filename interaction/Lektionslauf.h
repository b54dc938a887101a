#pragma once

#include "figure/Geometrie.h"
#include "interaction/Aenderung.h"
#include "interaction/Bedienung.h"
#include "lesson/Seitenleistenstand.h"
#include "lesson/Skript.h"
#include "lesson/Titelliste.h"

#include <string>

// The lesson's flow, once for every front end: the creation from a script,
// the reset on a new size, and each of the user's intents. Each call changes
// the state and answers what changed (Aenderung); the front end turns its
// events into these calls and shows the answer, deciding nothing itself.
//
// The script talks to the side panel through Seitenleiste: the run keeps its
// own record of it (Seitenleistenstand, the track bars' ranges and positions
// with their rules) and passes every call on to the front end's panel, if it
// has one. The page shows the record; the desktop's widgets are told alike.
class Lektionslauf {
public:
    // `anzeige` hears what the script sets on the side panel; null for none.
    // `ordnung` sorts the script's titles.
    Lektionslauf(Titelordnung ordnung, Seitenleiste *anzeige);

    const Zustand &zustand() const { return m_bedienung.zustand(); }
    const Seitenleistenstand &leiste() const { return m_leiste; }
    const Titelliste &titelliste() const { return m_titelliste; }
    // The header's title, taken at the last new size.
    const std::u16string &titel() const { return m_titel; }
    const Ansicht &ansicht() const { return m_ansicht; }

    // A lesson script from its start: its titles listed, the step 1, the
    // lesson's section next. Nothing is shown before the first new size. A
    // broken script leaves its message in the answer; the run still works.
    Aenderung erstelle(const Skripttext &skript);
    // The drawing area's size in pixels: the simulation stops, the view and the
    // start polygon follow, and the script runs up to where it stands.
    Aenderung neueGroesse(int breite, int hoehe);
    // The script and titles let go (the window's end).
    void beende();

    // A track bar moved to `lage` (or was told it did): clamped to its range
    // as a track bar does, then the parameter's value; a new corner count
    // builds a new start polygon. Silent while the script sets the bars.
    Aenderung bewege(Parameter balken, int lage);
    // A small diagonal button: one step up (+1) or down (−1).
    Aenderung stufe(Parameter balken, int schritt);
    // The colour check boxes' states.
    Aenderung setzeHaken(bool rot, bool farbig);
    // The projector's view of the figure (lines three pixels wide, the
    // projector's palette) on or off; the front end also shows its side panel
    // larger while it is on.
    Aenderung setzeBeamer(bool an);

    // The simulation's button: it runs if it did not, and stops if it did.
    Aenderung schalteSimulation();
    Aenderung stoppeSimulation();
    // The timer's tick: where the polygon count's track bar goes next (the
    // direction turns at the ends). The bar's move reaches bewege.
    int simulationsziel();
    // `ticks` steps of the simulation at once, each moving the bar, while it runs.
    Aenderung simuliereSchritte(int ticks);
    Aenderung setzeSchrittweite(int schritt);
    // The delay between ticks, taken at once while the simulation runs.
    Aenderung setzeVerzoegerung(int ms);

    // Zurücksetzen: every setting the lesson's script gives back at its start
    // value, as a fresh start at this size shows them (the bars, their
    // ranges and labels, the check boxes, the start polygon), the simulation
    // stopped and upwards. The size, the simulation's delay and step stay: the
    // script gives none of them.
    Aenderung setzeZurueck();
    // One step of the simulation by hand: the polygon count moves by the step as a
    // tick would, "vor" in the simulation's direction, back against it along the
    // simulation's own way (VorigeLage), so that one undoes the other, at the ends
    // too. A running simulation stops first. The bar's move is told to the front
    // end's panel, as the script's are.
    Aenderung schritt(bool vor);

private:
    Bedienung m_bedienung;
    Seitenleistenstand m_leiste;
    Seitenleiste *m_anzeige;
    Titelliste m_titelliste;
    std::u16string m_titel;
    Ansicht m_ansicht;
};
