#pragma once

#include "figure/Geometrie.h"
#include "interaction/Zustand.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Werttext.h"

#include <string>

// The texts are UTF-8.

// What a screen reader says of the drawing area: "61 Polygone mit 5 Ecken,
// Verkürzung 0,1, farbig".
std::string Figurbeschreibung(const Figurparameter &parameter);

// The rules of the side panel's controls, free of widgets: the mirrors of the
// track bars and check boxes, the updating guard, and the simulation's flag,
// step and direction. It owns the program's state; the lesson's flow
// (Lektionslauf) alone writes it.
class Bedienung {
public:
    // Raises the updating guard for as long as it lives and lowers it at its
    // end, however that comes: the reset and the creation are sure to leave
    // the track bar handlers working. Guards nest: the guard comes down when
    // the last one ends.
    class Waechter {
    public:
        explicit Waechter(Zustand &zustand);
        ~Waechter();
        Waechter(const Waechter &) = delete;
        Waechter &operator=(const Waechter &) = delete;

    private:
        Zustand &m_zustand;
    };

    const Zustand &zustand() const { return m_z; }

    [[nodiscard]] Waechter hebeWaechter() { return Waechter(m_z); }

    // A new script, none of whose sections is applied yet.
    void beginne(const Skripttext &skript);

    // A track bar moved (or was told it moved): its position becomes the
    // mirror's value, unless the guard is raised. True when the value changed.
    bool uebernimm(Parameter parameter, int lage);
    // The mirror of a track bar.
    int wert(Parameter parameter) const { return Wert(m_z.parameter, parameter); }

    void setzeFarbmodus(Farbmodus modus) { m_z.parameter.farbmodus = modus; }
    void setzeBeamer(bool an) { m_z.parameter.beamer = an; }
    void setzeSchrittweite(int schritt) { m_z.Schrittweite = schritt; }
    void setzeVerzoegerung(int ms) { m_z.Verzoegerung = ms; }

    // The drawing area took the view `ansicht` (a new size): the start
    // polygon is built for it and the script runs up to where it stands,
    // telling `leiste`. Before the lesson has set the corner count the start
    // is the square; after it, a new size keeps the user's corner count. A
    // broken script throws ListenFehler.
    void neueAnsicht(const Ansicht &ansicht, Seitenleiste &leiste);

    // The button: the simulation runs if it did not, and stops if it did.
    // Returns whether it now runs.
    bool schalteSimulation();
    void stoppeSimulation() { m_z.SimulationLaeuft = false; }

    // One tick of the simulation from the track bar's position and range: its
    // next position; the direction turns at the ends.
    int simuliereSchritte(int lage, int minimum, int maximum);
    // The simulation's way back from the track bar's position (VorigeLage): the
    // position a tick would have come from; the direction follows.
    int simuliereZurueck(int lage, int minimum, int maximum);
    // The simulation's direction as the lesson starts it: upwards.
    void setzeAufwaerts() { m_z.Aufwaerts = true; }

private:
    // The parts that the lesson's routines write, for the flow alone.
    friend class Lektionslauf;
    Figurparameter &parameter() { return m_z.parameter; }
    Startpolygon &start() { return m_z.start; }
    Skriptcursor &skript() { return m_z.skript; }

    Zustand m_z;
};
