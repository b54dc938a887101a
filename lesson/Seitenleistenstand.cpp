/*
 * Keeps what is set on the side panel in plain members that callers read directly. Each setter
 * counts its call first, even one that changes nothing. The bar setters together keep minimum <=
 * position <= maximum.
 */
#include "lesson/Seitenleistenstand.h"

#include <algorithm>

void Seitenleistenstand::setzeSichtbar(Gruppe g, bool s)
{
    ++aufrufe;
    sichtbar[g] = s;
}

void Seitenleistenstand::setzeHilfekontext(int n)
{
    ++aufrufe;
    hilfe = n;
}

void Seitenleistenstand::setzeMinimum(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    // From 0 to 10, a minimum of 20 is ignored unless the maximum is raised first.
    if (w <= bar.maximum) {
        bar.minimum = w;
        bar.position = std::max(bar.position, w);
    }
}

void Seitenleistenstand::setzeMaximum(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    if (w >= bar.minimum) {
        bar.maximum = w;
        bar.position = std::min(bar.position, w);
    }
}

void Seitenleistenstand::setzeFrequenz(Balken b, int w)
{
    ++aufrufe;
    balken[b].frequenz = w;
}

void Seitenleistenstand::setzePosition(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    // std::clamp needs ordered bounds, which the two setters above ensure.
    bar.position = std::clamp(w, bar.minimum, bar.maximum);
}

void Seitenleistenstand::setzeText(Feld f, const std::string &t)
{
    ++aufrufe;
    text[f] = t;
}

void Seitenleistenstand::setzeEingabegruppe(int h)
{
    ++aufrufe;
    eingabehoehe = h;
}

void Seitenleistenstand::setzeHaken(Haken k, bool an)
{
    ++aufrufe;
    // An unseen box starts as false, so first setting it off counts no click.
    if (haken[k] != an)
        ++klicks;
    haken[k] = an;
}

void Seitenleistenstand::leereBeschreibung()
{
    ++aufrufe;
    beschreibung.clear();
}

void Seitenleistenstand::fuegeBeschreibungAn(const std::string &z)
{
    ++aufrufe;
    beschreibung.push_back(z);
}
