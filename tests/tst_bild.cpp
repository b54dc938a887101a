// The core's picture: its sizes, where a row lies, and its pixels read as Qt
// reads them, so that a front end shows it without converting it.

#include "Bildhilfe.h"

#include "figure/Bild.h"

#include <QColor>
#include <QTest>

#include <climits>
#include <utility>

class tst_Bild : public QObject {
    Q_OBJECT

private slots:
    void groesse_data();
    void groesse();
    void farbwert_data();
    void farbwert();
    void verschieben();
};

void tst_Bild::groesse_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("leer");

    QTest::newRow("3 × 2") << 3 << 2 << false;
    QTest::newRow("one pixel") << 1 << 1 << false;
    QTest::newRow("one row") << 640 << 1 << false;
    QTest::newRow("no width") << 0 << 5 << true;
    QTest::newRow("negative height") << 4 << -1 << true;
    QTest::newRow("both negative") << -3 << -3 << true;
    // Pixel counts past what an int indexes: a null image, not a wrapped size.
    QTest::newRow("2^31 pixels") << 65536 << 32768 << true;
    QTest::newRow("the largest sides") << INT_MAX << INT_MAX << true;
    QTest::newRow("the largest width, two rows") << INT_MAX << 2 << true;
}

void tst_Bild::groesse()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(bool, leer);

    Bild bild(breite, hoehe);
    QCOMPARE(bild.istLeer(), leer);
    if (leer) {
        QCOMPARE(bild.breite(), 0);
        QCOMPARE(bild.hoehe(), 0);
        QCOMPARE(bild.daten(), nullptr);
        QVERIFY(AlsQImage(bild).isNull());
        return;
    }
    QCOMPARE(bild.breite(), breite);
    QCOMPARE(bild.hoehe(), hoehe);
    // Every pixel 0, then each its own value written at daten() + y * breite()
    // + x, read back by Qt at (x, y).
    Farbwert *pixel = bild.daten();
    for (int i = 0; i < breite * hoehe; ++i) {
        QCOMPARE(pixel[i], Farbwert{0});
        pixel[i] = Rgb(i % 256, i / 256 % 256, 7);
    }
    const QImage qt = AlsQImage(bild);
    QCOMPARE(qt.size(), QSize(breite, hoehe));
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const int i = y * breite + x;
            QCOMPARE(qt.pixel(x, y), qRgb(i % 256, i / 256 % 256, 7));
        }
}

void tst_Bild::farbwert_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");

    QTest::newRow("black") << 0 << 0 << 0;
    QTest::newRow("white") << 255 << 255 << 255;
    QTest::newRow("orange") << 255 << 128 << 0;
    QTest::newRow("navy") << 0 << 0 << 128;
    QTest::newRow("each its own") << 1 << 2 << 3;
}

void tst_Bild::farbwert()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);

    QCOMPARE(Rgb(r, g, b), qRgb(r, g, b));
    Bild bild(1, 1);
    *bild.daten() = Rgb(r, g, b);
    QCOMPARE(AlsQImage(bild).pixelColor(0, 0), QColor(r, g, b));
}

void tst_Bild::verschieben()
{
    // The pixels go along; what is left is a null image, not a size with no pixels.
    Bild erstes(3, 2);
    const Farbwert *pixel = erstes.daten();
    Bild zweites(std::move(erstes));
    QCOMPARE(zweites.daten(), pixel);
    QCOMPARE(zweites.breite(), 3);
    QVERIFY(erstes.istLeer());
    QCOMPARE(erstes.breite(), 0);
    QCOMPARE(erstes.hoehe(), 0);

    Bild drittes(5, 5);
    drittes = std::move(zweites);
    QCOMPARE(drittes.daten(), pixel);
    QCOMPARE(drittes.hoehe(), 2);
    QVERIFY(zweites.istLeer());
    QCOMPARE(zweites.breite(), 0);
}

QTEST_APPLESS_MAIN(tst_Bild)
#include "tst_bild.moc"
