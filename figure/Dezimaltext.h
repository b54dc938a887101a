#pragma once

#include "figure/Figurparameter.h"

#include <string>

// The texts are plain ASCII, and so UTF-8, as the core hands texts on.

// Fixed-point text of x with at most `decimals` digits after a decimal comma:
// the magnitude is rounded to 17 places (ties to even), then cut to `decimals`
// places with halves going away from zero; trailing zeros and a bare comma are
// dropped; the text is padded with blanks on the left to `width` characters
// before the zeros go. Dezimaltext(0.25, 1, 2) is "0,25", Dezimaltext(1, 1, 2) is "1".
std::string Dezimaltext(double x, int width, int decimals);

// The shortening's value label: the fraction as a decimal with a comma,
// Verkuerzungstext(10) is "0,1".
inline std::string Verkuerzungstext(int verkuerzung)
{
    return Dezimaltext(Verkuerzungsanteil(verkuerzung), 1, 2);
}

// A count of polygons as a sentence writes it: "1 Polygon", "120 Polygone".
inline std::string Polygonanzahl(int anzahl)
{
    return anzahl == 1 ? std::string("1 Polygon") : std::to_string(anzahl) + " Polygone";
}

// x with exactly `stellen` digits (0 to 17) after a decimal point, its exact
// binary value rounded to the nearest, ties to even: "12.50", "-0.00",
// "0.10000000000000001", as the C locale's "%.*f" writes it, but in code of
// the core's own, so that no locale of the C library reaches it and every
// front end (WebAssembly's library has no floating-point std::to_chars)
// writes the same. Not finite: "nan" or "inf", with a "-" for a set sign bit.
std::string Festkommatext(double x, int stellen);
