/*
 * Builds the whole SVG document as one string. SvgFigur appends the head, the background, a group
 * with the polygons and then the optional overlays; what is appended later is painted over what
 * came before, so this order decides that the pursuit curves lie over the arm and the arm over the
 * polygons. The two path helpers return finished elements ending in a line break, which are pasted
 * in after the polygon group is closed so that they don't inherit its stroke width. Coordinates
 * stay in pixels throughout, and only the root's width and height are in millimetres.
 */
#include "figure/Svgfigur.h"

#include "figure/Dezimaltext.h"
#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgtext.h"
#include "figure/Verfolgungskurve.h"

#include <algorithm>

namespace {

// An inch is 25.4 mm and holds 96 pixels, so 960 pixels are 254 mm.
constexpr double MmJeBildpunkt = 25.4 / 96;

std::string mm(double wert)
{
    return Festkommatext(wert, 2) + "mm";
}

// The arm as one path, as Spiralpfad draws it: the curve, then each corner's
// ring as two half arcs.
std::string spiralpfad(const Spiralbahn &bahn, Farbmodus modus)
{
    const bool schwarzweiss = modus == Farbmodus::Schwarzweiss;
    std::string d;
    // The first point moves the pen and the later ones draw lines to it. No Z follows, so the
    // curve stays open.
    char befehl = 'M';
    for (const PunktGenau &p : bahn.kurve) {
        d += befehl + SvgZahl(p.x) + ',' + SvgZahl(p.y) + ' ';
        befehl = 'L';
    }
    const std::string r = SvgZahl(Markierungsradius);
    // An SVG arc that ends where it starts is not drawn, so a ring needs two halves: for a corner
    // at (100, 50) from 104.00,50.00 to 96.00,50.00 and back.
    for (const PunktGenau &e : bahn.kette) {
        const std::string y = SvgZahl(e.y);
        const std::string rechts = SvgZahl(e.x + Markierungsradius) + ',' + y;
        const std::string links = SvgZahl(e.x - Markierungsradius) + ',' + y;
        d += 'M' + rechts + " A" + r + ',' + r + " 0 0,1 " + links + " A" + r + ',' + r +
             " 0 0,1 " + rechts + " Z ";
    }
    // Drops the blank after the last piece; pop_back on an empty string is undefined, hence the
    // test.
    if (!d.empty())
        d.pop_back();
    std::string pfad = "<path fill=\"none\" stroke=\"" +
                       SvgFarbe(schwarzweiss ? Schwarz : Spiralfarbe) + "\" stroke-width=\"" +
                       SvgZahl(Spiralbreite) + '"';
    // SVG counts dashes in user units, not in line widths, so both are multiplied by the width: 3
    // * 3 = 9 and 2 * 3 = 6 pixels.
    if (schwarzweiss)
        pfad += " stroke-dasharray=\"" + SvgZahl(Strichlaenge * Spiralbreite) + ',' +
                SvgZahl(Luecke * Spiralbreite) + '"';
    return pfad + " stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"" + d + "\"/>\n";
}

// The beetles' curves as one path of one polyline each, as
// ZeichneVerfolgungskurven draws them.
std::string verfolgungspfad(const Figurparameter &parameter, const Startpolygon &start,
                            const Ansicht &ansicht)
{
    std::string d;
    for (const auto &kurve : Verfolgungskurven(start, parameter.Eckenzahl, ansicht)) {
        // Set back for every curve, so that each starts with its own M; otherwise a line would
        // join one beetle's end to the next one's start.
        char befehl = 'M';
        for (const PunktGenau &p : kurve) {
            d += befehl + SvgZahl(p.x) + ',' + SvgZahl(p.y) + ' ';
            befehl = 'L';
        }
    }
    // With fewer than three corners there are no curves, and the caller then appends nothing.
    if (d.empty())
        return {};
    d.pop_back();
    const bool schwarzweiss = parameter.farbmodus == Farbmodus::Schwarzweiss;
    return "<path fill=\"none\" stroke=\"" +
           SvgFarbe(schwarzweiss ? Verfolgungsgrau : Verfolgungsfarbe) + "\" stroke-width=\"" +
           SvgZahl(parameter.beamer ? VerfolgungsbreiteBeamer : Verfolgungsbreite) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"" + d + "\"/>\n";
}

} // namespace

std::string SvgFigur(const Figurparameter &parameter, const Startpolygon &start,
                     const Ansicht &ansicht, std::string_view titel)
{
    const double breiteMm = ansicht.breite * MmJeBildpunkt;
    const double hoeheMm = ansicht.hoehe * MmJeBildpunkt;
    // One factor for both sides keeps the proportions, and the 1.0 keeps a small drawing from
    // being enlarged. For 1920 x 1080 pixels, 508 x 285.75 mm, the width decides: 180 / 508 =
    // 0.354 gives 180 x 101.25 mm.
    const double passend = std::min({1.0, SvgBreiteMm / breiteMm, SvgHoeheMm / hoeheMm});
    const std::string b = std::to_string(ansicht.breite);
    const std::string h = std::to_string(ansicht.hoehe);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      mm(breiteMm * passend) + "\" height=\"" + mm(hoeheMm * passend) +
                      "\" viewBox=\"0 0 " + b + ' ' + h + "\">\n";
    svg += "<title>" + XmlText(titel) + "</title>\n<desc>Numerikon: Torlinen</desc>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + b + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    // Closed paths, so every corner gets a join, the first as the others.
    svg += std::string("<g fill=\"none\" stroke-width=\"") + (parameter.beamer ? "3" : "1") +
           "\" stroke-linejoin=\"miter\">\n";
    Polygonspeicher speicher;
    // The callback appends one path per call, so polygons overlap in the order of the calls.
    FuerJedesPolygon(parameter, start, ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         svg += "<path stroke=\"" +
                                SvgFarbe(Farbe(k, parameter.farbmodus, parameter.beamer)) +
                                "\" d=\"";
                         char befehl = 'M';
                         for (const Punkt &e : ecken) {
                             svg += befehl;
                             svg += std::to_string(e.x) + ',' + std::to_string(e.y) + ' ';
                             befehl = 'L';
                         }
                         svg += "Z\"/>\n";
                     });
    svg += "</g>\n";
    if (parameter.spirale) {
        const Spiralbahn bahn = BerechneSpiralbahn(parameter, start, ansicht.Versatz);
        if (!bahn.kurve.empty() || !bahn.kette.empty())
            svg += spiralpfad(bahn, parameter.farbmodus);
    }
    if (parameter.verfolgung)
        svg += verfolgungspfad(parameter, start, ansicht);
    svg += "</svg>\n";
    return svg;
}
