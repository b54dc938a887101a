#pragma once

#include "lesson/Hilfetext.h"

#include <string>

// The lesson's help as HTML for the page, from the blocks the core's reader
// made of the one help source: headings, paragraphs, lists, formulas as text
// with italic variables and raised or lowered parts, exercises with their
// answers folded away (<details>). A live value becomes an empty
// <span data-wert="name">, which the page fills from Hilfewerte() after
// every change; a picture of the pupil's figure becomes its description.
// Errors in the source stand at the top, by line. All text is escaped.
std::string HilfeAlsHtml(const Hilfetext &hilfe);
