#include "lesson/Hilfewerte.h"

#include "figure/Dezimaltext.h"
#include "figure/Figurparameter.h"
#include "figure/Spirale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int Quadrat = 4;
constexpr int Laengenstellen = 1;
constexpr int Winkelstellen = 2;
constexpr int Schrittstellen = 1;
const std::string Minus = "−";

// x to `stellen` places, correctly rounded, with a decimal comma; x >= 0 and finite.
std::string festkomma(double x, int stellen)
{
    std::string text = Festkommatext(x, stellen);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// As festkomma, then without trailing zeros and a bare comma: 0,1 and 90, as
// the side panel writes a shortening.
std::string knapp(double x, int stellen)
{
    std::string text = festkomma(x, stellen);
    if (text.find(',') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',')
            text.pop_back();
    }
    return text;
}

// A length in pixels: huge radii stay numbers, no exponent.
std::string laenge(double pixel)
{
    return festkomma(std::fabs(pixel), Laengenstellen);
}

std::string grad(double winkel)
{
    const std::string betrag = festkomma(std::fabs(winkel), Winkelstellen);
    // A turn that rounds to zero has no sign.
    const bool negativ = winkel < 0 && betrag.find_first_not_of("0,") != std::string::npos;
    return (negativ ? Minus : std::string()) + betrag + "°";
}

std::string bisEinPixel(const Spiralwerte &w)
{
    return w.polygoneBisEinPixel > 0 ? std::to_string(w.polygoneBisEinPixel) : "nie";
}

std::string fall(const Spiralwerte &w, const std::string &eineEcke)
{
    switch (w.fall) {
    case Spiralfall::Spirale:
        if (w.sichtbareDrehungGrad > 0)
            return {};
        return "Die Arme der Spiralen winden sich gegen den Uhrzeigersinn zur Mitte. Jede Ecke "
               "dreht sich zwar um φ = " +
               grad(w.drehwinkelGrad) + " im Uhrzeigersinn, doch das ist fast eine ganze Ecke (" +
               eineEcke +
               "); das Auge sieht die kleine Drehung ψ = " + grad(w.sichtbareDrehungGrad) +
               " zurück.";
    case Spiralfall::Wechselnd:
        return "Bei der Verkürzung 0,5 entsteht keine Spirale: Jedes Polygon ist gegen das vorige "
               "um eine halbe Ecke (" +
               grad(w.sichtbareDrehungGrad) +
               ") gedreht, nach links so weit wie nach rechts. Jedes zweite Polygon liegt wieder "
               "wie das erste, die Polygone wechseln sich also ab.";
    case Spiralfall::Stillstand:
        return "Bei der Verkürzung 1 liegt jede neue Ecke genau auf der nächsten alten Ecke: Jedes "
               "Polygon ist das erste, du siehst ein einziges stilles Polygon, und mit q = 1 "
               "bleibt der Radius gleich. Das zuletzt gezeichnete liegt obenauf und verdeckt das "
               "erste, darum siehst du seine Farbe und nicht das Blau des ersten.";
    }
    return {};
}

} // namespace

std::map<std::string, std::string> Hilfewerte(int ecken, int verkuerzung, int radius,
                                              int hoechstePolygonzahl)
{
    const int n = std::max(ecken, 3);
    const int prozent = std::clamp(verkuerzung, 1, 100);
    const double f = Verkuerzungsanteil(prozent);
    const Spiralwerte w = Spirale(n, prozent, radius);
    const Spiralwerte quadrat = Spirale(Quadrat, prozent, radius);
    const double r = w.radius;
    const double s = 2 * r * std::sin(std::numbers::pi / n);
    const double quadratS = 2 * r * std::sin(std::numbers::pi / Quadrat);
    const std::string eineEcke = knapp(360.0 / n, Winkelstellen) + "°";

    std::string psi = grad(w.sichtbareDrehungGrad);
    if (w.fall == Spiralfall::Wechselnd)
        psi = "±" + psi;
    return {
        {"n", std::to_string(n)},
        {"f", knapp(f, 2)},
        {"prozent", std::to_string(prozent) + " %"},
        {"r", std::to_string(w.radius)},
        {"hoechstePolygonzahl", std::to_string(std::max(hoechstePolygonzahl, 0))},
        {"s", laenge(s)},
        {"fs", laenge(f * s)},
        {"rests", laenge((1 - f) * s)},
        {"s2", laenge(w.schrumpfung * s)},
        {"alpha", knapp(180.0 - 360.0 / n, Winkelstellen) + "°"},
        {"eineEcke", eineEcke},
        {"q", festkomma(w.schrumpfung, w.schrumpfungStellen)},
        {"phi", grad(w.drehwinkelGrad)},
        {"psi", psi},
        {"drehsinn", w.drehsinn},
        {"schritte",
         w.schritteJeUmdrehung > 0 ? festkomma(w.schritteJeUmdrehung, Schrittstellen) : "–"},
        {"bisEinPixel", bisEinPixel(w)},
        {"fall", fall(w, eineEcke)},
        {"quadratS", laenge(quadratS)},
        {"quadratFs", laenge(f * quadratS)},
        {"quadratRests", laenge((1 - f) * quadratS)},
        {"quadratS2", laenge(quadrat.schrumpfung * quadratS)},
        {"quadratQ", festkomma(quadrat.schrumpfung, quadrat.schrumpfungStellen)},
        {"quadratPhi", grad(quadrat.drehwinkelGrad)},
        {"quadratBisEinPixel", bisEinPixel(quadrat)},
    };
}

const std::vector<std::string> &Hilfewertnamen()
{
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> alle;
        for (const auto &[name, wert] : Hilfewerte(4, 10, 300, 200))
            alle.push_back(name);
        return alle;
    }();
    return namen;
}
