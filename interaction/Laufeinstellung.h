#pragma once

#include "interaction/Lektionslauf.h"
#include "lesson/Einstellziel.h"

#include <string>

// The settings' target of a front end without controls to move (the page,
// the command line's file): each setting is the flow's call a control would
// make. What the flow does not hold (black and white, the arm, the curves, what a lesson
// of discovery hides) is kept here for the front end to show.
class Laufeinstellung : public Einstellziel {
public:
    // `mitGroesse`: the wish's size is a new size of the run (the file, which
    // has no drawing area); false where the front end lays its area out
    // itself and has told the run already (the page).
    Laufeinstellung(Lektionslauf &lauf, bool mitGroesse);

    void setzeGroesse(Abmessung flaeche) override;
    void setzeBalken(Parameter balken, int lage) override;
    void setzeHaken(bool rot, bool farbig) override;
    void setzeSchwarzweiss(bool an) override { m_schwarzweiss = an; }
    void setzeSpirale(bool an) override { m_spirale = an; }
    void setzeVerfolgung(bool an) override { m_verfolgung = an; }
    void setzeBeamer(bool an) override;
    void setzeVerborgen(bool, bool) override {}

    bool schwarzweiss() const { return m_schwarzweiss; }
    bool spirale() const { return m_spirale; }
    bool verfolgung() const { return m_verfolgung; }
    // The figure as the front end shows it: the flow's, in black and white
    // and with the arm and the curves as asked.
    Figurparameter figurparameter() const;
    // A broken script's message from the new size, empty when it read through.
    const std::string &fehler() const { return m_fehler; }

private:
    Lektionslauf &m_lauf;
    bool m_mitGroesse;
    bool m_schwarzweiss = false;
    bool m_spirale = false;
    bool m_verfolgung = false;
    std::string m_fehler;
};
