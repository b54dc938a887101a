/*
 * Picks the builder for the requested kind of picture and passes the pupil's values, font and size
 * through unchanged, except for the corner count, which BildEcken settles first. The plain and the
 * Quadrat kinds share a builder and can differ only in that count.
 */
#include "lesson/Bildinhalt.h"

#include "lesson/Eckendrehung.h"
#include "lesson/Eckendreieck.h"
#include "lesson/Eckenkonstruktion.h"
#include "lesson/Eckenwinkel.h"

Bildinhalt BaueHilfebild(Bildart art, int ecken, int verkuerzung, int radius,
                         const Schriftmass &schrift, Groesse groesse)
{
    const int n = BildEcken(art, ecken);
    switch (art) {
    case Bildart::Dreieck:
    case Bildart::QuadratDreieck:
        return Eckendreieck(n, verkuerzung, radius, schrift, groesse);
    case Bildart::Drehung:
    case Bildart::QuadratDrehung:
        return Eckendrehung(n, verkuerzung, radius, schrift, groesse);
    case Bildart::Winkel:
    case Bildart::QuadratWinkel:
        return Eckenwinkel(n, verkuerzung, radius, schrift, groesse);
    case Bildart::Konstruktion:
        return Eckenkonstruktion(n, verkuerzung, radius, schrift, groesse);
    case Bildart::Keins:
        break;
    }
    // A name the page does not know draws nothing.
    Bildinhalt leer;
    // The empty picture still carries the requested size.
    leer.groesse = groesse;
    return leer;
}
