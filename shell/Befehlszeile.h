#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. The values take the side panel's ranges;
// the shortening is in percent, read from the side panel's form ("0,05" or
// "0.05").
struct Einstellungen {
    std::optional<int> polygonzahl;
    std::optional<int> eckenzahl;
    std::optional<int> verkuerzung;
    bool rot = false;
    bool farbig = false;
    bool schwarzweiss = false;
    std::optional<QSize> groesse; // of the drawing area
    QString speichern;            // a file to write instead of opening the window
};

// The answer to a command line: settings to go on with, or a text to print
// and the exit status to end with (help, version, or a one-line error).
struct Befehlszeile {
    std::optional<Einstellungen> einstellungen;
    QString ausgabe;
    int status = 0;
};

// The drawing area's size without --groesse, and the largest it may have.
inline constexpr QSize Standardgroesse{826, 661};
inline constexpr int GroessteSeite = 8192;
inline constexpr qint64 GroessteFlaeche = 8192LL * 8192;

// Reads `argumente` (the program's name first).
Befehlszeile LiesBefehlszeile(const QStringList &argumente, const QString &version);
