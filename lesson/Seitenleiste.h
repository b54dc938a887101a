#pragma once

#include "figure/Figurparameter.h"

#include <string>

// What the lesson script may change on the side panel, in the lesson's words.
// The desktop's Seitenleistenwidget implements it with widgets; Seitenleistenstand
// holds the same state without them, for the page, the lesson's start values
// and the tests. Texts are UTF-8.
class Seitenleiste {
public:
    // The groups of the side panel that the panel mask shows or hides.
    enum class Gruppe { Polygonzahl, Eckenzahl, Verkuerzung, Simulation, Eingaben, Farben };
    // The three track bars, each known by the parameter it sets.
    using Balken = Parameter;
    // The texts: each parameter's name and value, the four edit boxes with
    // their names, and the captions of the two colour check boxes.
    enum class Feld {
        PolygonzahlName,
        PolygonzahlWert,
        EckenzahlName,
        EckenzahlWert,
        VerkuerzungName,
        VerkuerzungWert,
        Eingabe1Name,
        Eingabe1,
        Eingabe2Name,
        Eingabe2,
        Eingabe3Name,
        Eingabe3,
        Eingabe4Name,
        Eingabe4,
        RotName,
        FarbigName,
    };
    // The two colour check boxes.
    enum class Haken { Rot, Farbig };
    // The help context a side panel carries until the script sets one ("#H").
    static constexpr int EntwurfsHilfekontext = 101;

    virtual ~Seitenleiste() = default;

    virtual void setzeSichtbar(Gruppe gruppe, bool sichtbar) = 0;
    virtual void setzeHilfekontext(int nummer) = 0;
    // The track bar rules apply: a bound out of order is ignored, the position is clamped.
    virtual void setzeMinimum(Balken balken, int wert) = 0;
    virtual void setzeMaximum(Balken balken, int wert) = 0;
    virtual void setzeFrequenz(Balken balken, int wert) = 0;
    virtual void setzePosition(Balken balken, int wert) = 0;
    virtual void setzeText(Feld feld, const std::string &text) = 0;
    // "#13": the edit boxes back at their designed places, the group at the given height.
    virtual void setzeEingabegruppe(int hoehe) = 0;
    // Checking a box to a new state redraws at once, like a user's click.
    virtual void setzeHaken(Haken kasten, bool an) = 0;
    virtual void leereBeschreibung() = 0;
    virtual void fuegeBeschreibungAn(const std::string &zeile) = 0;
};
