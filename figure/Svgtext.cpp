/*
 * Turns text, numbers and colours into the strings that SVG markup is put together from.
 */
#include "figure/Svgtext.h"

#include <cstdio>

std::string XmlText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    // Going byte by byte is enough: in UTF-8 no byte of a multi-byte character equals one of these
    // four.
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
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += zeichen;
        }
    }
    return aus;
}

std::string SvgZahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

std::string SvgFarbe(Farbwert farbe)
{
    // Room for '#', six digits and the terminator; the mask below keeps it to six.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(farbe & 0xffffffu));
    return text;
}
