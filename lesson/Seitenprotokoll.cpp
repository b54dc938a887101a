/*
 * Stores what is set on the panel in plain fields and maps, counting each call, even one whose
 * bound is ignored.
 */
#include "lesson/Seitenprotokoll.h"

#include <algorithm>

void Seitenprotokoll::setzeSichtbar(Gruppe g, bool s)
{
    ++aufrufe;
    sichtbar[g] = s;
}

void Seitenprotokoll::setzeHilfekontext(int n)
{
    ++aufrufe;
    hilfe = n;
}

void Seitenprotokoll::setzeMinimum(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    // From 0 to 10, a minimum of 20 is ignored unless the maximum is raised first; an accepted one
    // pushes a lower position up.
    if (w <= bar.maximum) {
        bar.minimum = w;
        bar.position = std::max(bar.position, w);
    }
}

void Seitenprotokoll::setzeMaximum(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    if (w >= bar.minimum) {
        bar.maximum = w;
        bar.position = std::min(bar.position, w);
    }
}

void Seitenprotokoll::setzeFrequenz(Balken b, int w)
{
    ++aufrufe;
    balken[b].frequenz = w;
}

void Seitenprotokoll::setzePosition(Balken b, int w)
{
    ++aufrufe;
    Bar &bar = balken[b];
    // std::clamp needs minimum <= maximum, which the two bound setters preserve.
    bar.position = std::clamp(w, bar.minimum, bar.maximum);
}

void Seitenprotokoll::setzeText(Feld f, const std::string &t)
{
    ++aufrufe;
    text[f] = t;
}

void Seitenprotokoll::setzeEingabegruppe(int h)
{
    ++aufrufe;
    eingabehoehe = h;
}

void Seitenprotokoll::setzeHaken(Kasten k, bool an)
{
    ++aufrufe;
    // A box not seen before is created unchecked here, so unchecking it counts as no click.
    if (haken[k] != an)
        ++klicks;
    haken[k] = an;
}

void Seitenprotokoll::leereBeschreibung()
{
    ++aufrufe;
    beschreibung.clear();
}

void Seitenprotokoll::fuegeBeschreibungAn(const std::string &z)
{
    ++aufrufe;
    beschreibung.push_back(z);
}
