/*
 * Runs Formfehler() over a table of German one-line messages and checks that it finds nothing in
 * the good ones and something in the bad ones. form_data() fills the table, and Qt Test pairs it
 * with form() by the _data suffix, calling form() once per row. What the fault is called is not
 * compared, so a row fixes the verdict and leaves the wording free.
 */
#include "Meldung.h"

#include <QTest>

// The form check every test of a message leans on: it must pass the
// program's good sentences and catch the slips a proofreader would.
class tst_Meldung : public QObject {
    Q_OBJECT

private slots:
    void form_data();
    void form();
};

void tst_Meldung::form_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("gut");
    // Gives a bare sentence the prefix and line end: "Das ist kein Ordner ." is tested as
    // "torlinen: Das ist kein Ordner .\n".
    const auto zeile = [](const char *text) {
        return QStringLiteral("torlinen: ") + QString::fromUtf8(text) + u'\n';
    };
    QTest::newRow("a link to a folder") << zeile("„a“ ist ein Verweis auf einen Ordner.") << true;
    QTest::newRow("a link to a device") << zeile("„a“ ist ein Verweis auf ein Gerät.") << true;
    QTest::newRow("a link to a pipe") << zeile("„a“ ist ein Verweis auf eine Pipe.") << true;
    QTest::newRow("on a disk, dative") << zeile("Auf einem Datenträger ist kein Platz.") << true;
    QTest::newRow("a name's ending after a space")
        << zeile("Der Name muss auf .png oder .pdf enden.") << true;
    // Holds the same words that fail unquoted further down: inside the quotation marks they are a
    // name and must pass.
    QTest::newRow("the nouns quoted") << zeile("„auf ein Ordner“ ist der Name.") << true;
    QTest::newRow("nominative for a folder")
        << zeile("„a“ ist ein Verweis auf ein Ordner.") << false;
    QTest::newRow("nominative for a socket")
        << zeile("„a“ ist ein Verweis auf ein Socket.") << false;
    QTest::newRow("nominative for a link") << zeile("Das zeigt auf ein Verweis.") << false;
    QTest::newRow("masculine for a device")
        << zeile("„a“ ist ein Verweis auf einen Gerät.") << false;
    QTest::newRow("masculine for a pipe") << zeile("„a“ ist ein Verweis auf einen Pipe.") << false;
    QTest::newRow("a space before the full stop") << zeile("Das ist kein Ordner .") << false;
    QTest::newRow("a space before a stop in a sentence")
        << zeile("Das ist kein Ordner . Wähle einen.") << false;
}

void tst_Meldung::form()
{
    QFETCH(QString, zeile);
    QFETCH(bool, gut);
    QCOMPARE(Formfehler(zeile).isEmpty(), gut);
}

QTEST_MAIN(tst_Meldung)
#include "tst_meldung.moc"
