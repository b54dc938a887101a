/*
 * Formats a parameter's value as text, treating Verkuerzung apart from plain integers.
 */
#include "lesson/Werttext.h"

#include "figure/Dezimaltext.h"

std::string Werttext(Parameter parameter, int wert)
{
    return parameter == Parameter::Verkuerzung ? Verkuerzungstext(wert) : std::to_string(wert);
}
