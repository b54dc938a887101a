#pragma once

#include "ausgabe/Figurausgabe.h"

#include <QByteArray>
#include <QString>

#include <string>

// The simulation as an animated GIF that loops: one frame per polygon count of
// Animationsfolge (up to the figure's count and back, in steps of
// `schrittweite`), each the picture a PNG of that count holds (Pixelfigur),
// shown `verzoegerungMs` but at least 20 ms, pixel for pixel where the
// frame's changed rectangle has at most 256 colours; where the spiral arm's
// antialiased edge gives it more, its rarest edge colours take the nearest
// (the figure's own stay exact). Empty where encoding failed.
QByteArray KodiereAnimation(const Figurvorlage &figur, int schrittweite, int verzoegerungMs);

// Writes it to `pfad`, whose name must end in .gif, whole or not at all
// (SpeichereGanz). Returns an empty text, or what went wrong, in German.
QString SchreibeAnimation(const std::string &pfad, const Figurvorlage &figur, int schrittweite,
                          int verzoegerungMs);
QString SchreibeAnimation(const QString &pfad, const Figurvorlage &figur, int schrittweite,
                          int verzoegerungMs);

// Whether a name asks for an animation: it ends in .gif, any letter case.
bool IstAnimationsname(const std::string &pfad);
