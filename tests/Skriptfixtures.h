#pragma once

#include <QStringList>

// The lesson script of the window, item by item, as the lesson defines it.
inline QStringList eingebettetesSkript()
{
    return {
        "[",
        "Torlinen",
        "[27",
        "11100101101",
        "#1",
        "200",
        "1",
        "10",
        "1",
        "Polygonzahl",
        "#2",
        "16",
        "3",
        "1",
        "4",
        "Eckenzahl",
        "#3",
        "100",
        "1",
        "20",
        "10",
        QString::fromUtf8("Verkürzung"),
        "#L3",
        "0,1",
        "#5",
        "Punkte zeichnen",
        "59",
        "#6",
        "rote Polygone",
        "#7",
        "farbige Polygone",
        "#C1",
        "#U",
        "#H",
        "153",
        "[",
        "Torlinen",
        " ",
        QString::fromUtf8("Die Anzahl der Ecken des Ausgangspolygons, die Zahl der "
                          "eingeschriebenen Polygone und die prozentuale Verkürzung an den "
                          "Rollbalken einstellen."),
        "[#]",
    };
}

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
