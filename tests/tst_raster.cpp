#include "Bildhilfe.h"

#include "figure/Raster.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

Q_DECLARE_METATYPE(Punkt)

namespace {

constexpr QRgb Hintergrund = qRgb(255, 255, 255);
constexpr QRgb Stift = qRgb(0, 0, 255);

// The pixel rule written out the slow way: every step of the unclipped line,
// kept where it falls inside the image.
void referenzLinie(QImage &bild, Punkt a, Punkt b, QRgb farbe)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t lang = std::max(std::llabs(dx), std::llabs(dy));
    const bool xHaupt = std::llabs(dx) >= std::llabs(dy);
    for (std::int64_t i = 0; i < lang; ++i) {
        std::int64_t x;
        std::int64_t y;
        if (xHaupt) {
            x = a.x + (dx < 0 ? -i : i);
            const std::int64_t q = (2 * i * std::llabs(dy) + lang) / (2 * lang);
            y = a.y + (dy < 0 ? -q : q);
        } else {
            y = a.y + (dy < 0 ? -i : i);
            const std::int64_t q = (2 * i * std::llabs(dx) + lang) / (2 * lang);
            x = a.x + (dx < 0 ? -q : q);
        }
        if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
            bild.setPixel(int(x), int(y), farbe);
    }
}

QImage leeresBild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Hintergrund);
    return bild;
}

// The core's picture to draw into, on the background.
Bild leeresKernbild(int breite, int hoehe)
{
    Bild bild(breite, hoehe);
    std::fill(bild.daten(), bild.daten() + breite * hoehe, Hintergrund);
    return bild;
}

} // namespace

class tst_Raster : public QObject {
    Q_OBJECT

private slots:
    void linie_data();
    void linie();
    void zufaelligeStrecken_data();
    void zufaelligeStrecken();
    void fuellen_data();
    void fuellen();
};

void tst_Raster::linie_data()
{
    QTest::addColumn<Punkt>("a");
    QTest::addColumn<Punkt>("b");
    QTest::addColumn<QList<QPoint>>("pixel");

    QTest::newRow("horizontal, end excluded")
        << Punkt{1, 1} << Punkt{4, 1} << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}};
    QTest::newRow("vertical upwards")
        << Punkt{2, 3} << Punkt{2, 0} << QList<QPoint>{{2, 3}, {2, 2}, {2, 1}};
    QTest::newRow("diagonal") << Punkt{0, 0} << Punkt{3, 3}
                              << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // round(i / 2) with halves away from the start: 0, 1 (0.5 up), 1.
    QTest::newRow("shallow, tie rounds away")
        << Punkt{0, 0} << Punkt{4, 2} << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    QTest::newRow("steep leftwards")
        << Punkt{4, 0} << Punkt{2, 4} << QList<QPoint>{{4, 0}, {3, 1}, {3, 2}, {2, 3}};
    QTest::newRow("zero length draws nothing") << Punkt{3, 3} << Punkt{3, 3} << QList<QPoint>{};
    QTest::newRow("clipped at the left")
        << Punkt{-2, 1} << Punkt{2, 1} << QList<QPoint>{{0, 1}, {1, 1}};
    QTest::newRow("wholly outside") << Punkt{-5, -5} << Punkt{-1, -9} << QList<QPoint>{};
}

void tst_Raster::linie()
{
    QFETCH(Punkt, a);
    QFETCH(Punkt, b);
    QFETCH(QList<QPoint>, pixel);

    Bild bild = leeresKernbild(6, 5);
    Raster(bild).linie(a, b, Stift);
    QImage erwartet = leeresBild(6, 5);
    for (const QPoint &p : pixel)
        erwartet.setPixel(p, Stift);
    QCOMPARE(AlsQImage(bild), erwartet);
}

void tst_Raster::zufaelligeStrecken_data()
{
    QTest::addColumn<int>("spielraum");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("versuche");

    // End points around the image, so that every edge clips many segments.
    QTest::newRow("near the image") << 20 << 37 << 23 << 4000;
    QTest::newRow("far outside") << 3000 << 64 << 48 << 4000;
    // Lengths either side of 8192 steps, where the drawing loop changes.
    QTest::newRow("around the long-line limit") << 4600 << 40 << 40 << 2000;
    QTest::newRow("one pixel wide") << 10 << 1 << 30 << 2000;
    QTest::newRow("one pixel high") << 10 << 30 << 1 << 2000;
    // The reference walks every step of these, so fewer of them.
    QTest::newRow("huge coordinates") << 5000000 << 40 << 40 << 20;
}

void tst_Raster::zufaelligeStrecken()
{
    QFETCH(int, spielraum);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, versuche);

    QRandomGenerator zufall(20261215u + static_cast<quint32>(spielraum));
    for (int versuch = 0; versuch < versuche; ++versuch) {
        const auto koordinate = [&](int groesse) {
            return zufall.bounded(-spielraum, groesse + spielraum);
        };
        const Punkt a{koordinate(breite), koordinate(hoehe)};
        const Punkt b{koordinate(breite), koordinate(hoehe)};
        Bild bild = leeresKernbild(breite, hoehe);
        QImage erwartet = leeresBild(breite, hoehe);
        Raster(bild).linie(a, b, Stift);
        referenzLinie(erwartet, a, b, Stift);
        if (AlsQImage(bild) != erwartet)
            QFAIL(qPrintable(QStringLiteral("line (%1, %2) to (%3, %4) differs")
                                 .arg(a.x)
                                 .arg(a.y)
                                 .arg(b.x)
                                 .arg(b.y)));
    }
}

void tst_Raster::fuellen_data()
{
    QTest::addColumn<int>("randPixel");

    QTest::newRow("rows without padding") << 0;
    QTest::newRow("padded rows") << 3;
}

// Fills every pixel of the image and nothing of the padding between rows.
void tst_Raster::fuellen()
{
    QFETCH(int, randPixel);

    constexpr int Breite = 7;
    constexpr int Hoehe = 3;
    constexpr QRgb Rand = qRgb(1, 2, 3);
    const int zeile = Breite + randPixel;
    std::vector<Farbwert> speicher(std::size_t(zeile * Hoehe), Rand);

    Raster(speicher.data(), Breite, Hoehe, zeile).fuelle(Hintergrund);

    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < zeile; ++x)
            QCOMPARE(speicher[std::size_t(y * zeile + x)], x < Breite ? Hintergrund : Rand);
}

QTEST_APPLESS_MAIN(tst_Raster)
#include "tst_raster.moc"
