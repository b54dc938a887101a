#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"
#include "figure/Spirale.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Breite = 826;
constexpr int Hoehe = 661;

// Polygon k of the sequence (k from 1) as the renderer computes it, before
// rounding to pixels, relative to the figure's centre.
std::vector<PunktGenau> polygon(const Startpolygon &start, int n, int prozent, int k, double c)
{
    std::vector<PunktGenau> ecken;
    Polygonspeicher speicher;
    FuerJedesPolygon(Figurparameter{k, n, prozent}, start, 0, speicher,
                     [&](int j, std::span<const PunktGenau> genau, std::span<const Punkt>) {
                         if (j == k)
                             for (const PunktGenau &p : genau)
                                 ecken.push_back({p.x - c, p.y - c});
                     });
    return ecken;
}

// Whether any pixel within `abstand` of (x, y) differs from white.
bool gezeichnetNahe(const QImage &bild, double x, double y, int abstand)
{
    const int mx = int(std::lrint(x));
    const int my = int(std::lrint(y));
    for (int dy = -abstand; dy <= abstand; ++dy)
        for (int dx = -abstand; dx <= abstand; ++dx)
            if (bild.valid(mx + dx, my + dy) && bild.pixel(mx + dx, my + dy) != Weiss)
                return true;
    return false;
}

} // namespace

class tst_Spirale : public QObject {
    Q_OBJECT

private slots:
    void werte_data();
    void werte();
    void gezeichneteFigur_data();
    void gezeichneteFigur();
};

void tst_Spirale::werte_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<double>("schrumpfung");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<int>("bisEinPixel");
    QTest::addColumn<double>("umdrehung");

    // The square at 10 %: z = 0.9 + 0.1 i.
    QTest::newRow("square, 10 %") << 4 << 10 << std::sqrt(0.82) << 6.3401917459 << 59
                                  << 56.7806171213;
    // At 50 % each new corner is an edge's midpoint: the square turns by 45°
    // and shrinks by 1/sqrt(2).
    QTest::newRow("square, 50 %") << 4 << 50 << std::sqrt(0.5) << 45.0 << 18 << 8.0;
    // At 100 % every polygon is the one before, its corners renumbered.
    QTest::newRow("triangle, 100 %") << 3 << 100 << 1.0 << 120.0 << 0 << 3.0;
}

void tst_Spirale::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(double, schrumpfung);
    QFETCH(double, winkel);
    QFETCH(int, bisEinPixel);
    QFETCH(double, umdrehung);

    const Spiralwerte w = Spirale(ecken, prozent, 300);
    QVERIFY(std::fabs(w.schrumpfung - schrumpfung) < 1e-12);
    QVERIFY(std::fabs(w.drehwinkelGrad - winkel) < 1e-8);
    QCOMPARE(w.polygoneBisEinPixel, bisEinPixel);
    QVERIFY(std::fabs(w.schritteJeUmdrehung - umdrehung) < 1e-6);
}

void tst_Spirale::gezeichneteFigur_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");

    QTest::newRow("square, 10 %") << 4 << 10;
    QTest::newRow("pentagon, 3 %") << 5 << 3;
    QTest::newRow("triangle, 37 %") << 3 << 37;
    QTest::newRow("16 corners, 1 %") << 16 << 1;
}

void tst_Spirale::gezeichneteFigur()
{
    // The formulas against the figure the program draws from its rounded
    // start polygon: radius r * q^(k - 1) and angle (k - 1) * phi of polygon
    // k, within the pixel rounding.
    QFETCH(int, ecken);
    QFETCH(int, prozent);

    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    const int r = ansicht.ansicht().Radius;
    const int c = ansicht.ansicht().Mitte;
    Startpolygon start;
    BaueStartpolygon(start, ecken, ansicht.ansicht());
    const Spiralwerte w = Spirale(ecken, prozent, r);
    const double phi = w.drehwinkelGrad * std::numbers::pi / 180;

    for (const int k : {1, 2, 10, 40, w.polygoneBisEinPixel - 1}) {
        if (k < 1)
            continue;
        const double soll = r * std::pow(w.schrumpfung, k - 1);
        const std::vector<PunktGenau> ecke = polygon(start, ecken, prozent, k, c);
        const double ist = std::hypot(ecke[0].x, ecke[0].y);
        QVERIFY2(
            std::fabs(ist - soll) <= 1.0,
            qPrintable(
                QStringLiteral("polygon %1: radius %2, formula %3").arg(k).arg(ist).arg(soll)));
        if (soll > 20) {
            // The first corner starts straight up, (0, -r), and turns clockwise on the screen.
            const double winkel = std::atan2(ecke[0].x, -ecke[0].y);
            const double erwartet = std::remainder((k - 1) * phi, 2 * std::numbers::pi);
            QVERIFY(std::fabs(std::remainder(winkel - erwartet, 2 * std::numbers::pi)) <
                    1.5 / soll);
        }

        // And the drawing shows polygon k where the formula puts its first corner.
        const QImage &bild = ansicht.bild(Figurparameter{k, ecken, prozent}, start);
        const double x = ansicht.ansicht().Versatz + c + soll * std::sin((k - 1) * phi);
        const double y = c - soll * std::cos((k - 1) * phi);
        QVERIFY2(gezeichnetNahe(bild, x, y, 2),
                 qPrintable(QStringLiteral("polygon %1 at (%2, %3)").arg(k).arg(x).arg(y)));
    }
    // The polygon the values name as the first below one pixel is.
    if (w.polygoneBisEinPixel > 0) {
        const double letzter = r * std::pow(w.schrumpfung, w.polygoneBisEinPixel - 1);
        QVERIFY(letzter < 1.0);
        QVERIFY(letzter / w.schrumpfung >= 1.0);
    }
}

QTEST_APPLESS_MAIN(tst_Spirale)
#include "tst_spirale.moc"
