#pragma once

// The three figure parameters, each the mirror of its track bar.
struct Figurparameter {
    int Polygonzahl = 0;
    int Eckenzahl = 0;
    int Verkuerzung = 0; // percent of each edge's length
};

// The shortening as the fraction the renderer steps by: formed in extended
// precision and stored as a double.
inline double Verkuerzungsanteil(int verkuerzung)
{
    return static_cast<double>(static_cast<long double>(verkuerzung) / 100);
}
