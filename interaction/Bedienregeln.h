#pragma once

#include <cstdint>

// The rules of the side panel's controls that both front ends follow: the
// desktop's widgets take them from here, the page through its bindings.
// What is each front end's own (the look, the events, the timers) stays there.

// A closed range of whole numbers.
struct Spanne {
    int minimum;
    int maximum;
};

// A track bar: an arrow key, a spin button's click and a wheel notch move it
// by one step; Page Up, Page Down and a click in the channel by a page. Its
// range is the lesson's (the script sets it).
inline constexpr int Balkenschritt = 1;
inline constexpr int Balkenseitenschritt = 5;

// The simulation's number fields: the delay between two ticks in
// milliseconds, and the simulation's step.
inline constexpr Spanne Verzoegerungsspanne{1, 50};
inline constexpr Spanne Schrittweitenspanne{0, 20};
// Where they start: a run is made with them, as the desktop's form and the
// page's fields show them first.
inline constexpr int StartVerzoegerungMs = 1;
inline constexpr int StartSchrittweite = 1;

// A button held down clicks again after the first time and then every
// following time, while the press stays on it.
inline constexpr int ErsteWiederholungMs = 400;
inline constexpr int FolgeWiederholungMs = 100;

// The mouse wheel in eighths of a degree, as Qt's angleDelta counts: a whole
// notch is one step; a touchpad's or a smooth wheel's smaller deltas add up.
inline constexpr int EinheitenJeRaste = 120;

struct Radschritte {
    int schritte; // whole notches, positive up
    double rest;  // what is kept for the next delta, with the sign of the sum
};

// The steps in `summe` (the rest kept so far plus the new delta); a sum that
// is not a finite number is no step and keeps nothing.
Radschritte Radrasten(double summe);

// The small diagonal button, split by the line from its bottom left to its
// top right corner: the upper-left half (the diagonal included) steps up (+1),
// the lower-right half steps down (-1). The point is in the button's own
// coordinates, its top left corner at (0, 0).
int Knopfrichtung(double x, double y, double breite, double hoehe);

// The simulation's pace: tick n is due n delays after its start, on a monotonic
// clock, however late the front end wakes. A backlog of more than
// HoechstensNachgeholt ticks (a handler or a paint held the front end) is
// dropped beyond that many, so a slow handler cannot cause a storm.
inline constexpr int HoechstensNachgeholt = 100;

// The ticks due `vergangenNs` nanoseconds after the start at one every
// `verzoegerungMs` milliseconds; none before the start or without a delay.
std::int64_t FaelligeTakte(std::int64_t vergangenNs, int verzoegerungMs);

struct Nachholung {
    std::int64_t uebersprungen; // dropped: count them as delivered
    std::int64_t faellig;       // to deliver now, one after the other
};

// With `faellig` ticks due since the start and `geliefert` delivered or
// dropped so far: what is owed now.
Nachholung NachgeholteTakte(std::int64_t faellig, std::int64_t geliefert);

// The projector's view (Beamer) of the side panel: every measure of the
// design BeamerZaehler / BeamerNenner as large, rounded half up (the page's
// factor of 1.5), and no text below Beamerschrift pixels. A control's parts
// (a check box's box, a field's button, a track bar's thumb) grow with it.
inline constexpr int BeamerZaehler = 3;
inline constexpr int BeamerNenner = 2;
inline constexpr int Beamerschrift = 18;

constexpr int Beamermass(int entwurf)
{
    return (entwurf * BeamerZaehler + BeamerNenner / 2) / BeamerNenner;
}
