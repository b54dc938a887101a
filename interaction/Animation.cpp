#include "interaction/Animation.h"

#include "interaction/Schwenk.h"

#include <algorithm>

std::vector<int> Animationsfolge(int hoechstens, int schritt)
{
    hoechstens = std::max(hoechstens, 1);
    schritt = std::max(schritt, 1);
    std::vector<int> folge{1};
    int lage = 1;
    bool aufwaerts = true;
    while (hoechstens > 1) {
        const Schwenkschritt s = NaechsteLage(lage, schritt, aufwaerts, 1, hoechstens);
        if (s.lage == 1)
            break;
        folge.push_back(s.lage);
        lage = s.lage;
        aufwaerts = s.aufwaerts;
    }
    return folge;
}
