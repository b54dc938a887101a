/*
 * Passes a wish on to a front end, one setter call after another. Absent numbers and an absent
 * size cause no call, while a switch that is off is passed as false and so turns off what was on
 * before.
 */
#include "lesson/Einstellziel.h"

void StelleEin(const Figurwunsch &wunsch, Einstellziel &ziel)
{
    if (wunsch.groesse)
        ziel.setzeGroesse(*wunsch.groesse);
    // The corner count first: it builds the start polygon the others are drawn from.
    if (wunsch.eckenzahl)
        ziel.setzeBalken(Parameter::Eckenzahl, *wunsch.eckenzahl);
    if (wunsch.verkuerzung)
        ziel.setzeBalken(Parameter::Verkuerzung, *wunsch.verkuerzung);
    if (wunsch.polygonzahl)
        ziel.setzeBalken(Parameter::Polygonzahl, *wunsch.polygonzahl);
    ziel.setzeHaken(wunsch.rot, wunsch.farbig);
    ziel.setzeSchwarzweiss(wunsch.schwarzweiss);
    ziel.setzeSpirale(wunsch.spirale);
    ziel.setzeVerfolgung(wunsch.verfolgung);
    ziel.setzeBeamer(wunsch.beamer);
    ziel.setzeVerborgen(wunsch.ohneWerte, wunsch.ohneAntworten);
}
