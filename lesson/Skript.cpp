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
    {2, Gruppe::P23}, {3, Gruppe::P24}, {9, Gruppe::P21},
    {6, Gruppe::P28}, {4, Gruppe::P25}, {11, Gruppe::P19},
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
        const int position = setzeBalken(cursor, leiste, Balken::TB1, aktuell);
        parameter.Polygonzahl = position;
        leiste.setzePosition(Balken::TB1, position);
        leiste.setzeText(Feld::L7, QString::number(position));
        leiste.setzeText(Feld::L2, NaechsteZeile(cursor));
    }
    if (aktuell == u"#2") {
        const int position = setzeBalken(cursor, leiste, Balken::TB2, aktuell);
        leiste.setzePosition(Balken::TB2, position);
        parameter.Eckenzahl = position;
        leiste.setzeText(Feld::L8, QString::number(position));
        leiste.setzeText(Feld::L3, NaechsteZeile(cursor));
    }
    if (aktuell == u"#3") {
        const int position = setzeBalken(cursor, leiste, Balken::TB3, aktuell);
        parameter.Verkuerzung = position;
        leiste.setzePosition(Balken::TB3, position);
        leiste.setzeText(Feld::L10, QString::number(position));
        leiste.setzeText(Feld::L9, NaechsteZeile(cursor));
    }
    if (aktuell == u"#13") {
        leiste.setzeEingabegruppe(NaechsteZahl(cursor, aktuell));
        for (const Feld feld : {Feld::L4, Feld::E1, Feld::L5, Feld::E2, Feld::L19, Feld::E3})
            leiste.setzeText(feld, NaechsteZeile(cursor));
    }
    if (aktuell == u"#14") {
        leiste.setzeText(Feld::L13, NaechsteZeile(cursor));
        leiste.setzeText(Feld::E4, NaechsteZeile(cursor));
    }
    if (aktuell == u"#1S")
        NaechsteZahl(cursor, aktuell);
    if (aktuell == u"#6")
        leiste.setzeText(Feld::CB2, NaechsteZeile(cursor));
    if (aktuell == u"#7")
        leiste.setzeText(Feld::CB3, NaechsteZeile(cursor));
    if (aktuell == u"#C2")
        leiste.setzeHaken(Kasten::CB2, true);
    if (aktuell == u"#C2a")
        leiste.setzeHaken(Kasten::CB2, false);
    if (aktuell == u"#C3")
        leiste.setzeHaken(Kasten::CB3, true);
    if (aktuell == u"#L3")
        leiste.setzeText(Feld::L10, NaechsteZeile(cursor));
    if (aktuell == u"#L2")
        leiste.setzeText(Feld::L8, NaechsteZeile(cursor));
    if (aktuell == u"#L1")
        leiste.setzeText(Feld::L7, NaechsteZeile(cursor));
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
