// The help's live values: hand-checked numbers for a few settings, and every
// setting of the side panel at radii from none to huge without a gap or a
// number that is not one.

#include "lesson/Hilfewerte.h"

#include <QTest>

// werte checks the exact text of single values from the table in werte_data; jedeEinstellung runs
// through the whole range of settings and checks the form of the texts, not their numbers. A wrong
// formula is thus found by the first, a gap or a failed division by the second.
class tst_Hilfewerte : public QObject {
    Q_OBJECT

private slots:
    void werte_data();
    void werte();
    void jedeEinstellung();
};

void tst_Hilfewerte::werte_data()
{
    // The values of each row below follow in the order of these columns, and werte fetches them by
    // the same names and types.
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");

    // The square at 0,1 and r = 300: s = 2 · 300 · sin 45° = 424,26; f · s = 42,43,
    // (1 − f) · s = 381,84; q = √(0,1² + 0,9²) = 0,905539, s′ = 384,18;
    // φ = atan(0,1 : 0,9) = 6,3402°; 300 · q^58 = 0,95 < 1 ≤ 300 · q^57: polygon 59.
    const struct {
        // Both are UTF-8 literals; wert goes through fromUtf8 below because of signs such as °.
        const char *name, *wert;
    } quadrat[] = {
        {"n", "4"},
        {"f", "0,1"},
        {"prozent", "10 %"},
        {"r", "300"},
        {"s", "424,3"},
        {"fs", "42,4"},
        {"rests", "381,8"},
        {"s2", "384,2"},
        {"alpha", "90°"},
        {"eineEcke", "90°"},
        {"q", "0,9055"},
        {"phi", "6,34°"},
        {"psi", "6,34°"},
        {"drehsinn", "im Uhrzeigersinn"},
        {"schritte", "56,8"},
        {"bisEinPixel", "59"},
        {"fall", ""},
        {"quadratS", "424,3"},
        {"quadratFs", "42,4"},
        {"quadratRests", "381,8"},
        {"quadratS2", "384,2"},
        {"quadratQ", "0,9055"},
        {"quadratPhi", "6,34°"},
        {"quadratBisEinPixel", "59"},
        {"hoechstePolygonzahl", "200"},
    };
    // The figure is itself a square here, so the values named quadrat… repeat the plain ones. The
    // steps for a whole turn are 360° : 6,3402° = 56,78, shown as 56,8.
    for (const auto &[name, wert] : quadrat)
        QTest::newRow((QByteArray("square 0,1: ") + name).constData())
            << 4 << 10 << 300 << name << QString::fromUtf8(wert);
    // The hexagon at 0,95: ψ = 57,4571° − 60° = −2,5429°, turning back.
    QTest::newRow("hexagon 0,95: psi") << 6 << 95 << 300 << "psi"
                                       << "−2,54°";
    // s = 2 · 300 · sin 30° = 300, shown with its decimal; the hexagon's side equals its radius.
    QTest::newRow("hexagon 0,95: s") << 6 << 95 << 300 << "s"
                                     << "300,0";
    QTest::newRow("hexagon 0,95: alpha") << 6 << 95 << 300 << "alpha"
                                         << "120°";
    // The heptagon's corner: 360° : 7 = 51,43°, its angle 128,57°.
    QTest::newRow("heptagon: eineEcke") << 7 << 10 << 300 << "eineEcke"
                                        << "51,43°";
    QTest::newRow("heptagon: alpha") << 7 << 10 << 300 << "alpha"
                                     << "128,57°";
    // Half a corner either way at 0,5; none at 1.
    QTest::newRow("hexagon 0,5: psi") << 6 << 50 << 300 << "psi"
                                      << "±30,00°";
    // With ±30° there is no one direction to turn in, and the number of steps is a dash instead of
    // a quotient.
    QTest::newRow("hexagon 0,5: schritte") << 6 << 50 << 300 << "schritte"
                                           << "–";
    QTest::newRow("triangle 1: q") << 3 << 100 << 300 << "q"
                                   << "1";
    // With q = 1 the radius stays at 300 from step to step, so no polygon falls below a pixel and
    // a word stands in place of a number.
    QTest::newRow("triangle 1: bisEinPixel") << 3 << 100 << 300 << "bisEinPixel"
                                             << "nie";
    // The square's angle is atan(1 : 0) at this setting, which must come out as a right angle and
    // not as a failed division; the figure itself is a triangle.
    QTest::newRow("triangle 1: quadratPhi") << 3 << 100 << 300 << "quadratPhi"
                                            << "90,00°";
    // A negative radius counts by its size; none is below a pixel at once.
    QTest::newRow("radius −5: r") << 4 << 10 << -5 << "r"
                                  << "5";
    // 2 · 5 · sin 45° = 7,07.
    QTest::newRow("radius −5: s") << 4 << 10 << -5 << "s"
                                  << "7,1";
    QTest::newRow("radius 0: bisEinPixel") << 4 << 10 << 0 << "bisEinPixel"
                                           << "1";
    // 2 · 100000 · sin 45° = 141421,36: one decimal and no separator between the thousands.
    QTest::newRow("radius 100000: s") << 4 << 10 << 100000 << "s"
                                      << "141421,4";
}

void tst_Hilfewerte::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, radius);
    QFETCH(QString, name);
    const auto werte = Hilfewerte(ecken, prozent, radius, 200);
    // Asked first because at() throws for a missing name, which would end the test without saying
    // what was wrong.
    QVERIFY(werte.count(name.toStdString()));
    QTEST(QString::fromStdString(werte.at(name.toStdString())), "wert");
}

void tst_Hilfewerte::jedeEinstellung()
{
    const std::vector<std::string> &namen = Hilfewertnamen();
    // The square's table above has a row for each of the 25. A value added to the help has to
    // raise this number, and a row there keeps the table complete.
    QCOMPARE(namen.size(), std::size_t(25));
    // 14 corner counts, 100 shortenings and 5 radii make 7000 settings.
    for (int ecken = 3; ecken <= 16; ++ecken)
        for (int prozent = 1; prozent <= 100; ++prozent)
            for (const int radius : {-5, 0, 1, 300, 100000}) {
                const auto werte = Hilfewerte(ecken, prozent, radius, 200);
                QCOMPARE(werte.size(), namen.size());
                for (const auto &[name, wert] : werte) {
                    // Name and value are filled in together in one pass, so a percent sign inside
                    // a value cannot be taken for a place marker.
                    const QString wo =
                        QStringLiteral("n = %1, %2 %, r = %3: %4 = %5")
                            .arg(ecken)
                            .arg(prozent)
                            .arg(radius)
                            .arg(QString::fromStdString(name), QString::fromStdString(wert));
                    const QString text = QString::fromStdString(wert);
                    // Only the special case's sentence is left out, for an ordinary spiral.
                    QVERIFY2(!text.isEmpty() || name == "fall", qPrintable(wo));
                    // Negative numbers are written with the minus sign −, as in −2,54°, so a plain
                    // hyphen means that a number skipped the help's own formatting. The search for
                    // "inf" would also hit a word that contains it.
                    QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                                 !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                                 !text.contains(u'-'),
                             qPrintable(wo));
                }
                // The sentence is there from 0,5 on: empty at 49 %, present at 50 %.
                QCOMPARE(werte.at("fall").empty(), prozent < 50);
            }
}

QTEST_MAIN(tst_Hilfewerte)
#include "tst_hilfewerte.moc"
