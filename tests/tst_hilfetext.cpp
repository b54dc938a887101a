// The reader of the help's markup: every construct, the escapes, the places
// where a formula may break, and each error with its line, after which the
// rest of the text is still read.

#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <QTest>

namespace {

// Turns a formula's signs into a compact notation that keeps their kinds apart: plain signs bare,
// variables as v(…), words as w(…), values in braces. Raised and lowered parts hold signs of their
// own, so the function calls itself on them: q^{k − 1} comes out as "v(q)^(v(k) − 1)".
QString zeichen(const std::vector<Formelzeichen> &alle)
{
    QString text;
    for (const Formelzeichen &z : alle) {
        const QString t = QString::fromStdString(z.text);
        // There is no default, so a new kind of sign adds nothing to the text until it gets a case
        // here.
        switch (z.art) {
        case Formelzeichen::Art::Zeichen:
            text += t;
            break;
        case Formelzeichen::Art::Variable:
            text += QStringLiteral("v(%1)").arg(t);
            break;
        case Formelzeichen::Art::Wort:
            text += QStringLiteral("w(%1)").arg(t);
            break;
        case Formelzeichen::Art::Wert:
            text += QStringLiteral("{%1}").arg(t);
            break;
        case Formelzeichen::Art::Hoch:
            text += QStringLiteral("^(%1)").arg(zeichen(z.innen));
            break;
        case Formelzeichen::Art::Tief:
            text += QStringLiteral("_(%1)").arg(zeichen(z.innen));
            break;
        }
    }
    return text;
}

// The parts of a formula, " ¦ " where it may break, and its spoken form.
QString formel(const Hilfeformel &f)
{
    QStringList stuecke;
    for (const Formelstueck &s : f.stuecke)
        stuecke << zeichen(s.zeichen);
    // The " = " before the spoken form is added here, even when that form is empty. An expected
    // "v(a) ¦ = v(b) = " therefore holds the formula's own sign first and this separator last,
    // with its trailing blank.
    return stuecke.join(QStringLiteral(" ¦ ")) + QStringLiteral(" = ") +
           QString::fromStdString(f.gesprochen);
}

// Joins the pieces of running text, with values in braces and formulas in square brackets. A
// piece's condition is not printed, so conditional text looks like any other here, and tests of
// conditions have to go through Gesprochen or HilfeFuer.
QString text(const Fliesstext &t)
{
    QString ergebnis;
    for (const Textstueck &s : t) {
        QString teil = s.art == Textstueck::Art::Text ? QString::fromStdString(s.text)
                       : s.art == Textstueck::Art::Wert
                           ? QStringLiteral("{%1}").arg(QString::fromStdString(s.text))
                           : QStringLiteral("[%1]").arg(formel(s.formel));
        // Italic is wrapped first and bold around it, piece by piece, so a piece that is both
        // reads ***so***.
        if (s.kursiv)
            teil = u'*' + teil + u'*';
        if (s.fett)
            teil = QStringLiteral("**") + teil + QStringLiteral("**");
        ergebnis += teil;
    }
    return ergebnis;
}

// Writes one line for each block, led by a letter for its kind, so that a whole help text can be
// compared as one string.
QString bloecke(const Hilfetext &h)
{
    QStringList zeilen;
    for (const Hilfeblock &b : h.bloecke) {
        switch (b.art) {
        case Blockart::Ueberschrift:
            // The level is filled in before the content is appended; a "%1" in the content is thus
            // never taken for a placeholder.
            zeilen << QStringLiteral("H%1 ").arg(b.ebene) + text(b.inhalt);
            break;
        case Blockart::Absatz:
            zeilen << QStringLiteral("P ") + text(b.inhalt);
            break;
        case Blockart::Liste: {
            QStringList punkte;
            for (const Fliesstext &p : b.punkte)
                punkte << text(p);
            zeilen << QStringLiteral("L ") + punkte.join(QStringLiteral(" / "));
            break;
        }
        case Blockart::Formel:
            zeilen << QStringLiteral("F ") + formel(b.formel);
            break;
        case Blockart::Bild:
            zeilen << QStringLiteral("B %1: ").arg(QString::fromStdString(Bildname(b.bild))) +
                          text(b.inhalt);
            break;
        case Blockart::Aufgabe:
            // The separator stays even when the answer is empty, which gives "A … = ". An
            // exercise's label, the "> " line, is not part of this notation.
            zeilen << QStringLiteral("A ") + text(b.inhalt) + QStringLiteral(" = ") +
                          text(b.loesung);
            break;
        case Blockart::Verzeichnis: {
            QStringList eintraege;
            // Title and anchor go into one arg() call, which replaces both at once. With chained
            // calls a "%3" inside a title would be filled with the anchor.
            for (const Verzeichniseintrag &e : b.verzeichnis)
                eintraege << QStringLiteral("%1 %2 #%3")
                                 .arg(e.ebene)
                                 .arg(QString::fromStdString(e.titel),
                                      QString::fromStdString(e.anker));
            zeilen << QStringLiteral("V ") + eintraege.join(QStringLiteral(" / "));
            break;
        }
        }
        // The mark goes to the last line, which is this block's own only because every case above
        // appends exactly one. A new kind of block must do the same, or the mark lands on the
        // block before it.
        if (b.nur != Oberflaeche::Alle)
            zeilen.back().prepend(b.nur == Oberflaeche::Programm ? QStringLiteral("[programm] ")
                                                                 : QStringLiteral("[seite] "));
    }
    return zeilen.join(u'\n');
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and "_data"; gesprochen() has none and runs once.
class tst_Hilfetext : public QObject {
    Q_OBJECT

private slots:
    void lies_data();
    void lies();
    void gesprochen();
    void bedingung_data();
    void bedingung();
    void teile_data();
    void teile();
};

// Each row pairs an input with its notation from bloecke() and the beginnings of its error
// messages, in the order they are reported. An empty list demands that there be no error at all.
void tst_Hilfetext::lies_data()
{
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QString>("bloecke");
    QTest::addColumn<QStringList>("fehler"); // each error's beginning

    QTest::newRow("nothing") << QByteArray() << "" << QStringList();
    QTest::newRow("headings of two levels")
        << QByteArray("# Eins\n## Zwei\nText") << "H1 Eins\nH2 Zwei\nP Text" << QStringList();
    // A comment line does not end the paragraph around it, and a line of blanks alone counts as
    // empty.
    QTest::newRow("lines join, blank lines and comments")
        << QByteArray("Zeile eins\n% nicht gezeigt\nzeile zwei\n\n\n   \nNeu")
        << "P Zeile eins zeile zwei\nP Neu" << QStringList();
    // The "#" ends the last hex escape. A digit or a letter from a to f directly after \xBF would
    // be read as part of it.
    QTest::newRow("byte order mark and Windows line breaks")
        << QByteArray("\xEF\xBB\xBF# T\r\n\r\nText\r\n") << "H1 T\nP Text" << QStringList();
    QTest::newRow("bold and italic")
        << QByteArray("**fett** und *kursiv*") << "P **fett** und *kursiv*" << QStringList();
    // Of the two equals signs expected in the brackets, the first belongs to the formula and the
    // second is the separator formel() puts before the spoken form.
    QTest::newRow("inline formula and value")
        << QByteArray("Es gilt [[q = {q} | q gleich {q}]], also {phi}.")
        << "P Es gilt [v(q) ¦ = {q} = q gleich {q}], also {phi}." << QStringList();
    // C++ halves the backslashes, so the reader gets \{q\}. The notation prints an escaped {q}
    // just like a value; gesprochen() is what tells the two apart.
    QTest::newRow("escapes") << QByteArray("\\{q\\} \\*kein\\* \\[[ a \\| b \\\\ \\- c")
                             << "P {q} *kein* [[ a | b \\ - c" << QStringList();
    QTest::newRow("escaped bar in a formula")
        << QByteArray("[[\\|z\\| = 1 | Betrag von z gleich 1]]")
        << "P [|v(z)| ¦ = 1 = Betrag von z gleich 1]" << QStringList();
    QTest::newRow("list, an item over two lines") << QByteArray("- a\n- b\n  weiter\n\nDanach")
                                                  << "L a / b weiter\nP Danach" << QStringList();
    // The formula falls into five pieces, each later one beginning with the operator it breaks
    // before. The "·" in the brackets and the "−" in the exponent give no break.
    QTest::newRow("formula breaks outside brackets and exponents only")
        << QByteArray("$ s′^{2} = (f · s)^{2} − 2 · cos α + q^{k − 1} | s Strich zum Quadrat")
        << "F v(s)′^(2) ¦ = (v(f) · v(s))^(2) ¦ − 2 ¦ · w(cos) α ¦ + v(q)^(v(k) − 1) = s Strich "
           "zum Quadrat"
        << QStringList();
    // The first "−" has nothing before it and the second follows "=", so neither opens a piece.
    // "(−1)" stays whole because it is in brackets.
    QTest::newRow("a sign after a sign is a number's sign")
        << QByteArray("$ −a = −cos(x) · (−1) | minus a")
        << "F −v(a) ¦ = −w(cos)(v(x)) ¦ · (−1) = minus a" << QStringList();
    // In q^{{n}} the outer braces hold the exponent and the inner ones name the value, hence
    // ^({n}). Without braces only the one letter after "^" is raised.
    QTest::newRow("indices, a value in an exponent, a single letter raised")
        << QByteArray("$ V_{j+1} = r · q^{{n}} · e^x | V Index")
        << "F v(V)_(v(j)+1) ¦ = v(r) ¦ · v(q)^({n}) ¦ · v(e)^(v(x)) = V Index" << QStringList();
    // Without a bar the description is empty, which leaves "B drehung: " with its trailing blank.
    QTest::newRow("pictures") << QByteArray("! bild dreieck | Das Dreieck an **einer** Ecke\n"
                                            "! bild drehung")
                              << "B dreieck: Das Dreieck an **einer** Ecke\nB drehung: "
                              << QStringList();
    QTest::newRow("exercise") << QByteArray("? Stell f auf 0,5.\nWas siehst du?\n= Sie wechseln "
                                            "sich ab.\n= Zweite Zeile")
                              << "A Stell f auf 0,5. Was siehst du? = Sie wechseln sich ab. "
                                 "Zweite Zeile"
                              << QStringList();

    QTest::newRow("unknown picture")
        << QByteArray("Text\n\n! bild kreis\n\nWeiter") << "P Text\nP Weiter"
        << QStringList{"Zeile 3: Unbekanntes Bild „kreis“"};
    QTest::newRow("unknown instruction")
        << QByteArray("! video x") << ""
        << QStringList{"Zeile 1: Unbekannte Anweisung „! video x“"};
    QTest::newRow("unclosed [[") << QByteArray("a\nb [[c | d") << "P a b [[c | d"
                                 << QStringList{"Zeile 2: „[[“ ohne „]]“"};
    QTest::newRow("question without answer")
        << QByteArray("? Frage\n\nText") << "P Frage\nP Text"
        << QStringList{"Zeile 1: Die Aufgabe hat keine Antwort"};
    QTest::newRow("answer without question")
        << QByteArray("= Antwort") << "P Antwort" << QStringList{"Zeile 1: „= “ ohne Frage davor"};
    QTest::newRow("unknown value")
        << QByteArray("x\ny {gibtsnicht} und {q}") << "P x y {gibtsnicht} und {q}"
        << QStringList{"Zeile 2: Unbekannter Wert „{gibtsnicht}“"};
    // The order of the errors counts: the spoken form's {v} is reported before the formula's {w}.
    // In the formula the unknown name is read as a variable between plain braces, {v(w)}, while in
    // running text it stays a value.
    QTest::newRow("unknown value in a formula and its spoken form")
        << QByteArray("$ a = {w} | a gleich {v}") << "F v(a) ¦ = {v(w)} = a gleich {v}"
        << QStringList{"Zeile 1: Unbekannter Wert „{v}“", "Zeile 1: Unbekannter Wert „{w}“"};
    QTest::newRow("unclosed brace")
        << QByteArray("Ein { allein") << "P Ein { allein" << QStringList{"Zeile 1: „{“ ohne „}“"};
    QTest::newRow("formula without spoken form")
        << QByteArray("$ a = b\n\n[[c]]") << "F v(a) ¦ = v(b) = \nP [v(c) = ]"
        << QStringList{"Zeile 1: Die Formel „a = b“ hat keine gesprochene Form",
                       "Zeile 3: Die Formel „c“ hat keine gesprochene Form"};
    // An unclosed mark holds to the end of its paragraph and no further: the second paragraph is
    // italic but not bold.
    QTest::newRow("unclosed bold and italic")
        << QByteArray("**fett\n\n*schief") << "P **fett**\nP *schief*"
        << QStringList{"Zeile 1: „**“ ohne schließendes „**“", "Zeile 3: „*“ ohne schließendes"};
    QTest::newRow("condition without its end")
        << QByteArray("a {wenn dreht}b") << "P a b"
        << QStringList{"Zeile 1: „{wenn dreht}“ ohne „{ende}“"};
    QTest::newRow("an end without a condition")
        << QByteArray("a{ende} b") << "P a b" << QStringList{"Zeile 1: „{ende}“ ohne „{wenn …}“"};
    // Exactly one error is expected, so the single {ende} has to satisfy the outer condition too,
    // without a second complaint that it was left open.
    QTest::newRow("a condition in a condition")
        << QByteArray("{wenn dreht}a\n{wenn schrumpft}b{ende}") << "P a b"
        << QStringList{"Zeile 2: „{wenn …}“ in „{wenn …}“"};
    QTest::newRow("a condition on an unknown value")
        << QByteArray("{wenn rund}a{ende}") << "P a"
        << QStringList{"Zeile 1: Unbekannter Wert „{rund}“"};
    QTest::newRow("a part for each front end")
        << QByteArray("@ programm\nF1 hilft.\n@ alle\n\n@ seite\n- Hilfe\n@ alle\nFertig.")
        << "[programm] P F1 hilft.\n[seite] L Hilfe\nP Fertig." << QStringList{};
    // The contents list only what follows them, so "Auf einen Blick" is missing. Anchors are in
    // lower case with umlauts and ß spelt out, " & " shrinks to one hyphen, and the second "Die
    // Tasten" gets "-2" to stay distinct.
    QTest::newRow("contents: the headings after it, anchors of their own")
        << QByteArray("# Auf einen Blick\n! inhalt\n# Bedienung\n## Die Tasten\n"
                      "# Schritt 1: Größe & Maß\n## Die Tasten")
        << "H1 Auf einen Blick\nV 1 Bedienung #bedienung / 2 Die Tasten #die-tasten / "
           "1 Schritt 1: Größe & Maß #schritt-1-groesse-mass / 2 Die Tasten #die-tasten-2\n"
           "H1 Bedienung\nH2 Die Tasten\nH1 Schritt 1: Größe & Maß\nH2 Die Tasten"
        << QStringList{};
    QTest::newRow("unknown part") << QByteArray("Eins.\n\n@ handy\nZwei.") << "P Eins.\nP Zwei."
                                  << QStringList{"Zeile 3: Unbekannter Teil „@ handy“"};
    QTest::newRow("part left open names where it began")
        << QByteArray("Eins.\n@ seite\nZwei.\n\nDrei.")
        << "P Eins.\n[seite] P Zwei.\n[seite] P Drei."
        << QStringList{"Zeile 2: „@ seite“ ohne „@ alle“"};
    // The inner "@ programm" is reported and otherwise ignored: "Drei." still belongs to the page,
    // and one "@ alle" closes the part.
    QTest::newRow("parts do not nest")
        << QByteArray("@ seite\nZwei.\n@ programm\nDrei.\n@ alle")
        << "[seite] P Zwei.\n[seite] P Drei."
        << QStringList{"Zeile 3: „@ programm“ in „@ seite“ (Zeile 1)"};
    QTest::newRow("\"@ alle\" with no part open")
        << QByteArray("Eins.\n@ alle") << "P Eins."
        << QStringList{"Zeile 2: „@ alle“ ohne „@ programm“ oder „@ seite“"};
    QTest::newRow("unclosed exponent")
        << QByteArray("$ q^{k | q hoch k") << "F v(q)^{v(k) = q hoch k"
        << QStringList{"Zeile 1: „^{“ ohne „}“"};
}

void tst_Hilfetext::lies()
{
    QFETCH(QByteArray, eingabe);
    // The view only borrows the bytes of eingabe, which lives until the end of the test. The list
    // of names lets the reader report a value it does not know.
    const Hilfetext h =
        LiesHilfetext(std::string_view(eingabe.constData(), eingabe.size()), Hilfewertnamen());
    QTEST(bloecke(h), "bloecke");
    QFETCH(QStringList, fehler);
    QStringList gemeldet;
    for (const Hilfefehler &f : h.fehler)
        gemeldet << QString::fromStdString(f.meldung);
    // This must come before the loop: a failed QCOMPARE leaves the function, so gemeldet[i] is
    // never read past its end.
    QCOMPARE(gemeldet.size(), fehler.size());
    // Only the beginning is compared, so a message may go on after the expected words; the full
    // message is shown on failure.
    for (qsizetype i = 0; i < fehler.size(); ++i)
        QVERIFY2(gemeldet[i].startsWith(fehler[i]), qPrintable(gemeldet[i]));
}

void tst_Hilfetext::gesprochen()
{
    // Formulas by their spoken forms, values filled in, escapes gone.
    const Hilfetext h =
        LiesHilfetext("Es gilt [[q = {q} | q gleich {q}]] \\{so\\}, also {phi}.", Hilfewertnamen());
    QCOMPARE(h.bloecke.size(), std::size_t(1));
    // Four corners at 10 % and radius 300: q = √(0,1² + 0,9²) = 0,9055 and φ = atan(0,1 : 0,9) =
    // 6,34°. The degree sign comes with the value, not from the text.
    const auto werte = Hilfewerte(4, 10, 300, 200, 200);
    QCOMPARE(QString::fromStdString(Gesprochen(h.bloecke[0].inhalt, werte)),
             QStringLiteral("Es gilt q gleich 0,9055 {so}, also 6,34°."));
    QVERIFY(HatWerte(h.bloecke[0].inhalt));
    QVERIFY(!HatWerte(LiesHilfetext("[[a | a]] \\{q\\}", Hilfewertnamen()).bloecke[0].inhalt));
}

// Each row gives a text, a corner count and a shortening in percent, and the sentence that must
// remain once the conditions are decided by those values.
void tst_Hilfetext::bedingung_data()
{
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<QString>("gesprochen");

    // "dreht" holds for a spiral, not at 0,5 and 1; "schrumpft" everywhere but 1.
    const QByteArray zwei = "Es {wenn dreht}dreht sich um [[ψ ≈ {psi} | psi ungefähr {psi}]]{ende}"
                            "{wenn nicht dreht}dreht sich nicht{ende}.";
    QTest::newRow("a spiral turns") << zwei << 4 << 10 << "Es dreht sich um psi ungefähr 6,34°.";
    QTest::newRow("at 0,5 it does not") << zwei << 4 << 50 << "Es dreht sich nicht.";
    QTest::newRow("at 1 it does not") << zwei << 6 << 100 << "Es dreht sich nicht.";
    const QByteArray fett =
        "**{wenn schrumpft}klein{ende}** und *{wenn nicht schrumpft}gleich{ende}*";
    // 99 and 100 lie on either side of the limit where shrinking stops. The blanks around "und"
    // stand outside the conditions and stay in both results.
    QTest::newRow("within bold, shrinking") << fett << 3 << 99 << "klein und ";
    QTest::newRow("within bold, still") << fett << 3 << 100 << " und gleich";
    // The condition goes by the value's wording: "nein" counts as not fulfilled, although it is
    // not empty. The block itself remains and is spoken as an empty string.
    QTest::newRow("a value \"nein\" hides")
        << QByteArray("{wenn zurueck}zurück{ende}") << 4 << 10 << "";
}

void tst_Hilfetext::bedingung()
{
    QFETCH(QByteArray, eingabe);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    const Hilfetext h =
        LiesHilfetext(std::string_view(eingabe.constData(), eingabe.size()), Hilfewertnamen());
    QVERIFY(h.fehler.empty());
    // Checked before bloecke[0] is used below.
    QCOMPARE(h.bloecke.size(), std::size_t(1));
    const auto werte = Hilfewerte(ecken, prozent, 300, 200, 200);
    QTEST(QString::fromStdString(Gesprochen(h.bloecke[0].inhalt, werte)), "gesprochen");
    // What a condition may hide is refilled as the values change.
    QVERIFY(HatWerte(h.bloecke[0].inhalt));
}

// One input per row with two expected results, one for each front end.
void tst_Hilfetext::teile_data()
{
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("seite");

    // The contents must be drawn up anew for each front end: "Tasten" may not be listed on the
    // page, nor "Knöpfe" in the program.
    const QByteArray bloecke = "# Auf einen Blick\n! inhalt\n@ programm\n# Tasten\nF11.\n"
                               "@ alle\n@ seite\n# Knöpfe\nTippe.\n@ alle\n# Werte\n{q}";
    QTest::newRow("blocks, and the contents of what remains")
        << bloecke
        << "H1 Auf einen Blick\nV 1 Tasten #tasten / 1 Werte #werte\n[programm] H1 Tasten\n"
           "[programm] P F11.\n"
           "H1 Werte\nP {q}"
        << "H1 Auf einen Blick\nV 1 Knöpfe #knoepfe / 1 Werte #werte\n[seite] H1 Knöpfe\n"
           "[seite] P Tippe.\n"
           "H1 Werte\nP {q}";
    QTest::newRow("within a sentence, with and without \"nicht\"")
        << QByteArray("Drück {wenn programm}Strg+S{ende}{wenn nicht programm}„Speichern“{ende}.")
        << "P Drück Strg+S."
        << "P Drück „Speichern“.";
    // For the page the last list loses its only item and vanishes as a whole. For the program the
    // paragraph between the lists goes, yet they remain two blocks and are not merged.
    QTest::newRow("an item or paragraph left empty goes")
        << QByteArray("- Eins\n- {wenn seite}Zwei{ende}\n\n{wenn seite}Drei{ende}\n\n"
                      "- {wenn programm}Vier{ende}")
        << "L Eins\nL Vier"
        << "L Eins / Zwei\nP Drei";
    // An exercise whose answer becomes empty is kept, unlike an empty paragraph. The label shows
    // in neither result, since bloecke() does not print it; the row only requires that it is read
    // without an error.
    QTest::newRow("an exercise's answer and label")
        << QByteArray("? Rechne {wenn seite}im Browser{ende}.\n= {wenn programm}Ja{ende}\n"
                      "> {wenn seite}q{ende}: 0,79 ± 0,01 | Lies.")
        << "A Rechne . = Ja"
        << "A Rechne im Browser. = ";
}

void tst_Hilfetext::teile()
{
    QFETCH(QByteArray, eingabe);
    const Hilfetext h =
        LiesHilfetext(std::string_view(eingabe.constData(), eingabe.size()), Hilfewertnamen());
    QVERIFY(h.fehler.empty());
    // Both versions are made from the same h, which was read once and stays unchanged.
    QTEST(bloecke(HilfeFuer(h, Oberflaeche::Programm)), "programm");
    QTEST(bloecke(HilfeFuer(h, Oberflaeche::Seite)), "seite");
    // Nothing is left of the other front end's conditions.
    for (const Oberflaeche o : {Oberflaeche::Programm, Oberflaeche::Seite})
        for (const Hilfeblock &b : HilfeFuer(h, o).bloecke)
            for (const Textstueck &t : b.inhalt)
                QVERIFY(t.bedingung != "programm" && t.bedingung != "seite");
}

// Supplies main(). The moc file is included after it because a class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(tst_Hilfetext)
#include "tst_hilfetext.moc"
