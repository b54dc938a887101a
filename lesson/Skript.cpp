#include "lesson/Skript.h"

#include "lesson/Ganzzahl.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Text.h"
#include "lesson/Titelliste.h"

#include <cstddef>

namespace {

using Feld = Seitenleiste::Feld;
using Gruppe = Seitenleiste::Gruppe;
using Haken = Seitenleiste::Haken;

// Which character of the panel mask shows which group, in the order they are set.
struct Maskenstelle {
    std::size_t position; // counted from 1
    Gruppe gruppe;
};
constexpr Maskenstelle Maskenstellen[] = {
    {2, Gruppe::Polygonzahl}, {3, Gruppe::Eckenzahl}, {9, Gruppe::Verkuerzung},
    {6, Gruppe::Simulation},  {4, Gruppe::Eingaben},  {11, Gruppe::Farben},
};

// "#1", "#2", "#3": a parameter's track bar (range, tick frequency and
// position), its value label and its name, in the order they are compared.
struct Balkenbefehl {
    std::u16string_view befehl;
    Parameter parameter;
    Feld wert;
    Feld name;
};
constexpr Balkenbefehl Balkenbefehle[] = {
    {u"#1", Parameter::Polygonzahl, Feld::PolygonzahlWert, Feld::PolygonzahlName},
    {u"#2", Parameter::Eckenzahl, Feld::EckenzahlWert, Feld::EckenzahlName},
    {u"#3", Parameter::Verkuerzung, Feld::VerkuerzungWert, Feld::VerkuerzungName},
};

bool beginntMitKlammer(std::u16string_view item)
{
    return item.starts_with(u'[');
}

// Readers of item sections turn an empty item into a single blank.
std::u16string nichtLeer(std::u16string item)
{
    if (item.empty())
        item = u" ";
    return item;
}

void setzeText(Seitenleiste &leiste, Feld feld, std::u16string_view text)
{
    leiste.setzeText(feld, Utf8(text));
}

// A track bar's range, tick frequency and position, then its value label
// (the plain number of the position) and its name. The minimum goes to 0
// first so that any new maximum is accepted.
void setzeBalken(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste,
                 const Balkenbefehl &b, std::u16string &aktuell)
{
    leiste.setzeMinimum(b.parameter, 0);
    leiste.setzeMaximum(b.parameter, NaechsteZahl(cursor, aktuell));
    leiste.setzeMinimum(b.parameter, NaechsteZahl(cursor, aktuell));
    leiste.setzeFrequenz(b.parameter, NaechsteZahl(cursor, aktuell));
    const int position = NaechsteZahl(cursor, aktuell);
    Wert(parameter, b.parameter) = position;
    leiste.setzePosition(b.parameter, position);
    leiste.setzeText(b.wert, std::to_string(position));
    setzeText(leiste, b.name, NaechsteZeile(cursor));
}

void Befehlsschritt(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste,
                    std::u16string &aktuell)
{
    // Every command is compared in turn with the item as it stands at that
    // moment: an integer argument read on the way becomes the item.
    if (aktuell == u"#H") {
        aktuell = NaechsteZeile(cursor);
        leiste.setzeHilfekontext(Ganzzahl(aktuell));
    }
    for (const Balkenbefehl &b : Balkenbefehle)
        if (aktuell == b.befehl)
            setzeBalken(cursor, parameter, leiste, b, aktuell);
    if (aktuell == u"#13") {
        leiste.setzeEingabegruppe(NaechsteZahl(cursor, aktuell));
        for (const Feld feld : {Feld::Eingabe1Name, Feld::Eingabe1, Feld::Eingabe2Name,
                                Feld::Eingabe2, Feld::Eingabe3Name, Feld::Eingabe3})
            setzeText(leiste, feld, NaechsteZeile(cursor));
    }
    if (aktuell == u"#14") {
        setzeText(leiste, Feld::Eingabe4Name, NaechsteZeile(cursor));
        setzeText(leiste, Feld::Eingabe4, NaechsteZeile(cursor));
    }
    if (aktuell == u"#1S")
        NaechsteZahl(cursor, aktuell);
    if (aktuell == u"#6")
        setzeText(leiste, Feld::RotName, NaechsteZeile(cursor));
    if (aktuell == u"#7")
        setzeText(leiste, Feld::FarbigName, NaechsteZeile(cursor));
    if (aktuell == u"#C2")
        leiste.setzeHaken(Haken::Rot, true);
    if (aktuell == u"#C2a")
        leiste.setzeHaken(Haken::Rot, false);
    if (aktuell == u"#C3")
        leiste.setzeHaken(Haken::Farbig, true);
    if (aktuell == u"#L3")
        setzeText(leiste, Feld::VerkuerzungWert, NaechsteZeile(cursor));
    if (aktuell == u"#L2")
        setzeText(leiste, Feld::EckenzahlWert, NaechsteZeile(cursor));
    if (aktuell == u"#L1")
        setzeText(leiste, Feld::PolygonzahlWert, NaechsteZeile(cursor));
}

std::u16string dezimal(int zahl)
{
    const std::string ziffern = std::to_string(zahl);
    return {ziffern.begin(), ziffern.end()};
}

} // namespace

std::u16string NaechsteZeile(Skriptcursor &cursor)
{
    const int index = cursor.Skriptzeile;
    if (index < 0 || static_cast<std::size_t>(index) >= cursor.Skript.size())
        throw ListenFehler(index);
    ++cursor.Skriptzeile;
    return cursor.Skript[static_cast<std::size_t>(index)];
}

int NaechsteZahl(Skriptcursor &cursor, std::u16string &aktuell)
{
    aktuell = NaechsteZeile(cursor);
    return Ganzzahl(aktuell);
}

void listeerstellen(Skriptcursor &cursor, Titelliste &titel)
{
    titel.clear();
    cursor.Skriptzeile = 1;
    std::u16string item;
    do {
        item = nichtLeer(NaechsteZeile(cursor));
        if (!beginntMitKlammer(item))
            titel.add(item);
    } while (!beginntMitKlammer(item));
}

void Skriptlauf(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste)
{
    const std::u16string nummer = dezimal(cursor.Abschnitt);
    // The key holds no letters ("[" and a decimal number), so matching it
    // without regard to case is matching it exactly.
    const std::u16string schluessel = u'[' + nummer;
    int k = -1;
    for (std::size_t i = 0; i < cursor.Skript.size(); ++i) {
        if (cursor.Skript[i] == schluessel) {
            k = static_cast<int>(i);
            break;
        }
    }
    cursor.Skriptzeile = k + 1;

    const std::u16string maske = NaechsteZeile(cursor);
    if (nummer == cursor.LetzterAbschnitt)
        return;

    for (const Maskenstelle &stelle : Maskenstellen) {
        const bool sichtbar = stelle.position <= maske.size() && maske[stelle.position - 1] == u'1';
        leiste.setzeSichtbar(stelle.gruppe, sichtbar);
    }
    cursor.LetzterAbschnitt = nummer;

    std::u16string aktuell;
    do {
        aktuell = NaechsteZeile(cursor);
        Befehlsschritt(cursor, parameter, leiste, aktuell);
    } while (aktuell != u"[");

    leiste.leereBeschreibung();
    std::u16string item;
    do {
        item = nichtLeer(NaechsteZeile(cursor));
        if (!beginntMitKlammer(item))
            leiste.fuegeBeschreibungAn(Utf8(item));
    } while (!beginntMitKlammer(item));
}
