#include "figure/Svgfigur.h"

#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double MmJeBildpunkt = 25.4 / 96;

std::string farbtext(std::uint32_t farbe)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(farbe & 0xffffffu));
    return text;
}

std::string mm(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fmm", wert);
    return text;
}

// Text for an XML element: the few characters that would end it.
std::string alsXml(std::string_view text)
{
    std::string aus;
    for (const char zeichen : text) {
        switch (zeichen) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        default:
            aus += zeichen;
        }
    }
    return aus;
}

std::string zahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// The arm as one path, as Spiralpfad draws it: the curve, then each corner's
// ring as two half arcs.
std::string spiralpfad(const Spiralbahn &bahn, Farbmodus modus)
{
    const bool schwarzweiss = modus == Farbmodus::Schwarzweiss;
    std::string d;
    char befehl = 'M';
    for (const PunktGenau &p : bahn.kurve) {
        d += befehl + zahl(p.x) + ',' + zahl(p.y) + ' ';
        befehl = 'L';
    }
    const std::string r = zahl(Markierungsradius);
    for (const PunktGenau &e : bahn.kette) {
        const std::string y = zahl(e.y);
        const std::string rechts = zahl(e.x + Markierungsradius) + ',' + y;
        const std::string links = zahl(e.x - Markierungsradius) + ',' + y;
        d += 'M' + rechts + " A" + r + ',' + r + " 0 0,1 " + links + " A" + r + ',' + r +
             " 0 0,1 " + rechts + " Z ";
    }
    if (!d.empty())
        d.pop_back();
    std::string pfad = "<path fill=\"none\" stroke=\"" +
                       farbtext(schwarzweiss ? Schwarz : Spiralfarbe) + "\" stroke-width=\"" +
                       zahl(Spiralbreite) + '"';
    if (schwarzweiss)
        pfad += " stroke-dasharray=\"" + zahl(Strichlaenge * Spiralbreite) + ',' +
                zahl(Luecke * Spiralbreite) + '"';
    return pfad + " stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"" + d + "\"/>\n";
}

} // namespace

std::string SvgFigur(const Figurparameter &parameter, const Startpolygon &start,
                     const Ansicht &ansicht, std::string_view titel)
{
    const double breiteMm = ansicht.breite * MmJeBildpunkt;
    const double hoeheMm = ansicht.hoehe * MmJeBildpunkt;
    const double passend = std::min({1.0, SvgBreiteMm / breiteMm, SvgHoeheMm / hoeheMm});
    const std::string b = std::to_string(ansicht.breite);
    const std::string h = std::to_string(ansicht.hoehe);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      mm(breiteMm * passend) + "\" height=\"" + mm(hoeheMm * passend) +
                      "\" viewBox=\"0 0 " + b + ' ' + h + "\">\n";
    svg += "<title>" + alsXml(titel) + "</title>\n<desc>Numerikon: Torlinen</desc>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + b + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    // Closed paths, so every corner gets a join, the first as the others.
    svg += "<g fill=\"none\" stroke-width=\"1\" stroke-linejoin=\"miter\">\n";
    Polygonspeicher speicher;
    FuerJedesPolygon(parameter, start, ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         svg += "<path stroke=\"" + farbtext(Farbe(k, parameter.farbmodus)) +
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
    svg += "</svg>\n";
    return svg;
}
