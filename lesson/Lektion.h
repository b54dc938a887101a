#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <string>

// The lesson this program teaches. Its script lives in the resource file
// Torlinen.lektion beside this header: one item a line, in UTF-8, so that a
// line holding a single blank is an item of its own (keep it when editing).

// The section of the script that the lesson applies.
inline constexpr int LektionsAbschnitt = 27;

// The lesson's script, item by item: the one way the program loads it. Empty
// if the resource cannot be read, which the script pass then reports as a
// list error.
QStringList Lektionsskript();

// The items of a script text in UTF-8: one a line ("\n" or "\r\n"); a final
// line break ends the last item rather than starting an empty one.
QStringList SkriptAusText(QByteArrayView text);

// The lesson's help, the content file Torlinen.hilfe beside this header in
// the markup that LiesHilfetext() reads (UTF-8). Empty if the resource
// cannot be read.
std::string Lektionshilfe();
