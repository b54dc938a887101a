#pragma once

#include "lesson/Seitenleiste.h"

#include <map>
#include <string>
#include <vector>

// A side panel's state without widgets: what the script sets on it, and what
// a front end shows from it. The page's side panel is this one (the page's
// script shows it), the lesson's own values are read through it, and tests
// watch the script pass with it. Its track bars keep the desktop's rules;
// they start at 0 to 10, position 0, which the script's "#1" replaces whole
// (it sets the minimum to 0 first).
class Seitenleistenstand : public Seitenleiste {
public:
    struct Bar {
        int minimum = 0;
        int maximum = 10;
        int frequenz = 1;
        int position = 0;
    };

    std::map<Gruppe, bool> sichtbar;
    int hilfe = EntwurfsHilfekontext;
    std::map<Balken, Bar> balken;
    std::map<Feld, std::string> text;
    int eingabehoehe = -1;
    std::map<Haken, bool> haken;
    int klicks = 0; // check boxes set to a new state
    std::vector<std::string> beschreibung;
    int aufrufe = 0;

    void setzeSichtbar(Gruppe g, bool s) override;
    void setzeHilfekontext(int n) override;
    void setzeMinimum(Balken b, int w) override;
    void setzeMaximum(Balken b, int w) override;
    void setzeFrequenz(Balken b, int w) override;
    void setzePosition(Balken b, int w) override;
    void setzeText(Feld f, const std::string &t) override;
    void setzeEingabegruppe(int h) override;
    void setzeHaken(Haken k, bool an) override;
    void leereBeschreibung() override;
    void fuegeBeschreibungAn(const std::string &z) override;
};
