#pragma once

#include <string>
#include <string_view>
#include <vector>

// The help's pictures, each drawn live from the pupil's figure. The square's
// kinds draw the same as their plain kind at four corners, whatever the side
// panel's corner count, so that Schritt 1's pictures show the polygon its
// numbers are about.
enum class Bildart {
    Keins,
    Dreieck,        // the corner triangle of the first two polygons
    Drehung,        // one corner's turn about the centre, φ and ψ
    Winkel,         // the three angles on the old side at a new corner
    Konstruktion,   // the corner triangle grown to a right one by the exterior angle
    QuadratDreieck, // as Dreieck, on the square
    QuadratDrehung, // as Drehung, on the square
    QuadratWinkel,  // as Winkel, on the square
};

// Every kind there is but Keins, in the order above.
const std::vector<Bildart> &Bildarten();

// The name the help's source writes after "! bild" and the page's markup
// carries ("dreieck", "quadrat-drehung"); Keins for a name there is none of.
std::string Bildname(Bildart art);
Bildart BildartVon(std::string_view name);

// What a screen reader calls the picture before it reads its description.
std::string Bildkurzname(Bildart art);

// The corner count a picture of `art` is drawn for when the side panel has `ecken`.
int BildEcken(Bildart art, int ecken);
