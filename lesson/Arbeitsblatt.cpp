/*
 * Turns a worksheet's marked-up source into plain data, once per version, with the numbers of that
 * version's setting filled in. BaueArbeitsblaetter() takes the settings from Blattfassungen() and
 * hands each to BaueArbeitsblatt(), which works out the live values, reads the source and sorts
 * its blocks into title, introduction and tasks. Paragraphs go through absatz() and, for formulas,
 * zeichen(); both append through fuegeAn(), which keeps runs non-empty and neighbours different in
 * style. No state is kept between calls.
 */
#include "lesson/Arbeitsblatt.h"

#include "figure/Bildtitel.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>

namespace {

using Werte = std::map<std::string, std::string>;

// The shortenings (percent) further versions take, in this order: far
// enough apart that the figures look different, each a spiral that turns.
constexpr std::array<int, 8> Fassungsverkuerzungen{20, 10, 30, 40, 15, 35, 25, 5};

void fuegeAn(Blattabsatz &absatz, Blattlauf lauf)
{
    // Empty runs, such as a live value that has no entry, end here, so callers need no check of
    // their own.
    if (lauf.text.empty())
        return;
    // Pieces of one style run on as one, so that a front end sets words, not letters.
    if (!absatz.empty()) {
        Blattlauf &letzter = absatz.back();
        // Two upright baseline pieces "a" and "b" end as one run "ab"; an exponent after them
        // differs in lage and starts a run of its own.
        if (letzter.lage == lauf.lage && letzter.kursiv == lauf.kursiv &&
            letzter.fett == lauf.fett) {
            letzter.text += lauf.text;
            return;
        }
    }
    absatz.push_back(std::move(lauf));
}

// Calls itself for the nested list of an exponent or an index. The inner list gets its own level
// instead of adding to the outer one: an index inside an exponent comes out as Tief, and what
// follows it is Hoch again. Bold comes from the surrounding text and passes down unchanged.
void zeichen(Blattabsatz &absatz, const std::vector<Formelzeichen> &liste, Blattlauf::Lage lage,
             bool fett, const Werte &werte)
{
    for (const Formelzeichen &z : liste) {
        switch (z.art) {
        case Formelzeichen::Art::Zeichen:
        case Formelzeichen::Art::Wort:
            fuegeAn(absatz, {z.text, lage, false, fett});
            break;
        case Formelzeichen::Art::Variable:
            fuegeAn(absatz, {z.text, lage, true, fett});
            break;
        case Formelzeichen::Art::Wert: {
            const auto w = werte.find(z.text);
            fuegeAn(absatz, {w == werte.end() ? std::string() : w->second, lage, false, fett});
            break;
        }
        case Formelzeichen::Art::Hoch:
            zeichen(absatz, z.innen, Blattlauf::Lage::Hoch, fett, werte);
            break;
        case Formelzeichen::Art::Tief:
            zeichen(absatz, z.innen, Blattlauf::Lage::Tief, fett, werte);
            break;
        }
    }
}

Blattabsatz absatz(const Fliesstext &text, const Werte &werte)
{
    Blattabsatz aus;
    for (const Textstueck &s : text) {
        // Visibility depends on the live values, so a piece can stand on one version's sheet and
        // be left out of another's.
        if (!Sichtbar(s, werte))
            continue;
        switch (s.art) {
        case Textstueck::Art::Text:
            fuegeAn(aus, {s.text, Blattlauf::Lage::Grundlinie, s.kursiv, s.fett});
            break;
        case Textstueck::Art::Wert: {
            const auto w = werte.find(s.text);
            fuegeAn(aus, {w == werte.end() ? std::string() : w->second, Blattlauf::Lage::Grundlinie,
                          s.kursiv, s.fett});
            break;
        }
        case Textstueck::Art::Formel:
            for (std::size_t i = 0; i < s.formel.stuecke.size(); ++i) {
                const Formelstueck &teil = s.formel.stuecke[i];
                // Later pieces are parted from the one before by a space; the first gets one only
                // if leerDavor asks for it, so a formula can sit right against the text before it.
                if (i > 0 || teil.leerDavor)
                    fuegeAn(aus, {" ", Blattlauf::Lage::Grundlinie, false, s.fett});
                zeichen(aus, teil.zeichen, Blattlauf::Lage::Grundlinie, s.fett, werte);
            }
            break;
        }
    }
    return aus;
}

// What the answer sheet prints for a field: its number as the source writes
// it, or the setting's value it names.
std::string antwort(const Antwortfeld &feld, const Werte &werte)
{
    if (!feld.lebendig)
        return feld.erwartet;
    const auto w = werte.find(feld.erwartet);
    return w == werte.end() ? std::string() : w->second;
}

// Maps a shortening and its counterpart to one key for comparing: 30 and 70 both give 30, and 50
// stays 50.
int kuerzererTeil(int prozent)
{
    return std::min(prozent, 100 - prozent);
}

} // namespace

// With a basis of 80 and four versions, 20 is skipped because its shorter part equals that of 80,
// and the result is 80, 10, 30, 40. The list's own shorter parts all differ, so the basis can rule
// out at most one entry and enough remain for HoechsteFassungen. New entries must keep them
// different.
std::vector<Figurparameter> Blattfassungen(const Figurparameter &basis, int anzahl)
{
    std::vector<Figurparameter> aus{basis};
    const auto vergeben = [&](int prozent) {
        return std::any_of(aus.begin(), aus.end(), [&](const Figurparameter &p) {
            return kuerzererTeil(p.Verkuerzung) == kuerzererTeil(prozent);
        });
    };
    for (const int prozent : Fassungsverkuerzungen) {
        // A count of 0 or less still gives the basis alone, and one above HoechsteFassungen gives
        // HoechsteFassungen.
        if (int(aus.size()) >= std::clamp(anzahl, 1, HoechsteFassungen))
            break;
        if (vergeben(prozent))
            continue;
        Figurparameter p = basis;
        p.Verkuerzung = prozent;
        aus.push_back(p);
    }
    return aus;
}

Arbeitsblatt BaueArbeitsblatt(std::string_view quelle, const Figurparameter &parameter, int radius,
                              int hoechstePolygonzahl, const std::string &fassung)
{
    const Werte werte = Hilfewerte(parameter.Eckenzahl, parameter.Verkuerzung, radius,
                                   parameter.Polygonzahl, hoechstePolygonzahl);
    const Hilfetext text = LiesHilfetext(quelle, Hilfewertnamen());
    Arbeitsblatt blatt;
    blatt.fassung = fassung;
    blatt.parameter = parameter;
    blatt.unterschrift = Figurunterschrift(parameter);
    // Errors travel with the sheet and do not stop it: the blocks that were read are still used.
    for (const Hilfefehler &f : text.fehler)
        blatt.fehler.push_back(f.meldung);
    for (const Hilfeblock &b : text.bloecke) {
        switch (b.art) {
        case Blockart::Ueberschrift:
            // The first heading with text becomes the title; later ones are dropped.
            if (blatt.titel.empty())
                blatt.titel = b.text;
            break;
        case Blockart::Absatz:
            blatt.einleitung.push_back(absatz(b.inhalt, werte));
            break;
        case Blockart::Aufgabe: {
            Blattaufgabe a;
            // Counted from the tasks already stored, so other blocks in between leave no gap in
            // the numbering.
            a.nummer = int(blatt.aufgaben.size()) + 1;
            a.frage = absatz(b.inhalt, werte);
            a.loesung = absatz(b.loesung, werte);
            for (const Antwortzeile &z : b.felder)
                a.felder.push_back({absatz(z.beschriftung, werte), antwort(z.feld, werte)});
            blatt.aufgaben.push_back(std::move(a));
            break;
        }
        case Blockart::Liste:
        case Blockart::Formel:
        case Blockart::Bild:
        case Blockart::Verzeichnis:
            // A worksheet has room for none of these; the source's reader still checks them.
            break;
        }
    }
    return blatt;
}

std::vector<Arbeitsblatt> BaueArbeitsblaetter(std::string_view quelle, const Figurparameter &basis,
                                              int anzahl, int radius, int hoechstePolygonzahl)
{
    const std::vector<Figurparameter> fassungen = Blattfassungen(basis, anzahl);
    std::vector<Arbeitsblatt> aus;
    for (std::size_t i = 0; i < fassungen.size(); ++i) {
        // The letter follows the position in the list, not the shortening. Blattfassungen() limits
        // the list's length, so the letters cannot run past the last one LiesFassungszahl()
        // announces.
        const std::string name =
            fassungen.size() > 1 ? std::string(1, char('A' + int(i))) : std::string();
        aus.push_back(BaueArbeitsblatt(quelle, fassungen[i], radius, hoechstePolygonzahl, name));
    }
    return aus;
}

std::optional<int> LiesFassungszahl(std::string_view text, std::string &fehler)
{
    const std::string_view leer = " \t";
    const std::size_t anfang = text.find_first_not_of(leer);
    const std::size_t ende = text.find_last_not_of(leer);
    // Text of nothing but blanks has no first character to cut from; it becomes an empty view,
    // which is refused below.
    const std::string_view zahl = anfang == std::string_view::npos
                                      ? std::string_view()
                                      : text.substr(anfang, ende - anfang + 1);
    int wert = 0;
    const auto [rest, art] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    const std::string spanne = "zwischen 1 und " + std::to_string(HoechsteFassungen) +
                               " (die Fassungen A bis " +
                               std::string(1, char('A' + HoechsteFassungen - 1)) + ")";
    // The number must fill the whole trimmed text: "3x" and "2,5" leave a rest, and "+3" fails
    // because from_chars takes no plus sign. "-1" does parse and is turned down by the range check
    // instead. On success `fehler` stays untouched.
    if (zahl.empty() || art != std::errc() || rest != zahl.data() + zahl.size()) {
        fehler = "ist keine ganze Zahl: Gib eine Zahl " + spanne + " an";
        return std::nullopt;
    }
    if (wert < 1 || wert > HoechsteFassungen) {
        fehler = "liegt nicht " + spanne;
        return std::nullopt;
    }
    return wert;
}

std::string Klartext(const Blattabsatz &absatz)
{
    std::string aus;
    for (const Blattlauf &l : absatz)
        aus += l.text;
    return aus;
}
