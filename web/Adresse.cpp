/*
 * Turns the text after "#" into a wish for the figure and a wish back into such text. LiesAdresse
 * splits and decodes the text and sorts each part into the wish, the ignored parts or the refused
 * settings. GanzerWunsch then fills the gaps from the lesson and the refused settings from what
 * was shown before, and its result is what Adresshinweis needs to name the values kept. Adresstext
 * goes the other way and writes the names and forms that LiesAdresse reads.
 */
#include "web/Adresse.h"

#include "figure/Hexziffer.h"
#include "lesson/Optionsregeln.h"
#include "lesson/Werttext.h"
#include "lesson/Zitat.h"

namespace {

// "%2C" becomes ","; a "%" without two hex digits stays as it is.
std::string entschluesselt(std::string_view text)
{
    // One pass only, so "%252C" becomes "%2C" and is not decoded a second time.
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%2C" passes with 2 < 3, while a trailing "%2" is
        // copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hoch = Hexwert(text[i + 1]);
            const int tief = Hexwert(text[i + 2]);
            if (hoch >= 0 && tief >= 0) {
                // For "2C" this is 2 * 16 + 12 = 44, the comma.
                aus += static_cast<char>(hoch * 16 + tief);
                i += 2;
                continue;
            }
        }
        aus += text[i];
    }
    return aus;
}

// The note names so many parts left out and counts the rest.
constexpr std::size_t GenannteTeile = 3;

// A setting and its value as the side panel names them: "Polygonzahl 50",
// "rote Polygone aus", "Größe 800 × 600".
std::string wertsatz(Einstellung e, const Figurwunsch &w)
{
    const auto schalter = [](const char *name, bool an) {
        return std::string(name) + (an ? " an" : " aus");
    };
    switch (e) {
    case Einstellung::Polygonzahl:
        // The 0 only stands in for a number that is not set; a wish from GanzerWunsch has all
        // three numbers.
        return "Polygonzahl " + Werttext(Parameter::Polygonzahl, w.polygonzahl.value_or(0));
    case Einstellung::Eckenzahl:
        return "Eckenzahl " + Werttext(Parameter::Eckenzahl, w.eckenzahl.value_or(0));
    case Einstellung::Verkuerzung:
        return "Verkürzung " + Werttext(Parameter::Verkuerzung, w.verkuerzung.value_or(0));
    case Einstellung::Rot:
        return schalter("rote Polygone", w.rot);
    case Einstellung::Farbig:
        return schalter("farbige Polygone", w.farbig);
    case Einstellung::Schwarzweiss:
        return schalter("Schwarz-weiß", w.schwarzweiss);
    case Einstellung::Spirale:
        return schalter("Spirale zeigen", w.spirale);
    case Einstellung::Verfolgung:
        return schalter("Verfolgungskurve zeigen", w.verfolgung);
    case Einstellung::Beamer:
        return schalter("Beamer", w.beamer);
    case Einstellung::Groesse:
        return w.groesse ? "Größe " + std::to_string(w.groesse->breite) + " × " +
                               std::to_string(w.groesse->hoehe)
                         : std::string("Größe des Fensters");
    case Einstellung::OhneWerte:
        return schalter("Werte verbergen", w.ohneWerte);
    case Einstellung::OhneAntworten:
        return schalter("Antworten verbergen", w.ohneAntworten);
    }
    return {};
}

} // namespace

Adresse LiesAdresse(std::string_view fragment, const Lektionswerte &lektion)
{
    Adresse adresse;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    // Lives outside the loop because finding a setting named twice needs the memory of the earlier
    // parts.
    Optionsregeln<Einstellung> regeln;
    while (!fragment.empty()) {
        const std::size_t ende = fragment.find('&');
        // Decoding comes after the split at "&", so an encoded "%26" stays inside its part,
        // whereas an encoded "%3D" does act as the "=" looked for below.
        const std::string teil = entschluesselt(fragment.substr(0, ende));
        // The last part has no "&" after it. Without this case npos + 1 would wrap to 0, the
        // fragment would never get shorter and the loop would not end.
        fragment = ende == std::string_view::npos ? std::string_view() : fragment.substr(ende + 1);
        // Doubled or trailing "&" leave empty parts, which are skipped without a note.
        if (teil.empty())
            continue;
        // Only the first "=" separates; later ones belong to the value.
        const std::size_t gleich = teil.find('=');
        const std::string name = teil.substr(0, gleich);
        const std::optional<Einstellung> einstellung = EinstellungNamens(name);
        const auto lasse = [&](const std::string &warum) {
            adresse.ignoriert.push_back(Zeigbar(teil) + " (" + warum + ")");
        };
        // Dereferences einstellung, so it may be called only after the check for unknown names.
        const auto verwirf = [&](const std::string &warum) {
            lasse(warum);
            adresse.verworfen.push_back(*einstellung);
        };
        if (!einstellung) {
            lasse("unbekannt");
            continue;
        }
        switch (regeln.pruefe(*einstellung, NimmtWert(*einstellung), gleich != std::string::npos)) {
        // Noted but not added to verworfen: the first part has already decided the setting.
        // Otherwise GanzerWunsch would replace a value accepted from the first part with the old
        // one.
        case Optionsfehler::Zweimal:
            lasse("steht zweimal da");
            continue;
        case Optionsfehler::BrauchtWert:
            verwirf("braucht einen Wert: " + name + "=…");
            continue;
        case Optionsfehler::NimmtKeinen:
            verwirf("nimmt keinen Wert");
            continue;
        case Optionsfehler::Keiner:
            break;
        }
        const std::string wert =
            gleich == std::string::npos ? std::string() : teil.substr(gleich + 1);
        // Writes an accepted value straight into adresse.wunsch and returns the reason when it
        // refuses one; an empty text means accepted.
        const std::string falsch = LiesEinstellung(*einstellung, wert, adresse.wunsch, lektion);
        if (!falsch.empty())
            verwirf(falsch);
    }
    return adresse;
}

Figurwunsch GanzerWunsch(const Adresse &adresse, const Figurwunsch &bisher,
                         const Lektionswerte &lektion)
{
    // With "eckenzahl=2&farbig" and six corners shown before, the refused 2 gives way to 6, farbig
    // is on, and the other numbers take the lesson's start even if the page showed something else.
    Figurwunsch w = adresse.wunsch;
    w.polygonzahl = w.polygonzahl.value_or(lektion.start.Polygonzahl);
    w.eckenzahl = w.eckenzahl.value_or(lektion.start.Eckenzahl);
    w.verkuerzung = w.verkuerzung.value_or(lektion.start.Verkuerzung);
    for (const Einstellung e : adresse.verworfen) {
        switch (e) {
        case Einstellung::Polygonzahl:
            // On opening, bisher has no numbers, so the lesson's start value applies here too.
            w.polygonzahl = bisher.polygonzahl.value_or(lektion.start.Polygonzahl);
            break;
        case Einstellung::Eckenzahl:
            w.eckenzahl = bisher.eckenzahl.value_or(lektion.start.Eckenzahl);
            break;
        case Einstellung::Verkuerzung:
            w.verkuerzung = bisher.verkuerzung.value_or(lektion.start.Verkuerzung);
            break;
        case Einstellung::Rot:
            w.rot = bisher.rot;
            break;
        case Einstellung::Farbig:
            w.farbig = bisher.farbig;
            break;
        case Einstellung::Schwarzweiss:
            w.schwarzweiss = bisher.schwarzweiss;
            break;
        case Einstellung::Spirale:
            w.spirale = bisher.spirale;
            break;
        case Einstellung::Verfolgung:
            w.verfolgung = bisher.verfolgung;
            break;
        case Einstellung::Beamer:
            w.beamer = bisher.beamer;
            break;
        case Einstellung::Groesse:
            w.groesse = bisher.groesse;
            break;
        case Einstellung::OhneWerte:
            w.ohneWerte = bisher.ohneWerte;
            break;
        case Einstellung::OhneAntworten:
            w.ohneAntworten = bisher.ohneAntworten;
            break;
        }
    }
    return w;
}

std::string Adresshinweis(const Adresse &adresse, const Figurwunsch &gilt, bool beimOeffnen)
{
    if (adresse.ignoriert.empty())
        return {};
    const std::size_t alle = adresse.ignoriert.size();
    // One more part is shorter than the words that count it.
    const std::size_t genannt = alle > GenannteTeile + 1 ? GenannteTeile : alle;
    std::string text = "Aus der Adresse nicht übernommen: ";
    for (std::size_t i = 0; i < genannt; ++i)
        text += (i ? "; " : "") + adresse.ignoriert[i];
    if (genannt < alle)
        text += " … und " + std::to_string(alle - genannt) + " weitere Teile";
    text += ".";
    // Unknown names and repeated settings keep no old value, so the note ends here if there was
    // nothing else.
    if (adresse.verworfen.empty())
        return text;
    const bool mehrere = adresse.verworfen.size() > 1;
    text += !beimOeffnen ? " Es bleibt, was die Seite zeigte: "
            : mehrere    ? " Es gelten die Startwerte der Lektion: "
                         : " Es gilt der Startwert der Lektion: ";
    // Unlike the ignored parts, the refused settings are listed in full.
    for (std::size_t i = 0; i < adresse.verworfen.size(); ++i)
        text += (i ? ", " : "") + wertsatz(adresse.verworfen[i], gilt);
    return text + ".";
}

std::string Adresstext(const Figurwunsch &wunsch)
{
    std::string text;
    // Puts "&" only between parts, and leaves out "=" for an empty value, which gives a switch the
    // bare form "farbig".
    const auto teil = [&](Einstellung e, const std::string &wert) {
        text += (text.empty() ? "" : "&") + std::string(Einstellungsname(e));
        if (!wert.empty())
            text += "=" + wert;
    };
    if (wunsch.polygonzahl)
        teil(Einstellung::Polygonzahl, Werttext(Parameter::Polygonzahl, *wunsch.polygonzahl));
    if (wunsch.eckenzahl)
        teil(Einstellung::Eckenzahl, Werttext(Parameter::Eckenzahl, *wunsch.eckenzahl));
    if (wunsch.verkuerzung)
        teil(Einstellung::Verkuerzung, Werttext(Parameter::Verkuerzung, *wunsch.verkuerzung));
    // A switch is written only when it is on, since reading the address back takes a missing one
    // as off.
    if (wunsch.rot)
        teil(Einstellung::Rot, {});
    if (wunsch.farbig)
        teil(Einstellung::Farbig, {});
    if (wunsch.schwarzweiss)
        teil(Einstellung::Schwarzweiss, {});
    if (wunsch.spirale)
        teil(Einstellung::Spirale, {});
    if (wunsch.verfolgung)
        teil(Einstellung::Verfolgung, {});
    if (wunsch.beamer)
        teil(Einstellung::Beamer, {});
    if (wunsch.groesse)
        teil(Einstellung::Groesse,
             std::to_string(wunsch.groesse->breite) + "x" + std::to_string(wunsch.groesse->hoehe));
    if (wunsch.ohneWerte)
        teil(Einstellung::OhneWerte, {});
    if (wunsch.ohneAntworten)
        teil(Einstellung::OhneAntworten, {});
    return text;
}
