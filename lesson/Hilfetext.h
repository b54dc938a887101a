#pragma once

#include "lesson/Antwortpruefung.h"
#include "lesson/Bildart.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The help's content as data: the reader of the markup that
// lesson/Torlinen.hilfe is written in (docs/HILFETEXT.md describes it for
// authors). It knows no widgets and no Qt, so that any front end can render
// the same blocks. All text is UTF-8.

// A sign of a formula. Single Latin letters are variables (set in italics),
// runs of two or more are words such as cos (upright); everything else
// (digits, operators, brackets, Greek letters, blanks) is a plain sign.
struct Formelzeichen {
    enum class Art { Zeichen, Variable, Wort, Wert, Hoch, Tief };
    Art art = Art::Zeichen;
    std::string text;                 // the characters, or for Wert the value's name
    std::vector<Formelzeichen> innen; // what Hoch (^{…}) and Tief (_{…}) raise or lower
};

// A part of a formula that never breaks: a line may break only between two
// parts, that is before a relation or operation sign outside brackets.
struct Formelstueck {
    bool leerDavor = false; // a blank stood before it in the source
    std::vector<Formelzeichen> zeichen;
};

struct Hilfeformel {
    std::string quelle;     // as written, escapes and all
    std::string gesprochen; // the spoken form as written: may name values in braces
    std::vector<Formelstueck> stuecke;
};

// A piece of running text: plain text, an inline formula or a live value.
struct Textstueck {
    enum class Art { Text, Formel, Wert };
    Art art = Art::Text;
    std::string text;   // the text, escapes resolved; for Wert the value's name
    Hilfeformel formel; // for Formel
    bool fett = false;
    bool kursiv = false;
    // Between {wenn name} and {ende}: shown only where the live value `name`
    // is "ja" (with {wenn nicht name}: where it is not), so that a sentence
    // stands only where it holds.
    std::string bedingung;
    bool verneint = false;
};
using Fliesstext = std::vector<Textstueck>;

// Whether the piece is shown at the values `werte`.
bool Sichtbar(const Textstueck &stueck, const std::map<std::string, std::string> &werte);

enum class Blockart { Ueberschrift, Absatz, Liste, Formel, Bild, Aufgabe, Verzeichnis };

// Which front end shows a block: a part of the source between "@ programm"
// (or "@ seite") and "@ alle" speaks of one front end's keys and buttons.
enum class Oberflaeche { Alle, Programm, Seite };

// A line of the table of contents: a heading after "! inhalt", and the
// anchor both front ends give it to jump to.
struct Verzeichniseintrag {
    int ebene = 1;
    std::string titel;
    std::string anker;
};

// One answer field of an exercise, from a line "> Beschriftung: Wert ± Toleranz | Hinweis".
struct Antwortzeile {
    int zeile = 0;
    Fliesstext beschriftung; // what stands beside the field; may be empty
    Antwortfeld feld;
};

struct Hilfeblock {
    Blockart art = Blockart::Absatz;
    int zeile = 0;                  // where the block begins, counted from 1
    int ebene = 0;                  // of a heading: 1 or 2
    std::string text;               // the source of a heading, paragraph, formula or question
    std::string gesprochen;         // of a formula
    Fliesstext inhalt;              // a paragraph, a question, a picture's description
    std::vector<Fliesstext> punkte; // the items of a list
    Hilfeformel formel;             // a formula set apart
    Bildart bild = Bildart::Keins;
    std::string antwort;              // the source of an exercise's answer
    Fliesstext loesung;               // the answer, read
    std::vector<Antwortzeile> felder; // of an exercise: one per number it asks for
    Oberflaeche nur = Oberflaeche::Alle;
    std::string anker;                           // of a heading: unique, letters, digits and "-"
    std::vector<Verzeichniseintrag> verzeichnis; // of "! inhalt": the headings after it
};

struct Hilfefehler {
    int zeile = 0;
    std::string meldung; // in German, beginning with the line: "Zeile 3: …"
};

struct Hilfetext {
    std::vector<Hilfeblock> bloecke;
    std::vector<Hilfefehler> fehler;
};

// Reads a content file. Never fails: what it cannot read becomes an error
// with its line, and the rest of the file still gives its blocks (a broken
// construct is kept as plain text where it can be, left out where not).
// `wertnamen` are the names a text may write in braces.
Hilfetext LiesHilfetext(std::string_view text, const std::vector<std::string> &wertnamen);

// What `oberflaeche` shows of the text: the blocks of the other front end's
// parts left out, and in running text what stands between "{wenn programm}"
// or "{wenn seite}" and "{ende}" kept or dropped for good; a list item or a
// paragraph left empty goes too, and the table of contents names only the
// headings that remain.
Hilfetext HilfeFuer(Hilfetext text, Oberflaeche oberflaeche);

// The text as a screen reader should hear it: formulas by their spoken
// forms, values filled in from `werte` (a name without a value stays empty).
std::string Gesprochen(const Fliesstext &text, const std::map<std::string, std::string> &werte);
std::string Gesprochen(const Hilfeformel &formel, const std::map<std::string, std::string> &werte);

// Whether a live value occurs in the text or the formula (a condition counts).
bool HatWerte(const Fliesstext &text);
bool HatWerte(const Hilfeformel &formel);
