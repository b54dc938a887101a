#pragma once

#include "lesson/Lektion.h"
#include "shell/Lektionsquelle.h"

// The program's own lesson's start values and ranges, read once from its script.
inline const Lektionswerte &lektion()
{
    static const Lektionswerte werte = LektionswerteAus(Skriptitems(Lektionsskript()));
    return werte;
}
