#include "figure/Geometrie.h"

#include <QTest>

#include <vector>

using Ecken = std::vector<Punkt>;
Q_DECLARE_METATYPE(Ecken)

namespace {

// The start polygon as the tests expect it, from the worked examples.
Ecken startpunkte(const Startpolygon &z)
{
    return Ecken(z.StartPunkte.begin(), z.StartPunkte.begin() + std::max(z.StartEcken, 0));
}

} // namespace

namespace QTest {
template <> char *toString(const Ecken &ecken)
{
    QByteArray text;
    for (const Punkt &p : ecken)
        text += "(" + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) + ") ";
    return qstrdup(text.constData());
}
} // namespace QTest

class tst_Geometrie : public QObject {
    Q_OBJECT

private slots:
    void runden_data();
    void runden();
    void ansicht_data();
    void ansicht();
    void startpolygon_data();
    void startpolygon();
    void gleichstandBeiSechsEcken();
    void ueberzaehligeEcken();
    void keineEcken();
};

void tst_Geometrie::runden_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("half to even, down") << 0.5 << 0;
    QTest::newRow("half to even, up") << 1.5 << 2;
    QTest::newRow("two and a half") << 2.5 << 2;
    QTest::newRow("negative half") << -0.5 << 0;
    QTest::newRow("negative one and a half") << -1.5 << -2;
    QTest::newRow("just above a half") << 330.50000000000006 << 331;
    QTest::newRow("upper bound") << 100000.0 << 100000;
    QTest::newRow("above the upper bound") << 100000.6 << 100000;
    QTest::newRow("far above") << 1e300 << 100000;
    QTest::newRow("lower bound") << -100000.0 << -100000;
    QTest::newRow("far below") << -1e300 << -100000;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void tst_Geometrie::runden()
{
    QFETCH(double, x);
    QFETCH(int, erwartet);
    // A stored corner (double) and an extended number of the same value
    // must give the same pixel.
    QCOMPARE(RundeBegrenzt(x), erwartet);
    QCOMPARE(RundeBegrenzt(static_cast<long double>(x)), erwartet);
}

void tst_Geometrie::ansicht_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<double>("massstab");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("versatz");

    // 661 / 400 as a double lies just above 1.6525: the exact product with 200
    // lies above 330.5 and rounds up (a double product would be the tie 330.5).
    QTest::newRow("design size") << 826 << 661 << 661 / 400.0 << 331 << 300 << 50;
    // 663 / 400 lies just below 1.6575, the product just below 331.5.
    QTest::newRow("827 x 663") << 827 << 663 << 663 / 400.0 << 331 << 301 << 50;
    QTest::newRow("square 800") << 800 << 800 << 2.0 << 400 << 370 << 0;
    // Higher than wide: (330 - 331) div 50 rounds toward zero.
    QTest::newRow("higher than wide") << 661 << 826 << 661 / 400.0 << 331 << 300 << 0;
    QTest::newRow("narrower than 60") << 50 << 400 << 0.125 << 25 << -5 << 0;
    QTest::newRow("empty") << 0 << 0 << 0.0 << 0 << -30 << 0;
    QTest::newRow("wider than a screen") << 4000 << 3000 << 7.5 << 1500 << 1470 << 500;
    QTest::newRow("centre at its bound")
        << 16777215 << 16777215 << 16777215 / 400.0 << 100000 << 8388577 << 8288600;
}

void tst_Geometrie::ansicht()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(double, massstab);
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(int, versatz);

    QCOMPARE(Massstab(breite, hoehe), massstab);
    QCOMPARE(Skaliert(200, massstab), c);
    QCOMPARE(Radius(breite, hoehe), r);
    QCOMPARE(Versatz(breite, c), versatz);
    // The view value puts the same together from the size alone.
    const Ansicht a = AnsichtFuer(breite, hoehe);
    QCOMPARE(a.Massstab, massstab);
    QCOMPARE(a.Mitte, c);
    QCOMPARE(a.Radius, r);
    QCOMPARE(a.Versatz, versatz);
    QCOMPARE(QSize(a.breite, a.hoehe), QSize(breite, hoehe));
}

void tst_Geometrie::startpolygon_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<Ecken>("erwartet");

    QTest::newRow("square at the design size")
        << 826 << 661 << 4 << Ecken{{331, 31}, {631, 331}, {331, 631}, {31, 331}};
    QTest::newRow("square 800 x 800")
        << 800 << 800 << 4 << Ecken{{400, 30}, {770, 400}, {400, 770}, {30, 400}};
    QTest::newRow("triangle at the design size")
        << 826 << 661 << 3 << Ecken{{331, 31}, {591, 481}, {71, 481}};
    QTest::newRow("hexagon 827 x 663")
        << 827 << 663 << 6
        << Ecken{{331, 30}, {592, 180}, {592, 482}, {331, 632}, {70, 482}, {70, 180}};
    // A negative radius turns the square upside down; it is still built.
    QTest::newRow("square narrower than 60")
        << 50 << 400 << 4 << Ecken{{25, 30}, {20, 25}, {25, 20}, {30, 25}};
    QTest::newRow("square of an empty box")
        << 0 << 0 << 4 << Ecken{{0, 30}, {-30, 0}, {0, -30}, {30, 0}};
}

void tst_Geometrie::startpolygon()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, ecken);
    QFETCH(Ecken, erwartet);

    Startpolygon z;
    BaueStartpolygon(z, ecken, AnsichtFuer(breite, hoehe));
    QCOMPARE(z.StartEcken, int(erwartet.size()));
    QCOMPARE(startpunkte(z), erwartet);
}

void tst_Geometrie::gleichstandBeiSechsEcken()
{
    // The unrounded values are stored as exact halves and round to even.
    Startpolygon z;
    BaueStartpolygon(z, 6, AnsichtFuer(827, 663));
    QCOMPARE(z.StartPunkteGenau[1].y, 180.5);
    QCOMPARE(z.StartPunkteGenau[2].y, 481.5);
    QCOMPARE(z.StartPunkteGenau[4].y, 481.5);
}

void tst_Geometrie::ueberzaehligeEcken()
{
    // More corners than the store holds are never built.
    Startpolygon z;
    BaueStartpolygon(z, 100000, AnsichtFuer(826, 661));
    QCOMPARE(z.StartEcken, MaxStartEcken);
    QCOMPARE(z.StartPunkte[0], (Punkt{331, 31}));
}

void tst_Geometrie::keineEcken()
{
    Startpolygon z;
    BaueStartpolygon(z, 4, AnsichtFuer(826, 661));
    const auto vorher = z.StartPunkte;
    for (const int ecken : {0, -5}) {
        BaueStartpolygon(z, ecken, AnsichtFuer(826, 661));
        QCOMPARE(z.StartEcken, ecken);
        QCOMPARE(z.StartPunkte, vorher);
    }
}

QTEST_APPLESS_MAIN(tst_Geometrie)
#include "tst_geometrie.moc"
