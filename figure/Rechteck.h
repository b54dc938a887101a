#pragma once

#include "figure/Punkt.h"

#include <algorithm>

// A rectangle of whole pixels: the columns links … links + breite − 1 and the
// rows oben … oben + hoehe − 1; empty when either extent is below 1.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    bool istLeer() const { return breite <= 0 || hoehe <= 0; }
    bool enthaelt(Punkt p) const
    {
        return p.x >= links && p.y >= oben && p.x - links < breite && p.y - oben < hoehe;
    }
    friend bool operator==(const Rechteck &, const Rechteck &) = default;
};

// The part both cover; empty when they do not meet.
inline Rechteck Schnitt(const Rechteck &a, const Rechteck &b)
{
    if (a.istLeer() || b.istLeer())
        return {};
    const long long l = std::max(a.links, b.links);
    const long long o = std::max(a.oben, b.oben);
    const long long r = std::min<long long>(0LL + a.links + a.breite, 0LL + b.links + b.breite);
    const long long u = std::min<long long>(0LL + a.oben + a.hoehe, 0LL + b.oben + b.hoehe);
    if (r <= l || u <= o)
        return {};
    return {int(l), int(o), int(r - l), int(u - o)};
}

// The smallest rectangle that covers both; the other where one is empty.
inline Rechteck Huelle(const Rechteck &a, const Rechteck &b)
{
    if (a.istLeer())
        return b;
    if (b.istLeer())
        return a;
    const long long l = std::min(a.links, b.links);
    const long long o = std::min(a.oben, b.oben);
    const long long r = std::max<long long>(0LL + a.links + a.breite, 0LL + b.links + b.breite);
    const long long u = std::max<long long>(0LL + a.oben + a.hoehe, 0LL + b.oben + b.hoehe);
    return {int(l), int(o), int(r - l), int(u - o)};
}
