#include "lesson/Skript.h"

#include "lesson/Ganzzahl.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Titelliste.h"

namespace {

using Balken = Seitenleiste::Balken;
using Feld = Seitenleiste::Feld;
using Gruppe = Seitenleiste::Gruppe;
using Kasten = Seitenleiste::Kasten;

// Which character of the panel mask shows which group, in the order they are set.
struct Maskenstelle {
    int position; // counted from 1
    Gruppe gruppe;
};
constexpr Maskenstelle Maskenstellen[] = {
    {2, Gruppe::Polygonzahl}, {3, Gruppe::Eckenzahl}, {9, Gruppe::Verkuerzung},
    {6, Gruppe::Simulation},  {4, Gruppe::Eingaben},  {11, Gruppe::Farben},
};

bool beginntMitKlammer(const QString &item)
{
    return item.startsWith(u'[');
}

// Readers of item sections turn an empty item into a single blank.
QString nichtLeer(QString item)
{
    return item.isEmpty() ? QStringLiteral(" ") : item;
}

// "#1", "#2", "#3": a track bar's range, tick frequency and position. The
// minimum goes to 0 first so that any new maximum is accepted.
int setzeBalken(Skriptcursor &cursor, Seitenleiste &leiste, Balken balken, QString &aktuell)
{
    leiste.setzeMinimum(balken, 0);
    leiste.setzeMaximum(balken, NaechsteZahl(cursor, aktuell));
    leiste.setzeMinimum(balken, NaechsteZahl(cursor, aktuell));
    leiste.setzeFrequenz(balken, NaechsteZahl(cursor, aktuell));
    return NaechsteZahl(cursor, aktuell);
}

void Befehlsschritt(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste,
                    QString &aktuell)
{
    // Every command is compared in turn with the item as it stands at that
    // moment: an integer argument read on the way becomes the item.
    if (aktuell == u"#H") {
        aktuell = NaechsteZeile(cursor);
        leiste.setzeHilfekontext(Ganzzahl(aktuell));
    }
    if (aktuell == u"#1") {
        const int position = setzeBalken(cursor, leiste, Balken::Polygonzahl, aktuell);
        parameter.Polygonzahl = position;
        leiste.setzePosition(Balken::Polygonzahl, position);
        leiste.setzeText(Feld::PolygonzahlWert, QString::number(position));
        leiste.setzeText(Feld::PolygonzahlName, NaechsteZeile(cursor));
    }
    if (aktuell == u"#2") {
        const int position = setzeBalken(cursor, leiste, Balken::Eckenzahl, aktuell);
        leiste.setzePosition(Balken::Eckenzahl, position);
        parameter.Eckenzahl = position;
        leiste.setzeText(Feld::EckenzahlWert, QString::number(position));
        leiste.setzeText(Feld::EckenzahlName, NaechsteZeile(cursor));
    }
    if (aktuell == u"#3") {
        const int position = setzeBalken(cursor, leiste, Balken::Verkuerzung, aktuell);
        parameter.Verkuerzung = position;
        leiste.setzePosition(Balken::Verkuerzung, position);
        leiste.setzeText(Feld::VerkuerzungWert, QString::number(position));
        leiste.setzeText(Feld::VerkuerzungName, NaechsteZeile(cursor));
    }
    if (aktuell == u"#13") {
        leiste.setzeEingabegruppe(NaechsteZahl(cursor, aktuell));
        for (const Feld feld : {Feld::Eingabe1Name, Feld::Eingabe1, Feld::Eingabe2Name,
                                Feld::Eingabe2, Feld::Eingabe3Name, Feld::Eingabe3})
            leiste.setzeText(feld, NaechsteZeile(cursor));
    }
    if (aktuell == u"#14") {
        leiste.setzeText(Feld::Eingabe4Name, NaechsteZeile(cursor));
        leiste.setzeText(Feld::Eingabe4, NaechsteZeile(cursor));
    }
    if (aktuell == u"#1S")
        NaechsteZahl(cursor, aktuell);
    if (aktuell == u"#6")
        leiste.setzeText(Feld::RotName, NaechsteZeile(cursor));
    if (aktuell == u"#7")
        leiste.setzeText(Feld::FarbigName, NaechsteZeile(cursor));
    if (aktuell == u"#C2")
        leiste.setzeHaken(Kasten::Rot, true);
    if (aktuell == u"#C2a")
        leiste.setzeHaken(Kasten::Rot, false);
    if (aktuell == u"#C3")
        leiste.setzeHaken(Kasten::Farbig, true);
    if (aktuell == u"#L3")
        leiste.setzeText(Feld::VerkuerzungWert, NaechsteZeile(cursor));
    if (aktuell == u"#L2")
        leiste.setzeText(Feld::EckenzahlWert, NaechsteZeile(cursor));
    if (aktuell == u"#L1")
        leiste.setzeText(Feld::PolygonzahlWert, NaechsteZeile(cursor));
}

} // namespace

QString NaechsteZeile(Skriptcursor &cursor)
{
    const int index = cursor.Skriptzeile;
    if (index < 0 || index >= cursor.Skript.size())
        throw ListenFehler(index);
    ++cursor.Skriptzeile;
    return cursor.Skript.at(index);
}

int NaechsteZahl(Skriptcursor &cursor, QString &aktuell)
{
    aktuell = NaechsteZeile(cursor);
    return Ganzzahl(aktuell);
}

void listeerstellen(Skriptcursor &cursor, Titelliste &titel)
{
    titel.clear();
    cursor.Skriptzeile = 1;
    QString item;
    do {
        item = nichtLeer(NaechsteZeile(cursor));
        if (!beginntMitKlammer(item))
            titel.add(item);
    } while (!beginntMitKlammer(item));
}

void Skriptlauf(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste)
{
    const QString nummer = QString::number(cursor.Abschnitt);
    const QString schluessel = u'[' + nummer;
    qsizetype k = -1;
    for (qsizetype i = 0; i < cursor.Skript.size(); ++i) {
        if (QString::compare(cursor.Skript.at(i), schluessel, Qt::CaseInsensitive) == 0) {
            k = i;
            break;
        }
    }
    cursor.Skriptzeile = static_cast<int>(k + 1);

    const QString maske = NaechsteZeile(cursor);
    if (nummer == cursor.LetzterAbschnitt)
        return;

    for (const Maskenstelle &stelle : Maskenstellen) {
        const bool sichtbar =
            stelle.position <= maske.size() && maske.at(stelle.position - 1) == u'1';
        leiste.setzeSichtbar(stelle.gruppe, sichtbar);
    }
    cursor.LetzterAbschnitt = nummer;

    QString aktuell;
    do {
        aktuell = NaechsteZeile(cursor);
        Befehlsschritt(cursor, parameter, leiste, aktuell);
    } while (aktuell != u"[");

    leiste.leereBeschreibung();
    QString item;
    do {
        item = nichtLeer(NaechsteZeile(cursor));
        if (!beginntMitKlammer(item))
            leiste.fuegeBeschreibungAn(item);
    } while (!beginntMitKlammer(item));
}
