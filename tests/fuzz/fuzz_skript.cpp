// The title list and the script pass over arbitrary lists of items (one item
// a line of the input). Besides "no fault": a list error is only ever a read
// past the last item, and a second pass over the same section sets nothing.
// The lesson's flow over the same script: whatever the script does, the
// front end's panel hears what the flow's record holds, the guard is down
// after every step, and the bars' values stay in their ranges.

#include "interaction/Lektionslauf.h"
#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Seitenleistenstand.h"
#include "lesson/Skript.h"
#include "lesson/Titelliste.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Runs `lesen`; a list error must name the index just past the last item
// (for an empty script, item 1: the title list starts reading there).
template <typename F> bool ohneFehler(const Skriptcursor &z, F lesen)
{
    try {
        lesen();
        return true;
    } catch (const ListenFehler &f) {
        const auto groesse = static_cast<int>(z.Skript.size());
        const int erwartet = groesse == 0 ? 1 : groesse;
        if (f.index() != erwartet && f.index() != groesse)
            std::abort();
        return false;
    }
}

bool gleich(const Seitenleistenstand &a, const Seitenleistenstand &b)
{
    if (a.balken.size() != b.balken.size())
        return false;
    for (const auto &[balken, bar] : a.balken) {
        const auto i = b.balken.find(balken);
        if (i == b.balken.end() || i->second.minimum != bar.minimum ||
            i->second.maximum != bar.maximum || i->second.position != bar.position)
            return false;
    }
    return a.text == b.text && a.sichtbar == b.sichtbar && a.haken == b.haken &&
           a.hilfe == b.hilfe && a.beschreibung == b.beschreibung;
}

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

void pruefeLauf(const Skripttext &skript, Titelordnung ordnung, unsigned wahl)
{
    Seitenleistenstand anzeige;
    Lektionslauf lauf(ordnung, &anzeige);
    (void)lauf.erstelle(skript);
    pruefe(!lauf.zustand().Aktualisierung);
    (void)lauf.neueGroesse(int(wahl % 900), int(wahl / 7 % 700));
    pruefe(!lauf.zustand().Aktualisierung);
    pruefe(gleich(lauf.leiste(), anzeige));
    const Parameter balken = AlleParameter[wahl % std::size(AlleParameter)];
    (void)lauf.bewege(balken, int(wahl) - 500);
    (void)lauf.schalteSimulation();
    (void)lauf.simuliereSchritte(int(wahl % 50));
    for (const Parameter p : AlleParameter) {
        const auto bar = lauf.leiste().balken.find(p);
        if (bar == lauf.leiste().balken.end())
            continue;
        // A user's value is the bar's position, inside its range.
        pruefe(bar->second.minimum <= bar->second.position &&
               bar->second.position <= std::max(bar->second.minimum, bar->second.maximum));
    }
    // Steps by hand, on and back: the bar stays in its range, the panel hears it.
    for (unsigned i = 0; i < wahl % 7; ++i) {
        (void)lauf.schritt(((wahl >> i) & 1) != 0);
        pruefe(!lauf.zustand().SimulationLaeuft && !lauf.zustand().Aktualisierung);
        const auto &bar = lauf.leiste().balken.at(Parameter::Polygonzahl);
        pruefe(anzeige.balken.at(Parameter::Polygonzahl).position == bar.position);
        pruefe(bar.minimum <= bar.position && bar.position <= std::max(bar.minimum, bar.maximum));
    }
    (void)lauf.neueGroesse(int(wahl % 900), int(wahl / 7 % 700));
    pruefe(!lauf.zustand().SimulationLaeuft && !lauf.zustand().Aktualisierung);
    // Zurücksetzen: what a fresh run at this size shows, where that run read
    // through, of what the script sets: the bars it sets and their values,
    // the start polygon. (A value no script sets stays as the user left it.)
    (void)lauf.schalteSimulation();
    const Aenderung zurueck = lauf.setzeZurueck();
    pruefe(!lauf.zustand().SimulationLaeuft && !lauf.zustand().Aktualisierung);
    Seitenleistenstand frischeAnzeige;
    Lektionslauf frisch(std::move(ordnung), &frischeAnzeige);
    const Aenderung erstellt = frisch.erstelle(skript);
    const Aenderung gross = frisch.neueGroesse(int(wahl % 900), int(wahl / 7 % 700));
    if (erstellt.fehler.empty() && gross.fehler.empty()) {
        pruefe(zurueck.fehler.empty());
        pruefe(lauf.zustand().start.StartPunkte == frisch.zustand().start.StartPunkte);
        for (const auto &[balken, bar] : frisch.leiste().balken) {
            pruefe(lauf.leiste().balken.at(balken).position == bar.position);
            pruefe(Wert(lauf.zustand().parameter, balken) ==
                   Wert(frisch.zustand().parameter, balken));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    Skriptcursor z;
    Figurparameter parameter;
    // Each byte one character (Latin-1), so that every text can be reached.
    std::u16string text;
    for (std::size_t i = 0; i < groesse; ++i)
        text.push_back(daten[i]);
    z.Skript = SkriptAusText(text);
    z.Abschnitt = LektionsAbschnitt;
    // An order of the front end's: here by the characters' codes, ASCII letter case aside.
    const auto klein = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const auto vergleiche = [&](std::u16string_view a, std::u16string_view b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (klein(a[i]) != klein(b[i]))
                return klein(a[i]) < klein(b[i]) ? -1 : 1;
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    };
    const Titelordnung ordnung{vergleiche, [&](std::u16string_view a, std::u16string_view b) {
                                   return vergleiche(a, b) == 0;
                               }};
    Titelliste titel(ordnung);
    ohneFehler(z, [&] { listeerstellen(z, titel); });
    // Sorted by that order, and no title twice.
    for (std::size_t i = 1; i < titel.count(); ++i)
        if (vergleiche(titel.titel()[i - 1], titel.titel()[i]) >= 0)
            std::abort();

    pruefeLauf(z.Skript, ordnung, groesse > 0 ? daten[0] * 37u + groesse : 0u);

    Seitenleistenstand erster;
    if (!ohneFehler(z, [&] { Skriptlauf(z, parameter, erster); }))
        return 0;
    Seitenleistenstand zweiter;
    ohneFehler(z, [&] { Skriptlauf(z, parameter, zweiter); });
    if (zweiter.aufrufe != 0)
        std::abort();
    return 0;
}
