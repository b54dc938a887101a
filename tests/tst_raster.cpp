/*
 * Checks the drawing core's line, fill and square-marking code pixel by pixel, with no window or
 * screen involved. Hand-written pixel lists pin down the line rule for small cases, and
 * referenzLinie then stands as the slow model for thousands of random segments, over the whole
 * image or confined to a part of it. The tests draw with Raster into a Bild or a plain buffer,
 * build the expected picture in a QImage and compare the two. The square test needs no model: it
 * holds the rectangles from Kacheln against what Raster really drew.
 */
#include "Bildhilfe.h"

#include "figure/Kacheln.h"
#include "figure/Raster.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Makes Punkt usable as a test table column and in QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(Punkt)

namespace {

constexpr QRgb Hintergrund = qRgb(255, 255, 255);
constexpr QRgb Stift = qRgb(0, 0, 255);

// The pixel rule written out the slow way: every step of the unclipped line,
// kept where it falls inside the image and inside `teil` when one is given.
void referenzLinie(QImage &bild, Punkt a, Punkt b, QRgb farbe, QRect teil = QRect())
{
    // A null rectangle means that no part was given, so a caller whose part has turned out empty
    // must not call this at all: the line would be drawn over the whole image.
    if (teil.isNull())
        teil = bild.rect();
    // Widened before subtracting. With end points up to 5000000 away on either side, lang reaches
    // about 10^7 and the product 2 * i * |dy| about 2 * 10^14, far beyond 32 bits.
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    // The number of steps, and also the number of pixels before clipping, as the end point is left
    // out. For a zero-length line it is 0, the loop doesn't run and the divisions by 2 * lang are
    // never reached.
    const std::int64_t lang = std::max(std::llabs(dx), std::llabs(dy));
    // An exact diagonal counts as x-major; both branches would give the same pixels for it.
    const bool xHaupt = std::llabs(dx) >= std::llabs(dy);
    for (std::int64_t i = 0; i < lang; ++i) {
        std::int64_t x;
        std::int64_t y;
        if (xHaupt) {
            x = a.x + (dx < 0 ? -i : i);
            // Rounds i * |dy| / lang to the nearest whole number, halves up. From (0, 0) to (4,
            // 2), lang is 4: i = 1 gives (4 + 4) / 8 = 1, i = 2 gives 12 / 8 = 1 and i = 3 gives
            // 16 / 8 = 2. The sign is put on afterwards, so that halves move away from the start
            // in both directions; dividing a negative number would break that symmetry.
            const std::int64_t q = (2 * i * std::llabs(dy) + lang) / (2 * lang);
            y = a.y + (dy < 0 ? -q : q);
        } else {
            y = a.y + (dy < 0 ? -i : i);
            const std::int64_t q = (2 * i * std::llabs(dx) + lang) / (2 * lang);
            x = a.x + (dx < 0 ? -q : q);
        }
        // Clipping happens per pixel and never moves an end point, so the rounding stays that of
        // the whole line. The bounds are tested in 64 bits, before the casts to int.
        if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height() &&
            teil.contains(int(x), int(y)))
            bild.setPixel(int(x), int(y), farbe);
    }
}

QImage leeresBild(int breite, int hoehe)
{
    // A new QImage has undefined contents, so it must be filled before anything is compared with
    // it.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Hintergrund);
    return bild;
}

// The core's picture to draw into, on the background.
Bild leeresKernbild(int breite, int hoehe)
{
    Bild bild(breite, hoehe);
    // Treats the picture as one run of breite * hoehe values, without padding between the rows.
    std::fill(bild.daten(), bild.daten() + breite * hoehe, Hintergrund);
    return bild;
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once for every row
// of its table, so the column names there must match the QFETCH names.
class tst_Raster : public QObject {
    Q_OBJECT

private slots:
    void linie_data();
    void linie();
    void zufaelligeStrecken_data();
    void zufaelligeStrecken();
    void fuellen_data();
    void fuellen();
    void ausschnitt_data();
    void ausschnitt();
    void kacheln_data();
    void kacheln();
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
    // Here y leads: dx = -2, dy = 4, lang = 4. The offsets for i = 0 to 3 are 0, 1, 1 and 2, taken
    // off x = 4, which gives 4, 3, 3, 2.
    QTest::newRow("steep leftwards")
        << Punkt{4, 0} << Punkt{2, 4} << QList<QPoint>{{4, 0}, {3, 1}, {3, 2}, {2, 3}};
    QTest::newRow("zero length draws nothing") << Punkt{3, 3} << Punkt{3, 3} << QList<QPoint>{};
    // The steps run over x = -2, -1, 0, 1. The first two fall outside, and 2 is the excluded end.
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
    // The listed points must lie inside the 6 x 5 image. As whole pictures are compared, a pixel
    // too many fails just like a missing one.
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

    // A fixed seed repeats the same segments in every run, so a reported failure can be
    // reproduced.
    QRandomGenerator zufall(20261215u + static_cast<quint32>(spielraum));
    for (int versuch = 0; versuch < versuche; ++versuch) {
        const auto koordinate = [&](int groesse) {
            // The upper bound is exclusive: a margin of 20 around a width of 37 gives -20 to 56.
            return zufall.bounded(-spielraum, groesse + spielraum);
        };
        // Braces evaluate from left to right, which fixes the order in which the random numbers go
        // to x and y.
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
    QTest::addColumn<QRgb>("farbe");

    // White's bytes are all alike and take another way than a colour's.
    QTest::newRow("rows without padding, white") << 0 << Hintergrund;
    QTest::newRow("padded rows, white") << 3 << Hintergrund;
    QTest::newRow("rows without padding, a colour") << 0 << qRgb(10, 20, 30);
    QTest::newRow("padded rows, a colour") << 3 << qRgb(10, 20, 30);
}

// Fills every pixel of the image and nothing of the padding between rows.
void tst_Raster::fuellen()
{
    QFETCH(int, randPixel);
    QFETCH(QRgb, farbe);

    constexpr int Breite = 7;
    constexpr int Hoehe = 3;
    constexpr QRgb Rand = qRgb(1, 2, 3);
    const int zeile = Breite + randPixel;
    // The whole buffer starts in a colour that no row fills with, so that both an unfilled pixel
    // and an overwritten padding value show up.
    std::vector<Farbwert> speicher(std::size_t(zeile * Hoehe), Rand);

    // The last argument is the distance between row starts, counted in pixels, not bytes. With 3
    // padding pixels it is 10 for a width of 7.
    Raster(speicher.data(), Breite, Hoehe, zeile).fuelle(farbe);

    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < zeile; ++x)
            QCOMPARE(speicher[std::size_t(y * zeile + x)], x < Breite ? farbe : Rand);
}

void tst_Raster::ausschnitt_data()
{
    QTest::addColumn<int>("spielraum");
    QTest::addColumn<int>("randPixel");
    QTest::addColumn<int>("versuche");

    QTest::newRow("segments near the image") << 25 << 0 << 4000;
    QTest::newRow("padded rows") << 25 << 5 << 2000;
    QTest::newRow("segments far outside") << 3000 << 0 << 3000;
    QTest::newRow("around the long-line limit") << 4600 << 0 << 1000;
}

// Confined to a part of the image, filling touches only that part and a line
// sets exactly the pixels of the whole line that lie in it: a part drawn
// again over an older picture joins the rest without a seam.
void tst_Raster::ausschnitt()
{
    QFETCH(int, spielraum);
    QFETCH(int, randPixel);
    QFETCH(int, versuche);

    constexpr int Breite = 41;
    constexpr int Hoehe = 29;
    constexpr QRgb Alt = qRgb(1, 2, 3);
    const int zeile = Breite + randPixel;
    QRandomGenerator zufall(20261216u + static_cast<quint32>(spielraum + randPixel));
    std::vector<Farbwert> speicher(std::size_t(zeile * Hoehe));
    for (int versuch = 0; versuch < versuche; ++versuch) {
        // Parts inside, across the border, outside or empty.
        const int links = zufall.bounded(-10, Breite + 5);
        const int oben = zufall.bounded(-10, Hoehe + 5);
        const QRect teil(links, oben, zufall.bounded(0, Breite + 10),
                         zufall.bounded(0, Hoehe + 10));
        const auto koordinate = [&](int groesse) {
            return zufall.bounded(-spielraum, groesse + spielraum);
        };
        const Punkt a{koordinate(Breite), koordinate(Hoehe)};
        const Punkt b{koordinate(Breite), koordinate(Hoehe)};

        std::fill(speicher.begin(), speicher.end(), Alt);
        Raster raster(speicher.data(), Breite, Hoehe, zeile);
        // Must come before the filling and the line, as both are expected to keep to the part.
        raster.beschraenke({teil.x(), teil.y(), teil.width(), teil.height()});
        raster.fuelle(Hintergrund);
        raster.linie(a, b, Stift);

        // As wide as a buffer row, padding included, so that the final comparison also catches
        // writes into the padding. Cutting the part to Breite keeps the expected padding in the
        // old colour.
        QImage erwartet(zeile, Hoehe, QImage::Format_RGB32);
        erwartet.fill(Alt);
        const QRect innen = teil & QRect(0, 0, Breite, Hoehe);
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < Breite; ++x)
                if (innen.contains(x, y))
                    erwartet.setPixel(x, y, Hintergrund);
        // An empty intersection can be a null rectangle, which referenzLinie would take for the
        // whole image.
        if (!innen.isEmpty())
            referenzLinie(erwartet, a, b, Stift, innen);

        // Values can be compared directly: qRgb sets alpha to 255, and pixel() reports the same
        // for an RGB32 image.
        for (int y = 0; y < Hoehe; ++y)
            for (int x = 0; x < zeile; ++x)
                if (speicher[std::size_t(y * zeile + x)] != erwartet.pixel(x, y))
                    QFAIL(
                        qPrintable(QStringLiteral("line (%1, %2) to (%3, %4) in (%5, %6, %7 x %8): "
                                                  "pixel (%9, %10) differs")
                                       .arg(a.x)
                                       .arg(a.y)
                                       .arg(b.x)
                                       .arg(b.y)
                                       .arg(teil.x())
                                       .arg(teil.y())
                                       .arg(teil.width())
                                       .arg(teil.height())
                                       .arg(x)
                                       .arg(y)));
    }
}

void tst_Raster::kacheln_data()
{
    QTest::addColumn<int>("spielraum");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("breit");

    QTest::newRow("thin, squares cut at the edges") << 40 << 101 << 70 << false;
    QTest::newRow("wide, squares cut at the edges") << 40 << 101 << 70 << true;
    QTest::newRow("thin, far outside") << 3000 << 130 << 97 << false;
    QTest::newRow("wide, far outside") << 3000 << 130 << 97 << true;
    QTest::newRow("one square") << 10 << 20 << 20 << true;
    QTest::newRow("one pixel wide") << 10 << 1 << 70 << true;
}

// The squares a line marks hold every pixel it draws, the widened line's
// too; a thin line marks no square that it leaves blank.
void tst_Raster::kacheln()
{
    QFETCH(int, spielraum);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(bool, breit);

    QRandomGenerator zufall(20270104u + static_cast<quint32>(spielraum + breite));
    // Reused for all attempts; the checks below expect it to hold the current line's rectangles
    // alone.
    std::vector<Rechteck> teile;
    for (int versuch = 0; versuch < 3000; ++versuch) {
        const auto koordinate = [&](int groesse) {
            return zufall.bounded(-spielraum, groesse + spielraum);
        };
        const Punkt a{koordinate(breite), koordinate(hoehe)};
        const Punkt b{koordinate(breite), koordinate(hoehe)};
        Bild bild = leeresKernbild(breite, hoehe);
        if (breit)
            Raster(bild).breiteLinie(a, b, Stift);
        else
            Raster(bild).linie(a, b, Stift);
        Kacheln kacheln;
        kacheln.beginne(breite, hoehe);
        // The widening given here has to match the drawing call above, 1 for breiteLinie and 0 for
        // linie, or the marks would belong to another line.
        kacheln.linie(a, b, breit ? 1 : 0);
        kacheln.teile({0, 0, breite, hoehe}, teile);
        const QImage gezeichnet = AlsQImage(bild);
        // Serves as a mask: background means not yet covered, the pen colour means covered by a
        // rectangle.
        QImage bedeckt = leeresBild(breite, hoehe);
        const QString strecke =
            QStringLiteral("line (%1, %2) to (%3, %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y);
        for (const Rechteck &t : teile) {
            const QRect teil(t.links, t.oben, t.breite, t.hoehe);
            // Also guards the loops below, since a failed check leaves the function before any
            // pixel outside the image is read.
            QVERIFY2(!teil.isEmpty() && QRect(0, 0, breite, hoehe).contains(teil),
                     qPrintable(strecke));
            for (int y = teil.top(); y <= teil.bottom(); ++y)
                for (int x = teil.left(); x <= teil.right(); ++x) {
                    QVERIFY2(bedeckt.pixel(x, y) == Hintergrund,
                             qPrintable(strecke + QStringLiteral(": rectangles overlap")));
                    bedeckt.setPixel(x, y, Stift);
                }
            // A rectangle is a run of squares: none of them may be blank.
            for (int x = teil.left(); !breit && x <= teil.right(); x += Kacheln::Groesse) {
                bool getroffen = false;
                // The last square of a run may be cut off by the image edge, so dx also stops at
                // the rectangle's right side.
                for (int y = teil.top(); y <= teil.bottom(); ++y)
                    for (int dx = 0; dx < Kacheln::Groesse && x + dx <= teil.right(); ++dx)
                        getroffen = getroffen || gezeichnet.pixel(x + dx, y) != Hintergrund;
                QVERIFY2(getroffen, qPrintable(strecke + QStringLiteral(": a blank square")));
            }
        }
        // The opposite direction: whatever was drawn must be covered by the mask, for thin and
        // wide lines alike.
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                if (gezeichnet.pixel(x, y) != Hintergrund && bedeckt.pixel(x, y) == Hintergrund)
                    QFAIL(qPrintable(
                        strecke + QStringLiteral(": pixel (%1, %2) in no square").arg(x).arg(y)));
    }
}

// Runs without an application object, which suffices for work on pictures in memory.
QTEST_APPLESS_MAIN(tst_Raster)
#include "tst_raster.moc"
