#pragma once

#include "figure/Geometrie.h"
#include "lesson/Arbeitsblatt.h"

#include <string>
#include <vector>

// The worksheets as the page prints them: for each version a section
// "blattseite" with the figure (the core's SVG), its caption, the tasks and
// room to write, then one with the class "loesungen". The print style puts
// each section on an A4 page of its own. The figures are those of a drawing
// area with the view `ansicht`.
std::string ArbeitsblattAlsHtml(const std::vector<Arbeitsblatt> &blaetter, const Ansicht &ansicht);
