/*
 * Keeps the names of the picture kinds in one table and answers lookups in both directions from
 * it. A new kind needs a row there, and a case in BildEcken() if its corner count is fixed.
 */
#include "lesson/Bildart.h"

namespace {

struct Eintrag {
    Bildart art;
    const char *name;
    const char *kurz;
};

constexpr Eintrag Eintraege[] = {
    {Bildart::Dreieck, "dreieck", "Eckendreieck"},
    {Bildart::Drehung, "drehung", "Drehung der Ecke"},
    {Bildart::Winkel, "winkel", "Winkel an einer neuen Ecke"},
    {Bildart::Konstruktion, "konstruktion", "Eckendreieck mit dem Außenwinkel"},
    {Bildart::QuadratDreieck, "quadrat-dreieck", "Eckendreieck am Quadrat"},
    {Bildart::QuadratDrehung, "quadrat-drehung", "Drehung der Ecke am Quadrat"},
    {Bildart::QuadratWinkel, "quadrat-winkel", "Winkel an einer neuen Ecke des Quadrats"},
};

// Gives nullptr for a kind without a row, such as Keins; Bildname() and Bildkurzname() turn that
// into an empty text.
const Eintrag *eintrag(Bildart art)
{
    for (const Eintrag &e : Eintraege)
        if (e.art == art)
            return &e;
    return nullptr;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<Bildart> &Bildarten()
{
    static const std::vector<Bildart> arten = [] {
        std::vector<Bildart> alle;
        for (const Eintrag &e : Eintraege)
            alle.push_back(e.art);
        return alle;
    }();
    return arten;
}

std::string Bildname(Bildart art)
{
    const Eintrag *e = eintrag(art);
    return e ? e->name : "";
}

Bildart BildartVon(std::string_view name)
{
    for (const Eintrag &e : Eintraege)
        if (name == e.name)
            return e.art;
    return Bildart::Keins;
}

std::string Bildkurzname(Bildart art)
{
    const Eintrag *e = eintrag(art);
    return e ? e->kurz : "";
}

int BildEcken(Bildart art, int ecken)
{
    // With 7 in the side panel, QuadratWinkel is drawn with 4 corners and Winkel with 7.
    switch (art) {
    case Bildart::QuadratDreieck:
    case Bildart::QuadratDrehung:
    case Bildart::QuadratWinkel:
        return 4;
    default:
        return ecken;
    }
}
