#pragma once

#include "shell/Zustand.h"

class Seitenleiste;
class Titelliste;

// The reading cursor over Zustand::Skript. Each reader throws ListenFehler when
// it reads past the last item, with the index it tried to read.

// The next item; Skriptzeile moves on by one.
QString NaechsteZeile(Zustand &z);

// The next item as an integer (see Ganzzahl); the item becomes `aktuell`.
int NaechsteZahl(Zustand &z, QString &aktuell);

// Fills `titel` from the title section (from item 1 up to the first item that
// begins with "[").
void listeerstellen(Zustand &z, Titelliste &titel);

// Applies section z.Abschnitt of the script to the side panel and the figure
// parameters, unless it was the section applied last.
void Skriptlauf(Zustand &z, Seitenleiste &leiste);
