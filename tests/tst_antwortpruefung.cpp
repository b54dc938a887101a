// The one checker of the exercises' answers, which both front ends show: what
// counts as a number, the tolerance's edges, the feedback for each case, the
// answer lines as the help's reader takes them, and the lesson's own fields
// at many settings.

#include "lesson/Antwortpruefung.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <QFile>
#include <QTest>

// Lets the enum be a column type for addColumn and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Rueckmeldung::Art)

namespace {

// Reads the part of an answer line after its label: value, tolerance and hint. A source that can't
// be read is a mistake in the test itself and ends the program, so callers get a valid field.
Antwortfeld feld(const std::string &quelle)
{
    std::string fehler;
    const std::optional<Antwortfeld> f = LiesAntwortfeld(quelle, fehler);
    if (!f)
        qFatal("%s: %s", quelle.c_str(), fehler.c_str());
    return *f;
}

} // namespace

// The tests go from a single field with one typed answer, through whole answer lines, to the help
// text itself.
class tst_Antwortpruefung : public QObject {
    Q_OBJECT
private slots:
    void pruefe_data();
    void pruefe();
    void rueckmeldung();
    void lebendig();
    void zeile_data();
    void zeile();
    void lektion();
};

// Three outcomes are told apart: right, a number outside the tolerance, and no number at all. A
// case belongs to the last group even where a pupil means something sensible, as with 79 % or
// 79/100.
void tst_Antwortpruefung::pruefe_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<Rueckmeldung::Art>("art");
    using A = Rueckmeldung::Art;
    const QString q = QStringLiteral("0,79 ± 0,01 | Lies Schritt 1 noch einmal.");
    // The tolerance includes its edges: for 0,79 ± 0,01 both 0,78 and 0,80 are right, while 0,7799
    // and 0,8001 are wrong. Comma and point both mark decimals, so 1.000 is the number 1 and wrong
    // where 1000 is expected, and 1.000,0 with two marks is no number. Exponents and inf are
    // refused, although the usual C conversions would take them. Tolerance 0 compares values, not
    // spelling: 25,0 is right for 25.
    const struct {
        const char *name;
        QString feld;
        const char *eingabe;
        A art;
    } faelle[] = {
        {"Komma", q, "0,79", A::Richtig},
        {"Punkt", q, "0.79", A::Richtig},
        {"Blanks und geschütztes Leerzeichen", q, " \u00a00,79\t", A::Richtig},
        {"ohne Null vor dem Komma", q, ",79", A::Richtig},
        {"untere Kante", q, "0,78", A::Richtig},
        {"obere Kante", q, "0,80", A::Richtig},
        {"knapp unter der Kante", q, "0,7799", A::Falsch},
        {"knapp über der Kante", q, "0,8001", A::Falsch},
        {"weit daneben", q, "7,9", A::Falsch},
        {"Vorzeichen falsch", q, "−0,79", A::Falsch},
        {"Plus davor", q, "+0,79", A::Richtig},
        {"Buchstaben", q, "abc", A::KeineZahl},
        {"zwei Kommas", q, "1,2,3", A::KeineZahl},
        {"Komma und Punkt", q, "0,7.9", A::KeineZahl},
        {"leer", q, "", A::KeineZahl},
        {"nur Blanks", q, "   ", A::KeineZahl},
        {"nur ein Komma", q, ",", A::KeineZahl},
        {"nur ein Vorzeichen", q, "−", A::KeineZahl},
        {"Exponent", q, "7.9e-1", A::KeineZahl},
        {"Exponent groß", q, "79E-2", A::KeineZahl},
        {"Prozent", q, "79 %", A::KeineZahl},
        {"Bruch", q, "79/100", A::KeineZahl},
        {"unendlich", q, "inf", A::KeineZahl},
        {"zwei Zahlen", q, "0,79 0,8", A::KeineZahl},
        {"negativ mit Minuszeichen", QStringLiteral("−14,04 ± 0,05 | Lies Schritt 2."), "−14,04",
         A::Richtig},
        {"negativ mit Bindestrich", QStringLiteral("−14,04 ± 0,05 | Lies Schritt 2."), "-14.0",
         A::Richtig},
        {"negativ ohne Vorzeichen", QStringLiteral("−14,04 ± 0,05 | Lies Schritt 2."), "14,04",
         A::Falsch},
        {"Gradzeichen", QStringLiteral("18,43 ± 0,05 | Lies Schritt 1."), "18,4 °", A::Richtig},
        {"Gradzeichen allein", QStringLiteral("18,43 ± 0,05 | Lies Schritt 1."), "°", A::KeineZahl},
        {"ganze Zahl genau", QStringLiteral("25 ± 0 | Lies Schritt 1."), "25", A::Richtig},
        {"ganze Zahl daneben", QStringLiteral("25 ± 0 | Lies Schritt 1."), "26", A::Falsch},
        {"ganze Zahl mit Komma", QStringLiteral("25 ± 0 | Lies Schritt 1."), "25,0", A::Richtig},
        {"Tausenderpunkt", QStringLiteral("1000 ± 0 | Lies Schritt 1."), "1.000", A::Falsch},
        {"Tausenderpunkt und Komma", QStringLiteral("1000 ± 0 | Lies Schritt 1."), "1.000,0",
         A::KeineZahl},
        {"viele Stellen", q, "0,790000000000000000000001", A::Richtig},
        {"viele Nullen davor", q, "0000,79", A::Richtig},
        {"sehr groß", q, "123456789012345678901234567890", A::Falsch},
        {"Toleranz mit +/-", QStringLiteral("0,5 +/- 0,1 | Lies Schritt 1."), "0,6", A::Richtig},
    };
    // The answers hold signs beyond ASCII, such as the minus sign, the degree sign and the
    // no-break space, hence fromUtf8.
    for (const auto &f : faelle)
        QTest::newRow(f.name) << f.feld << QString::fromUtf8(f.eingabe) << f.art;
}

void tst_Antwortpruefung::pruefe()
{
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(Rueckmeldung::Art, art);
    // The column fetched above is also called feld and hides the helper, so the helper needs the
    // leading ::. The values stay empty because the fields in this table hold fixed numbers.
    const Rueckmeldung r = PruefeAntwort(::feld(feld.toStdString()), eingabe.toStdString(), {});
    QCOMPARE(r.art, art);
    // Never praised without being right.
    QCOMPARE(r.text == "Richtig!", art == Rueckmeldung::Art::Richtig);
}

void tst_Antwortpruefung::rueckmeldung()
{
    const Antwortfeld f = feld("0,79 ± 0,01 | Lies Schritt 1 noch einmal.");
    QCOMPARE(PruefeAntwort(f, "0,79", {}).text, std::string("Richtig!"));
    // The hint from the field follows the fixed first sentence word for word.
    QCOMPARE(PruefeAntwort(f, "0,5", {}).text,
             std::string("Noch nicht richtig. Lies Schritt 1 noch einmal."));
    // Letters, two commas and nothing at all get the same request for a number, without the hint,
    // as they say nothing about the pupil's calculation.
    for (const char *keineZahl : {"abc", "1,2,3", ""})
        QCOMPARE(PruefeAntwort(f, keineZahl, {}).text,
                 std::string("Gib eine Zahl ein, zum Beispiel 12,5."));
    // A hint may hold the markup's own signs, escaped.
    QCOMPARE(feld("1 ± 0 | Schritt 1 \\| Schritt 2").hinweis, std::string("Schritt 1 | Schritt 2"));
}

// The value the pupil's own setting gives, as the help prints it.
void tst_Antwortpruefung::lebendig()
{
    // A name in braces makes the field live: the expected number is looked up by that name in the
    // values passed to PruefeAntwort, so one field can have a different answer at each setting.
    const Antwortfeld f = feld("{bisEinPixel} ± 0 | Lies Schritt 1 noch einmal.");
    QVERIFY(f.lebendig);
    const auto werte = Hilfewerte(4, 10, 300, 200, 200);
    const std::string ergebnis = werte.at("bisEinPixel");
    QCOMPARE(PruefeAntwort(f, ergebnis, werte).art, Rueckmeldung::Art::Richtig);
    // With tolerance 0 the next whole number is already wrong. std::stoi relies on the value
    // starting with a number, which it doesn't at 100 %, where the text is "keines".
    const int eins = std::stoi(ergebnis) + 1;
    QCOMPARE(PruefeAntwort(f, std::to_string(eins), werte).art, Rueckmeldung::Art::Falsch);
    // At the shortening 1 nothing shrinks: there is no number to check, and
    // no answer is right or wrong.
    const auto bei1 = Hilfewerte(4, 100, 300, 200, 200);
    QCOMPARE(bei1.at("bisEinPixel"), std::string("keines"));
    // The missing value is noticed before the answer is judged, so even abc gives KeinWert and not
    // KeineZahl.
    for (const char *eingabe : {"0", "1", "abc"})
        QCOMPARE(PruefeAntwort(f, eingabe, bei1).art, Rueckmeldung::Art::KeinWert);
    // For 4 corners at 10 % the value is close to the root of 0,9² + 0,1², about 0,9055. 0,8 is
    // far outside the tolerance of 0,001; 0,9055 in the second check lies within it.
    QCOMPARE(
        PruefeAntwort(feld("{q} ± 0,001 | Lies."), "0,8", Hilfewerte(4, 10, 300, 200, 200)).art,
        Rueckmeldung::Art::Falsch);
    QCOMPARE(
        PruefeAntwort(feld("{q} ± 0,001 | Lies."), "0,9055", Hilfewerte(4, 10, 300, 200, 200)).art,
        Rueckmeldung::Art::Richtig);
}

// Answer lines as the reader takes them: label, value, the line of an error.
void tst_Antwortpruefung::zeile_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("beschriftung"); // spoken; the fields joined by " / "
    QTest::addColumn<QString>("fehler");       // the first error's beginning, or empty
    const QString vor = QStringLiteral("? Rechne.\n= So.\n");
    QTest::newRow("mit Beschriftung") << vor + "> [[q | q]] in Prozent: 79 ± 1 | Lies Schritt 1."
                                      << "q in Prozent"
                                      << "";
    QTest::newRow("ohne Beschriftung") << vor + "> 79 ± 1 | Lies Schritt 1."
                                       << ""
                                       << "";
    // A label ends at a colon, but one inside the double brackets belongs to the label. Cutting at
    // the first colon would leave half a formula as the label and the rest as the value.
    QTest::newRow("Doppelpunkt in der Beschriftung")
        << vor + "> [[f : (1 − f) | f durch 1 minus f]]: 0,33 ± 0,01 | Lies Schritt 1."
        << "f durch 1 minus f"
        << "";
    // The answer fields may stand before the "= " line too, and a question can have more than one.
    QTest::newRow("zwei Felder, vor der Antwort")
        << "? Rechne.\n> a: 1 ± 0 | Lies.\n> b: 2 ± 0 | Lies.\n= So."
        << "a / b"
        << "";
    // The hint goes on over the line break, like other running text.
    QTest::newRow("Hinweis auf zwei Zeilen") << vor + "> a: 1 ± 0 | Lies Schritt 1\nnoch einmal."
                                             << "a"
                                             << "";
    QTest::newRow("ohne Toleranz") << vor + "> a: 1 | Lies."
                                   << ""
                                   << "Zeile 3: Die Antwort hat keine Toleranz";
    QTest::newRow("ohne Frage") << "> a: 1 ± 0 | Lies."
                                << ""
                                << "Zeile 1: „> “ ohne Frage";
    QTest::newRow("keine Zahl") << vor + "> a: eins ± 0 | Lies."
                                << ""
                                << "Zeile 3: „eins“ ist keine Zahl";
    // A tolerance must be 0 or more; a negative one would leave no answer that could be right.
    QTest::newRow("Toleranz negativ") << vor + "> a: 1 ± −1 | Lies."
                                      << ""
                                      << "Zeile 3: Die Toleranz „−1“ ist keine Zahl ab 0";
}

void tst_Antwortpruefung::zeile()
{
    QFETCH(QString, quelle);
    QFETCH(QString, beschriftung);
    QFETCH(QString, fehler);
    const Hilfetext h = LiesHilfetext(quelle.toStdString(), Hilfewertnamen());
    // Only the first message counts, as later ones may follow from the same mistake.
    const QString erster =
        h.fehler.empty() ? QString() : QString::fromStdString(h.fehler.front().meldung);
    // Rows that expect an error end here. The checks below take the first block and its first
    // field, which need not exist after an error.
    if (!fehler.isEmpty()) {
        QVERIFY2(erster.startsWith(fehler), qPrintable(erster));
        return;
    }
    QVERIFY2(erster.isEmpty(), qPrintable(erster));
    QCOMPARE(h.bloecke.size(), std::size_t(1));
    QStringList namen;
    // Gesprochen picks the spoken half of [[shown | spoken]]. A field without a label adds an
    // empty name, so the joined text is empty as well.
    for (const Antwortzeile &z : h.bloecke.front().felder)
        namen << QString::fromStdString(Gesprochen(z.beschriftung, {}));
    QCOMPARE(namen.join(QStringLiteral(" / ")), beschriftung);
    const Antwortfeld &f = h.bloecke.front().felder.front().feld;
    QVERIFY(f.hinweis.starts_with("Lies"));
    // What the page keeps of a field reads back to the same field.
    std::string nochmal;
    // quelle is the text the field was read from, and it has to be enough to rebuild hint,
    // expected value and tolerance. If escapes or signs were lost in it, the page would check
    // against another field than the reader saw.
    const std::optional<Antwortfeld> wieder = LiesAntwortfeld(f.quelle, nochmal);
    QVERIFY(wieder);
    QCOMPARE(wieder->hinweis, f.hinweis);
    QCOMPARE(wieder->erwartet, f.erwartet);
    QCOMPARE(wieder->toleranz, f.toleranz);
}

// The lesson's own exercises: every answer field reads and names a step to
// read again, and at every corner count and many shortenings typing the
// value the help prints is right.
void tst_Antwortpruefung::lektion()
{
    // HILFEDATEI is a string literal with the path of the help text and has to be defined when
    // compiling.
    QFile datei(QStringLiteral(HILFEDATEI));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray quelle = datei.readAll();
    // The string_view points into quelle, which therefore stays alive as long as the reader works
    // on it.
    const Hilfetext h =
        LiesHilfetext(std::string_view(quelle.constData(), quelle.size()), Hilfewertnamen());
    QVERIFY(h.fehler.empty());
    // The example a text that is no number is shown gives no answer away.
    const std::string keineZahl = PruefeAntwort(feld("1 ± 0 | Schritt 1"), "abc", {}).text;
    const std::size_t bei = keineZahl.find("Beispiel ");
    QVERIFY(bei != std::string::npos && keineZahl.back() == '.');
    // Cuts the number out of the sentence: "Beispiel " has 9 characters, and the full stop at the
    // end is the tenth to leave out. With "Gib eine Zahl ein, zum Beispiel 12,5." bei is 23 and
    // the length 37, so 37 - 23 - 10 = 4 characters remain, "12,5".
    const std::string beispiel = keineZahl.substr(bei + 9, keineZahl.size() - bei - 10);
    int felder = 0;
    for (const Hilfeblock &b : h.bloecke) {
        for (const Antwortzeile &z : b.felder) {
            ++felder;
            // The hint sends the pupil back to a step of the help.
            QVERIFY2(z.feld.hinweis.find("Schritt") != std::string::npos,
                     qPrintable(QStringLiteral("Zeile %1").arg(z.zeile)));
            // In a fixed field erwartet is the number itself and can be typed in as it stands. In
            // a live one it is the name of the value, which is why the loop below uses it as a
            // key.
            if (!z.feld.lebendig) {
                QCOMPARE(PruefeAntwort(z.feld, z.feld.erwartet, {}).art,
                         Rueckmeldung::Art::Richtig);
                QVERIFY2(PruefeAntwort(z.feld, beispiel, {}).art != Rueckmeldung::Art::Richtig,
                         qPrintable(QStringLiteral("Zeile %1: das Beispiel %2 ist die Antwort")
                                        .arg(z.zeile)
                                        .arg(QString::fromStdString(beispiel))));
                continue;
            }
            // Corner counts from 3 to 16 and shortenings 1, 8, ... 99 make 14 * 15 = 210 settings
            // for each live field.
            for (int n = 3; n <= 16; ++n)
                for (int f = 1; f <= 100; f += 7) {
                    const auto werte = Hilfewerte(n, f, 300, 200, 200);
                    // The printed value is rounded, so this also checks that a field's tolerance
                    // is wide enough for that rounding at every setting tried. at() throws if the
                    // help names a value that Hilfewerte doesn't give.
                    const Rueckmeldung r = PruefeAntwort(z.feld, werte.at(z.feld.erwartet), werte);
                    // The example number must not be right at any of these settings either, or
                    // typing nonsense would reveal an answer.
                    QVERIFY2(
                        PruefeAntwort(z.feld, beispiel, werte).art != Rueckmeldung::Art::Richtig,
                        qPrintable(
                            QStringLiteral("Zeile %1: das Beispiel ist die Antwort").arg(z.zeile)));
                    QVERIFY2(r.art == Rueckmeldung::Art::Richtig ||
                                 (r.art == Rueckmeldung::Art::KeinWert && f == 100),
                             qPrintable(QStringLiteral("Zeile %1 bei n = %2, f = %3 %: %4")
                                            .arg(z.zeile)
                                            .arg(n)
                                            .arg(f)
                                            .arg(QString::fromStdString(r.text))));
                }
        }
    }
    // Keeps the test from passing on nothing: if the reader found no fields, the loops above would
    // check nothing and still succeed.
    QVERIFY(felder >= 5);
}

QTEST_GUILESS_MAIN(tst_Antwortpruefung)
#include "tst_antwortpruefung.moc"
