#pragma once

#include <vector>

// The polygon counts of the sweep shown as an animation that loops: from one
// polygon up to `hoechstens` and back down, in steps of `schritt` (at least
// 1), turning at the ends as the running sweep does (NaechsteLage), so the
// top count is always shown. The last count before one again is the film's
// last frame; the loop shows one next.
std::vector<int> Animationsfolge(int hoechstens, int schritt);
