#pragma once

#include "figure/Figurparameter.h"
#include "figure/Geometrie.h"
#include "figure/Startpolygon.h"

#include <string>
#include <string_view>

// The widest and highest a drawing is on paper: the text area of an A4 page
// with margins of 15 mm, so a word processor places it on a worksheet whole.
inline constexpr double SvgBreiteMm = 180.0;
inline constexpr double SvgHoeheMm = 267.0;

// The figure as plain SVG 1.1, in drawing-area pixels (the view box is the
// drawing area): a white background, and each polygon one closed path through
// the integer corners the screen shows, in its colour, one pixel wide; when
// the parameters ask for the spiral arm, one more path over them, and
// for the pursuit curves, one more over that. On
// paper it is as large as the drawing area at 96 pixels per inch, made smaller
// where that would not fit the page's text area. `titel` (UTF-8) becomes the
// drawing's title.
std::string SvgFigur(const Figurparameter &parameter, const Startpolygon &start,
                     const Ansicht &ansicht, std::string_view titel);
