#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What an exercise's answer field expects: a number, or the live value of
// the pupil's own setting, within a tolerance, and the hint for an answer
// outside it. Read from one "> …" line of the help source.
struct Antwortfeld {
    std::string erwartet;  // a number as written ("0,7906"), or a live value's name
    bool lebendig = false; // erwartet names a live value ("{bisEinPixel}")
    double toleranz = 0;
    std::string hinweis; // plain text, escapes resolved
    // "erwartet ± toleranz | hinweis" in a normalised form LiesAntwortfeld()
    // reads back: a front end that checks later (the page) keeps only this.
    std::string quelle;
};

// Reads "0,7906 ± 0,001 | Lies Schritt 1 noch einmal." (the part of a "> "
// line after its label). On a malformed field, nothing, and `fehler` says in
// German what is missing.
std::optional<Antwortfeld> LiesAntwortfeld(std::string_view text, std::string &fehler);

// A number as a pupil types it: decimal comma or point, a sign (also "−"),
// blanks around it, a degree sign after it. No exponent, no thousands
// separator, no second comma: those are no number here.
std::optional<double> LiesSchuelerzahl(std::string_view text);

struct Rueckmeldung {
    enum class Art { Richtig, Falsch, KeineZahl, KeinWert };
    Art art = Art::KeineZahl;
    std::string text; // the feedback line, in German
};

// Checks what the pupil typed into the field against what it expects at the
// live values `werte`: "Richtig!" within the tolerance, else the field's
// hint; a text that is no number gets an example of one, never "Richtig".
Rueckmeldung PruefeAntwort(const Antwortfeld &feld, std::string_view eingabe,
                           const std::map<std::string, std::string> &werte);
