#pragma once

#include "figure/Figurparameter.h"

#include <string>

// What a track bar's value label shows for its parameter's value: the number,
// and the shortening as a decimal fraction with a comma ("0,1"). UTF-8. The
// side panels, the command line and the page's address all write values so.
std::string Werttext(Parameter parameter, int wert);
