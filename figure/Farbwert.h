#pragma once

#include <cstdint>

// One pixel: 0xAARRGGBB, the layout a front end's 32-bit images use (Qt's
// QRgb, a canvas read as 32-bit words on a little-endian machine swapped), so
// that a front end can show the picture without converting it.
using Farbwert = std::uint32_t;

// An opaque colour, alpha 255.
constexpr Farbwert Rgb(int r, int g, int b)
{
    return 0xff000000u | (Farbwert(r & 0xff) << 16) | (Farbwert(g & 0xff) << 8) |
           Farbwert(b & 0xff);
}
