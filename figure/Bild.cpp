#include "figure/Bild.h"

#include <climits>
#include <new>
#include <utility>

Bild::Bild(int breite, int hoehe)
{
    if (breite < 1 || hoehe < 1)
        return;
    // Callers index rows as y * breite() in int: a larger picture could not
    // be reached whole, and no drawing area is that large.
    const long long anzahl = static_cast<long long>(breite) * hoehe;
    if (anzahl > INT_MAX)
        return;
    // Without exceptions: a size the machine cannot hold is a null image,
    // as every other size that has no picture.
    m_pixel.reset(new (std::nothrow) Farbwert[static_cast<std::size_t>(anzahl)]());
    if (!m_pixel)
        return;
    m_breite = breite;
    m_hoehe = hoehe;
}

Bild::Bild(Bild &&anderes) noexcept
    : m_pixel(std::move(anderes.m_pixel))
    , m_breite(std::exchange(anderes.m_breite, 0))
    , m_hoehe(std::exchange(anderes.m_hoehe, 0))
{
}

Bild &Bild::operator=(Bild &&anderes) noexcept
{
    m_pixel = std::move(anderes.m_pixel);
    m_breite = std::exchange(anderes.m_breite, 0);
    m_hoehe = std::exchange(anderes.m_hoehe, 0);
    return *this;
}
