#pragma once

#include "figure/Figurparameter.h"

#include <string>
#include <string_view>
#include <vector>

class Seitenleiste;
class Titelliste;

// A lesson script, item by item, in UTF-16: its rules count and compare
// characters as the lesson's text has them.
using Skripttext = std::vector<std::u16string>;

// The lesson script and the reading cursor over it.
struct Skriptcursor {
    Skripttext Skript;
    int Skriptzeile = 0;             // index of the next item to read
    int Abschnitt = 0;               // the section the script pass applies
    std::u16string LetzterAbschnitt; // decimal text of the section applied last
};

// Each reader throws ListenFehler when it reads past the last item, with the
// index it tried to read.

// The next item; Skriptzeile moves on by one.
std::u16string NaechsteZeile(Skriptcursor &cursor);

// The next item as an integer (see Ganzzahl); the item becomes `aktuell`.
int NaechsteZahl(Skriptcursor &cursor, std::u16string &aktuell);

// Fills `titel` from the title section (from item 1 up to the first item that
// begins with "[").
void listeerstellen(Skriptcursor &cursor, Titelliste &titel);

// Applies section Abschnitt of the script to the side panel and to the figure
// parameters that mirror its track bars, unless it was the section applied last.
void Skriptlauf(Skriptcursor &cursor, Figurparameter &parameter, Seitenleiste &leiste);
