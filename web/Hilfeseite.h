#pragma once

#include "lesson/Bildinhalt.h"
#include "lesson/Hilfetext.h"

#include <string>
#include <string_view>

// The lesson's help as HTML for the page, from the blocks the core's reader
// made of the one help source: headings, paragraphs, lists, formulas as text
// with italic variables and raised or lowered parts, exercises with their
// answers folded away (<details>). A live value becomes an empty
// <span data-wert="name">, which the page fills from Hilfewerte() after
// every change; a picture of the pupil's figure becomes an empty
// <div data-bild="dreieck|drehung">, which the page fills with
// HilfebildAlsSvg() after every change, above the picture's caption.
// Errors in the source stand at the top, by line. All text is escaped.
// Without answers (a lesson of discovery) an exercise is its question alone.
std::string HilfeAlsHtml(const Hilfetext &hilfe, bool mitAntworten = true);

// A laid-out help picture as inline SVG, its labels in `schriftart` at the
// size the layout measured them; its description in words is the accessible
// name a screen reader reads.
std::string HilfebildAlsSvg(const Bildinhalt &inhalt, const Schriftmass &schrift,
                            std::string_view schriftart);
