#pragma once

#include "figure/Bild.h"

#include <string>
#include <string_view>

// The pieces of SVG (and HTML) text that the figure's file and the help's
// pictures on the page both write, so that both write them alike.

// Text put into XML or HTML as it stands, in an element or in a quoted
// attribute: "&", "<", ">" and the double quote become references, all else
// (UTF-8 included) stays, so that no text can end an element or an attribute
// early.
std::string XmlText(std::string_view text);

// A coordinate or length with two decimals and a point: "12.50".
std::string SvgZahl(double wert);

// A colour's RGB part as "#rrggbb"; the alpha is left out.
std::string SvgFarbe(Farbwert farbe);
