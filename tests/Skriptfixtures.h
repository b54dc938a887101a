#pragma once

#include <QString>
#include <QStringList>

// The third line of the lesson's description.
inline const QString Beschreibungszeile = QString::fromUtf8(
    "Die Anzahl der Ecken des Ausgangspolygons, die Zahl der eingeschriebenen Polygone und die "
    "prozentuale Verkürzung an den Rollbalken einstellen.");

// Small scripts that break off or lack a part.
inline QStringList ohneTitelende()
{
    return {"[", "Torlinen", "Zweiter Titel"};
}
inline QStringList ohneTitel()
{
    return {"[", "[27", "11100101101", "#H", "7", "[", "a", "[#]"};
}
inline QStringList ohneBefehlsende()
{
    return {"[", "Torlinen", "[27", "11100101101", "#1", "50", "1", "5", "7", "Anzahl", "#H", "9"};
}
inline QStringList ohneBeschreibungsende()
{
    return {"[", "Torlinen", "[27", "11100101101", "#H", "9", "[", "Zeile 1", "Zeile 2"};
}
inline QStringList ohneSchluessel()
{
    // Without "[27" the pass reads from item 0: "[" is the mask, the "[" after
    // the title ends the commands, and the rest is the description.
    return {"[", "Torlinen", "[", "#H", "12", "[", "Beschreibung", "[#]"};
}
