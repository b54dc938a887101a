#pragma once

#include "figure/Geometrie.h"
#include "lesson/Arbeitsblatt.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <string>
#include <vector>

// The worksheets as one PDF: for each version an A4 page with the figure, its
// caption, the tasks and room to write, then its page "Lösungen". Lines are
// vectors and text is text, so that a reader can search and copy it. The
// figures are those of a drawing area with the view `ansicht`; `schrift`
// gives the family, its size is the worksheet's own. Empty where encoding
// failed.
QByteArray KodiereArbeitsblatt(const std::vector<Arbeitsblatt> &blaetter, const Ansicht &ansicht,
                               const QFont &schrift);

// Writes them to `pfad` (the name's bytes, as the user gave them; it must end
// in .pdf) whole or not at all. Returns an empty text, or in German what went
// wrong and what to do.
QString SchreibeArbeitsblatt(const std::string &pfad, const std::vector<Arbeitsblatt> &blaetter,
                             const Ansicht &ansicht, const QFont &schrift);
// The same for a name the platform gave as text, such as a file dialog's.
QString SchreibeArbeitsblatt(const QString &pfad, const std::vector<Arbeitsblatt> &blaetter,
                             const Ansicht &ansicht, const QFont &schrift);
