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
int setzeBalken(Zustand &z, Seitenleiste &leiste, Balken balken, QString &aktuell)
{
    leiste.setzeMinimum(balken, 0);
    leiste.setzeMaximum(balken, NaechsteZahl(z, aktuell));
    leiste.setzeMinimum(balken, NaechsteZahl(z, aktuell));
    leiste.setzeFrequenz(balken, NaechsteZahl(z, aktuell));
    return NaechsteZahl(z, aktuell);
}

void Befehlsschritt(Zustand &z, Seitenleiste &leiste, QString &aktuell)
{
    // Every command is compared in turn with the item as it stands at that
    // moment: an integer argument read on the way becomes the item.
    if (aktuell == u"#H") {
        aktuell = NaechsteZeile(z);
        leiste.setzeHilfekontext(Ganzzahl(aktuell));
    }
    if (aktuell == u"#1") {
        const int position = setzeBalken(z, leiste, Balken::TB1, aktuell);
        z.Polygonzahl = position;
        leiste.setzePosition(Balken::TB1, position);
        leiste.setzeText(Feld::L7, QString::number(position));
        leiste.setzeText(Feld::L2, NaechsteZeile(z));
    }
    if (aktuell == u"#2") {
        const int position = setzeBalken(z, leiste, Balken::TB2, aktuell);
        leiste.setzePosition(Balken::TB2, position);
        z.Eckenzahl = position;
        leiste.setzeText(Feld::L8, QString::number(position));
        leiste.setzeText(Feld::L3, NaechsteZeile(z));
    }
    if (aktuell == u"#3") {
        const int position = setzeBalken(z, leiste, Balken::TB3, aktuell);
        z.Verkuerzung = position;
        leiste.setzePosition(Balken::TB3, position);
        leiste.setzeText(Feld::L10, QString::number(position));
        leiste.setzeText(Feld::L9, NaechsteZeile(z));
    }
    if (aktuell == u"#13") {
        leiste.setzeEingabegruppe(NaechsteZahl(z, aktuell));
        for (const Feld feld : {Feld::L4, Feld::E1, Feld::L5, Feld::E2, Feld::L19, Feld::E3})
            leiste.setzeText(feld, NaechsteZeile(z));
    }
    if (aktuell == u"#14") {
        leiste.setzeText(Feld::L13, NaechsteZeile(z));
        leiste.setzeText(Feld::E4, NaechsteZeile(z));
    }
    if (aktuell == u"#1S")
        NaechsteZahl(z, aktuell);
    if (aktuell == u"#6")
        leiste.setzeText(Feld::CB2, NaechsteZeile(z));
    if (aktuell == u"#7")
        leiste.setzeText(Feld::CB3, NaechsteZeile(z));
    if (aktuell == u"#C2")
        leiste.setzeHaken(Kasten::CB2, true);
    if (aktuell == u"#C2a")
        leiste.setzeHaken(Kasten::CB2, false);
    if (aktuell == u"#C3")
        leiste.setzeHaken(Kasten::CB3, true);
    if (aktuell == u"#L3")
        leiste.setzeText(Feld::L10, NaechsteZeile(z));
    if (aktuell == u"#L2")
        leiste.setzeText(Feld::L8, NaechsteZeile(z));
    if (aktuell == u"#L1")
        leiste.setzeText(Feld::L7, NaechsteZeile(z));
}

} // namespace

QString NaechsteZeile(Zustand &z)
{
    const int index = z.Skriptzeile;
    if (index < 0 || index >= z.Skript.size())
        throw ListenFehler(index);
    ++z.Skriptzeile;
    return z.Skript.at(index);
}

int NaechsteZahl(Zustand &z, QString &aktuell)
{
    aktuell = NaechsteZeile(z);
    return Ganzzahl(aktuell);
}

void listeerstellen(Zustand &z, Titelliste &titel)
{
    titel.clear();
    z.Skriptzeile = 1;
    QString item;
    do {
        item = nichtLeer(NaechsteZeile(z));
        if (!beginntMitKlammer(item))
            titel.add(item);
    } while (!beginntMitKlammer(item));
}

void Skriptlauf(Zustand &z, Seitenleiste &leiste)
{
    const QString nummer = QString::number(z.Abschnitt);
    const QString schluessel = u'[' + nummer;
    qsizetype k = -1;
    for (qsizetype i = 0; i < z.Skript.size(); ++i) {
        if (QString::compare(z.Skript.at(i), schluessel, Qt::CaseInsensitive) == 0) {
            k = i;
            break;
        }
    }
    z.Skriptzeile = static_cast<int>(k + 1);

    const QString maske = NaechsteZeile(z);
    if (nummer == z.LetzterAbschnitt)
        return;

    for (const Maskenstelle &stelle : Maskenstellen) {
        const bool sichtbar =
            stelle.position <= maske.size() && maske.at(stelle.position - 1) == u'1';
        leiste.setzeSichtbar(stelle.gruppe, sichtbar);
    }
    z.LetzterAbschnitt = nummer;

    QString aktuell;
    do {
        aktuell = NaechsteZeile(z);
        Befehlsschritt(z, leiste, aktuell);
    } while (aktuell != u"[");

    leiste.leereBeschreibung();
    QString item;
    do {
        item = nichtLeer(NaechsteZeile(z));
        if (!beginntMitKlammer(item))
            leiste.fuegeBeschreibungAn(item);
    } while (!beginntMitKlammer(item));
}
