#include "lesson/Eckendrehung.h"

#include "figure/Farben.h"
#include "figure/Spirale.h"
#include "lesson/Bildanordnung.h"
#include "lesson/Bildbeschreibung.h"
#include "lesson/Bildzahlen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Vektorrechnung;

namespace {

constexpr double Grad = 180 / std::numbers::pi;

// What the picture shows for the setting: the corner before W0 where the eye
// sees a turn other than φ, and an arc for ψ where it is no standstill.
struct Drehbild {
    bool zweite = false;
    bool psiBogen = false;
    double phi = 0; // φ and ψ in screen degrees, clockwise
    double psi = 0;
};

// The points in the picture's pixels at one scale.
struct Orte {
    PunktGenau m, p0, w0, wVor, kantenende;
};

void zeichne(Bildinhalt &b, const Orte &o, const Drehbild &d, double rPhi, double rPsi,
             const Schriftmass &schrift)
{
    const double u = schrift.pixel / 12.0;
    // Polygon 2's edge lies on polygon 1's for f near 1: the blue shows
    // beside the thinner navy on top of it.
    b.linien.push_back({{o.p0, o.kantenende}, Blau, (d.zweite ? 3 : 1.5) * u, {}});
    if (d.zweite)
        b.linien.push_back({{o.wVor, o.w0}, Marineblau, 1.2 * u, {}});
    b.linien.push_back({{o.m, o.p0}, Schwarz, 1.2 * u, {}});
    b.linien.push_back({{o.m, o.w0}, Schwarz, 1.2 * u, {}});
    if (d.psiBogen)
        b.linien.push_back({{o.m, o.wVor}, Schwarz, 1.2 * u, Gestrichelt(1.2 * u)});
    b.boegen.push_back({o.m, rPhi, -90, d.phi, Schwarz});
    if (d.psiBogen)
        b.boegen.push_back({o.m, rPsi, -90, d.psi, Schwarz});
    b.punkte.push_back({o.m, Schwarz});
    b.punkte.push_back({o.p0, Blau});
    b.punkte.push_back({o.w0, Marineblau});
    if (d.zweite)
        b.punkte.push_back({o.wVor, Marineblau});
}

// Places beside an arc about `m` from the top: its middle, its end, its first quarter.
std::vector<Anker> amBogen(PunktGenau m, double radius, double spanne, double abstand)
{
    const double sgn = spanne < 0 ? -1 : 1;
    std::vector<Anker> anker;
    for (const double t : {0.5, 1.0, 0.25}) {
        const double wgrad = -90 + spanne * t;
        const PunktGenau radial{std::cos(wgrad / Grad), std::sin(wgrad / Grad)};
        const PunktGenau tangente = Gedreht(radial, 90 * sgn);
        anker.push_back({m + radial * radius, radial + tangente, abstand});
    }
    return anker;
}

void wuensche(Bildentwurf &en, const Orte &o, const Drehbild &d, const Spiralwerte &w,
              const Bildzahlen &z, double rPhi, double rPsi, const Schriftmass &schrift)
{
    const double abstand = 0.3 * schrift.pixel;
    en.wuensche.push_back({"M", Schwarz, {{o.m, {0, 1}, abstand}}});
    en.wuensche.push_back({z.phi, Schwarz, amBogen(o.m, rPhi, d.phi, abstand)});
    if (w.fall == Spiralfall::Wechselnd)
        en.wuensche.push_back(
            {"−" + z.werte.at("phi"), Schwarz, amBogen(o.m, rPsi, d.psi, abstand)});
    else if (d.psiBogen)
        en.wuensche.push_back({z.psi, Schwarz, amBogen(o.m, rPsi, d.psi, abstand)});
    else if (d.zweite)
        en.wuensche.push_back({"ψ = 0°", Schwarz, {{o.p0, {-1, -0.3}, abstand}}});
}

} // namespace

Bildinhalt Eckendrehung(int ecken, int verkuerzung, int radius, const Schriftmass &schrift,
                        Groesse groesse)
{
    const Spiralwerte w = Spirale(ecken, verkuerzung, radius);
    const Bildzahlen zahlen = BildzahlenVon(ecken, verkuerzung, radius);
    const Eckengeometrie e = EckeDerFigur(ecken, verkuerzung, 1);
    Drehbild d;
    d.zweite = w.fall != Spiralfall::Spirale || w.sichtbareDrehungGrad < 0;
    d.psiBogen = d.zweite && w.fall != Spiralfall::Stillstand;
    d.phi = w.drehwinkelGrad;
    d.psi = w.fall == Spiralfall::Wechselnd ? -w.drehwinkelGrad : w.sichtbareDrehungGrad;
    // The edge of polygon 1 a little beyond W0, to show that W0 lies on it.
    const PunktGenau kantenende = e.p0 + std::min(1.0, e.f + 0.25) * (e.p1 - e.p0);
    std::vector<PunktGenau> form{PunktGenau{0, 0}, e.p0, e.w0, kantenende};
    if (d.zweite)
        form.push_back(e.wVor);
    const Bildrechteck umriss = Umgebend(form);
    const double q = std::hypot(e.w0.x, e.w0.y);

    const auto entwurf = [&](double k) {
        const auto m = [&](PunktGenau p) { return (p - PunktGenau{umriss.x, umriss.y}) * k; };
        const Orte o{m({0, 0}), m(e.p0), m(e.w0), m(e.wVor), m(kantenende)};
        const double rPhi = 0.45 * q * k;
        const double rPsi = 0.75 * q * k;
        Bildentwurf en;
        zeichne(en.inhalt, o, d, rPhi, rPsi, schrift);
        wuensche(en, o, d, w, zahlen, rPhi, rPsi, schrift);
        return en;
    };
    Bildinhalt inhalt = OrdneAn(entwurf, Startmassstab(umriss, groesse, schrift), groesse, schrift);
    inhalt.beschreibung = DrehungBeschreibung(w, e.ecken, zahlen);
    return inhalt;
}
