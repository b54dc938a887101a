/*
 * Plans the simulation as a looping run of polygon counts and renders it to a GIF. Animationsfilm
 * alternates between drawing the figure the recorder asks for and handing the pixels back, until
 * the recorder has them all.
 */
#include "interaction/Animation.h"

#include "figure/Farben.h"
#include "figure/Figuransicht.h"
#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"
#include "interaction/Animationsaufnahme.h"
#include "interaction/Simulation.h"

#include <algorithm>

std::vector<int> Animationsfolge(int hoechstens, int schritt)
{
    hoechstens = std::max(hoechstens, 1);
    // The simulation's step field goes down to 0, which counts as 1 here.
    schritt = std::max(schritt, 1);
    std::vector<int> folge{1};
    int lage = 1;
    bool aufwaerts = true;
    while (hoechstens > 1) {
        const Simulationsschritt s = NaechsteLage(lage, schritt, aufwaerts, 1, hoechstens);
        // Back at one the run is complete; that count is left out because the loop begins with it.
        // Up to 3 in steps of 1 gives 1, 2, 3, 2.
        if (s.lage == 1)
            break;
        folge.push_back(s.lage);
        lage = s.lage;
        aufwaerts = s.aufwaerts;
    }
    return folge;
}

std::vector<Farbwert> Animationsfarben()
{
    std::vector<Farbwert> farben{Weiss, Blau, Schwarz, Rot, Spiralfarbe, Verfolgungsfarbe};
    farben.insert(farben.end(), Farben.begin(), Farben.end());
    farben.insert(farben.end(), Beamerfarben.begin(), Beamerfarben.end());
    return farben;
}

std::vector<std::uint8_t> Animationsfilm(Figurparameter parameter, const Startpolygon &start,
                                         const Ansicht &ansicht, int schritt, int verzoegerungMs)
{
    if (ansicht.breite <= 0 || ansicht.hoehe <= 0)
        return {};
    Figuransicht bilder;
    bilder.setzeGroesse(ansicht.breite, ansicht.hoehe);
    // Must come before the recorder is built, which copies the settings and passes Ueberzeichnet
    // of them to the film.
    parameter.spirale = false;
    parameter.verfolgung = false;
    Animationsaufnahme aufnahme(parameter, ansicht.breite, ansicht.hoehe, schritt, verzoegerungMs);
    while (!aufnahme.fertig()) {
        const Bild &bild = bilder.bild(aufnahme.parameter(), start);
        // A text from nimm is a refusal; the frames taken so far are then given up.
        if (bild.istLeer() || !aufnahme.nimm(bild.daten(), bild.breite(), bild.hoehe()).empty())
            return {};
    }
    return aufnahme.datei();
}
