// What the page's JavaScript may call: the lesson (Lektionsseite), the
// controls' rules, the address's reader, the help, and the figure's pixels,
// arm and SVG. Plain
// values go out as JavaScript objects; nothing here decides anything.

#include "figure/Bildtitel.h"
#include "figure/Farben.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgtext.h"
#include "figure/Verfolgungskurve.h"
#include "interaction/Bedienregeln.h"
#include "interaction/Bedienung.h"
#include "interaction/Simulation.h"
#include "lesson/Antwortpruefung.h"
#include "lesson/Arbeitsblatt.h"
#include "lesson/Bildinhalt.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"
#include "lesson/Lektion.h"
#include "lesson/Text.h"
#include "lesson/Zitat.h"
#include "web/Adresse.h"
#include "web/Blattseite.h"
#include "web/Hilfeseite.h"
#include "web/Lektionsseite.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <type_traits>

using emscripten::val;
using Feld = Seitenleiste::Feld;
using Gruppe = Seitenleiste::Gruppe;
using Haken = Seitenleiste::Haken;

namespace {

// The page knows the bars by number, and this order has to match the array that leiste hands out.
// A number other than 1 or 2 falls to Polygonzahl, so 0 and 7 mean the same bar.
Parameter balken(int nummer)
{
    return nummer == 1   ? Parameter::Eckenzahl
           : nummer == 2 ? Parameter::Verkuerzung
                         : Parameter::Polygonzahl;
}

// Titles sorted as German readers expect, letter case aside, like the desktop's locale order.
Titelordnung browserordnung()
{
    val optionen = val::object();
    optionen.set("sensitivity", val("accent"));
    // Shared, so that copies of the two functions below use one Collator instead of each holding
    // its own handle. With the sensitivity "accent", "a" equals "A" but not "ä".
    auto vergleich =
        std::make_shared<val>(val::global("Intl")["Collator"].new_(val("de"), optionen));
    const auto vergleiche = [vergleich](std::u16string_view a, std::u16string_view b) {
        return (*vergleich).call<int>("compare", val(Utf8(a)), val(Utf8(b)));
    };
    // Equality is asked of the same Collator as the order, so two titles count as equal exactly
    // when neither sorts before the other.
    return {vergleiche, [vergleiche](std::u16string_view a, std::u16string_view b) {
                return vergleiche(a, b) == 0;
            }};
}

// Ownership goes to the JavaScript object that wraps the pointer. The page must call delete() on
// it when done, since the C++ object is not freed by dropping the reference.
Lektionsseite *erzeuge(const std::string &skript)
{
    return new Lektionsseite(skript, browserordnung());
}

// An absent value goes out as null, which zahl reads back as absent.
val optional(const std::optional<int> &wert)
{
    return wert ? val(*wert) : val::null();
}

val leiste(const Lektionsseite &seite)
{
    const Seitenleistenstand &l = seite.leiste();
    const auto text = [&](Feld f) {
        const auto i = l.text.find(f);
        return val(i == l.text.end() ? std::string() : i->second);
    };
    const auto sichtbar = [&](Gruppe g) {
        const auto i = l.sichtbar.find(g);
        return val(i == l.sichtbar.end() || i->second);
    };
    val aus = val::object();
    aus.set("titel", val(seite.titel()));
    aus.set("fehler", val(seite.fehler()));
    aus.set("hilfekontext", val(l.hilfe));
    // F1 opens the help only in the context that has one, as on the desktop.
    aus.set("hatHilfe", val(l.hilfe == LektionsHilfekontext));
    val gruppen = val::object();
    gruppen.set("polygonzahl", sichtbar(Gruppe::Polygonzahl));
    gruppen.set("eckenzahl", sichtbar(Gruppe::Eckenzahl));
    gruppen.set("verkuerzung", sichtbar(Gruppe::Verkuerzung));
    gruppen.set("simulation", sichtbar(Gruppe::Simulation));
    gruppen.set("eingaben", sichtbar(Gruppe::Eingaben));
    gruppen.set("farben", sichtbar(Gruppe::Farben));
    aus.set("sichtbar", gruppen);
    val bars = val::array();
    const Feld namen[] = {Feld::PolygonzahlName, Feld::EckenzahlName, Feld::VerkuerzungName};
    for (int i = 0; i < 3; ++i) {
        const Parameter p = balken(i);
        const auto gefunden = l.balken.find(p);
        const Seitenleistenstand::Bar bar =
            gefunden == l.balken.end() ? Seitenleistenstand::Bar{} : gefunden->second;
        val b = val::object();
        b.set("minimum", val(bar.minimum));
        b.set("maximum", val(bar.maximum));
        b.set("frequenz", val(bar.frequenz));
        b.set("position", val(bar.position));
        b.set("name", text(namen[i]));
        b.set("wert", val(Werttext(p, Wert(seite.zustand().parameter, p))));
        bars.call<void>("push", b);
    }
    aus.set("balken", bars);
    val eingaben = val::array();
    const Feld felder[][2] = {{Feld::Eingabe1Name, Feld::Eingabe1},
                              {Feld::Eingabe2Name, Feld::Eingabe2},
                              {Feld::Eingabe3Name, Feld::Eingabe3},
                              {Feld::Eingabe4Name, Feld::Eingabe4}};
    for (const auto &f : felder) {
        val e = val::object();
        e.set("name", text(f[0]));
        e.set("text", text(f[1]));
        eingaben.call<void>("push", e);
    }
    aus.set("eingaben", eingaben);
    aus.set("rotName", text(Feld::RotName));
    aus.set("farbigName", text(Feld::FarbigName));
    const auto haken = [&](Haken k) {
        const auto i = l.haken.find(k);
        return val(i != l.haken.end() && i->second);
    };
    aus.set("rot", haken(Haken::Rot));
    aus.set("farbig", haken(Haken::Farbig));
    val zeilen = val::array();
    for (const std::string &z : l.beschreibung)
        zeilen.call<void>("push", val(z));
    aus.set("beschreibung", zeilen);
    return aus;
}

val stand(const Lektionsseite &seite)
{
    const Zustand &z = seite.zustand();
    val aus = val::object();
    aus.set("polygonzahl", val(z.parameter.Polygonzahl));
    aus.set("eckenzahl", val(z.parameter.Eckenzahl));
    aus.set("verkuerzung", val(z.parameter.Verkuerzung));
    aus.set("simulation", val(z.SimulationLaeuft));
    aus.set("schritte", val(double(seite.schritte())));
    aus.set("schrittweite", val(z.Schrittweite));
    aus.set("verzoegerung", val(z.Verzoegerung));
    aus.set("beamer", val(z.parameter.beamer));
    aus.set("aufwaerts", val(z.Aufwaerts));
    return aus;
}

bool bewege(Lektionsseite &seite, int nummer, int lage)
{
    return seite.bewege(balken(nummer), lage);
}

bool stufe(Lektionsseite &seite, int nummer, int schritt)
{
    return seite.stufe(balken(nummer), schritt);
}

// The step buttons' names for the simulation's direction now: "Schritt vor
// (aufwärts)", "Schritt zurück (abwärts)", and the direction alone.
val schritttexte(const Lektionsseite &seite)
{
    const bool auf = seite.zustand().Aufwaerts;
    val aus = val::object();
    aus.set("vor", val(Schritttext(true, auf)));
    aus.set("zurueck", val(Schritttext(false, auf)));
    aus.set("richtung", val(Richtungstext(auf)));
    return aus;
}

// The same formula as "wert" in leiste, so a single label can be refreshed without building the
// whole snapshot and still reads the same.
std::string werttext(const Lektionsseite &seite, int nummer)
{
    return Werttext(balken(nummer), Wert(seite.zustand().parameter, balken(nummer)));
}

// A view into the module's memory, not a copy, which spares copying the whole picture. The page
// has to use it at once and fetch it anew after later calls: growing the memory detaches the view,
// and a changed pixel buffer leaves it pointing at old storage.
val pixel(Lektionsseite &seite)
{
    const std::span<const std::uint8_t> rgba = seite.rgba();
    return val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

// Float64Array's constructor, given another typed array, copies its elements into memory that
// JavaScript owns, so the result may be kept.
val zahlen(const std::vector<double> &werte)
{
    // A copy: the view into the module's memory would not outlive the vector.
    return val::global("Float64Array")
        .new_(val(emscripten::typed_memory_view(werte.size(), werte.data())));
}

// The animation's next frame: the core's pixels, as pixel() gives the figure's.
val animationsbild(Lektionsseite &seite)
{
    const std::span<const std::uint8_t> rgba = seite.animationsbild();
    return val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

// Where the page writes the canvas's bytes of that frame: a view into the
// module's memory, to be filled at once (memory that grows moves it).
val animationsleinwand(Lektionsseite &seite)
{
    const std::span<std::uint8_t> rgba = seite.animationsleinwand();
    return val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

val spiralobjekt(const Lektionsseite::Spiralzahlen &bahn)
{
    val aus = val::object();
    aus.set("kurve", zahlen(bahn.kurve));
    aus.set("kette", zahlen(bahn.kette));
    aus.set("farbe", val(SvgFarbe(Spiralfarbe)));
    aus.set("breite", val(Spiralbreite));
    aus.set("radius", val(Markierungsradius));
    return aus;
}

val animationsspirale(const Lektionsseite &seite)
{
    return spiralobjekt(seite.animationsspirale());
}

// The finished GIF, copied out of the module's memory.
val beendeAnimation(Lektionsseite &seite)
{
    const std::vector<std::uint8_t> gif = seite.beendeAnimation();
    return val::global("Uint8Array")
        .new_(val(emscripten::typed_memory_view(gif.size(), gif.data())));
}

val spirale(const Lektionsseite &seite)
{
    return spiralobjekt(seite.spiralbahn());
}

// The beetles' curves, one array of x, y pairs each, with their pen: the
// line's width follows the projector's view as the polygons' does.
val verfolgungsobjekt(const std::vector<std::vector<double>> &liste, bool beamer)
{
    val kurven = val::array();
    for (const std::vector<double> &kurve : liste)
        kurven.call<void>("push", zahlen(kurve));
    val aus = val::object();
    aus.set("kurven", kurven);
    aus.set("farbe", val(SvgFarbe(Verfolgungsfarbe)));
    aus.set("breite", val(beamer ? VerfolgungsbreiteBeamer : Verfolgungsbreite));
    return aus;
}

val verfolgung(const Lektionsseite &seite)
{
    return verfolgungsobjekt(seite.verfolgungskurven(), seite.zustand().parameter.beamer);
}

val animationsverfolgung(const Lektionsseite &seite)
{
    return verfolgungsobjekt(seite.animationsverfolgung(), seite.animationImBeamer());
}

val ansicht(const Lektionsseite &seite)
{
    val aus = val::object();
    aus.set("breite", val(seite.ansicht().breite));
    aus.set("hoehe", val(seite.ansicht().hoehe));
    aus.set("radius", val(seite.ansicht().Radius));
    return aus;
}

// The changed part as the numbers links, oben, breite, hoehe of one
// rectangle after another, where they lie in the core's memory: no object
// per rectangle a frame. Valid until the core draws again or its memory grows.
val geaenderteTeile(const Lektionsseite &seite)
{
    static_assert(std::is_standard_layout_v<Rechteck> && sizeof(Rechteck) == 4 * sizeof(int));
    const std::span<const Rechteck> teile = seite.geaenderteTeile();
    return val(emscripten::typed_memory_view(teile.size() * 4,
                                             reinterpret_cast<const int *>(teile.data())));
}

std::string unterschrift(const Lektionsseite &seite)
{
    return Figurunterschrift(seite.zustand().parameter);
}

std::string dateiname(const Lektionsseite &seite)
{
    return Figurdateiname(seite.zustand().parameter);
}

std::string beschreibung(const Lektionsseite &seite)
{
    return Figurbeschreibung(seite.zustand().parameter);
}

// Null, a missing field and a text such as "6" all give no value; only a real JavaScript number
// counts.
std::optional<int> zahl(const val &v)
{
    return v.isNumber() ? std::optional<int>(v.as<int>()) : std::nullopt;
}

Figurwunsch wunschAus(const val &w)
{
    Figurwunsch wunsch;
    wunsch.polygonzahl = zahl(w["polygonzahl"]);
    wunsch.eckenzahl = zahl(w["eckenzahl"]);
    wunsch.verkuerzung = zahl(w["verkuerzung"]);
    wunsch.rot = w["rot"].as<bool>();
    wunsch.farbig = w["farbig"].as<bool>();
    wunsch.schwarzweiss = w["schwarzweiss"].as<bool>();
    wunsch.spirale = w["spirale"].as<bool>();
    wunsch.verfolgung = w["verfolgung"].isTrue();
    wunsch.beamer = w["beamer"].isTrue();
    wunsch.ohneWerte = w["ohneWerte"].isTrue();
    wunsch.ohneAntworten = w["ohneAntworten"].isTrue();
    if (w["breite"].isNumber() && w["hoehe"].isNumber())
        wunsch.groesse = Abmessung{w["breite"].as<int>(), w["hoehe"].as<int>()};
    return wunsch;
}

// The address against the lesson's start values and ranges, as the whole
// figure to show after `bisher`: the figure the page shows, in the form
// adresstext takes, or null for a page just opened.
val adresse(const Lektionsseite &seite, const std::string &fragment, const val &bisher)
{
    const Lektionswerte lektion = LektionswerteAus(seite.zustand().skript.Skript);
    const Adresse a = LiesAdresse(fragment, lektion);
    const bool beimOeffnen = bisher.isNull() || bisher.isUndefined();
    const Figurwunsch ganz =
        GanzerWunsch(a, beimOeffnen ? Figurwunsch{} : wunschAus(bisher), lektion);
    val wunsch = val::object();
    wunsch.set("polygonzahl", optional(ganz.polygonzahl));
    wunsch.set("eckenzahl", optional(ganz.eckenzahl));
    wunsch.set("verkuerzung", optional(ganz.verkuerzung));
    wunsch.set("rot", val(ganz.rot));
    wunsch.set("farbig", val(ganz.farbig));
    wunsch.set("schwarzweiss", val(ganz.schwarzweiss));
    wunsch.set("spirale", val(ganz.spirale));
    wunsch.set("verfolgung", val(ganz.verfolgung));
    wunsch.set("beamer", val(ganz.beamer));
    wunsch.set("ohneWerte", val(ganz.ohneWerte));
    wunsch.set("ohneAntworten", val(ganz.ohneAntworten));
    if (ganz.groesse) {
        wunsch.set("breite", val(ganz.groesse->breite));
        wunsch.set("hoehe", val(ganz.groesse->hoehe));
    }
    val aus = val::object();
    aus.set("wunsch", wunsch);
    aus.set("hinweis", val(Adresshinweis(a, ganz, beimOeffnen)));
    return aus;
}

// The wish (as adresse answers it) made in the core's order; the page shows
// the size, black and white and the arm itself.
void stelleEin(Lektionsseite &seite, const val &w)
{
    seite.stelleEin(wunschAus(w));
}

// A text the user gave or a file's name, quoted as every message of the core quotes it.
std::string inAnfuehrung(const std::string &text)
{
    return InAnfuehrung(text);
}

std::string adresstext(const val &w)
{
    return Adresstext(wunschAus(w));
}

std::string hilfeHtml(const std::string &quelle, bool mitAntworten)
{
    return HilfeAlsHtml(HilfeFuer(LiesHilfetext(quelle, Hilfewertnamen()), Oberflaeche::Seite),
                        mitAntworten);
}

// The help's live values at the figure's settings now.
std::map<std::string, std::string> werteJetzt(const Lektionsseite &seite)
{
    const Zustand &z = seite.zustand();
    const auto bar = seite.leiste().balken.find(Parameter::Polygonzahl);
    const int hoechste = bar == seite.leiste().balken.end() ? 0 : bar->second.maximum;
    return Hilfewerte(z.parameter.Eckenzahl, z.parameter.Verkuerzung, seite.ansicht().Radius,
                      z.parameter.Polygonzahl, hoechste);
}

// The worksheet of the figure's settings now in `fassungen` versions, as the
// page prints it; the figures in black and white and with the arm as asked.
std::string arbeitsblattHtml(const Lektionsseite &seite, int fassungen, bool schwarzweiss,
                             bool spirale, bool verfolgung)
{
    Figurparameter p = seite.zustand().parameter;
    p.spirale = spirale;
    p.verfolgung = verfolgung;
    if (schwarzweiss)
        p.farbmodus = Farbmodus::Schwarzweiss;
    const auto bar = seite.leiste().balken.find(Parameter::Polygonzahl);
    const int hoechste = bar == seite.leiste().balken.end() ? 0 : bar->second.maximum;
    return ArbeitsblattAlsHtml(
        BaueArbeitsblaetter(Arbeitsblattquelle(), p, fassungen, seite.ansicht().Radius, hoechste),
        seite.ansicht());
}

// The core's verdict on what the pupil typed into an answer field, whose
// source the page kept (`quelle`), at the figure's values now.
val pruefeAntwort(const Lektionsseite &seite, const std::string &quelle, const std::string &eingabe)
{
    std::string fehler;
    const std::optional<Antwortfeld> feld = LiesAntwortfeld(quelle, fehler);
    val aus = val::object();
    if (!feld) {
        aus.set("richtig", false);
        aus.set("text", fehler);
        return aus;
    }
    const Rueckmeldung r = PruefeAntwort(*feld, eingabe, werteJetzt(seite));
    aus.set("richtig", r.art == Rueckmeldung::Art::Richtig);
    aus.set("text", r.text);
    return aus;
}

val hilfewerte(const Lektionsseite &seite)
{
    val aus = val::object();
    for (const auto &[name, text] : werteJetzt(seite))
        aus.set(name, val(text));
    return aus;
}

// One of the help's pictures for the figure's values now, its labels
// measured by the browser: `messen(text, kursiv)` is a piece of text's width
// in the help's font, which the page gives from a canvas.
std::string hilfebild(const Lektionsseite &seite, const std::string &art, int pixel, double hoehe,
                      double oberlaenge, double zeilenabstand, const std::string &schriftart,
                      val messen)
{
    Schriftmass schrift;
    schrift.pixel = std::clamp(pixel, 4, 200);
    schrift.hoehe = hoehe;
    schrift.oberlaenge = oberlaenge;
    schrift.zeilenabstand = zeilenabstand;
    schrift.breite = [messen](std::string_view text, bool kursiv) {
        const double b = messen(std::string(text), kursiv).as<double>();
        return std::isfinite(b) && b > 0 ? b : 0.0;
    };
    // As large as the desktop lays it out: 25 by 14 lines of its text.
    const Groesse groesse{25.0 * schrift.pixel, 14.0 * schrift.pixel};
    const Zustand &z = seite.zustand();
    const Bildinhalt inhalt =
        BaueHilfebild(BildartVon(art), z.parameter.Eckenzahl, z.parameter.Verkuerzung,
                      seite.ansicht().Radius, schrift, groesse);
    return HilfebildAlsSvg(inhalt, schrift, schriftart);
}

val spanne(Spanne s)
{
    val aus = val::object();
    aus.set("minimum", val(s.minimum));
    aus.set("maximum", val(s.maximum));
    return aus;
}

// The design's colours that the page's style sheet uses, as its custom
// properties: declared once, in figure/Farben.h.
val farben()
{
    val aus = val::object();
    aus.set("--titel", val(SvgFarbe(Marineblau)));
    aus.set("--grau", val(SvgFarbe(Grau)));
    return aus;
}

// The controls' rules (interaction/Bedienregeln.h) as one object, read once
// when the page starts. A track bar's range is the lesson's: leiste() has it.
val regeln()
{
    val balken = val::object();
    for (const char *name : {"polygonzahl", "eckenzahl", "verkuerzung"}) {
        val b = val::object();
        b.set("schritt", val(Balkenschritt));
        b.set("seitenschritt", val(Balkenseitenschritt));
        balken.set(name, b);
    }
    val felder = val::object();
    felder.set("verzoegerung", spanne(Verzoegerungsspanne));
    felder.set("schrittweite", spanne(Schrittweitenspanne));
    val wiederholung = val::object();
    wiederholung.set("ersteMs", val(ErsteWiederholungMs));
    wiederholung.set("folgeMs", val(FolgeWiederholungMs));
    val rad = val::object();
    rad.set("einheitenJeRaste", val(EinheitenJeRaste));
    val takt = val::object();
    takt.set("hoechstensNachgeholt", val(HoechstensNachgeholt));
    val beamer = val::object();
    beamer.set("zaehler", val(BeamerZaehler));
    beamer.set("nenner", val(BeamerNenner));
    beamer.set("schrift", val(Beamerschrift));
    val aus = val::object();
    aus.set("balken", balken);
    aus.set("felder", felder);
    aus.set("wiederholung", wiederholung);
    aus.set("rad", rad);
    aus.set("takt", takt);
    aus.set("beamer", beamer);
    return aus;
}

// The wheel's rest kept so far plus the new delta, in eighths of a degree
// (positive up): the whole notches as steps and the rest to keep.
val radSchritte(double summe)
{
    const Radschritte r = Radrasten(summe);
    val aus = val::object();
    aus.set("schritte", val(r.schritte));
    aus.set("rest", val(r.rest));
    return aus;
}

// A JavaScript number as a count of ticks: anything that is not one is none.
std::int64_t taktzahl(double wert)
{
    constexpr double Hoechste = 9.0e15; // JavaScript's numbers are whole up to 2^53
    return std::isfinite(wert) ? static_cast<std::int64_t>(std::clamp(wert, 0.0, Hoechste)) : 0;
}

// The simulation `vergangenMs` after its start (performance.now()'s
// milliseconds), `geliefert` ticks delivered or dropped: how many to deliver
// now, how many are dropped, and the count once both are done.
val nachgeholteTakte(double vergangenMs, int verzoegerungMs, double geliefert)
{
    const std::int64_t schon = taktzahl(geliefert);
    const Nachholung n = NachgeholteTakte(
        FaelligeTakte(taktzahl(std::floor(vergangenMs * 1e6)), verzoegerungMs), schon);
    val aus = val::object();
    aus.set("faellig", val(double(n.faellig)));
    aus.set("uebersprungen", val(double(n.uebersprungen)));
    aus.set("geliefert", val(double(schon + n.uebersprungen + n.faellig)));
    return aus;
}

} // namespace

EMSCRIPTEN_BINDINGS(torlinen)
{
    emscripten::class_<Lektionsseite>("Lektionsseite")
        .constructor(&erzeuge, emscripten::allow_raw_pointers())
        .function("setzeGroesse", &Lektionsseite::setzeGroesse)
        .function("leiste", &leiste)
        .function("stand", &stand)
        .function("bewege", &bewege)
        .function("stufe", &stufe)
        .function("werttext", &werttext)
        .function("setzeHaken", &Lektionsseite::setzeHaken)
        .function("setzeSchrittweite", &Lektionsseite::setzeSchrittweite)
        .function("setzeVerzoegerung", &Lektionsseite::setzeVerzoegerung)
        .function("setzeBeamer", &Lektionsseite::setzeBeamer)
        .function("beginneAnimation", &Lektionsseite::beginneAnimation)
        .function("animationsbilder", &Lektionsseite::animationsbilder)
        .function("animationsbild", &animationsbild)
        .function("animationsspirale", &animationsspirale)
        .function("animationsleinwand", &animationsleinwand)
        .function("nimmAnimationsbild", &Lektionsseite::nimmAnimationsbild)
        .function("beendeAnimation", &beendeAnimation)
        .function("schalteSimulation", &Lektionsseite::schalteSimulation)
        .function("stoppeSimulation", &Lektionsseite::stoppeSimulation)
        .function("simuliereSchritte", &Lektionsseite::simuliereSchritte)
        .function("setzeZurueck", &Lektionsseite::setzeZurueck)
        .function("schritt", &Lektionsseite::schritt)
        .function("schritttexte", &schritttexte)
        .function("pixel", &pixel)
        .function("ansicht", &ansicht)
        .function("geaenderteTeile", &geaenderteTeile)
        .function("spirale", &spirale)
        .function("verfolgung", &verfolgung)
        .function("animationsverfolgung", &animationsverfolgung)
        .function("svg", &Lektionsseite::svg)
        .function("unterschrift", &unterschrift)
        .function("arbeitsblatt", &arbeitsblattHtml)
        .function("dateiname", &dateiname)
        .function("beschreibung", &beschreibung)
        .function("hilfewerte", &hilfewerte)
        .function("pruefeAntwort", &pruefeAntwort)
        .function("hilfebild", &hilfebild)
        .function("adresse", &adresse)
        .function("stelleEin", &stelleEin);
    emscripten::function("adresstext", &adresstext);
    emscripten::function("inAnfuehrung", &inAnfuehrung);
    emscripten::function("hilfeHtml", &hilfeHtml);
    emscripten::function("regeln", &regeln);
    emscripten::function("farben", &farben);
    emscripten::function("radSchritte", &radSchritte);
    emscripten::function("knopfrichtung", &Knopfrichtung);
    emscripten::function("nachgeholteTakte", &nachgeholteTakte);
}
