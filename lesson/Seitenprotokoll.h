#pragma once

#include "lesson/Seitenleiste.h"

#include <map>
#include <string>
#include <vector>

// A side panel without widgets that records what the script sets on it. Its
// track bars keep the rules of the real ones; they start at 0 to 10,
// position 0, which the script's "#1" replaces whole (it sets the minimum to
// 0 first). The lesson's own values are read through it, and tests watch the
// script pass with it.
class Seitenprotokoll : public Seitenleiste {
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
    std::map<Kasten, bool> haken;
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
    void setzeHaken(Kasten k, bool an) override;
    void leereBeschreibung() override;
    void fuegeBeschreibungAn(const std::string &z) override;
};
