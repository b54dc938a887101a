#include "Bildhilfe.h"

#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"
#include "figure/Spirale.h"

#include <QTest>

#include <algorithm>
#include <climits>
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
    void sichtbareDrehung_data();
    void sichtbareDrehung();
    void jedeEinstellung();
};

void tst_Spirale::werte_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<Spiralfall>("fall");
    QTest::addColumn<double>("schrumpfung");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("sichtbar");
    QTest::addColumn<QString>("drehsinn");
    QTest::addColumn<double>("umdrehung");
    QTest::addColumn<int>("bisEinPixel");

    // Worked out apart from the program, in 50-digit arithmetic: corner 0 of
    // polygon 2 lies at (1 - f) V0 + f V1 with V0 = 1, V1 = e^(2 pi i / n);
    // its distance is q and its angle phi. psi is phi less the nearest whole
    // multiple of 360°/n (at f = 0.5 half a corner), the steps 360 / |psi|. The
    // count walks r = 300 times q, step by step, until it is below 1; the
    // places are the fewest from 4 with which q, so rounded, walks as far.
    // f and 1 - f give the same q and opposite psi; at f = 0.5, q = cos(180°/n);
    // at f = 1 each new corner is an old one: q = 1, phi = 360°/n, psi = 0.
    // n = 3, cos 120° = -1/2: q = sqrt(1 - 3f + 3f²), phi = atan2(f sqrt(3)/2, 1 - 3f/2).
    QTest::newRow("3 corners, 1 %")
        << 3 << 1 << Spiralfall::Spirale << 0.985038070330279 << 5 << 0.50373931053956
        << 0.50373931053956 << QStringLiteral("im Uhrzeigersinn") << 714.65536333545 << 380;
    QTest::newRow("3 corners, 5 %")
        << 3 << 5 << Spiralfall::Spirale << 0.926012958872607 << 4 << 2.6801839473927
        << 2.6801839473927 << QStringLiteral("im Uhrzeigersinn") << 134.31913893455 << 76;
    QTest::newRow("3 corners, 10 %")
        << 3 << 10 << Spiralfall::Spirale << 0.854400374531753 << 4 << 5.8175256444436
        << 5.8175256444436 << QStringLiteral("im Uhrzeigersinn") << 61.881979041011 << 38;
    QTest::newRow("3 corners, 50 %") << 3 << 50 << Spiralfall::Wechselnd << 0.5 << 4 << 60.0 << 60.0
                                     << QStringLiteral("keine Drehrichtung") << 0.0 << 10;
    QTest::newRow("3 corners, 90 %")
        << 3 << 90 << Spiralfall::Spirale << 0.854400374531753 << 4 << 114.18247435556
        << -5.8175256444436 << QStringLiteral("gegen den Uhrzeigersinn") << 61.881979041011 << 38;
    QTest::newRow("3 corners, 95 %")
        << 3 << 95 << Spiralfall::Spirale << 0.926012958872607 << 4 << 117.31981605261
        << -2.6801839473927 << QStringLiteral("gegen den Uhrzeigersinn") << 134.31913893455 << 76;
    QTest::newRow("3 corners, 100 %") << 3 << 100 << Spiralfall::Stillstand << 1.0 << 0 << 120.0
                                      << 0.0 << QStringLiteral("keine Drehung") << 0.0 << 0;
    // n = 4, a right angle at the old corner: q = sqrt(f² + (1 - f)²), phi = atan2(f, 1 - f).
    QTest::newRow("4 corners, 1 %")
        << 4 << 1 << Spiralfall::Spirale << 0.990050503762308 << 5 << 0.57872556560776
        << 0.57872556560776 << QStringLiteral("im Uhrzeigersinn") << 622.05650034129 << 572;
    QTest::newRow("4 corners, 5 %")
        << 4 << 5 << Spiralfall::Spirale << 0.951314879522022 << 4 << 3.0127875041833
        << 3.0127875041833 << QStringLiteral("im Uhrzeigersinn") << 119.49067084888 << 116;
    QTest::newRow("4 corners, 10 %")
        << 4 << 10 << Spiralfall::Spirale << 0.905538513813742 << 4 << 6.3401917459099
        << 6.3401917459099 << QStringLiteral("im Uhrzeigersinn") << 56.780617121278 << 59;
    QTest::newRow("4 corners, 50 %")
        << 4 << 50 << Spiralfall::Wechselnd << 0.707106781186548 << 4 << 45.0 << 45.0
        << QStringLiteral("keine Drehrichtung") << 0.0 << 18;
    QTest::newRow("4 corners, 90 %")
        << 4 << 90 << Spiralfall::Spirale << 0.905538513813742 << 4 << 83.65980825409
        << -6.3401917459099 << QStringLiteral("gegen den Uhrzeigersinn") << 56.780617121278 << 59;
    QTest::newRow("4 corners, 95 %")
        << 4 << 95 << Spiralfall::Spirale << 0.951314879522022 << 4 << 86.987212495817
        << -3.0127875041833 << QStringLiteral("gegen den Uhrzeigersinn") << 119.49067084888 << 116;
    QTest::newRow("4 corners, 100 %") << 4 << 100 << Spiralfall::Stillstand << 1.0 << 0 << 90.0
                                      << 0.0 << QStringLiteral("keine Drehung") << 0.0 << 0;
    // n = 6, cos 60° = 1/2: q = sqrt(1 - f + f²), phi = atan2(f sqrt(3)/2, 1 - f/2).
    QTest::newRow("6 corners, 1 %")
        << 6 << 1 << Spiralfall::Spirale << 0.99503768772846 << 6 << 0.49867686086769
        << 0.49867686086769 << QStringLiteral("im Uhrzeigersinn") << 721.91037573632 << 1148;
    QTest::newRow("6 corners, 5 %")
        << 6 << 5 << Spiralfall::Spirale << 0.975961064797157 << 4 << 2.5429239040617
        << 2.5429239040617 << QStringLiteral("im Uhrzeigersinn") << 141.5693168895 << 236;
    QTest::newRow("6 corners, 10 %")
        << 6 << 10 << Spiralfall::Spirale << 0.953939201416946 << 4 << 5.2087191028551
        << 5.2087191028551 << QStringLiteral("im Uhrzeigersinn") << 69.114880816412 << 122;
    QTest::newRow("6 corners, 50 %")
        << 6 << 50 << Spiralfall::Wechselnd << 0.866025403784439 << 4 << 30.0 << 30.0
        << QStringLiteral("keine Drehrichtung") << 0.0 << 41;
    QTest::newRow("6 corners, 90 %")
        << 6 << 90 << Spiralfall::Spirale << 0.953939201416946 << 4 << 54.791280897145
        << -5.2087191028551 << QStringLiteral("gegen den Uhrzeigersinn") << 69.114880816412 << 122;
    QTest::newRow("6 corners, 95 %")
        << 6 << 95 << Spiralfall::Spirale << 0.975961064797157 << 4 << 57.457076095938
        << -2.5429239040617 << QStringLiteral("gegen den Uhrzeigersinn") << 141.5693168895 << 236;
    QTest::newRow("6 corners, 100 %") << 6 << 100 << Spiralfall::Stillstand << 1.0 << 0 << 60.0
                                      << 0.0 << QStringLiteral("keine Drehung") << 0.0 << 0;
    // n = 16: q = sqrt(1 - 2f(1 - f)(1 - cos 22.5°)), phi = atan2(f sin 22.5°, 1 - f + f
    // cos 22.5°).
    QTest::newRow("16 corners, 1 %")
        << 16 << 1 << Spiralfall::Spirale << 0.999246123206752 << 8 << 0.21942741285498
        << 0.21942741285498 << QStringLiteral("im Uhrzeigersinn") << 1640.6336624764 << 7565;
    QTest::newRow("16 corners, 5 %")
        << 16 << 5 << Spiralfall::Spirale << 0.99637771732841 << 6 << 1.1003604894368
        << 1.1003604894368 << QStringLiteral("im Uhrzeigersinn") << 327.16550935434 << 1573;
    QTest::newRow("16 corners, 10 %")
        << 16 << 10 << Spiralfall::Spirale << 0.993125528748522 << 6 << 2.2083386829202
        << 2.2083386829202 << QStringLiteral("im Uhrzeigersinn") << 163.01847301971 << 828;
    QTest::newRow("16 corners, 50 %")
        << 16 << 50 << Spiralfall::Wechselnd << 0.98078528040323 << 6 << 11.25 << 11.25
        << QStringLiteral("keine Drehrichtung") << 0.0 << 295;
    QTest::newRow("16 corners, 90 %")
        << 16 << 90 << Spiralfall::Spirale << 0.993125528748522 << 6 << 20.29166131708
        << -2.2083386829202 << QStringLiteral("gegen den Uhrzeigersinn") << 163.01847301971 << 828;
    QTest::newRow("16 corners, 95 %")
        << 16 << 95 << Spiralfall::Spirale << 0.99637771732841 << 6 << 21.399639510563
        << -1.1003604894368 << QStringLiteral("gegen den Uhrzeigersinn") << 327.16550935434 << 1573;
    QTest::newRow("16 corners, 100 %") << 16 << 100 << Spiralfall::Stillstand << 1.0 << 0 << 22.5
                                       << 0.0 << QStringLiteral("keine Drehung") << 0.0 << 0;
}

void tst_Spirale::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(Spiralfall, fall);
    QFETCH(double, schrumpfung);
    QFETCH(int, stellen);
    QFETCH(double, winkel);
    QFETCH(double, sichtbar);
    QFETCH(QString, drehsinn);
    QFETCH(double, umdrehung);
    QFETCH(int, bisEinPixel);

    const Spiralwerte w = Spirale(ecken, prozent, 300);
    QCOMPARE(w.fall, fall);
    QCOMPARE(w.radius, 300);
    QVERIFY2(std::fabs(w.schrumpfung - schrumpfung) < 1e-13,
             qPrintable(QString::number(w.schrumpfung, 'g', 17)));
    QCOMPARE(w.schrumpfungStellen, stellen);
    QVERIFY2(std::fabs(w.drehwinkelGrad - winkel) < 1e-9,
             qPrintable(QString::number(w.drehwinkelGrad, 'g', 17)));
    QVERIFY2(std::fabs(w.sichtbareDrehungGrad - sichtbar) < 1e-9,
             qPrintable(QString::number(w.sichtbareDrehungGrad, 'g', 17)));
    QCOMPARE(QString::fromStdString(w.drehsinn), drehsinn);
    QVERIFY2(std::fabs(w.schritteJeUmdrehung - umdrehung) <= 1e-10 * umdrehung,
             qPrintable(QString::number(w.schritteJeUmdrehung, 'g', 17)));
    QCOMPARE(w.polygoneBisEinPixel, bisEinPixel);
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
        const QImage bild = AlsQImage(ansicht.bild(Figurparameter{k, ecken, prozent}, start));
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

void tst_Spirale::sichtbareDrehung_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");

    for (const int ecken : {3, 4, 6, 16})
        for (const int prozent : {5, 10, 50, 90, 95, 100})
            QTest::addRow("%d corners, %d %%", ecken, prozent) << ecken << prozent;
}

void tst_Spirale::sichtbareDrehung()
{
    // The turn the eye sees, against the second polygon the renderer computes:
    // of its corners, the one nearest to straight up (where the first polygon
    // has a corner) lies psi clockwise from there, at the distance r * q.
    QFETCH(int, ecken);
    QFETCH(int, prozent);

    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    const int r = ansicht.ansicht().Radius;
    Startpolygon start;
    BaueStartpolygon(start, ecken, ansicht.ansicht());
    const Spiralwerte w = Spirale(ecken, prozent, r);
    const double psi = w.sichtbareDrehungGrad * std::numbers::pi / 180;

    std::vector<double> winkel; // clockwise from straight up, in (-pi, pi]
    for (const PunktGenau &p : polygon(start, ecken, prozent, 2, ansicht.ansicht().Mitte)) {
        winkel.push_back(std::atan2(p.x, -p.y));
        // The renderer starts from the start polygon's corners rounded to pixels.
        QVERIFY(std::fabs(std::hypot(p.x, p.y) - r * w.schrumpfung) < 1.0);
    }
    // An angle within a pixel at that distance.
    const double toleranz = 1.5 / (r * w.schrumpfung);
    const auto liegtBei = [&](double soll) {
        return std::any_of(winkel.begin(), winkel.end(),
                           [&](double a) { return std::fabs(a - soll) < toleranz; });
    };
    const double naechster =
        *std::min_element(winkel.begin(), winkel.end(),
                          [](double a, double b) { return std::fabs(a) < std::fabs(b); });

    switch (w.fall) {
    case Spiralfall::Spirale:
        QVERIFY2(
            std::fabs(naechster - psi) < toleranz,
            qPrintable(
                QStringLiteral("nearest corner at %1°").arg(naechster * 180 / std::numbers::pi)));
        // Clockwise on the screen is a positive angle here.
        QCOMPARE(QString::fromStdString(w.drehsinn),
                 naechster > 0 ? QStringLiteral("im Uhrzeigersinn")
                               : QStringLiteral("gegen den Uhrzeigersinn"));
        break;
    case Spiralfall::Wechselnd:
        // Half a corner either way: no direction to tell.
        QVERIFY(liegtBei(psi));
        QVERIFY(liegtBei(-psi));
        QCOMPARE(w.schritteJeUmdrehung, 0.0);
        break;
    case Spiralfall::Stillstand:
        QVERIFY(liegtBei(0));
        QCOMPARE(w.schrumpfung, 1.0);
        QCOMPARE(w.polygoneBisEinPixel, 0);
        break;
    }
}

void tst_Spirale::jedeEinstellung()
{
    // Every setting of the side panel, at every radius a window can give
    // (negative below 60 pixels, up to Qt's largest widget), and inputs
    // beyond the panel's ranges: finite values, counts that are not negative
    // and that are right, a word for the direction.
    const QList<int> radien{INT_MIN, -30, -1, 0, 1, 2, 300, 8388577, INT_MAX};
    for (int ecken = -1; ecken <= 17; ++ecken)
        for (int prozent = -5; prozent <= 105; ++prozent)
            for (const int radius : radien) {
                const Spiralwerte w = Spirale(ecken, prozent, radius);
                const QString wo =
                    QStringLiteral("n = %1, %2 %, r = %3").arg(ecken).arg(prozent).arg(radius);
                const int n = std::max(ecken, 3);
                const double ecke = 360.0 / n;
                QVERIFY2(std::isfinite(w.schrumpfung) && w.schrumpfung > 0 && w.schrumpfung <= 1,
                         qPrintable(wo));
                QVERIFY2(std::isfinite(w.drehwinkelGrad) && w.drehwinkelGrad > 0 &&
                             w.drehwinkelGrad <= ecke + 1e-9,
                         qPrintable(wo));
                QVERIFY2(std::isfinite(w.sichtbareDrehungGrad) &&
                             std::fabs(w.sichtbareDrehungGrad) <= ecke / 2,
                         qPrintable(wo));
                QVERIFY2(std::isfinite(w.schritteJeUmdrehung) && w.schritteJeUmdrehung >= 0,
                         qPrintable(wo));
                QVERIFY2(!w.drehsinn.empty(), qPrintable(wo));
                QVERIFY2(w.radius >= 0, qPrintable(wo));
                // Below half of f = 0.5 the figure turns clockwise, above it the other way.
                const int p = std::clamp(prozent, 1, 100);
                if (p < 50)
                    QVERIFY2(w.sichtbareDrehungGrad > 0 && w.schritteJeUmdrehung >= 2 * n,
                             qPrintable(wo));
                else if (p > 50 && p < 100)
                    QVERIFY2(w.sichtbareDrehungGrad < 0 && w.schritteJeUmdrehung >= 2 * n,
                             qPrintable(wo));
                if (w.fall == Spiralfall::Stillstand) {
                    QCOMPARE(w.polygoneBisEinPixel, w.radius < 1 ? 1 : 0);
                    continue;
                }
                // The count is the first polygon whose radius is below one pixel.
                const int k = w.polygoneBisEinPixel;
                QVERIFY2(k >= 1, qPrintable(wo));
                QVERIFY2(w.radius * std::pow(w.schrumpfung, k - 1) < 1, qPrintable(wo));
                if (k > 1)
                    QVERIFY2(w.radius * std::pow(w.schrumpfung, k - 2) >= 1, qPrintable(wo));
                QVERIFY2(w.schrumpfungStellen >= 4 && w.schrumpfungStellen <= 15, qPrintable(wo));
            }
}

QTEST_APPLESS_MAIN(tst_Spirale)
#include "tst_spirale.moc"
