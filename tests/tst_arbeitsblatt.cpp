// The worksheet from its source: the answers at two settings recomputed by
// hand, every setting of the side panel read without a gap, the versions a
// teacher gets (the same again, each with other answers), and the number of
// versions as a user writes it.

#include "lesson/Arbeitsblatt.h"

#include <QTest>

#include <set>

namespace {

// The answers worked out in vonHand_data rest on this radius; another value changes the lengths
// and the count there.
constexpr int Radius = 300;
constexpr int Hoechste = 200;

Figurparameter einstellung(int ecken, int prozent)
{
    // The first three values are the number of polygons, the number of corners and the shortening
    // in percent. The 30 appears again in the caption that vonHand expects.
    return {30, ecken, prozent, Farbmodus::Schwarz, false, false};
}

QStringList antworten(const Arbeitsblatt &b)
{
    // The fields of all tasks end up in one flat list, in task order. The ratio q, the first field
    // of the third task, is therefore at index 3.
    QStringList aus;
    for (const Blattaufgabe &a : b.aufgaben)
        for (const Blattfeld &f : a.felder)
            aus << QString::fromStdString(f.antwort);
    return aus;
}

} // namespace

// vonHand fixes exact values at two settings, jedeEinstellung checks the form of the text over the
// whole range, fassungen compares the versions of one setting with each other, and fassungszahl
// tests the reading of their number.
class TestArbeitsblatt : public QObject {
    Q_OBJECT

private slots:
    void vonHand_data();
    void vonHand();
    void jedeEinstellung();
    void fassungen_data();
    void fassungen();
    void fassungszahl_data();
    void fassungszahl();
};

void TestArbeitsblatt::vonHand_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<QStringList>("erwartet");
    // A piece of text looked for in the introduction, not in the questions: the side length on
    // which the answers are built.
    QTest::addColumn<QString>("inFrage");
    // s = 2 · 300 · sin 45° ≈ 424,3; 0,25 · 424,3 ≈ 106,1; 0,75 · 424,3 ≈ 318,2;
    // √(106,1² + 318,2²) ≈ 335,4; q = √0,625 ≈ 0,7906; 300 · q^25 < 1 ≤ 300 · q^24;
    // 106,07 : (1 − 0,79057) ≈ 506,4.
    QTest::newRow("square at a quarter")
        << 4 << 25 << QStringList{"106,1", "318,2", "335,4", "0,7906", "26", "506,4"}
        << "s ≈ 424,3";
    // s = 2 · 300 · sin 30° = 300; √(30² + 270² + 2 · 30 · 270 · cos 60°) = √81 900 ≈ 286,2;
    // q = √0,91 ≈ 0,9539; 300 · q^121 < 1 ≤ 300 · q^120; 30 : (1 − 0,953939) ≈ 651,3.
    QTest::newRow("hexagon at a tenth")
        << 6 << 10 << QStringList{"30,0", "270,0", "286,2", "0,9539", "122", "651,3"}
        << "s ≈ 300,0";
}

void TestArbeitsblatt::vonHand()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, inFrage);
    // The empty last argument stands for a sheet without a version letter; jedeEinstellung passes
    // "A" instead.
    const Arbeitsblatt b =
        BaueArbeitsblatt(Arbeitsblattquelle(), einstellung(ecken, prozent), Radius, Hoechste, "");
    QVERIFY(b.fehler.empty());
    QCOMPARE(antworten(b), erwartet);
    QString einleitung;
    for (const Blattabsatz &a : b.einleitung)
        einleitung += QString::fromStdString(Klartext(a));
    QVERIFY2(einleitung.contains(inFrage), qPrintable(einleitung));
    QVERIFY(einleitung.contains(QStringLiteral("mit %1 Ecken").arg(ecken)));
    // The worked answers print the numbers the fields ask for.
    QVERIFY(QString::fromStdString(Klartext(b.aufgaben[2].loesung)).contains(erwartet[3]));
    // The caption writes the shortening as a decimal fraction without trailing zeros, so 10
    // percent is "0,1". The choice below knows just the two rows above; a row with another
    // percentage needs its own text.
    QCOMPARE(QString::fromStdString(b.unterschrift),
             QStringLiteral("Torlinen – %1 Ecken, Verkürzung %2, 30 Polygone")
                 .arg(ecken)
                 .arg(prozent == 25 ? "0,25" : "0,1"));
}

void TestArbeitsblatt::jedeEinstellung()
{
    // 14 corner counts times 100 percentages make 1400 sheets, including the limits where a
    // formula is most likely to break down.
    for (int ecken = 3; ecken <= 16; ++ecken) {
        for (int prozent = 1; prozent <= 100; ++prozent) {
            const Arbeitsblatt b = BaueArbeitsblatt(
                Arbeitsblattquelle(), einstellung(ecken, prozent), Radius, Hoechste, "A");
            // There are no data rows here, so each failure message has to carry the setting
            // itself.
            const QByteArray wo =
                QByteArray::number(ecken) + " Ecken, " + QByteArray::number(prozent) + " %";
            QVERIFY2(b.fehler.empty(), wo);
            // The count of five also makes sure that the third task, read by index below, exists.
            QVERIFY2(!b.titel.empty() && b.aufgaben.size() == 5, wo);
            for (const Blattaufgabe &a : b.aufgaben) {
                for (const Blattabsatz *t : {&a.frage, &a.loesung}) {
                    const QString text = QString::fromStdString(Klartext(*t));
                    // At 100 percent q is 1 and a division by 1 − q would give "inf". The search
                    // is for bare letters, so ordinary German words trip it too: "einfach"
                    // contains "inf" and "einander" contains "nan".
                    QVERIFY2(!text.isEmpty() && !text.contains('{') && !text.contains("nan") &&
                                 !text.contains("inf") && !text.contains("  "),
                             wo + ": " + text.toUtf8());
                }
                QVERIFY2(!a.felder.empty(), wo);
                for (const Blattfeld &f : a.felder)
                    QVERIFY2(!f.antwort.empty(), wo);
            }
            // The answer sheet's q has as many places as the question asks
            // for, and where q is exactly 1 it is not called approximate.
            const QString frage = QString::fromStdString(Klartext(b.aufgaben[2].frage));
            const QString q = QString::fromStdString(b.aufgaben[2].felder[0].antwort);
            const QString loesung = QString::fromStdString(Klartext(b.aufgaben[2].loesung));
            const qsizetype komma = q.indexOf(',');
            // Counts the digits after the comma: "0,7906" has 6 characters with the comma at index
            // 1, which gives 4. A number without a comma has 0.
            const qsizetype stellen = komma < 0 ? 0 : q.size() - komma - 1;
            // This is the case of 100 percent, where the next polygon is as large as the one
            // before.
            if (q == "1") {
                QVERIFY2(loesung.contains("= 1") && !loesung.contains(u'≈'),
                         wo + ": " + loesung.toUtf8());
            } else {
                QVERIFY2(stellen >= 4, wo + ": " + q.toUtf8());
                // More than four places are allowed only where the question itself says
                // "mindestens vier Stellen"; otherwise exactly four are expected.
                QVERIFY2(frage.contains("mindestens vier Stellen") || stellen == 4,
                         wo + ": " + frage.toUtf8() + " / " + q.toUtf8());
            }
        }
    }
}

void TestArbeitsblatt::fassungen_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::newRow("square at a quarter") << 4 << 25;
    QTest::newRow("the first version's shortening") << 4 << 20;
    // 80 percent divides each side like 20 percent, only from the other end, so both give the same
    // q.
    QTest::newRow("its mirror image") << 5 << 80;
    QTest::newRow("half") << 3 << 50;
    // 50 and 100 are allowed as the user's own setting although the derived versions must avoid
    // them, so both are tried as a starting point.
    QTest::newRow("no shortening") << 16 << 100;
    QTest::newRow("the smallest") << 7 << 1;
}

void TestArbeitsblatt::fassungen()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    const Figurparameter basis = einstellung(ecken, prozent);
    for (int n = 1; n <= HoechsteFassungen; ++n) {
        const std::vector<Arbeitsblatt> blaetter =
            BaueArbeitsblaetter(Arbeitsblattquelle(), basis, n, Radius, Hoechste);
        QCOMPARE(int(blaetter.size()), n);
        // The first version keeps the chosen setting unchanged; only the later ones may differ,
        // and only in the shortening is that expected.
        QVERIFY(blaetter.front().parameter == basis);
        // Holds whole answer lists, so two sheets count as different as soon as one answer
        // differs. Its size reaches n only if no two sheets agree in all answers.
        std::set<QStringList> verschieden;
        for (int i = 0; i < n; ++i) {
            const Arbeitsblatt &b = blaetter[std::size_t(i)];
            // A single sheet carries no letter; with three sheets they are A, B and C.
            QCOMPARE(b.fassung, n == 1 ? std::string() : std::string(1, char('A' + i)));
            QCOMPARE(b.parameter.Eckenzahl, ecken);
            QCOMPARE(b.parameter.Polygonzahl, basis.Polygonzahl);
            // The first sheet is exempt because it repeats the user's setting. At 50 the two parts
            // of a side would be equal, and at 100 there would be no shrinking at all.
            if (i > 0)
                QVERIFY(b.parameter.Verkuerzung >= 1 && b.parameter.Verkuerzung <= 99 &&
                        b.parameter.Verkuerzung != 50);
            verschieden.insert(antworten(b));
        }
        // Neighbours with different versions cannot copy a single answer line.
        QCOMPARE(int(verschieden.size()), n);
        // The same again, for a teacher who prints once more.
        const std::vector<Arbeitsblatt> nochmal =
            BaueArbeitsblaetter(Arbeitsblattquelle(), basis, n, Radius, Hoechste);
        // The versions must follow from the setting and the number alone; any randomness would
        // make a second print disagree with the first answer sheet.
        for (std::size_t i = 0; i < blaetter.size(); ++i)
            QCOMPARE(antworten(nochmal[i]), antworten(blaetter[i]));
    }
}

void TestArbeitsblatt::fassungszahl_data()
{
    QTest::addColumn<QString>("text");
    // 0 stands for a refused input, since no accepted number is 0. The typed "0" is told apart
    // from an accepted value by its message.
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("fehler");
    // Shared by both kinds of refusal: a whole number outside the range, and text that is no whole
    // number.
    const QString spanne = "zwischen 1 und 4 (die Fassungen A bis D)";
    QTest::newRow("one") << "1" << 1 << "";
    QTest::newRow("four") << "4" << 4 << "";
    QTest::newRow("blanks around") << " 2\t" << 2 << "";
    QTest::newRow("none") << "0" << 0 << "liegt nicht " + spanne;
    QTest::newRow("one too many") << "5" << 0 << "liegt nicht " + spanne;
    QTest::newRow("negative") << "-1" << 0 << "liegt nicht " + spanne;
    QTest::newRow("letters") << "abc" << 0
                             << "ist keine ganze Zahl: Gib eine Zahl " + spanne + " an";
    QTest::newRow("a fraction") << "1,5" << 0
                                << "ist keine ganze Zahl: Gib eine Zahl " + spanne + " an";
    QTest::newRow("empty") << "" << 0 << "ist keine ganze Zahl: Gib eine Zahl " + spanne + " an";
}

void TestArbeitsblatt::fassungszahl()
{
    QFETCH(QString, text);
    QFETCH(int, zahl);
    QFETCH(QString, fehler);
    // Compared for accepted input too, so it has to stay empty when a number is returned.
    std::string nein;
    const std::optional<int> gelesen = LiesFassungszahl(text.toStdString(), nein);
    QCOMPARE(gelesen.value_or(0), zahl);
    QCOMPARE(QString::fromStdString(nein), fehler);
}

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
