#include "interaction/Bedienregeln.h"

#include <algorithm>
#include <climits>
#include <cmath>

Radschritte Radrasten(double summe)
{
    if (!std::isfinite(summe))
        return {0, 0.0};
    // Toward zero, as a notch turned back cancels one turned forward; no
    // wheel turns so far that the count leaves an int, but a page could ask.
    const double ganz = std::trunc(summe / EinheitenJeRaste);
    const double schritte = std::clamp(ganz, double(INT_MIN), double(INT_MAX));
    return {static_cast<int>(schritte), std::fmod(summe, EinheitenJeRaste)};
}

int Knopfrichtung(double x, double y, double breite, double hoehe)
{
    // On the diagonal from (0, h) to (w, 0): x / w + y / h = 1, multiplied
    // out so that an empty button has no division by zero.
    return x * hoehe + y * breite <= breite * hoehe ? +1 : -1;
}

std::int64_t FaelligeTakte(std::int64_t vergangenNs, int verzoegerungMs)
{
    if (verzoegerungMs <= 0 || vergangenNs <= 0)
        return 0;
    return vergangenNs / (std::int64_t{verzoegerungMs} * 1000000);
}

Nachholung NachgeholteTakte(std::int64_t faellig, std::int64_t geliefert)
{
    const std::int64_t offen = std::max<std::int64_t>(faellig - geliefert, 0);
    const std::int64_t jetzt = std::min<std::int64_t>(offen, HoechstensNachgeholt);
    return {offen - jetzt, jetzt};
}
