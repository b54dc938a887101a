#pragma once

#include "figure/Bild.h"
#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Startpolygon.h"

#include <cstdint>
#include <vector>

// The polygon counts of the simulation shown as an animation that loops: from one
// polygon up to `hoechstens` and back down, in steps of `schritt` (at least
// 1), turning at the ends as the running simulation does (NaechsteLage), so the
// top count is always shown. The last count before one again is the film's
// last frame; the loop shows one next.
std::vector<int> Animationsfolge(int hoechstens, int schritt);

// A frame's shortest time in a GIF's hundredths of a second: browsers show
// frames of less than 20 ms as slowly as 100 ms.
inline constexpr int KuerzesteHundertstel = 2;

// The colours the film's table holds from the start, so that they stay exact:
// white, the first polygon's blue, black, red, the spiral arm's orange, the
// palette and the projector's palette.
std::vector<Farbwert> Animationsfarben();

// The simulation as an animated GIF drawn by the core alone: one frame per count
// of Animationsfolge(parameter.Polygonzahl, schritt), each the picture the
// core draws of that count (Figuransicht: colours, black and white and the
// projector's view as `parameter` says), shown `verzoegerungMs` but at least
// 20 ms. The spiral arm is not in it: the core draws no arm into its
// pictures (the desktop paints it over them). Empty for a view without
// pixels.
std::vector<std::uint8_t> Animationsfilm(Figurparameter parameter, const Startpolygon &start,
                                         const Ansicht &ansicht, int schritt, int verzoegerungMs);
