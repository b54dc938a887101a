/*
 * Reads the help's marked-up text into blocks of text pieces and formulas, and prepares them for
 * one front end. Blockleser gathers lines into a raw block and, when it closes, has Leser split
 * its text into pieces; mistakes go into the result's error list with their line, and reading goes
 * on. HilfeFuer() then drops what belongs to the other front end and numbers the headings anew.
 * Values stay as names in the pieces until Gesprochen() and Sichtbar() look them up, so new values
 * need no new reading.
 */
#include "lesson/Hilfetext.h"

#include "lesson/Text.h"

#include <algorithm>
#include <optional>

namespace {

// Text joined from several lines, with where each line began, so that an
// error inside it can name its line.
struct Quelle {
    std::string text;
    // The offsets never fall, since lines are added at the end; zeileBei() relies on that.
    std::vector<std::pair<std::size_t, int>> zeilen; // offset in text, line number

    void fuegeAn(std::string_view zeile, int nummer)
    {
        if (!text.empty())
            text += ' ';
        zeilen.emplace_back(text.size(), nummer);
        text += zeile;
    }
    // The last line that begins at or before `ort` wins. In "ab cd" with the offsets 0 and 3,
    // place 2 belongs to the first line and place 3 to the second. A source without lines gives 0.
    int zeileBei(std::size_t ort) const
    {
        int nummer = zeilen.empty() ? 0 : zeilen.front().second;
        for (const auto &[anfang, n] : zeilen)
            if (anfang <= ort)
                nummer = n;
        return nummer;
    }
};

// Puts the line number in front of each message and also stores it as a number. It keeps a
// reference, so the target list must outlive it.
class Fehlerliste {
public:
    explicit Fehlerliste(std::vector<Hilfefehler> &ziel)
        : m_ziel(ziel)
    {
    }
    void melde(int zeile, const std::string &was)
    {
        m_ziel.push_back({zeile, "Zeile " + std::to_string(zeile) + ": " + was});
    }

private:
    std::vector<Hilfefehler> &m_ziel;
};

// The names of the parts for one front end, as "@ …" and "{wenn …}" write them.
constexpr std::string_view ProgrammTeil = "programm";
constexpr std::string_view SeitenTeil = "seite";

// These two names are accepted in "{wenn …}" in addition to the value names; nurFuer() settles
// them before any value is looked up.
bool istOberflaechenname(std::string_view name)
{
    return name == ProgrammTeil || name == SeitenTeil;
}

// A carriage return is not counted here; trimme() removes it at the ends, so lines with Windows
// endings read the same.
bool istLeer(char c)
{
    return c == ' ' || c == '\t';
}

// The pictures there are, as an author writes them: „! bild dreieck“, … und „! bild …“.
std::string bildnamen()
{
    // The separator depends on the place: nothing before the first name, " und " before the last,
    // a comma elsewhere, so three give "A, B und C". The test for the first comes first, so a
    // single name gets no " und ".
    std::string aus;
    const std::vector<Bildart> &arten = Bildarten();
    for (std::size_t i = 0; i < arten.size(); ++i)
        aus += std::string(i == 0                  ? ""
                           : i + 1 == arten.size() ? " und "
                                                   : ", ") +
               "„! bild " + Bildname(arten[i]) + "“";
    return aus;
}

// The result is a view into the same characters, so it is valid no longer than the text it came
// from.
std::string_view trimme(std::string_view s)
{
    while (!s.empty() && (istLeer(s.front()) || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (istLeer(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The four ranges of ASCII punctuation. Only these can be escaped: a backslash before a letter,
// digit or blank stays an ordinary character.
bool istSatzzeichen(char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

bool istBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bytes of the character at s[i] (one for a broken sequence).
std::size_t zeichenlaenge(std::string_view s, std::size_t i)
{
    // The loops that step through a text move on by this count, so it has to be at least 1 for
    // them to end.
    return LiesUtf8(s, i).laenge;
}

// Where the first unescaped `zeichen` from `ab` stands, or npos.
std::size_t findeOffen(std::string_view s, std::string_view zeichen, std::size_t ab = 0)
{
    for (std::size_t i = ab; i < s.size(); ++i) {
        // An escaped sign is passed over together with its backslash, so "a\|b" has no bar to
        // split at.
        if (s[i] == '\\' && i + 1 < s.size() && istSatzzeichen(s[i + 1])) {
            ++i;
            continue;
        }
        if (s.substr(i, zeichen.size()) == zeichen)
            return i;
    }
    return std::string_view::npos;
}

// Formula and spoken form, split at the first unescaped bar.
std::pair<std::string_view, std::optional<std::string_view>> teileBeimStrich(std::string_view s)
{
    // Later bars stay in the second part. No bar gives an empty optional, while a bar with nothing
    // behind it gives an empty text; anweisung() tells the two apart.
    const std::size_t strich = findeOffen(s, "|");
    if (strich == std::string_view::npos)
        return {trimme(s), std::nullopt};
    return {trimme(s.substr(0, strich)), trimme(s.substr(strich + 1))};
}

// Splits running text and formulas into pieces, reporting mistakes and keeping the faulty text as
// plain characters where it can. It holds references to the value names and the error list, which
// must both live as long as it does.
class Leser {
public:
    Leser(const std::vector<std::string> &namen, std::vector<Hilfefehler> &fehler)
        : m_namen(namen)
        , m_fehler(fehler)
    {
    }

    bool bekannt(std::string_view name) const
    {
        return std::find(m_namen.begin(), m_namen.end(), name) != m_namen.end();
    }

    Fliesstext fliesstext(const Quelle &q)
    {
        Lauf lauf;
        const std::string_view s = q.text;
        // The order of the tests matters: the escape comes first so that "\*" is no mark, and "**"
        // comes before "*", as bold would otherwise be read as italics switched on and off. "a
        // **b** c" gives three pieces, "a ", a bold "b" and " c".
        for (std::size_t i = 0; i < s.size();) {
            if (s[i] == '\\' && i + 1 < s.size() && istSatzzeichen(s[i + 1])) {
                lauf.text(s.substr(i + 1, 1));
                i += 2;
            } else if (s.substr(i, 2) == "**") {
                lauf.fett = !lauf.fett;
                // Also set by the closing mark, which does no harm: the place is read only while
                // bold is still on at the end.
                lauf.fettSeit = i;
                i += 2;
            } else if (s[i] == '*') {
                lauf.kursiv = !lauf.kursiv;
                lauf.kursivSeit = i;
                ++i;
            } else if (s.substr(i, 2) == "[[") {
                i = formelImText(lauf, q, i);
            } else if (s[i] == '{') {
                i = klammer(lauf, q, i);
            } else {
                const std::size_t n = zeichenlaenge(s, i);
                lauf.text(s.substr(i, n));
                i += n;
            }
        }
        // At the end of the source, whatever is still open is reported at the place where it was
        // opened. The pieces read so far are kept with their marks and condition.
        if (!lauf.bedingung.empty())
            melde(q, lauf.bedingungSeit,
                  "„{wenn " + lauf.bedingung +
                      "}“ ohne „{ende}“: Eine Bedingung endet im selben "
                      "Absatz, Listenpunkt, in derselben Frage oder Antwort.");
        if (lauf.fett)
            melde(q, lauf.fettSeit, "„**“ ohne schließendes „**“.");
        if (lauf.kursiv)
            melde(q, lauf.kursivSeit,
                  "„*“ ohne schließendes „*“; einen Stern selbst schreibst du \\*.");
        return std::move(lauf.ergebnis);
    }

    // `quelle` holds "Formel | gesprochene Form"; `ort` is where it begins in q.
    Hilfeformel formel(std::string_view quelle, const Quelle &q, std::size_t ort)
    {
        const auto [zeichen, gesprochen] = teileBeimStrich(quelle);
        Hilfeformel f;
        f.quelle = std::string(zeichen);
        // A bar with nothing behind it counts as a missing spoken form too. The spoken form is
        // stored with its braces and backslashes, which fuelle() resolves once the values are
        // known.
        if (gesprochen && !gesprochen->empty()) {
            f.gesprochen = std::string(*gesprochen);
            pruefeWerte(*gesprochen, q, ort);
        } else {
            melde(q, ort,
                  "Die Formel „" + f.quelle +
                      "“ hat keine gesprochene Form: Schreib sie nach einem Strich dazu, "
                      "„Formel | gesprochene Form“.");
        }
        // The formula is first split into letters, values and signs, and only then cut into pieces
        // at its operators, so that braces and exponents are already whole when the cuts are
        // chosen.
        std::vector<Formelzeichen> alle = formelzeichen(zeichen, q, ort);
        f.stuecke = stuecke(std::move(alle));
        return f;
    }

private:
    // Running text while it is read: what it has given, and the marks and
    // the condition still open, with where each was opened.
    struct Lauf {
        Fliesstext ergebnis;
        bool fett = false;
        bool kursiv = false;
        std::size_t fettSeit = 0;
        std::size_t kursivSeit = 0;
        // Empty while no condition is open.
        std::string bedingung;
        bool verneint = false;
        std::size_t bedingungSeit = 0;

        // Stamps the open condition on the piece, so everything added between "{wenn …}" and
        // "{ende}" carries it. Pieces must be added through here or text(), or they would show
        // unconditionally.
        void neu(Textstueck stueck)
        {
            stueck.bedingung = bedingung;
            stueck.verneint = verneint;
            ergebnis.push_back(std::move(stueck));
        }
        Textstueck stueck(Textstueck::Art art, std::string_view text) const
        {
            return {art, std::string(text), {}, fett, kursiv, {}, false};
        }
        // Text arrives character by character; it joins the last piece as long as marks and
        // condition are the same. So "a\*b" ends as one piece "a*b", not three.
        void text(std::string_view t)
        {
            if (t.empty())
                return;
            Textstueck *letztes = ergebnis.empty() ? nullptr : &ergebnis.back();
            if (letztes && letztes->art == Textstueck::Art::Text && letztes->fett == fett &&
                letztes->kursiv == kursiv && letztes->bedingung == bedingung &&
                letztes->verneint == verneint)
                letztes->text += t;
            else
                neu(stueck(Textstueck::Art::Text, t));
        }
    };

    // "[[Formel | gesprochene Form]]" at `i`; where the text goes on.
    std::size_t formelImText(Lauf &lauf, const Quelle &q, std::size_t i)
    {
        const std::string_view s = q.text;
        // The search respects escapes, so "\]]" does not end the formula at its escaped bracket.
        const std::size_t ende = findeOffen(s, "]]", i + 2);
        if (ende == std::string_view::npos) {
            melde(q, i,
                  "„[[“ ohne „]]“: Eine Formel im Text steht in [[Formel | "
                  "gesprochene Form]].");
            // Only the opening brackets become text, and reading goes on right behind them, so
            // that marks in the rest of the line still work.
            lauf.text("[[");
            return i + 2;
        }
        Textstueck stueck = lauf.stueck(Textstueck::Art::Formel, {});
        stueck.formel = formel(s.substr(i + 2, ende - i - 2), q, i);
        // The formula's source is kept as the piece's text as well, next to its split form.
        stueck.text = stueck.formel.quelle;
        lauf.neu(std::move(stueck));
        return ende + 2;
    }

    // A value, "{wenn …}" or "{ende}" at `i`; where the text goes on.
    std::size_t klammer(Lauf &lauf, const Quelle &q, std::size_t i)
    {
        const std::string_view s = q.text;
        // The first closing brace ends the name, without regard to backslashes, as a name holds
        // neither.
        const std::size_t ende = s.find('}', i);
        if (ende == std::string_view::npos) {
            melde(q, i,
                  "„{“ ohne „}“: Ein Wert steht in geschweiften Klammern, etwa "
                  "{q}; eine Klammer selbst schreibst du \\{.");
            lauf.text("{");
            return i + 1;
        }
        const std::string_view name = s.substr(i + 1, ende - i - 1);
        // "ende" and "wenn " are tested before the value names, so a value cannot be reached under
        // the name "ende".
        if (name == "ende") {
            if (lauf.bedingung.empty())
                melde(q, i, "„{ende}“ ohne „{wenn …}“ davor.");
            lauf.bedingung.clear();
            lauf.verneint = false;
        } else if (name.substr(0, 5) == "wenn ") {
            bedingung(lauf, q, i, trimme(name.substr(5)));
        } else if (bekannt(name)) {
            lauf.neu(lauf.stueck(Textstueck::Art::Wert, name));
        } else {
            melde(q, i, unbekannt(name));
            // An unknown name stays in the text as written, braces included.
            lauf.text(s.substr(i, ende - i + 1));
        }
        return ende + 1;
    }

    // "{wenn frage}" or "{wenn nicht frage}" at `i`.
    void bedingung(Lauf &lauf, const Quelle &q, std::size_t i, std::string_view frage)
    {
        // Six bytes for "nicht " with its blank. "{wenn nicht q}" gives the condition "q" with the
        // negation set.
        const bool nicht = frage.substr(0, 6) == "nicht ";
        if (nicht)
            frage = trimme(frage.substr(6));
        // Conditions do not nest. The first one stays in force after the message, and the next
        // "{ende}" closes it.
        if (!lauf.bedingung.empty()) {
            melde(q, i,
                  "„{wenn …}“ in „{wenn …}“: Schließ die erste Bedingung erst mit "
                  "„{ende}“.");
            return;
        }
        // An unknown one still pairs with its end, so that one slip makes one error.
        if (!bekannt(frage) && !istOberflaechenname(frage))
            melde(q, i, unbekannt(frage));
        lauf.bedingung = std::string(frage);
        lauf.verneint = nicht;
        lauf.bedingungSeit = i;
    }

    static std::string unbekannt(std::string_view name)
    {
        return "Unbekannter Wert „{" + std::string(name) +
               "}“; eine geschweifte Klammer selbst schreibst du \\{.";
    }

    void melde(const Quelle &q, std::size_t ort, const std::string &was)
    {
        Fehlerliste(m_fehler).melde(q.zeileBei(ort), was);
    }

    void pruefeWerte(std::string_view s, const Quelle &q, std::size_t ort)
    {
        // Checks the names only; the text is not changed. Every message takes the place where the
        // formula begins, since the spoken form's own offsets do not match those in the source.
        for (std::size_t i = findeOffen(s, "{"); i != std::string_view::npos;
             i = findeOffen(s, "{", i + 1)) {
            const std::size_t ende = s.find('}', i);
            if (ende == std::string_view::npos) {
                melde(q, ort, "„{“ ohne „}“ in einer gesprochenen Form.");
                // With no closing brace from here on, a later opening one cannot have one either,
                // so one message is enough.
                return;
            }
            if (!bekannt(s.substr(i + 1, ende - i - 1)))
                melde(q, ort, unbekannt(s.substr(i + 1, ende - i - 1)));
        }
    }

    // Neighbouring plain characters join into one entry, while letters, values and exponents stay
    // separate. stuecke() takes these entries apart again character by character.
    static void zeichen(std::vector<Formelzeichen> &ziel, std::string_view t)
    {
        if (!ziel.empty() && ziel.back().art == Formelzeichen::Art::Zeichen)
            ziel.back().text += t;
        else
            ziel.push_back({Formelzeichen::Art::Zeichen, std::string(t), {}});
    }

    // Where the brace that opens at s[auf] closes, past escaped ones, or s.size().
    static std::size_t schliessendeKlammer(std::string_view s, std::size_t auf)
    {
        // s[auf] must be an opening brace, or the count is 0 at once. For "{a{q}}" it runs 1, 2,
        // 1, 0 and stops at the last brace.
        int offen = 0;
        std::size_t ende = auf;
        for (; ende < s.size(); ++ende) {
            if (s[ende] == '\\') {
                ++ende;
                continue;
            }
            offen += s[ende] == '{' ? 1 : s[ende] == '}' ? -1 : 0;
            if (offen == 0)
                break;
        }
        // A backslash at the very end moves the index past the text, so it is brought back to the
        // size.
        return std::min(ende, s.size());
    }

    // "^x", "_x", "^{…}" or "_{…}" at s[i]; where the formula goes on.
    std::size_t hochTief(std::vector<Formelzeichen> &ergebnis, std::string_view s, std::size_t i,
                         const Quelle &q, std::size_t ort, int tiefe)
    {
        // The caller has made sure that a character follows the sign, so s[i + 1] can be read.
        const char c = s[i];
        const auto art = c == '^' ? Formelzeichen::Art::Hoch : Formelzeichen::Art::Tief;
        std::string_view innen;
        if (s[i + 1] == '{') {
            // To the matching brace: a value may stand inside.
            const std::size_t ende = schliessendeKlammer(s, i + 1);
            if (ende >= s.size()) {
                melde(q, ort,
                      std::string("„") + c + "{“ ohne „}“ in der Formel „" + std::string(s) + "“.");
                // Without a closing brace the sign and the opening brace become plain text, and
                // the contents are read as part of the formula at its own level.
                zeichen(ergebnis, s.substr(i, 2));
                return i + 2;
            }
            innen = s.substr(i + 2, ende - i - 2);
            i = ende + 1;
        } else {
            // Without braces exactly one character is raised or lowered: "x^12" raises the 1
            // alone, "x^{12}" both digits. Taking the length from the character keeps a multi-byte
            // sign whole.
            innen = s.substr(i + 1, zeichenlaenge(s, i + 1));
            i += 1 + innen.size();
        }
        // Deeper than any formula goes: the rest stays plain.
        if (tiefe > 8)
            zeichen(ergebnis, innen);
        else
            ergebnis.push_back({art, {}, formelzeichen(innen, q, ort, tiefe + 1)});
        return i;
    }

    // A value "{name}" at s[i], or a brace that is none; where the formula goes on.
    std::size_t wertInFormel(std::vector<Formelzeichen> &ergebnis, std::string_view s,
                             std::size_t i, const Quelle &q, std::size_t ort)
    {
        const std::size_t ende = s.find('}', i);
        // An empty name stands for a missing closing brace; the second test then reports which of
        // the two mistakes it was.
        const std::string_view name =
            ende == std::string_view::npos ? std::string_view() : s.substr(i + 1, ende - i - 1);
        if (ende != std::string_view::npos && bekannt(name)) {
            ergebnis.push_back({Formelzeichen::Art::Wert, std::string(name), {}});
            return ende + 1;
        }
        melde(q, ort,
              ende == std::string_view::npos
                  ? "„{“ ohne „}“ in der Formel „" + std::string(s) + "“."
                  : unbekannt(name));
        // Only the opening brace is taken as text, so the letters behind it are read as formula
        // letters and "}" as a plain sign.
        zeichen(ergebnis, "{");
        return i + 1;
    }

    // Works on its own output's level and calls itself through hochTief() for the inside of an
    // exponent or index. `tiefe` bounds that recursion: up to 8 the inside is split, at 9 it is
    // kept as plain characters.
    std::vector<Formelzeichen> formelzeichen(std::string_view s, const Quelle &q, std::size_t ort,
                                             int tiefe = 0)
    {
        std::vector<Formelzeichen> ergebnis;
        for (std::size_t i = 0; i < s.size();) {
            const char c = s[i];
            if (c == '\\' && i + 1 < s.size() && istSatzzeichen(s[i + 1])) {
                zeichen(ergebnis, s.substr(i + 1, 1));
                i += 2;
            } else if ((c == '^' || c == '_') && i + 1 < s.size()) {
                i = hochTief(ergebnis, s, i, q, ort, tiefe);
            } else if (c == '{') {
                i = wertInFormel(ergebnis, s, i, q, ort);
            } else if (istBuchstabe(c)) {
                std::size_t ende = i;
                while (ende < s.size() && istBuchstabe(s[ende]))
                    ++ende;
                // A single letter is a variable and a longer run is a word: "s" is a variable,
                // "cos" a word. "ab" is therefore one word, not a product; a blank or sign between
                // the letters keeps them apart.
                ergebnis.push_back(
                    {ende - i == 1 ? Formelzeichen::Art::Variable : Formelzeichen::Art::Wort,
                     std::string(s.substr(i, ende - i)),
                     {}});
                i = ende;
            } else {
                const std::size_t n = zeichenlaenge(s, i);
                zeichen(ergebnis, s.substr(i, n));
                i += n;
            }
        }
        return ergebnis;
    }

    // Splits at the relation and operation signs outside brackets; a sign
    // right after another sign or an opening bracket is a sign of a number
    // (−cos …), not a place to break.
    static std::vector<Formelstueck> stuecke(std::vector<Formelzeichen> alle)
    {
        // Compared as strings because most of these signs take several bytes in UTF-8. The minus
        // is the typographic one, so an ASCII hyphen is no place to break.
        static const std::string_view stellen[] = {"=", "≈", "+", "−", "·", ":",
                                                   "<", ">", "≤", "≥", "≠"};
        // Starts with one empty piece, so that back() exists when the first character is added.
        std::vector<Formelstueck> ergebnis(1);
        int klammern = 0;
        bool davorZeichen = true; // at the start, a sign is a number's sign
        // A blank is remembered, not written: it becomes one space if more follows in the same
        // piece, vanishes at the start, and at a break is handed to the new piece as its first
        // field.
        bool leer = false;
        const auto hinzu = [&](Formelzeichen z) {
            auto &ziel = ergebnis.back().zeichen;
            if (leer && !ziel.empty())
                zeichen(ziel, " ");
            leer = false;
            if (z.art == Formelzeichen::Art::Zeichen)
                zeichen(ziel, z.text);
            else
                ziel.push_back(std::move(z));
        };
        for (Formelzeichen &z : alle) {
            // Values, words and exponents go over whole. Signs inside an exponent are not looked
            // at, so a formula is never cut there.
            if (z.art != Formelzeichen::Art::Zeichen) {
                hinzu(std::move(z));
                davorZeichen = false;
                continue;
            }
            const std::string_view t = z.text;
            // "a = −b + c" gives "a", "= −b" and "+ c": the equals sign opens a piece, the minus
            // right behind it does not because davorZeichen is still set, and the plus does after
            // b has cleared it.
            for (std::size_t i = 0; i < t.size();) {
                const std::size_t n = zeichenlaenge(t, i);
                const std::string_view ein = t.substr(i, n);
                i += n;
                if (istLeer(ein.front())) {
                    leer = true;
                    continue;
                }
                const bool stelle =
                    std::find(std::begin(stellen), std::end(stellen), ein) != std::end(stellen);
                if (stelle && klammern == 0 && !davorZeichen && !ergebnis.back().zeichen.empty()) {
                    ergebnis.push_back({leer, {}});
                    leer = false;
                }
                // Round and square brackets share one count. It stops at 0, so a closing bracket
                // too many does not block or allow breaks further on.
                if (ein == "(" || ein == "[")
                    ++klammern;
                else if ((ein == ")" || ein == "]") && klammern > 0)
                    --klammern;
                hinzu({Formelzeichen::Art::Zeichen, std::string(ein), {}});
                // After a comma, too, a sign belongs to the number behind it, as in a pair of
                // coordinates.
                davorZeichen = stelle || ein == "(" || ein == "[" || ein == ",";
            }
        }
        if (ergebnis.size() > 1 && ergebnis.back().zeichen.empty())
            ergebnis.pop_back();
        return ergebnis;
    }

    const std::vector<std::string> &m_namen;
    std::vector<Hilfefehler> &m_fehler;
};

// A block while its lines are read.
struct Rohblock {
    Blockart art = Blockart::Absatz;
    int zeile = 0;
    int ebene = 0;
    // The words of a heading, a paragraph or a task's question; a list keeps its words in `punkte`
    // instead.
    Quelle text;
    // One source per item, so that marks and conditions cannot run from one item into the next.
    std::vector<Quelle> punkte;
    Quelle antwort;
    // Kept apart from the answer's text, since a bare "=" counts as an answer although it adds no
    // words.
    bool hatAntwort = false;
    std::vector<Quelle> felder;
    bool feldZuletzt = false; // an unmarked line then continues the field's hint
};

// A mark counts only with a blank or the line's end behind it: "- 5" is a list item, "-5" is text.
// That also keeps "#" and "##" apart, because "## a" has no blank after its first sign.
bool beginntMit(std::string_view zeile, std::string_view zeichen)
{
    return zeile.substr(0, zeichen.size()) == zeichen &&
           (zeile.size() == zeichen.size() || istLeer(zeile[zeichen.size()]));
}

// Reads the file line by line: a line opens, continues or closes a block,
// and a closed block is read into the result.
class Blockleser {
public:
    // The line checks and the Leser write into the same error list, which lives in `ergebnis`, so
    // that must outlive the reader. Messages stand in the order they are found: text is read when
    // its block closes, so a later line's message can come first.
    Blockleser(const std::vector<std::string> &wertnamen, Hilfetext &ergebnis)
        : m_ergebnis(ergebnis)
        , m_fehler(ergebnis.fehler)
        , m_leser(wertnamen, ergebnis.fehler)
    {
    }

    // One line, without its surrounding blanks, counted from 1.
    void lies(std::string_view zeile, int nummer)
    {
        // Tested before everything else, so a comment line inside a paragraph or list does not end
        // it. Unlike the other marks it needs no blank behind it.
        if (!zeile.empty() && zeile.front() == '%')
            return;
        // An empty line is what ends a block without starting another; list items after it
        // therefore form a new list.
        if (zeile.empty())
            schliesse();
        else if (beginntMit(zeile, "#") || beginntMit(zeile, "##"))
            ueberschrift(zeile, nummer);
        else if (beginntMit(zeile, "$"))
            formel(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, "!"))
            anweisung(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, "@"))
            teil(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, "-"))
            listenpunkt(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, "?"))
            frage(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, "="))
            antwort(rest(zeile, 1), nummer);
        else if (beginntMit(zeile, ">"))
            feld(rest(zeile, 1), nummer);
        else
            weiter(zeile, nummer);
    }

    void schliesse()
    {
        // Callable at any time: with no open block nothing happens, so the callers need not ask
        // first.
        if (!m_offen)
            return;
        // The block is taken out first, so none is open any more while its text is being read.
        Rohblock roh = std::move(*m_offen);
        m_offen.reset();
        Hilfeblock b;
        b.art = roh.art;
        b.zeile = roh.zeile;
        b.ebene = roh.ebene;
        // The joined source with its marks still in it; for headings this is what the anchor and
        // the table of contents use.
        b.text = roh.text.text;
        switch (roh.art) {
        case Blockart::Liste:
            for (const Quelle &punkt : roh.punkte)
                b.punkte.push_back(m_leser.fliesstext(punkt));
            break;
        case Blockart::Aufgabe:
            // The question is kept as a paragraph when its answer is missing, so the words are not
            // lost to the reader.
            if (!roh.hatAntwort) {
                m_fehler.melde(roh.zeile, "Die Aufgabe hat keine Antwort: Nach den Zeilen mit "
                                          "„? “ folgt mindestens eine Zeile mit „= “.");
                b.art = Blockart::Absatz;
            }
            b.inhalt = m_leser.fliesstext(roh.text);
            b.antwort = roh.antwort.text;
            b.loesung = m_leser.fliesstext(roh.antwort);
            // A field that cannot be read has already been reported and is left out; the others
            // stay in their order.
            for (const Quelle &f : roh.felder)
                if (auto zeile = antwortzeile(f))
                    b.felder.push_back(std::move(*zeile));
            break;
        // Headings and paragraphs. Formulas, pictures and tables of contents never become an open
        // block but go straight to lege().
        default:
            b.inhalt = m_leser.fliesstext(roh.text);
            break;
        }
        lege(std::move(b));
    }

    // At the end of the file: a part still open would hide the rest from
    // the other front end.
    void ende()
    {
        schliesse();
        if (m_teil != Oberflaeche::Alle)
            m_fehler.melde(m_teilSeit, "„@ " + std::string(teilname(m_teil)) +
                                           "“ ohne „@ alle“: Ein Teil für eine Oberfläche "
                                           "endet mit einer Zeile „@ alle“.");
    }

private:
    static std::string_view teilname(Oberflaeche o)
    {
        return o == Oberflaeche::Programm ? ProgrammTeil
               : o == Oberflaeche::Seite  ? SeitenTeil
                                          : std::string_view("alle");
    }

    // Every block passes through here, which is what gives it the part it belongs to.
    void lege(Hilfeblock b)
    {
        b.nur = m_teil;
        m_ergebnis.bloecke.push_back(std::move(b));
    }

    // "@ programm", "@ seite" or "@ alle": the blocks up to "@ alle" belong
    // to one front end. Parts do not nest, so that each "@ alle" closes
    // the part just above it.
    void teil(std::string_view name, int nummer)
    {
        // The open block must be filed before m_teil changes, or it would land in the new part.
        schliesse();
        // Alle results both from "alle" and from an unknown name; the next test tells them apart
        // by the name itself.
        const Oberflaeche neu = name == ProgrammTeil ? Oberflaeche::Programm
                                : name == SeitenTeil ? Oberflaeche::Seite
                                                     : Oberflaeche::Alle;
        if (neu == Oberflaeche::Alle && name != "alle") {
            m_fehler.melde(nummer, "Unbekannter Teil „@ " + std::string(name) +
                                       "“: Es gibt „@ programm“, „@ seite“ und „@ alle“.");
            return;
        }
        if (neu == Oberflaeche::Alle && m_teil == Oberflaeche::Alle) {
            m_fehler.melde(nummer, "„@ alle“ ohne „@ programm“ oder „@ seite“ davor.");
            return;
        }
        if (neu != Oberflaeche::Alle && m_teil != Oberflaeche::Alle) {
            m_fehler.melde(nummer, "„@ " + std::string(name) + "“ in „@ " +
                                       std::string(teilname(m_teil)) + "“ (Zeile " +
                                       std::to_string(m_teilSeit) +
                                       "): Schließ den ersten Teil erst mit „@ alle“.");
            return;
        }
        // Reached only by a valid change. After each mistake above the current part stays as it
        // was.
        m_teil = neu;
        m_teilSeit = nummer;
    }

    static std::string_view rest(std::string_view zeile, std::size_t n)
    {
        return trimme(zeile.substr(n));
    }

    // Closes what is open, then leaves an empty block in m_offen for the caller to fill;
    // offenAls() is the test to make before adding to one.
    void beginne(Blockart art, int zeile)
    {
        schliesse();
        m_offen = Rohblock{};
        m_offen->art = art;
        m_offen->zeile = zeile;
    }

    bool offenAls(Blockart art) const { return m_offen && m_offen->art == art; }

    void ueberschrift(std::string_view zeile, int nummer)
    {
        // The level is also the number of signs to cut off the front of the line.
        const int ebene = beginntMit(zeile, "##") ? 2 : 1;
        beginne(Blockart::Ueberschrift, nummer);
        m_offen->ebene = ebene;
        m_offen->text.fuegeAn(rest(zeile, std::size_t(ebene)), nummer);
        // A heading is one line long: closed at once, it cannot take in an unmarked line below it,
        // which starts a paragraph.
        schliesse();
    }

    void formel(std::string_view quelle, int nummer)
    {
        schliesse();
        Hilfeblock b;
        b.art = Blockart::Formel;
        b.zeile = nummer;
        b.text = std::string(quelle);
        // A source of one line, made so that the Leser can turn places in the formula into this
        // line's number.
        Quelle q;
        q.fuegeAn(b.text, nummer);
        b.formel = m_leser.formel(b.text, q, 0);
        b.gesprochen = b.formel.gesprochen;
        lege(std::move(b));
    }

    // "! bild dreieck | description", or "! inhalt" where the table of
    // contents goes.
    void anweisung(std::string_view zeile, int nummer)
    {
        schliesse();
        const auto [befehl, beschreibung] = teileBeimStrich(zeile);
        if (befehl == "inhalt") {
            Hilfeblock b;
            b.art = Blockart::Verzeichnis;
            b.zeile = nummer;
            lege(std::move(b));
            return;
        }
        // Keins stands both for another command and for a picture name that is not known; the
        // message below asks again which it was.
        const Bildart bild =
            beginntMit(befehl, "bild") ? BildartVon(trimme(befehl.substr(4))) : Bildart::Keins;
        if (bild == Bildart::Keins) {
            m_fehler.melde(nummer, beginntMit(befehl, "bild")
                                       ? "Unbekanntes Bild „" +
                                             std::string(trimme(befehl.substr(4))) + "“: Es gibt " +
                                             bildnamen() + "."
                                       : "Unbekannte Anweisung „! " + std::string(befehl) +
                                             "“: Es gibt nur „! bild …“ und „! inhalt“.");
            return;
        }
        Hilfeblock b;
        b.art = Blockart::Bild;
        b.zeile = nummer;
        b.bild = bild;
        // Without a bar the picture is still accepted, with its text and content empty.
        if (beschreibung) {
            b.text = std::string(*beschreibung);
            Quelle q;
            q.fuegeAn(b.text, nummer);
            b.inhalt = m_leser.fliesstext(q);
        }
        lege(std::move(b));
    }

    void listenpunkt(std::string_view text, int nummer)
    {
        if (!offenAls(Blockart::Liste))
            beginne(Blockart::Liste, nummer);
        m_offen->punkte.emplace_back();
        m_offen->punkte.back().fuegeAn(text, nummer);
    }

    void frage(std::string_view text, int nummer)
    {
        // Question lines in a row join into one question. Once an answer has begun, the next "?"
        // starts a new task, even without an empty line between them.
        if (!offenAls(Blockart::Aufgabe) || m_offen->hatAntwort)
            beginne(Blockart::Aufgabe, nummer);
        m_offen->feldZuletzt = false;
        m_offen->text.fuegeAn(text, nummer);
    }

    // "> q: 0,79 ± 0,01 | Hinweis": the label up to the last colon before
    // the value (a value has none), the rest read by the core's checker.
    std::optional<Antwortzeile> antwortzeile(const Quelle &q)
    {
        const int nummer = q.zeileBei(0);
        const std::string_view s = q.text;
        std::size_t zahlen = findeOffen(s, "\u00b1");
        // npos is the largest value, so the smaller of the two is whichever sign exists, or the
        // first if both do.
        if (zahlen == std::string_view::npos)
            zahlen = std::min(findeOffen(s, "+/-"), findeOffen(s, "|"));
        // Searching backwards from the tolerance or the bar keeps a colon in the hint out of it.
        // "q: 0,79 ± 0,01 | Hinweis" gives the label "q" and leaves " 0,79 ± 0,01 | Hinweis" for
        // LiesAntwortfeld(). With no colon the label stays empty and the whole line is passed on.
        const std::size_t doppelpunkt =
            zahlen == std::string_view::npos ? s.rfind(':') : s.rfind(':', zahlen);
        Antwortzeile zeile;
        zeile.zeile = nummer;
        std::string_view rest = s;
        if (doppelpunkt != std::string_view::npos) {
            Quelle beschriftung;
            beschriftung.fuegeAn(trimme(s.substr(0, doppelpunkt)), nummer);
            zeile.beschriftung = m_leser.fliesstext(beschriftung);
            rest = s.substr(doppelpunkt + 1);
        }
        std::string fehler;
        std::optional<Antwortfeld> feld = LiesAntwortfeld(rest, fehler);
        if (!feld) {
            m_fehler.melde(nummer, fehler);
            return std::nullopt;
        }
        // When the field is `lebendig`, `erwartet` holds a value's name, which has to be one of
        // the known names.
        if (feld->lebendig && !m_leser.bekannt(feld->erwartet)) {
            m_fehler.melde(nummer, "Unbekannter Wert „{" + feld->erwartet +
                                       "}“ in der Antwort: Es gibt nur die Werte, die "
                                       "docs/HILFETEXT.md nennt.");
            return std::nullopt;
        }
        zeile.feld = std::move(*feld);
        return zeile;
    }

    void feld(std::string_view text, int nummer)
    {
        // Fields may stand before or after the answer's lines, as long as the task is open.
        if (offenAls(Blockart::Aufgabe)) {
            m_offen->felder.emplace_back();
            m_offen->felder.back().fuegeAn(text, nummer);
            m_offen->feldZuletzt = true;
            return;
        }
        m_fehler.melde(nummer, "„> “ ohne Frage davor: Ein Antwortfeld gehört zu einer Aufgabe, "
                               "die mit „? “ beginnt.");
    }

    void antwort(std::string_view text, int nummer)
    {
        if (offenAls(Blockart::Aufgabe)) {
            m_offen->feldZuletzt = false;
            m_offen->hatAntwort = true;
            m_offen->antwort.fuegeAn(text, nummer);
            return;
        }
        // The words are kept as a paragraph after the message, so they still appear in the help.
        m_fehler.melde(nummer, "„= “ ohne Frage davor: Eine Antwort folgt auf eine Zeile "
                               "mit „? “.");
        beginne(Blockart::Absatz, nummer);
        m_offen->text.fuegeAn(text, nummer);
    }

    // A line without a mark continues the open list item, question or
    // answer, or paragraph.
    void weiter(std::string_view zeile, int nummer)
    {
        // back() is valid in both branches: a list is opened together with its first item, and
        // feldZuletzt is set only after a field has been added.
        if (offenAls(Blockart::Liste)) {
            m_offen->punkte.back().fuegeAn(zeile, nummer);
        } else if (offenAls(Blockart::Aufgabe)) {
            (m_offen->feldZuletzt  ? m_offen->felder.back()
             : m_offen->hatAntwort ? m_offen->antwort
                                   : m_offen->text)
                .fuegeAn(zeile, nummer);
        } else {
            if (!offenAls(Blockart::Absatz))
                beginne(Blockart::Absatz, nummer);
            m_offen->text.fuegeAn(zeile, nummer);
        }
    }

    Hilfetext &m_ergebnis;
    Fehlerliste m_fehler;
    Leser m_leser;
    // Empty between blocks.
    std::optional<Rohblock> m_offen;
    // The part that new blocks get; it outlasts empty lines and changes only in teil().
    Oberflaeche m_teil = Oberflaeche::Alle;
    int m_teilSeit = 0;
};

// An anchor from a heading's words: "Schritt 1: Quadrate" gives
// "schritt-1-quadrate"; umlauts as a German writes them without.
std::string ankerVon(std::string_view titel)
{
    static const std::pair<std::string_view, std::string_view> umlaute[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ß", "ss"}};
    std::string aus;
    for (std::size_t i = 0; i < titel.size();) {
        // Whole characters are compared, since an umlaut takes two bytes. "Größe & Maß" becomes
        // "groesse-mass": the umlaut and both ß are replaced, and the blank, the sign and the
        // blank give one hyphen.
        const std::size_t n = zeichenlaenge(titel, i);
        const std::string_view c = titel.substr(i, n);
        i += n;
        std::string_view ersatz;
        for (const auto &[umlaut, ascii] : umlaute)
            if (c == umlaut)
                ersatz = ascii;
        if (ersatz.empty() && n == 1 && (istBuchstabe(c[0]) || (c[0] >= '0' && c[0] <= '9')))
            ersatz = c;
        if (ersatz.empty()) {
            // No hyphen at the start and never two in a row.
            if (!aus.empty() && aus.back() != '-')
                aus += '-';
            continue;
        }
        for (const char z : ersatz)
            aus += char(z >= 'A' && z <= 'Z' ? z - 'A' + 'a' : z);
    }
    while (!aus.empty() && aus.back() == '-')
        aus.pop_back();
    // A title made only of signs leaves nothing over and gets a fixed word, so no anchor is empty.
    return aus.empty() ? std::string("abschnitt") : aus;
}

// Gives every heading its anchor, one of its own, and every table of
// contents the headings after it.
void verzeichne(Hilfetext &text)
{
    std::map<std::string, int> vergeben;
    for (Hilfeblock &b : text.bloecke)
        if (b.art == Blockart::Ueberschrift) {
            b.anker = ankerVon(b.text);
            // Counted by the anchor before its number is added: the second heading "Beispiel" gets
            // "beispiel-2", the first stays bare.
            if (const int n = ++vergeben[b.anker]; n > 1)
                b.anker += "-" + std::to_string(n);
        }
    for (auto verzeichnis = text.bloecke.begin(); verzeichnis != text.bloecke.end();
         ++verzeichnis) {
        if (verzeichnis->art != Blockart::Verzeichnis)
            continue;
        // HilfeFuer() runs this again on fewer blocks, so entries from the first run must go.
        verzeichnis->verzeichnis.clear();
        // Copies text and anchor, which is why the loop above has to finish all anchors first.
        // Headings above the table of contents are not listed.
        for (auto b = std::next(verzeichnis); b != text.bloecke.end(); ++b)
            if (b->art == Blockart::Ueberschrift)
                verzeichnis->verzeichnis.push_back({b->ebene, b->text, b->anker});
    }
}

} // namespace

Hilfetext LiesHilfetext(std::string_view text, const std::vector<std::string> &wertnamen)
{
    Hilfetext ergebnis;
    Blockleser leser(wertnamen, ergebnis);
    int nummer = 0;
    std::size_t anfang = 0;
    // A byte order mark from an editor is no text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        anfang = 3;
    // The "<=" lets an empty text, or the empty rest after a final line break, count as one more
    // empty line. The last line sets `anfang` to size + 1 and so ends the loop.
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = text.size();
        leser.lies(trimme(text.substr(anfang, ende - anfang)), ++nummer);
        anfang = ende + 1;
    }
    // Closes the last block, which may have no empty line after it; only then are all headings
    // there for verzeichne().
    leser.ende();
    verzeichne(ergebnis);
    return ergebnis;
}

namespace {

// Running text for one front end: the other's conditional pieces gone, its
// own ever shown.
void nurFuer(Fliesstext &text, std::string_view eigener)
{
    Fliesstext aus;
    for (Textstueck &stueck : text) {
        if (istOberflaechenname(stueck.bedingung)) {
            // Dropped are the own name negated and the other's name not negated. For the program,
            // "{wenn programm}" and "{wenn nicht seite}" stay, while "{wenn seite}" and "{wenn
            // nicht programm}" go.
            if ((stueck.bedingung == eigener) == stueck.verneint)
                continue;
            // The settled condition has to be removed: Sichtbar() would look the name up among the
            // values and hide the piece if it is not there.
            stueck.bedingung.clear();
            stueck.verneint = false;
        }
        aus.push_back(std::move(stueck));
    }
    text = std::move(aus);
}

bool leer(const Fliesstext &text)
{
    // A formula or value counts as content even under a condition, because whether it shows is
    // decided later. A text without pieces is empty.
    return std::all_of(text.begin(), text.end(), [](const Textstueck &s) {
        return s.art == Textstueck::Art::Text &&
               std::all_of(s.text.begin(), s.text.end(), [](char c) { return istLeer(c); });
    });
}

} // namespace

Hilfetext HilfeFuer(Hilfetext text, Oberflaeche oberflaeche)
{
    // Expects one of the two front ends; anything but Programm is treated as the page. The text
    // comes in by value, so its pieces can be moved out without touching the caller's original
    // unless it was moved in.
    const std::string_view eigener =
        oberflaeche == Oberflaeche::Programm ? ProgrammTeil : SeitenTeil;
    std::vector<Hilfeblock> bloecke;
    for (Hilfeblock &b : text.bloecke) {
        if (b.nur != Oberflaeche::Alle && b.nur != oberflaeche)
            continue;
        nurFuer(b.inhalt, eigener);
        nurFuer(b.loesung, eigener);
        for (Antwortzeile &feld : b.felder)
            nurFuer(feld.beschriftung, eigener);
        std::vector<Fliesstext> punkte;
        for (Fliesstext &punkt : b.punkte) {
            nurFuer(punkt, eigener);
            // An item whose words all belonged to the other front end would leave a bare bullet.
            if (!leer(punkt))
                punkte.push_back(std::move(punkt));
        }
        b.punkte = std::move(punkte);
        // Only lists and paragraphs are dropped when emptied; headings, tasks and pictures remain.
        if ((b.art == Blockart::Liste && b.punkte.empty()) ||
            (b.art == Blockart::Absatz && leer(b.inhalt)))
            continue;
        bloecke.push_back(std::move(b));
    }
    text.bloecke = std::move(bloecke);
    // Anchors and contents are made afresh: if the first of two headings with the same words has
    // gone, the one left loses its "-2".
    verzeichne(text);
    return text;
}

namespace {

std::string ohneFluchtzeichen(std::string_view s)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Skips the backslash and then copies the sign behind it; a backslash before a letter is
        // copied itself.
        if (s[i] == '\\' && i + 1 < s.size() && istSatzzeichen(s[i + 1]))
            ++i;
        ergebnis += s[i];
    }
    return ergebnis;
}

std::string fuelle(std::string_view s, const std::map<std::string, std::string> &werte)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Resolved in the same pass as the values, so that "\{q}" comes out as "{q}" and is not
        // filled in.
        if (s[i] == '\\' && i + 1 < s.size() && istSatzzeichen(s[i + 1])) {
            ergebnis += s[++i];
            continue;
        }
        const std::size_t ende = s[i] == '{' ? s.find('}', i) : std::string_view::npos;
        if (ende != std::string_view::npos) {
            const auto wert = werte.find(std::string(s.substr(i + 1, ende - i - 1)));
            if (wert != werte.end()) {
                // The value goes in as it is and is not searched for names again. A name without a
                // value keeps its braces, since the brace is then copied like any other character.
                ergebnis += wert->second;
                i = ende;
                continue;
            }
        }
        ergebnis += s[i];
    }
    return ergebnis;
}

bool hatWerte(const std::vector<Formelzeichen> &zeichen)
{
    // Looks inside exponents and indices as well, where a value may stand alone, as in "x^{{n}}".
    return std::any_of(zeichen.begin(), zeichen.end(), [](const Formelzeichen &z) {
        return z.art == Formelzeichen::Art::Wert || hatWerte(z.innen);
    });
}

} // namespace

std::string Gesprochen(const Hilfeformel &formel, const std::map<std::string, std::string> &werte)
{
    // Without a spoken form the formula's source is read out instead, with its values filled in
    // the same way.
    return fuelle(formel.gesprochen.empty() ? ohneFluchtzeichen(formel.quelle) : formel.gesprochen,
                  werte);
}

std::string Gesprochen(const Fliesstext &text, const std::map<std::string, std::string> &werte)
{
    std::string ergebnis;
    for (const Textstueck &stueck : text) {
        if (!Sichtbar(stueck, werte))
            continue;
        switch (stueck.art) {
        case Textstueck::Art::Text:
            // Plain text needs no fuelle(): fliesstext() has already resolved its escapes and made
            // its values separate pieces.
            ergebnis += stueck.text;
            break;
        case Textstueck::Art::Formel:
            ergebnis += Gesprochen(stueck.formel, werte);
            break;
        case Textstueck::Art::Wert:
            // A value that is not in the map adds nothing, unlike in a formula, where its name in
            // braces stays.
            if (const auto wert = werte.find(stueck.text); wert != werte.end())
                ergebnis += wert->second;
            break;
        }
    }
    return ergebnis;
}

bool HatWerte(const Hilfeformel &formel)
{
    // Any brace in the spoken form is enough, even an escaped one, so a yes means that the formula
    // may depend on the values.
    return formel.gesprochen.find('{') != std::string::npos ||
           std::any_of(formel.stuecke.begin(), formel.stuecke.end(),
                       [](const Formelstueck &s) { return hatWerte(s.zeichen); });
}

bool Sichtbar(const Textstueck &stueck, const std::map<std::string, std::string> &werte)
{
    if (stueck.bedingung.empty())
        return true;
    const auto wert = werte.find(stueck.bedingung);
    // Only the exact text "ja" fulfils a condition; a missing value counts as no. So "{wenn q}" is
    // hidden without a value for q, and "{wenn nicht q}" is shown.
    return (wert != werte.end() && wert->second == "ja") != stueck.verneint;
}

bool HatWerte(const Fliesstext &text)
{
    return std::any_of(text.begin(), text.end(), [](const Textstueck &s) {
        // A condition counts too, because the values decide whether its piece appears even if the
        // piece itself is fixed text.
        return s.art == Textstueck::Art::Wert || !s.bedingung.empty() ||
               (s.art == Textstueck::Art::Formel && HatWerte(s.formel));
    });
}
