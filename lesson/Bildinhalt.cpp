#include "lesson/Bildinhalt.h"

#include "lesson/Eckendrehung.h"
#include "lesson/Eckendreieck.h"

Bildinhalt BaueHilfebild(Bildart art, int ecken, int verkuerzung, int radius,
                         const Schriftmass &schrift, Groesse groesse)
{
    return art == Bildart::Dreieck ? Eckendreieck(ecken, verkuerzung, radius, schrift, groesse)
                                   : Eckendrehung(ecken, verkuerzung, radius, schrift, groesse);
}
