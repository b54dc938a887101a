#pragma once

#include "lesson/Skript.h"
#include "lesson/Titelliste.h"

#include <QByteArrayView>
#include <QStringList>

#include <string>

// Where the desktop meets the lesson's plain C++ core: the script from the
// program's resource, Qt's strings turned into the core's and back, and the
// order in which the desktop lists titles.

// The lesson's script, item by item: the one way the program loads it. Empty
// if the resource cannot be read, which the script pass then reports as a
// list error.
QStringList Lektionsskript();

// The lesson's help, the content file Torlinen.hilfe in the markup that
// LiesHilfetext() reads (UTF-8). Empty if the resource cannot be read.
std::string Lektionshilfe();

// The items of a script file's bytes (UTF-8), as the core splits them.
QStringList SkriptAusText(QByteArrayView text);

Skripttext Skriptitems(const QStringList &skript);
QStringList Skriptliste(const Skripttext &skript);

// By the platform's locale, as it sorts text for people, letter case aside,
// so that "Äpfel" stands beside "apfel"; titles equal but for letter case are
// the same title. The locale is the default one when the order is made.
Titelordnung LokaleTitelordnung();
