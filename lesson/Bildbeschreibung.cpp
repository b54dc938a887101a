/*
 * Puts the help pictures into German sentences for readers who cannot see them. Each function
 * takes numbers already formatted as text from Bildzahlen and uses the setting itself only to
 * choose the wording, so text and picture share their figures. A shortening of 100 percent or
 * more, or the spiral case Stillstand, selects a sentence of its own, because the new corners then
 * lie on old ones and there is no corner triangle. The entries read with at() must be present in
 * `werte`, or it throws.
 */
#include "lesson/Bildbeschreibung.h"

#include "figure/Spirale.h"

namespace {

// Compares the formatted text, not a number: only exactly "1" takes the singular.
std::string bildpunkte(const std::string &zahl)
{
    return zahl == "1" ? "Bildpunkt" : "Bildpunkte";
}

} // namespace

std::string DreieckBeschreibung(const Bildzahlen &zahlen, int verkuerzung)
{
    const auto &w = zahlen.werte;
    // With f = 1 the piece f · s is the whole side and the rest is nothing, so only `s` is read
    // here.
    if (verkuerzung >= 100) {
        const std::string s = w.at("s");
        return "Bei f = 1 gibt es an der Ecke des ersten Polygons kein Dreieck: Jede neue Ecke "
               "liegt genau auf einer alten, f · s = s′ = s ≈ " +
               s + " " + bildpunkte(s) + ", Winkel " + zahlen.alpha + ".";
    }
    const std::string s2 = w.at("s2");
    return "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ " + w.at("fs") +
           ", (1 − f) · s ≈ " + w.at("rests") + " und s′ ≈ " + s2 + " " + bildpunkte(s2) +
           ", Winkel " + zahlen.alpha + ".";
}

std::string WinkelBeschreibung(const Bildzahlen &zahlen, int verkuerzung)
{
    if (verkuerzung >= 100)
        return "Bei f = 1 liegt jede neue Ecke genau auf einer alten: Es gibt kein Eckendreieck, "
               "und der Winkel des neuen Polygons ist der alte, " +
               zahlen.alpha + ".";
    // The three angles fill the straight old side, which is why they add up to 180°.
    return "Eine neue Ecke auf einer Seite des ersten Polygons, zwischen zwei Eckendreiecken. "
           "Auf der geraden alten Seite liegen dort drei Winkel Seite an Seite: γ aus dem "
           "Eckendreieck davor, der Winkel des neuen Polygons, " +
           zahlen.alpha + ", und " + zahlen.phi +
           " aus dem Eckendreieck dahinter. Zusammen sind sie 180°.";
}

std::string KonstruktionBeschreibung(const Bildzahlen &zahlen, int verkuerzung)
{
    const auto &w = zahlen.werte;
    // Built apart from the opening because the phrase needs the value twice: Gleich() picks the
    // sign from the exact entry, and the printed entry follows it.
    const std::string aussen =
        "den Außenwinkel 360° : n " + Gleich(w.at("eineEckeGenau")) + w.at("eineEcke");
    const std::string anfang = "Eine Ecke des ersten Polygons. Die Seite davor ist über die Ecke "
                               "hinaus verlängert; die Verlängerung und die nächste Seite bilden " +
                               aussen +
                               ". Von der neuen Ecke auf der nächsten Seite fällt ein Lot "
                               "auf die Verlängerung. ";
    if (verkuerzung >= 100)
        return anfang +
               "Bei f = 1 liegt jede neue Ecke auf einer alten: Es gibt kein Eckendreieck.";
    // At three corners the inner angle is 60°, so x is half of f · s. At 60 percent x is 0.3 s and
    // the rest 0.4 s, giving "rest minus x"; at 80 percent x is 0.4 s and the rest 0.2 s, so the
    // order turns round. They are equal at f = 2/3, and the whole-number test switches between 66
    // (198) and 67 (201).
    const std::string s2 = w.at("s2");
    // The triangle's exterior angle is obtuse: the foot lies back on the old
    // side, not on its extension, and beyond 2 : 3 past the other new corner.
    if (w.at("n") == "3")
        return "Eine Ecke des ersten Polygons mit dem Innenwinkel " + zahlen.alpha +
               "; der Außenwinkel 360° : n " + Gleich(w.at("eineEckeGenau")) + w.at("eineEcke") +
               " ist stumpf. Von der neuen Ecke auf der nächsten Seite fällt ein Lot auf die "
               "Seite davor; sein Fußpunkt liegt vor der Ecke, auf dieser Seite. Das kleine "
               "rechtwinklige Dreieck hat die Hypotenuse " +
               zahlen.fs +
               " und die Katheten x auf der Seite davor und y, das Lot. Das große rechtwinklige "
               "Dreieck hat die Hypotenuse " +
               zahlen.s2 + " " + bildpunkte(s2) + " und die Katheten y und " +
               (verkuerzung * 3 > 200 ? "x minus " + zahlen.rests +
                                            " (der Fußpunkt liegt hinter der anderen neuen Ecke)"
                                      : zahlen.rests + " minus x") +
               ".";
    // At four corners the exterior angle is 90°, so the perpendicular falls on the corner and x
    // vanishes.
    const std::string x = w.at("n") == "4" ? "x = 0 (das Lot trifft die Ecke selbst)" : "x";
    return anfang + "Das kleine rechtwinklige Dreieck hat die Hypotenuse " + zahlen.fs +
           " und die Katheten " + x +
           " auf der Verlängerung und y, das Lot. Das große "
           "rechtwinklige Dreieck hat die Hypotenuse " +
           zahlen.s2 + " " + bildpunkte(s2) + " und die Katheten " + zahlen.rests +
           " plus x und y.";
}

// `ecken` must be the corner count `spirale` was worked out for, since the wording measures the
// turn against 360° / ecken.
std::string DrehungBeschreibung(const Spiralwerte &spirale, int ecken, const Bildzahlen &zahlen)
{
    const auto &w = zahlen.werte;
    const std::string anfang = "Mittelpunkt, eine Ecke des ersten Polygons und ihre "
                               "Nachfolgerin auf dem zweiten Polygon: ";
    const std::string phi = w.at("phi");
    switch (spirale.fall) {
    case Spiralfall::Stillstand:
        return anfang + "Bei f = 1 ist die Nachfolgerin die nächste Ecke des ersten Polygons, φ " +
               Gleich(w.at("eineEckeGenau")) + w.at("eineEcke") +
               ", eine ganze Ecke. Eine Ecke des zweiten Polygons liegt genau auf der Ecke: Das "
               "Auge sieht ψ = 0°, keine Drehung.";
    // After half a corner's turn the new corners ahead and behind are equally far away, so neither
    // direction is named as the visible one.
    case Spiralfall::Wechselnd:
        return anfang + "Die Ecke dreht sich um φ ≈ " + phi +
               " im Uhrzeigersinn, eine halbe Ecke. Die Ecke davor auf dem zweiten Polygon liegt "
               "genauso weit zurück (−" +
               phi + "): Das Auge sieht keine Drehrichtung.";
    // Leaves the switch, as a real spiral still has to be told apart by the direction the eye
    // sees.
    case Spiralfall::Spirale:
        break;
    }
    if (spirale.sichtbareDrehungGrad > 0)
        return anfang + "Die Ecke dreht sich um φ ≈ " + phi +
               " im Uhrzeigersinn, und diese Drehung sieht auch das Auge.";
    // As the values say it: "almost a whole corner" only within a quarter corner of it.
    const bool fast = spirale.drehwinkelGrad >= 0.75 * 360.0 / ecken;
    // On a square a whole corner is 90° and the limit 67.5°: a turn of 70° is called almost a
    // whole corner, one of 50° more than half. At 70° the corner before lies at 70° − 90° = −20°,
    // nearer than the successor, hence the anticlockwise ψ.
    return anfang + "Die Ecke dreht sich um φ ≈ " + phi + " im Uhrzeigersinn, " +
           (fast ? "fast eine ganze Ecke" : "mehr als eine halbe Ecke") +
           ". Die Ecke davor auf dem zweiten Polygon liegt näher: Das Auge sieht die Drehung "
           "ψ ≈ " +
           w.at("psi") + ", gegen den Uhrzeigersinn.";
}
