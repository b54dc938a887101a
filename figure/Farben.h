#pragma once

#include "figure/Farbwert.h"

#include <array>

// The lesson's colours, each declared here once: the figure, the help's
// pictures and both front ends' titles and panels take them from here, so that a shade
// changed here changes everywhere.

inline constexpr Farbwert Schwarz = Rgb(0, 0, 0);
inline constexpr Farbwert Weiss = Rgb(255, 255, 255);
inline constexpr Farbwert Rot = Rgb(255, 0, 0);
// The first polygon.
inline constexpr Farbwert Blau = Rgb(0, 0, 255);
// The second polygon in the coloured mode, the header's title, the captions
// and the help's headings.
inline constexpr Farbwert Marineblau = Rgb(0, 0, 128);
// The design's grey: the side panel, the header strip and the inactive edit
// boxes, on the desktop and on the page.
inline constexpr Farbwert Grau = Rgb(240, 240, 240);

// The beetles' pursuit curves, a blue-green: no polygon's colour in any mode,
// 4.1:1 on white, far from the spiral arm's orange and from every colour of
// the projector's palette, blue, black and red, also for red-green
// colour-blind eyes (CIELAB distances of at least 60 and 50 in simulated
// deuteranopia and protanopia, where a blue beside the projector's blue
// would come within 20).
inline constexpr Farbwert Verfolgungsfarbe = Rgb(0, 140, 140);
// Their line in black and white: grey and solid, apart from the black
// polygons and from the arm's black dashes on a photocopy.
inline constexpr Farbwert Verfolgungsgrau = Rgb(128, 128, 128);

// The palette of the coloured mode: polygon k + 1 takes entry k mod 23.
inline constexpr std::array<Farbwert, 23> Farben = {
    Schwarz,
    Marineblau,
    Rot,
    Rgb(255, 0, 255),
    Rgb(0, 128, 0),
    Rgb(128, 0, 128),
    Rgb(255, 255, 0),
    Rgb(64, 64, 64),
    Rgb(0, 255, 0),
    Rgb(204, 204, 204),
    Rgb(128, 128, 128),
    Blau,
    Rgb(128, 0, 0),
    Rgb(0, 255, 255),
    Rgb(128, 128, 0),
    Rgb(192, 192, 192),
    Rgb(0, 128, 128),
    Rgb(192, 0, 0),
    Rgb(0, 192, 0),
    Rgb(0, 0, 192),
    Rgb(192, 192, 0),
    Rgb(192, 0, 192),
    Rgb(0, 192, 192),
};

// The projector's palette: polygon k + 2 takes entry k mod 6. Each has at
// least 3:1 contrast on white (WCAG), which eight of the palette above lack
// (yellow 1.07:1), and each pair of neighbours (blue and the first entry too)
// stays far apart for red-green colour-blind eyes as well (CIELAB distance of
// at least 100 in simulated deuteranopia and protanopia).
inline constexpr std::array<Farbwert, 6> Beamerfarben = {
    Rgb(213, 94, 0),   Marineblau,       Rgb(0, 110, 0),
    Rgb(100, 50, 200), Rgb(110, 110, 0), Rgb(0, 100, 200),
};
