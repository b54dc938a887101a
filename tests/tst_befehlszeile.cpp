// The command line: the side panel's ranges, the shortening with a comma or
// a point, the drawing area's size within its limit, a file name's bytes as
// given, and a one-line German error with status 2 for everything else.

#include "Englisch.h"
#include "shell/Befehlszeile.h"
#include "shell/Lektionsquelle.h"

#include <QTest>

namespace {

// Builds the arguments as main would receive them, program name first. QString hands them over as
// UTF-8, so a name with other bytes can't pass through here.
std::vector<std::string> aufruf(const QStringList &argumente)
{
    std::vector<std::string> liste{"torlinen"};
    for (const QString &a : argumente)
        liste.push_back(a.toStdString());
    return liste;
}

// The program's own lesson, which gives the ranges.
const Lektionswerte &lektion()
{
    // Read once, on first use, and then shared by the tests as a const reference.
    static const Lektionswerte werte = LektionswerteAus(Skriptitems(Lektionsskript()));
    return werte;
}

QString ausgabe(const Befehlszeile &b)
{
    return QString::fromStdString(b.ausgabe);
}

} // namespace

class tst_Befehlszeile : public QObject {
    Q_OBJECT

private slots:
    void gueltig_data();
    void gueltig();
    void ungueltig_data();
    void ungueltig();
    void hilfeUndVersion();
    void jedeEinstellung();
    void nameAlsBytes();
    void spirale();
    void bereicheDerLektion();
};

// -1 and the empty size can stand for "not given" because no valid value equals them: every range
// starts at 1 or higher.
void tst_Befehlszeile::gueltig_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("polygone");  // -1: not given
    QTest::addColumn<int>("ecken");     // -1: not given
    QTest::addColumn<int>("prozent");   // -1: not given
    QTest::addColumn<QSize>("groesse"); // empty: not given
    QTest::addColumn<QString>("datei");

    QTest::newRow("nothing") << QStringList{} << -1 << -1 << -1 << QSize() << "";
    // The shortening is written as a fraction but stored in whole percent, so 0,05 is expected as
    // 5.
    QTest::newRow("a worksheet's figure")
        << QStringList{"--polygonzahl", "120",  "--eckenzahl", "6",
                       "--verkuerzung", "0,05", "--speichern", "blatt.pdf"}
        << 120 << 6 << 5 << QSize() << "blatt.pdf";
    QTest::newRow("decimal point")
        << QStringList{"--verkuerzung=0.5"} << -1 << -1 << 50 << QSize() << "";
    // A single decimal place means tenths: 0,1 is 10 percent, not 1.
    QTest::newRow("one place") << QStringList{"--verkuerzung", "0,1"} << -1 << -1 << 10 << QSize()
                               << "";
    QTest::newRow("whole shortening")
        << QStringList{"--verkuerzung", "1"} << -1 << -1 << 100 << QSize() << "";
    // Mixes the upper end of one range with the lower ends of two others; 0,01 is the smallest
    // shortening, 1 percent.
    QTest::newRow("the ranges' ends")
        << QStringList{"--polygonzahl", "200", "--eckenzahl", "3", "--verkuerzung", "0,01"} << 200
        << 3 << 1 << QSize() << "";
    QTest::newRow("size") << QStringList{"--groesse", "1920x1080"} << -1 << -1 << -1
                          << QSize(1920, 1080) << "";
    // 8192 itself is still allowed; the limit is inclusive.
    QTest::newRow("largest side") << QStringList{"--groesse", "8192x100"} << -1 << -1 << -1
                                  << QSize(8192, 100) << "";
    // The value is everything after the equals sign, space included, since the whole text is one
    // argument.
    QTest::newRow("values after an equals sign")
        << QStringList{"--polygonzahl=7", "--eckenzahl=5", "--speichern=a b.svg"} << 7 << 5 << -1
        << QSize() << "a b.svg";
    // The argument after an option that takes a value is that value, even if it looks like an
    // option itself.
    QTest::newRow("a file name that starts with a dash")
        << QStringList{"--speichern", "-figur.png"} << -1 << -1 << -1 << QSize() << "-figur.png";
    // The values offscreen and fusion must be skipped along with their options, or they would be
    // reported as surplus arguments like blatt.png in the invalid rows.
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
    const Befehlszeile b = LiesBefehlszeile(aufruf(argumente), "1.0.0", lektion());
    // Must come before the dereference below: the optional is empty after an error, and a failed
    // check leaves the test and prints the parser's own message.
    QVERIFY2(b.einstellungen, qPrintable(ausgabe(b)));
    const Einstellungen &e = *b.einstellungen;
    // value_or turns a setting that was not given into the table's placeholder, so one comparison
    // covers both cases.
    QCOMPARE(e.polygonzahl.value_or(-1), polygone);
    QCOMPARE(e.eckenzahl.value_or(-1), ecken);
    QCOMPARE(e.verkuerzung.value_or(-1), prozent);
    QCOMPARE(e.groesse.value_or(QSize()), groesse);
    QCOMPARE(QString::fromStdString(e.speichern), datei);
}

// meldung is only a part of the expected text, chosen to show which rule refused the input.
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
    // 0,055 lies within the range but would be 5.5 percent, which whole percent can't hold; the
    // message is about the places, not the range.
    QTest::newRow("three places") << QStringList{"--verkuerzung", "0,055"} << "zwei";
    // The leading dash doesn't make this an option: it is read as the value and fails on the
    // range.
    QTest::newRow("negative") << QStringList{"--verkuerzung", "-0,1"} << "0,01 bis 1";
    // The x separates width and height here, so this is width 0 and height 10, not a hexadecimal
    // number.
    QTest::newRow("size 0x10") << QStringList{"--groesse", "0x10"} << "1 bis 8192";
    QTest::newRow("a huge size") << QStringList{"--groesse", "100000x100000"} << "8192";
    QTest::newRow("size without x") << QStringList{"--groesse", "800"} << "BREITExHOEHE";
    QTest::newRow("an unknown option") << QStringList{"--bunt"} << "unbekannte Option „--bunt“";
    // Options of the program need two dashes; one dash is not quietly accepted as a short
    // spelling.
    QTest::newRow("a single dash")
        << QStringList{"-eckenzahl", "5"} << "unbekannte Option „-eckenzahl“";
    QTest::newRow("an argument too many") << QStringList{"blatt.png"} << "„blatt.png“";
    QTest::newRow("a value missing")
        << QStringList{"--eckenzahl"} << "--eckenzahl braucht einen Wert: --eckenzahl N";
    // A repeated option is an error, even with a different value; the last one doesn't win.
    QTest::newRow("an option twice")
        << QStringList{"--eckenzahl", "5", "--eckenzahl", "6"} << "--eckenzahl steht zweimal da";
    QTest::newRow("a switch twice") << QStringList{"--rot", "--rot"} << "--rot steht zweimal da";
    // Both spellings, with an equals sign and with a separate argument, count as the same option.
    QTest::newRow("the file twice")
        << QStringList{"--speichern=a.png", "--speichern", "b.png"} << "--speichern steht zweimal";
    QTest::newRow("a value to a switch") << QStringList{"--rot=ja"} << "--rot nimmt keinen Wert";
    // The value is present but empty, so the message differs from the one for a missing value.
    QTest::newRow("an empty file name")
        << QStringList{"--speichern", ""} << "--speichern braucht einen Dateinamen";
    // The trailing slash alone marks a folder, whatever the extension before it.
    QTest::newRow("a folder for a file") << QStringList{"--speichern", "blatt.png/"}
                                         << "--speichern „blatt.png/“: Das ist ein Ordner";
    QTest::newRow("an empty number") << QStringList{"--polygonzahl="} << "--polygonzahl „“";
    QTest::newRow("a number with a tail") << QStringList{"--polygonzahl", "12a"} << "„12a“";
    // Digits that overflow an int are reported as out of range, just like 0, and not as text that
    // is no number.
    QTest::newRow("a number too long for int")
        << QStringList{"--polygonzahl", "99999999999999999999"} << "1 bis 200";
}

// Every row must give no settings, status 2 and a message that starts with the program's name.
void tst_Befehlszeile::ungueltig()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Befehlszeile b = LiesBefehlszeile(aufruf(argumente), "1.0.0", lektion());
    QVERIFY(!b.einstellungen);
    QCOMPARE(b.status, 2);
    QVERIFY2(ausgabe(b).startsWith(QStringLiteral("torlinen: ")) && ausgabe(b).contains(meldung),
             qPrintable(ausgabe(b)));
    // One line, German.
    QCOMPARE(ausgabe(b).count(u'\n'), 1);
    // EnglischesWort has to come back empty; otherwise the comparison prints what it found.
    QCOMPARE(EnglischesWort(ausgabe(b)), QString());
}

// Help and version yield no settings either, yet end with status 0, so the status has to tell them
// apart from an error.
void tst_Befehlszeile::hilfeUndVersion()
{
    const Befehlszeile hilfe = LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", lektion());
    QVERIFY(!hilfe.einstellungen);
    QCOMPARE(hilfe.status, 0);
    for (const char *option : {"--polygonzahl", "--eckenzahl", "--verkuerzung", "--rot", "--farbig",
                               "--schwarzweiss", "--spirale", "--groesse", "--speichern"})
        QVERIFY2(ausgabe(hilfe).contains(QLatin1String(option)), option);
    QVERIFY(ausgabe(hilfe).startsWith(QStringLiteral("Aufruf: torlinen [OPTIONEN]\n")));
    QVERIFY(ausgabe(hilfe).contains(QStringLiteral("\nOptionen:\n")));
    // The short form must give exactly the same text as --help.
    QCOMPARE(LiesBefehlszeile({"torlinen", "-h"}, "1.0.0", lektion()).ausgabe, hilfe.ausgabe);
    QCOMPARE(EnglischesWort(ausgabe(hilfe)), QString());
    const Befehlszeile version = LiesBefehlszeile({"torlinen", "--version"}, "1.0.0", lektion());
    QCOMPARE(version.status, 0);
    // The number is the one passed in as the second argument, followed by a newline.
    QCOMPARE(version.ausgabe, std::string("torlinen 1.0.0\n"));
}

void tst_Befehlszeile::jedeEinstellung()
{
    // Every setting the core knows is an option, listed in the help, taking a
    // value exactly when the core reads one.
    const QString hilfe = ausgabe(LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", lektion()));
    // Pins the number of settings, so adding one fails here until this test is looked at again.
    QCOMPARE(AlleEinstellungen().size(), std::size_t(8));
    for (const Einstellung e : AlleEinstellungen()) {
        const std::string option = "--" + std::string(Einstellungsname(e));
        // The name must start after two spaces. A switch must also be followed by two, while for
        // an option with a value one is enough to match.
        QVERIFY2(
            hilfe.contains(QString::fromStdString("  " + option + (NimmtWert(e) ? " " : "  "))),
            option.c_str());
        // Given with nothing behind it, an option that takes a value must fail, and a switch must
        // succeed.
        const Befehlszeile allein = LiesBefehlszeile({"torlinen", option}, "1.0.0", lektion());
        if (NimmtWert(e)) {
            QCOMPARE(allein.status, 2);
            QVERIFY2(allein.ausgabe.find(option + " braucht einen Wert") != std::string::npos,
                     allein.ausgabe.c_str());
        } else {
            QVERIFY2(allein.einstellungen, allein.ausgabe.c_str());
        }
    }
}

void tst_Befehlszeile::nameAlsBytes()
{
    // A name that is no UTF-8 reaches the file system byte for byte.
    const std::string name = "bad\xff\xfename.png";
    // The arguments are listed directly instead of through aufruf, because a QString would not
    // preserve these bytes.
    const Befehlszeile b = LiesBefehlszeile({"torlinen", "--speichern", name}, "1.0.0", lektion());
    QVERIFY(b.einstellungen);
    QCOMPARE(b.einstellungen->speichern, name);
}

void tst_Befehlszeile::spirale()
{
    // A switch: off unless given, on when given, and it takes no value.
    QVERIFY(!LiesBefehlszeile({"torlinen"}, "1.0.0", lektion()).einstellungen->spirale);
    // Another option follows the switch, which must not take it as a value.
    const Befehlszeile an =
        LiesBefehlszeile({"torlinen", "--spirale", "--eckenzahl", "6"}, "1.0.0", lektion());
    // The first half protects the second: spirale may be read only if there are settings.
    QVERIFY(an.einstellungen && an.einstellungen->spirale);
    const Befehlszeile wert = LiesBefehlszeile({"torlinen", "--spirale=ja"}, "1.0.0", lektion());
    QCOMPARE(wert.status, 2);
    QVERIFY(wert.ausgabe.find("--spirale nimmt keinen Wert") != std::string::npos);
}

void tst_Befehlszeile::bereicheDerLektion()
{
    // A lesson with other ranges: the command line, its messages and its help follow it.
    QStringList skript = Lektionsskript();
    // The script is a list of lines addressed by position, so these indices must follow any change
    // to its layout. Only the local copy changes; the lesson behind lektion() stays as it is.
    skript[11] = "12"; // the corner count's maximum
    skript[17] = "50"; // the shortening's maximum, in percent
    const Lektionswerte anders = LektionswerteAus(Skriptitems(skript));

    const Befehlszeile hilfe = LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", anders);
    QVERIFY2(ausgabe(hilfe).contains(QString::fromUtf8("Ecken jedes Polygons, 3 bis 12.")),
             qPrintable(ausgabe(hilfe)));
    // The script's 50 percent must appear in the help as the fraction 0,5.
    QVERIFY(ausgabe(hilfe).contains(QString::fromUtf8("Verkürzung, 0,01 bis 0,5 (")));
    // The polygon count was left alone, so its range must read as before.
    QVERIFY(ausgabe(hilfe).contains(QString::fromUtf8("Zahl der Polygone, 1 bis 200.")));

    const Befehlszeile zwoelf =
        LiesBefehlszeile({"torlinen", "--eckenzahl", "12"}, "1.0.0", anders);
    QVERIFY(zwoelf.einstellungen);
    QCOMPARE(zwoelf.einstellungen->eckenzahl, std::optional<int>(12));
    // 13 fits the program's own range of 3 to 16, so only the lesson passed in can be the reason
    // for refusing it.
    const Befehlszeile dreizehn =
        LiesBefehlszeile({"torlinen", "--eckenzahl", "13"}, "1.0.0", anders);
    QVERIFY(!dreizehn.einstellungen);
    QVERIFY2(ausgabe(dreizehn).contains(QStringLiteral("3 bis 12")), qPrintable(ausgabe(dreizehn)));
    // 0,6 is 60 percent, above the 50 set for this lesson.
    const Befehlszeile halb =
        LiesBefehlszeile({"torlinen", "--verkuerzung", "0,6"}, "1.0.0", anders);
    QVERIFY(!halb.einstellungen);
    QVERIFY2(ausgabe(halb).contains(QStringLiteral("0,01 bis 0,5")), qPrintable(ausgabe(halb)));
    // The program's own lesson takes both.
    QVERIFY(LiesBefehlszeile({"torlinen", "--eckenzahl", "13", "--verkuerzung", "0,6"}, "1.0.0",
                             lektion())
                .einstellungen);
}

// Runs the tests without an application object; LiesBefehlszeile gets its arguments directly and
// not from a running application.
QTEST_APPLESS_MAIN(tst_Befehlszeile)
#include "tst_befehlszeile.moc"
