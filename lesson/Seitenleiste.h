#pragma once

#include <QString>

// What the lesson script may change on the side panel. The main window
// implements it; tests use a recording fake.
class Seitenleiste {
public:
    enum class Gruppe { P23, P24, P21, P28, P25, P19 };
    enum class Balken { TB1, TB2, TB3 };
    enum class Feld { L2, L3, L4, L5, L7, L8, L9, L10, L13, L19, E1, E2, E3, E4, CB2, CB3 };
    enum class Kasten { CB2, CB3 };

    virtual ~Seitenleiste() = default;

    virtual void setzeSichtbar(Gruppe gruppe, bool sichtbar) = 0;
    virtual void setzeHilfekontext(int nummer) = 0;
    // The track bar rules apply: a bound out of order is ignored, the position is clamped.
    virtual void setzeMinimum(Balken balken, int wert) = 0;
    virtual void setzeMaximum(Balken balken, int wert) = 0;
    virtual void setzeFrequenz(Balken balken, int wert) = 0;
    virtual void setzePosition(Balken balken, int wert) = 0;
    virtual void setzeText(Feld feld, const QString &text) = 0;
    // "#13": the edit boxes back at their designed places, the group at the given height.
    virtual void setzeEingabegruppe(int hoehe) = 0;
    // Checking a box to a new state redraws at once, like a user's click.
    virtual void setzeHaken(Kasten kasten, bool an) = 0;
    virtual void leereBeschreibung() = 0;
    virtual void fuegeBeschreibungAn(const QString &zeile) = 0;
};
