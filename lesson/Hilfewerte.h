#pragma once

#include <map>
#include <string>
#include <vector>

// The help's live values for one setting of the side panel, by the names its
// content file writes in braces ("{q}"), as text in the side panel's notation
// (UTF-8): decimal comma, no thousands separator, the minus sign "−", angles
// with "°", lengths in pixels to one decimal. `ecken` and `verkuerzung` (in
// percent) are taken as Spirale() takes them; `radius` is the start polygon's
// radius in pixels (its size counts: a negative radius turns the polygon, it
// does not make it smaller); `polygonzahl` is how many polygons the pupil
// draws, and the spiral arm's drawn part and the last polygon's area are
// those to that polygon (at least 1, at most `hoechstePolygonzahl`, the most
// the side panel draws, where that is above 0). Every name has a value for every input, never "nan"
// or "inf"; only "fall" is empty, for a spiral that winds as most do. What the help computes from
// printed numbers is computed from them as printed (the triangle's sides from s, ψ from φ and the
// corner), so that a pupil who recomputes it gets the same digits; the names a condition ({wenn …})
// asks for are "ja" or "nein".
std::map<std::string, std::string> Hilfewerte(int ecken, int verkuerzung, int radius,
                                              int polygonzahl, int hoechstePolygonzahl);

// The names Hilfewerte() gives, sorted: what a content file may write in braces.
const std::vector<std::string> &Hilfewertnamen();
