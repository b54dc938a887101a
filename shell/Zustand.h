#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Integer screen point in pixels: x to the right, y downwards from the top
// left of the paint box.
struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt &, const Punkt &) = default;
};

// The same point before rounding.
struct PunktGenau {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PunktGenau &, const PunktGenau &) = default;
};

// Slots of the start polygon store; a corner count beyond it is never built.
inline constexpr int MaxStartEcken = 60;

// The program's state: the figure parameters and their control mirrors, the
// geometry of the start polygon, the script cursor and the flags. One instance,
// owned by the main window.
struct Zustand {
    int Polygonzahl = 0;
    int Eckenzahl = 0;
    int Verkuerzung = 0;
    int Schrittweite = 0;
    double Massstab = 0.0;
    int Versatz = 0;
    int StartEcken = 0;
    // Slot i of the design is index i - 1 here.
    std::array<Punkt, MaxStartEcken> StartPunkte{};
    std::array<PunktGenau, MaxStartEcken> StartPunkteGenau{};
    QStringList Skript;
    int Skriptzeile = 0;
    int Abschnitt = 0;
    QString LetzterAbschnitt;
    bool Aktualisierung = false;
    bool SimulationLaeuft = false;
    bool Aufwaerts = true;
};
