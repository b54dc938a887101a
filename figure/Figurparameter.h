#pragma once

#include <type_traits>

// How the polygons after the first are coloured; the first is blue, except
// in black and white, which is for paper only: there every polygon is black.
enum class Farbmodus { Schwarz, Rot, Farbig, Schwarzweiss };

// The two colour check boxes as one mode: the palette wins when both are checked.
constexpr Farbmodus FarbmodusAus(bool rot, bool farbig)
{
    return farbig ? Farbmodus::Farbig : rot ? Farbmodus::Rot : Farbmodus::Schwarz;
}

// What the figure is drawn from, besides the start polygon: the three
// parameters, each the mirror of its track bar, the colour mode, the mirror
// of the two check boxes, whether the spiral arm and the pursuit curves are
// drawn over it, and the projector's view.
struct Figurparameter {
    int Polygonzahl = 0;
    int Eckenzahl = 0;
    int Verkuerzung = 0; // percent of each edge's length
    Farbmodus farbmodus = Farbmodus::Schwarz;
    bool spirale = false; // off: the figure is the polygons alone
    // The beetles' pursuit curves over it, independent of the arm.
    bool verfolgung = false;
    // The view for a projector: lines three pixels wide and the projector's
    // palette. Off, the figure is the design's.
    bool beamer = false;
    friend bool operator==(const Figurparameter &, const Figurparameter &) = default;
};

// Whether a front end strokes lines over the core's picture of the polygons.
constexpr bool Ueberzeichnet(const Figurparameter &p)
{
    return p.spirale || p.verfolgung;
}

// The lesson's three parameters, each set by its track bar: the one name the
// core gives them.
enum class Parameter { Polygonzahl, Eckenzahl, Verkuerzung };
inline constexpr Parameter AlleParameter[] = {Parameter::Polygonzahl, Parameter::Eckenzahl,
                                              Parameter::Verkuerzung};

// A parameter's value in the record: the one map from a parameter to its field.
template <typename P> constexpr auto &Wert(P &p, Parameter parameter)
{
    static_assert(std::is_same_v<std::remove_const_t<P>, Figurparameter>);
    return parameter == Parameter::Polygonzahl ? p.Polygonzahl
           : parameter == Parameter::Eckenzahl ? p.Eckenzahl
                                               : p.Verkuerzung;
}

// The shortening as the fraction the renderer steps by: formed in extended
// precision and stored as a double.
inline double Verkuerzungsanteil(int verkuerzung)
{
    return static_cast<double>(static_cast<long double>(verkuerzung) / 100);
}
