/*
 * Turns text, numbers and colours into pieces of markup, each function working from its argument
 * alone.
 */
#include "figure/Svgtext.h"

#include "figure/Dezimaltext.h"
#include "figure/Hexziffer.h"

std::string XmlText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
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
    return Festkommatext(wert, 2);
}

std::string SvgFarbe(Farbwert farbe)
{
    std::string text = "#";
    // Shifts from 20 down to 0 bring six hex digits to the lowest four bits in turn, red's high
    // digit first: Rgb(255, 128, 0) gives f, f, 8, 0, 0, 0.
    for (int schiebe = 20; schiebe >= 0; schiebe -= 4)
        text += Hexziffer(farbe >> schiebe);
    return text;
}
