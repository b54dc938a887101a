#pragma once

#include "lesson/Einstellungsleser.h"
#include "lesson/Lektion.h"

#include <QSize>

#include <optional>
#include <string>
#include <vector>

// The answer to a command line: settings to go on with, or a text to print
// (UTF-8) and the exit status to end with (help, version, or a one-line error).
// The settings take the ranges the lesson gives the side panel's track bars;
// the shortening is in percent, read from the side panel's form ("0,05" or
// "0.05").
struct Befehlszeile {
    std::optional<Figurwunsch> einstellungen;
    std::string ausgabe;
    int status = 0;
    // A file to write instead of opening the window: the name's bytes as
    // given, so that they reach the file system unchanged.
    std::string speichern;
    // The same for the simulation as an animated GIF.
    std::string animation;
    // The same for the worksheet (a PDF) in `varianten` versions.
    std::string arbeitsblatt;
    int varianten = 1;
};

// The drawing area's size without --groesse: the form's drawing area (P12) in
// the window's design size, which the lesson does not set. And the largest
// it may have (GroessteSeite, from the settings' reader).
inline constexpr QSize Standardgroesse{826, 661};

// Reads `argumente` (the program's name first), each as the bytes it came as,
// against the ranges of `lektion`, which the help names too. Qt's own options
// (-platform, -style, …) are left for the application object.
Befehlszeile LiesBefehlszeile(const std::vector<std::string> &argumente, const std::string &version,
                              const Lektionswerte &lektion);
