#include "lesson/Hilfewerte.h"

#include "figure/Dezimaltext.h"
#include "figure/Figurparameter.h"
#include "figure/Spirale.h"
#include "figure/Verfolgungskurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int Quadrat = 4;
constexpr int Laengenstellen = 1;
constexpr int Winkelstellen = 2;
constexpr int Schrittstellen = 1;
// The sign is more than one byte in UTF-8, so it is a string and not a char.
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
    // Zeros go only after a comma, otherwise 100 would shrink to 1. To two places, 0.1 goes from
    // 0,10 to 0,1, and 90 goes from 90,00 through "90," to 90.
    if (text.find(',') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',')
            text.pop_back();
    }
    return text;
}

// A printed number read back in units of its last place ("424,3" at one
// place is 4243), so that what follows from it is computed from what the
// pupil reads; `text` is one of festkomma's, digits and at most one comma.
std::int64_t inStellen(const std::string &text, int stellen)
{
    std::int64_t wert = 0;
    int nachKomma = -1;
    for (const char c : text) {
        if (c == ',') {
            nachKomma = 0;
        } else if (c >= '0' && c <= '9' && nachKomma < stellen) {
            wert = 10 * wert + (c - '0');
            if (nachKomma >= 0)
                ++nachKomma;
        }
    }
    for (int i = std::max(nachKomma, 0); i < stellen; ++i)
        wert *= 10;
    return wert;
}

// Tenths as a length: 4243 is "424,3".
std::string zehntel(std::int64_t z)
{
    return std::to_string(z / 10) + "," + std::to_string(z % 10);
}

// f · s for a printed s, as a pupil rounds it: s in tenths times the percent
// is exact in thousandths, and a half goes up.
std::int64_t anteilInZehnteln(int prozent, std::int64_t sZehntel)
{
    return (prozent * sZehntel + 50) / 100;
}

// A length in pixels: huge radii stay numbers, no exponent.
std::string laenge(double pixel)
{
    return festkomma(std::fabs(pixel), Laengenstellen);
}

std::string grad(double winkel)
{
    // The magnitude is rounded first so that the sign can be judged by the digits shown: -0.004
    // gives 0,00 and loses its minus, -0.006 gives 0,01 and keeps it.
    const std::string betrag = festkomma(std::fabs(winkel), Winkelstellen);
    // A turn that rounds to zero has no sign.
    const bool negativ = winkel < 0 && betrag.find_first_not_of("0,") != std::string::npos;
    return (negativ ? Minus : std::string()) + betrag + "°";
}

std::string bisEinPixel(const Spiralwerte &w)
{
    return w.polygoneBisEinPixel > 0 ? std::to_string(w.polygoneBisEinPixel) : "keines";
}

std::string ja(bool b)
{
    return b ? "ja" : "nein";
}

// Hundredths of a degree as an angle: −4385 is "−43,85°".
std::string hundertstelGrad(std::int64_t h)
{
    const std::int64_t b = h < 0 ? -h : h;
    const std::string rest = std::to_string(b % 100);
    return (h < 0 ? Minus : std::string()) + std::to_string(b / 100) + "," +
           (rest.size() < 2 ? "0" : "") + rest + "°";
}

std::int64_t inHundertsteln(const std::string &winkel)
{
    // Without the sign and the degree sign.
    const std::size_t anfang = winkel.rfind(Minus, 0) == 0 ? Minus.size() : 0;
    return inStellen(winkel.substr(anfang, winkel.find("°") - anfang), 2);
}

// What the eye sees, from the printed numbers: ψ = φ − 360° : n with φ and
// the corner as the help prints them, so that a pupil who subtracts gets the
// printed ψ.
struct Sicht {
    std::string psi, betrag, schritte;
};

Sicht sicht(const Spiralwerte &w, const std::string &phi, const std::string &eineEcke)
{
    switch (w.fall) {
    case Spiralfall::Stillstand:
        // No turn at all: exactly 0°, as Schritt 1 writes it.
        return {"0°", "0°", "–"};
    case Spiralfall::Wechselnd:
        return {"±" + phi, phi, "–"};
    case Spiralfall::Spirale:
        break;
    }
    std::int64_t h = inHundertsteln(phi);
    if (w.sichtbareDrehungGrad < 0)
        h -= inHundertsteln(eineEcke);
    const std::string psi = hundertstelGrad(h);
    const std::string betrag = hundertstelGrad(h < 0 ? -h : h);
    // The steps from the unrounded turn: from a small printed one they would be far off.
    return {psi, betrag, festkomma(w.schritteJeUmdrehung, Schrittstellen)};
}

std::string fall(const Spiralwerte &w, int n, const std::string &phi, const std::string &eineEcke,
                 const Sicht &s)
{
    switch (w.fall) {
    case Spiralfall::Spirale: {
        if (w.sichtbareDrehungGrad > 0)
            return {};
        // "Almost a whole corner" only where the rest is under a quarter corner.
        const bool fast = w.drehwinkelGrad >= 0.75 * 360.0 / n;
        return "Die Arme der Spiralen winden sich gegen den Uhrzeigersinn zur Mitte. Jede Ecke "
               "dreht sich zwar um φ ≈ " +
               phi + " im Uhrzeigersinn, doch das ist " +
               (fast ? "fast eine ganze Ecke" : "mehr als eine halbe Ecke") +
               " (eine ganze Ecke ist " + (36000 % n == 0 ? "" : "etwa ") + eineEcke +
               "). Bis zur ganzen Ecke fehlen nur " + eineEcke + " − " + phi + " = " + s.betrag +
               ", und diese kleinere Drehung sieht das Auge zurück: ψ ≈ " + s.psi + ".";
    }
    case Spiralfall::Wechselnd:
        return "Bei der Verkürzung 0,5 siehst du keinen Spiralarm: Jedes Polygon ist gegen das "
               "vorige um eine halbe Ecke (" +
               phi +
               ") gedreht, nach links so weit wie nach rechts. Die Ecken liegen zwar auf Spiralen, "
               "aber ebenso auf Spiralen, die sich andersherum winden, und das Auge kann sich "
               "für keine entscheiden. Jedes zweite Polygon liegt wieder wie das erste, die "
               "Polygone wechseln sich also ab.";
    case Spiralfall::Stillstand:
        return "Bei der Verkürzung 1 liegt jede neue Ecke genau auf der nächsten alten Ecke: Jedes "
               "Polygon ist das erste, du siehst ein einziges stilles Polygon, und mit q = 1 "
               "bleibt der Radius gleich. Das zuletzt gezeichnete liegt obenauf und verdeckt das "
               "erste, darum siehst du seine Farbe und nicht das Blau des ersten.";
    }
    return {};
}

// The triangle's sides from the printed s, and s′ from the printed sides by
// the law of cosines with the exterior angle, as the help computes it.
struct Seiten {
    std::string s, fs, rests, s2;
};

Seiten seiten(double s, int prozent, int n)
{
    Seiten aus;
    aus.s = laenge(s);
    const std::int64_t z = inStellen(aus.s, 1);
    const std::int64_t fs = anteilInZehnteln(prozent, z);
    const std::int64_t rests = anteilInZehnteln(100 - prozent, z);
    aus.fs = zehntel(fs);
    aus.rests = zehntel(rests);
    const double a = fs / 10.0, b = rests / 10.0;
    const double kosinus = n == Quadrat ? 0.0 : std::cos(2 * std::numbers::pi / n);
    aus.s2 = laenge(std::sqrt(std::max(0.0, a * a + b * b + 2 * a * b * kosinus)));
    return aus;
}

// One arm of the spiral as the eye follows it: from each corner to the
// nearer corner of the next polygon, min(f, 1 − f) times the side, a side
// that shrinks by q at every step, so the arm is a geometric series. `bis`
// is the last polygon it reaches; the whole arm has no end and the sum's
// limit. Both from the unrounded values (the help says so): from a rounded
// q, 1 − q would be far off near f = 0.
struct Arm {
    std::string gezeichnet, ganz, flaeche;
};

Arm arm(const Spiralwerte &w, double s, double f, int bis)
{
    const double schritt = std::min(f, 1 - f) * s;
    const double q = w.schrumpfung;
    const int schritte = std::max(bis, 1) - 1;
    // At f = 1 a corner stays where it was: no step, no arm, nothing smaller.
    if (w.fall == Spiralfall::Stillstand)
        return {laenge(0), laenge(0), "100,0 %"};
    const double rest = std::pow(q, schritte);
    const double prozent = 100 * rest * rest;
    // A share that rounds to none is said as the bound it lies under.
    return {laenge(schritt * (1 - rest) / (1 - q)), laenge(schritt / (1 - q)),
            prozent < 0.05 ? "unter 0,05 %" : festkomma(prozent, 1) + " %"};
}

// The last two powers a pupil tries in the exercise on the first polygon
// under a pixel: the radius of the polygon before it, still at least 1, and
// its own, under 1. From the printed q, which gives the same count, so that a
// calculator's power key gives these digits; cut off, not rounded, so that a
// radius just under 1 never reads "1,0000".
struct Probe {
    std::string hochzahlDavor, radiusDavor, hochzahlBis, radiusBis;
    bool gibt = false;
};

std::string abgeschnitten(double x)
{
    constexpr std::int64_t Skala = 10000;
    const auto z = static_cast<std::int64_t>(std::floor(x * Skala));
    const std::string rest = std::to_string(z % Skala);
    return std::to_string(z / Skala) + "," + std::string(4 - rest.size(), '0') + rest;
}

Probe probe(const Spiralwerte &w)
{
    const int k = w.polygoneBisEinPixel;
    if (w.fall == Spiralfall::Stillstand || k < 2)
        return {"–", "–", "–", "–", false};
    const double skala = std::pow(10.0, w.schrumpfungStellen);
    const double q = std::round(w.schrumpfung * skala) / skala;
    return {std::to_string(k - 2), abgeschnitten(w.radius * std::pow(q, k - 2)),
            std::to_string(k - 1), abgeschnitten(w.radius * std::pow(q, k - 1)), true};
}

// Schritt 1's square beside the pupil's polygon: the pupil's shortening and radius, four corners.
std::map<std::string, std::string> quadratwerte(int prozent, int radius)
{
    const Spiralwerte quadrat = Spirale(Quadrat, prozent, radius);
    const Seiten q4 =
        seiten(2 * quadrat.radius * std::sin(std::numbers::pi / Quadrat), prozent, Quadrat);
    const std::string phi = grad(quadrat.drehwinkelGrad);
    return {
        {"quadratS", q4.s},
        {"quadratFs", q4.fs},
        {"quadratRests", q4.rests},
        {"quadratS2", q4.s2},
        {"quadratQ", festkomma(quadrat.schrumpfung, quadrat.schrumpfungStellen)},
        {"quadratPhi", phi},
        {"quadratPsi", sicht(quadrat, phi, "90°").psi},
        {"quadratBisEinPixel", bisEinPixel(quadrat)},
    };
}

// The arm to the last polygon drawn and to the centre, and the last one's
// area: the side panel draws no more than its most, and a maximum unknown
// (0) bounds nothing.
std::map<std::string, std::string> armwerte(const Spiralwerte &w, double seite, double f,
                                            int polygonzahl, int hoechstePolygonzahl)
{
    const int hoechste = std::max(hoechstePolygonzahl, 0);
    const int gezeichnet =
        hoechste > 0 ? std::clamp(polygonzahl, 1, hoechste) : std::max(polygonzahl, 1);
    const Arm spiralarm = arm(w, seite, f, gezeichnet);
    const bool schrumpft = w.fall != Spiralfall::Stillstand;
    return {
        {"hoechstePolygonzahl", std::to_string(hoechste)},
        {"polygonzahl", std::to_string(gezeichnet)},
        {"armSichtbar", ja(schrumpft && gezeichnet >= 2)},
        {"einPolygon", ja(schrumpft && gezeichnet < 2)},
        {"armGezeichnet", spiralarm.gezeichnet},
        {"armGanz", spiralarm.ganz},
        {"flaecheLetztes", spiralarm.flaeche},
    };
}

} // namespace

std::map<std::string, std::string> Hilfewerte(int ecken, int verkuerzung, int radius,
                                              int polygonzahl, int hoechstePolygonzahl)
{
    const int n = std::max(ecken, 3);
    const int prozent = std::clamp(verkuerzung, 1, 100);
    const double f = Verkuerzungsanteil(prozent);
    const Spiralwerte w = Spirale(n, prozent, radius);
    const double r = w.radius;
    const Seiten vieleck = seiten(2 * r * std::sin(std::numbers::pi / n), prozent, n);
    const std::string eineEcke = knapp(360.0 / n, Winkelstellen) + "°";
    // 360° : n and 180° − 360° : n are exact in two places exactly when n divides 36000.
    const bool genau = 36000 % n == 0;
    const bool steht = w.fall == Spiralfall::Stillstand;
    // At 1 a corner moves on by exactly one corner, which is exact where the corner is.
    const bool phiGenau = steht && genau;
    const std::string phi = phiGenau ? eineEcke : grad(w.drehwinkelGrad);
    const Sicht s = sicht(w, phi, eineEcke);
    const bool schrumpft = w.fall != Spiralfall::Stillstand;
    // The beetles' path from the printed side, so that on the square it is that side.
    const double kaefer = Verfolgungslaenge(double(inStellen(vieleck.s, 1)) / 10, n);
    const Probe versuch = probe(w);
    std::map<std::string, std::string> werte{
        {"n", std::to_string(n)},
        {"f", knapp(f, 2)},
        {"prozent", std::to_string(prozent) + " %"},
        {"r", std::to_string(w.radius)},
        {"naeher", prozent <= 50 ? vieleck.fs : vieleck.rests},
        {"kaefer", laenge(kaefer)},
        {"s", vieleck.s},
        {"fs", vieleck.fs},
        {"rests", vieleck.rests},
        {"s2", vieleck.s2},
        {"alpha", knapp(180.0 - 360.0 / n, Winkelstellen) + "°"},
        {"eineEcke", eineEcke},
        {"eineEckeGenau", ja(genau)},
        {"q", festkomma(w.schrumpfung, w.schrumpfungStellen)},
        {"phi", phi},
        {"phiGenau", ja(phiGenau)},
        {"psiGenau", ja(steht)},
        {"qGenau", ja(steht)},
        {"psi", s.psi},
        {"psiBetrag", s.betrag},
        {"drehsinn", w.drehsinn},
        {"schritte", s.schritte},
        {"bisEinPixel", bisEinPixel(w)},
        {"hochzahlDavor", versuch.hochzahlDavor},
        {"radiusDavor", versuch.radiusDavor},
        {"hochzahlBis", versuch.hochzahlBis},
        {"radiusBis", versuch.radiusBis},
        {"probe", ja(versuch.gibt)},
        {"fall", fall(w, n, phi, eineEcke, s)},
        {"dreht", ja(w.fall == Spiralfall::Spirale)},
        {"zurueck", ja(w.fall == Spiralfall::Spirale && w.sichtbareDrehungGrad < 0)},
        {"vorwaerts", ja(w.fall == Spiralfall::Spirale && w.sichtbareDrehungGrad > 0)},
        {"haelfte", ja(w.fall == Spiralfall::Wechselnd)},
        {"schrumpft", ja(schrumpft)},
    };
    werte.merge(quadratwerte(prozent, radius));
    werte.merge(
        armwerte(w, 2 * r * std::sin(std::numbers::pi / n), f, polygonzahl, hoechstePolygonzahl));
    return werte;
}

const std::vector<std::string> &Hilfewertnamen()
{
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> alle;
        for (const auto &[name, wert] : Hilfewerte(4, 10, 300, 10, 200))
            alle.push_back(name);
        return alle;
    }();
    return namen;
}
