#pragma once

#include "figure/Farbwert.h"

#include <memory>

// The core's picture: 32-bit pixels, row after row without padding. It owns
// its pixels; a front end that shows it reads them where they are.
class Bild {
public:
    Bild() = default; // null: no pixels
    // Filled with 0. Sizes below 1, a pixel count beyond what an int can
    // index, or memory that cannot be had give a null image.
    Bild(int breite, int hoehe);
    // Moving takes the pixels along and leaves a null image behind, never a
    // size without pixels. A picture is not copied by accident.
    Bild(Bild &&anderes) noexcept;
    Bild &operator=(Bild &&anderes) noexcept;

    int breite() const { return m_breite; }
    int hoehe() const { return m_hoehe; }
    bool istLeer() const { return m_pixel == nullptr; }

    // Row y starts at daten() + y * breite(); null for a null image.
    Farbwert *daten() { return m_pixel.get(); }
    const Farbwert *daten() const { return m_pixel.get(); }

private:
    std::unique_ptr<Farbwert[]> m_pixel;
    int m_breite = 0;
    int m_hoehe = 0;
};
