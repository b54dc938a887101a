#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The relative luminance of an sRGB colour, 0 for black to 1 for white, as
// the contrast ratio of the accessibility guidelines defines it.
inline double Leuchtdichte(QRgb farbe)
{
    const auto linear = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
           0.0722 * linear(qBlue(farbe));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
inline double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
