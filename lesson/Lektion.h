#pragma once

#include "figure/Figurparameter.h"
#include "lesson/Skript.h"

#include <array>
#include <string_view>

// The lesson this program teaches. Its script is the file Torlinen.lektion
// beside this header, which the front end reads and hands in as text: one
// item a line, in UTF-8, so that a line holding a single blank is an item of
// its own (keep it when editing). docs/LEKTION.md describes its language.

// The section of the script that the lesson applies.
inline constexpr int LektionsAbschnitt = 27;

// The help context that has a help: the lesson's, as its script sets it ("#H").
inline constexpr int LektionsHilfekontext = 153;

// The items of a script text: one a line ("\n" or "\r\n"); a final line
// break ends the last item rather than starting an empty one.
Skripttext SkriptAusText(std::u16string_view text);

// A track bar's range.
struct Bereich {
    int minimum = 0;
    int maximum = 0;
    friend bool operator==(const Bereich &, const Bereich &) = default;
};

// What the lesson's section sets before anyone touches a control: each
// parameter's start value and its track bar's range.
struct Lektionswerte {
    Figurparameter start;
    std::array<Bereich, std::size(AlleParameter)> bereiche{};

    const Bereich &bereich(Parameter p) const { return bereiche[static_cast<std::size_t>(p)]; }
};

// Runs the lesson's section of `skript` against a side panel without widgets
// and reads off what it set. A script that breaks off gives what was set
// before the break (a bar never set keeps 0 to 10, a parameter 0).
Lektionswerte LektionswerteAus(const Skripttext &skript);
