#pragma once

#include <QString>

// Fixed-point text of x with at most `decimals` digits after a decimal comma:
// the magnitude is rounded to 17 places (ties to even), then cut to `decimals`
// places with halves going away from zero; trailing zeros and a bare comma are
// dropped; the text is padded with blanks on the left to `width` characters
// before the zeros go. Dezimaltext(0.25, 1, 2) is "0,25", Dezimaltext(1, 1, 2) is "1".
QString Dezimaltext(double x, int width, int decimals);
