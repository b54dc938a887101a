/*
 * Splits a script text into line items, then runs one section against an in-memory side panel. The
 * run fills the start values directly, while bar ranges gather in the panel and are copied out
 * afterwards.
 */
#include "lesson/Lektion.h"

#include "lesson/ListenFehler.h"
#include "lesson/Seitenleistenstand.h"

Skripttext SkriptAusText(std::u16string_view text)
{
    Skripttext items;
    if (text.empty())
        return items;
    // Only one break is dropped, so "a\n\n" still gives "a" and an empty item.
    if (text.ends_with(u'\n'))
        text.remove_suffix(1);
    for (;;) {
        const std::size_t ende = text.find(u'\n');
        std::u16string_view item = text.substr(0, ende);
        // A file saved with Windows line breaks reads the same.
        if (item.ends_with(u'\r'))
            item.remove_suffix(1);
        items.emplace_back(item);
        if (ende == std::u16string_view::npos)
            return items;
        text.remove_prefix(ende + 1);
    }
}

Lektionswerte LektionswerteAus(const Skripttext &skript)
{
    Skriptcursor cursor;
    cursor.Skript = skript;
    cursor.Abschnitt = LektionsAbschnitt;
    Lektionswerte werte;
    Seitenleistenstand leiste;
    try {
        Skriptlauf(cursor, werte.start, leiste);
    } catch (const ListenFehler &) {
        // What was set before the break stands.
    }
    for (const Parameter p : AlleParameter) {
        // Looking up a bar the script never touched creates it with its default range.
        const Seitenleistenstand::Bar &bar = leiste.balken[p];
        werte.bereiche[static_cast<std::size_t>(p)] = {bar.minimum, bar.maximum};
    }
    return werte;
}
