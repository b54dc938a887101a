/*
 * Turns settings into calls on the Lektionslauf it refers to, which must outlive it, and keeps
 * from their answers only a new size's error message.
 */
#include "interaction/Laufeinstellung.h"

Laufeinstellung::Laufeinstellung(Lektionslauf &lauf, bool mitGroesse)
    : m_lauf(lauf)
    , m_mitGroesse(mitGroesse)
{
}

void Laufeinstellung::setzeGroesse(Abmessung flaeche)
{
    if (!m_mitGroesse)
        return;
    const Aenderung aenderung = m_lauf.neueGroesse(flaeche.breite, flaeche.hoehe);
    if (!aenderung.fehler.empty())
        m_fehler = aenderung.fehler;
}

void Laufeinstellung::setzeBalken(Parameter balken, int lage)
{
    (void)m_lauf.bewege(balken, lage);
}

void Laufeinstellung::setzeHaken(bool rot, bool farbig)
{
    (void)m_lauf.setzeHaken(rot, farbig);
}

void Laufeinstellung::setzeBeamer(bool an)
{
    (void)m_lauf.setzeBeamer(an);
}

Figurparameter Laufeinstellung::figurparameter() const
{
    // Works on a copy, so black and white merely covers the flow's colour mode: with the switch
    // off again, the same colours come back.
    Figurparameter p = m_lauf.zustand().parameter;
    if (m_schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    p.spirale = m_spirale;
    p.verfolgung = m_verfolgung;
    return p;
}
