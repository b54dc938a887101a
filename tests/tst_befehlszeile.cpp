// The command line: the side panel's ranges, the shortening with a comma or
// a point, the drawing area's size within its limit, and a one-line German
// error with status 2 for everything else.

#include "shell/Befehlszeile.h"

#include <QTest>

class tst_Befehlszeile : public QObject {
    Q_OBJECT

private slots:
    void gueltig_data();
    void gueltig();
    void ungueltig_data();
    void ungueltig();
    void hilfeUndVersion();
};

void tst_Befehlszeile::gueltig_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("polygone");  // -1: not given
    QTest::addColumn<int>("ecken");     // -1: not given
    QTest::addColumn<int>("prozent");   // -1: not given
    QTest::addColumn<QSize>("groesse"); // empty: not given
    QTest::addColumn<QString>("datei");

    QTest::newRow("nothing") << QStringList{} << -1 << -1 << -1 << QSize() << "";
    QTest::newRow("a worksheet's figure")
        << QStringList{"--polygonzahl", "120",  "--eckenzahl", "6",
                       "--verkuerzung", "0,05", "--speichern", "blatt.pdf"}
        << 120 << 6 << 5 << QSize() << "blatt.pdf";
    QTest::newRow("decimal point")
        << QStringList{"--verkuerzung=0.5"} << -1 << -1 << 50 << QSize() << "";
    QTest::newRow("one place") << QStringList{"--verkuerzung", "0,1"} << -1 << -1 << 10 << QSize()
                               << "";
    QTest::newRow("whole shortening")
        << QStringList{"--verkuerzung", "1"} << -1 << -1 << 100 << QSize() << "";
    QTest::newRow("the ranges' ends")
        << QStringList{"--polygonzahl", "200", "--eckenzahl", "3", "--verkuerzung", "0,01"} << 200
        << 3 << 1 << QSize() << "";
    QTest::newRow("size") << QStringList{"--groesse", "1920x1080"} << -1 << -1 << -1
                          << QSize(1920, 1080) << "";
    QTest::newRow("largest side") << QStringList{"--groesse", "8192x100"} << -1 << -1 << -1
                                  << QSize(8192, 100) << "";
    QTest::newRow("Qt's own options are Qt's")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--eckenzahl", "5"} << -1 << 5
        << -1 << QSize() << "";
}

void tst_Befehlszeile::gueltig()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, polygone);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(QSize, groesse);
    QFETCH(QString, datei);
    const Befehlszeile b = LiesBefehlszeile(QStringList{"torlinen"} + argumente, "1.0.0");
    QVERIFY2(b.einstellungen, qPrintable(b.ausgabe));
    const Einstellungen &e = *b.einstellungen;
    QCOMPARE(e.polygonzahl.value_or(-1), polygone);
    QCOMPARE(e.eckenzahl.value_or(-1), ecken);
    QCOMPARE(e.verkuerzung.value_or(-1), prozent);
    QCOMPARE(e.groesse.value_or(QSize()), groesse);
    QCOMPARE(e.speichern, datei);
}

void tst_Befehlszeile::ungueltig_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("two corners") << QStringList{"--eckenzahl", "2"} << "--eckenzahl „2“";
    QTest::newRow("17 corners") << QStringList{"--eckenzahl", "17"} << "3 bis 16";
    QTest::newRow("no polygon") << QStringList{"--polygonzahl", "0"} << "1 bis 200";
    QTest::newRow("polygons not a number") << QStringList{"--polygonzahl", "viele"} << "viele";
    QTest::newRow("shortening 1,5") << QStringList{"--verkuerzung", "1,5"} << "0,01 bis 1";
    QTest::newRow("shortening 0") << QStringList{"--verkuerzung", "0"} << "0,01 bis 1";
    QTest::newRow("three places") << QStringList{"--verkuerzung", "0,055"} << "zwei";
    QTest::newRow("negative") << QStringList{"--verkuerzung", "-0,1"} << "0,01 bis 1";
    QTest::newRow("size 0x10") << QStringList{"--groesse", "0x10"} << "1 bis 8192";
    QTest::newRow("a huge size") << QStringList{"--groesse", "100000x100000"} << "8192";
    QTest::newRow("size without x") << QStringList{"--groesse", "800"} << "BREITExHOEHE";
    QTest::newRow("an unknown option") << QStringList{"--bunt"} << "unbekannte Option „bunt“";
    QTest::newRow("an argument too many") << QStringList{"blatt.png"} << "„blatt.png“";
    QTest::newRow("a value missing") << QStringList{"--eckenzahl"} << "ungültiger Aufruf";
}

void tst_Befehlszeile::ungueltig()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Befehlszeile b = LiesBefehlszeile(QStringList{"torlinen"} + argumente, "1.0.0");
    QVERIFY(!b.einstellungen);
    QCOMPARE(b.status, 2);
    QVERIFY2(b.ausgabe.startsWith(QStringLiteral("torlinen: ")) && b.ausgabe.contains(meldung),
             qPrintable(b.ausgabe));
    // One line.
    QCOMPARE(b.ausgabe.count(u'\n'), 1);
}

void tst_Befehlszeile::hilfeUndVersion()
{
    const Befehlszeile hilfe = LiesBefehlszeile({"torlinen", "--help"}, "1.0.0");
    QVERIFY(!hilfe.einstellungen);
    QCOMPARE(hilfe.status, 0);
    for (const char *option : {"--polygonzahl", "--eckenzahl", "--verkuerzung", "--rot", "--farbig",
                               "--schwarzweiss", "--groesse", "--speichern"})
        QVERIFY2(hilfe.ausgabe.contains(QLatin1String(option)), option);
    QVERIFY(hilfe.ausgabe.startsWith(QStringLiteral("Usage: torlinen")));
    const Befehlszeile version = LiesBefehlszeile({"torlinen", "--version"}, "1.0.0");
    QCOMPARE(version.status, 0);
    QCOMPARE(version.ausgabe, QStringLiteral("torlinen 1.0.0\n"));
}

QTEST_APPLESS_MAIN(tst_Befehlszeile)
#include "tst_befehlszeile.moc"
