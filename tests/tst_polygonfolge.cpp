#include "Bildhilfe.h"

#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

namespace {
std::atomic<bool> zaehleAnforderungen{false};
std::atomic<long> anforderungen{0};
} // namespace

// Counts the heap allocations of this test program while zaehleAnforderungen is set.
void *operator new(std::size_t groesse)
{
    if (zaehleAnforderungen)
        ++anforderungen;
    if (void *p = std::malloc(groesse ? groesse : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int Breite = 826;
constexpr int Hoehe = 661;

// What the renderer reads: the parameters and the start polygon.
struct Figur {
    Figurparameter parameter;
    Startpolygon start;
};

// The figure at the design size with the lesson's start square.
Figur entwurf(int polygone, int prozent)
{
    Figur z;
    BaueStartpolygon(z.start, 4, AnsichtFuer(Breite, Hoehe));
    z.parameter = {polygone, 4, prozent};
    return z;
}

// The picture of a drawing area of the design size, as the window shows it.
QImage zeichne(Figur z, bool rot, bool farbig)
{
    z.parameter.farbmodus = FarbmodusAus(rot, farbig);
    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    return AlsQImage(ansicht.bild(z.parameter, z.start));
}

int farbigePixel(const QImage &bild)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += bild.pixel(x, y) != Weiss;
    return anzahl;
}

} // namespace

class tst_Polygonfolge : public QObject {
    Q_OBJECT

private slots:
    void startquadrat();
    void farben_data();
    void farben();
    void hundertProzent();
    void eckenUnabhaengigGerechnet();
    void keinPolygon();
    void sechzigEcken();
    void randloseFlaechen();
    void keineAnforderungen();
    void kanalfolge_data();
    void kanalfolge();
    void teilweiseWieGanz_data();
    void teilweiseWieGanz();
    void duennerRing_data();
    void duennerRing();
    void jenseitsDerMerkgrenze();
};

void tst_Polygonfolge::startquadrat()
{
    // The square (331, 31) … (31, 331) moved right by 50.
    const QImage bild = zeichne(entwurf(1, 10), false, false);
    for (const QPoint ecke : {QPoint(381, 31), QPoint(681, 331), QPoint(381, 631), QPoint(81, 331)})
        QCOMPARE(bild.pixel(ecke), Blau);
    QCOMPARE(bild.pixel(531, 181), Blau); // middle of the upper right edge
    QCOMPARE(bild.pixel(381, 331), Weiss);
    QCOMPARE(bild.pixel(380, 31), Weiss);
    // Four edges of 300 diagonal steps each, nothing else.
    QCOMPARE(farbigePixel(bild), 4 * 300);
}

void tst_Polygonfolge::farben_data()
{
    QTest::addColumn<int>("polygone");
    QTest::addColumn<bool>("rot");
    QTest::addColumn<bool>("farbig");
    QTest::addColumn<QRgb>("letzte");

    // With 100 % every polygon lies on the start square, so the last one drawn shows.
    QTest::newRow("one polygon is blue") << 1 << false << false << Blau;
    QTest::newRow("one polygon is blue in red mode") << 1 << true << false << Blau;
    QTest::newRow("one polygon is blue in coloured mode") << 1 << false << true << Blau;
    QTest::newRow("second black") << 2 << false << false << Schwarz;
    QTest::newRow("second red") << 2 << true << false << Rot;
    QTest::newRow("second navy in coloured mode") << 2 << false << true << qRgb(0, 0, 128);
    QTest::newRow("coloured wins over red") << 2 << true << true << qRgb(0, 0, 128);
    QTest::newRow("third red in coloured mode") << 3 << false << true << qRgb(255, 0, 0);
    QTest::newRow("23rd in coloured mode") << 23 << false << true << qRgb(0, 192, 192);
    QTest::newRow("24th black in coloured mode") << 24 << false << true << Schwarz;
    QTest::newRow("25th navy again") << 25 << false << true << qRgb(0, 0, 128);
}

void tst_Polygonfolge::farben()
{
    QFETCH(int, polygone);
    QFETCH(bool, rot);
    QFETCH(bool, farbig);
    QFETCH(QRgb, letzte);

    const QImage bild = zeichne(entwurf(polygone, 100), rot, farbig);
    QCOMPARE(bild.pixel(381, 31), letzte);
    QCOMPARE(bild.pixel(531, 181), letzte);
}

void tst_Polygonfolge::hundertProzent()
{
    // Every polygon repeats the start square: the same pixels as one polygon.
    const QImage eins = zeichne(entwurf(1, 100), false, false);
    const QImage viele = zeichne(entwurf(50, 100), true, false);
    QCOMPARE(farbigePixel(viele), farbigePixel(eins));
    QCOMPARE(viele.pixel(681, 331), Rot);
}

void tst_Polygonfolge::eckenUnabhaengigGerechnet()
{
    // Polygon k + 1 from polygon k, worked out here in plain long double:
    // each new corner 10 % along the edge to the next corner.
    const Figur z = entwurf(3, 10);
    const long double f = 0.1; // the double nearest 10 / 100, as the program stores it
    QCOMPARE(Verkuerzungsanteil(10), 0.1);
    long double x[5] = {381, 681, 381, 81, 381};
    long double y[5] = {31, 331, 631, 331, 31};
    for (int schritt = 0; schritt < 2; ++schritt) {
        long double nx[4];
        long double ny[4];
        for (int j = 0; j < 4; ++j) {
            nx[j] = static_cast<double>(x[j] + (x[j + 1] - x[j]) * f);
            ny[j] = static_cast<double>(y[j] + (y[j + 1] - y[j]) * f);
        }
        for (int j = 0; j < 4; ++j) {
            x[j] = nx[j];
            y[j] = ny[j];
        }
        x[4] = x[0];
        y[4] = y[0];
    }
    const QImage bild = zeichne(z, false, false);
    for (int j = 0; j < 4; ++j) {
        const QPoint ecke(int(std::lrint(static_cast<double>(x[j]))),
                          int(std::lrint(static_cast<double>(y[j]))));
        QCOMPARE(bild.pixel(ecke), Schwarz);
    }
    QCOMPARE(QPoint(int(std::lrint(double(x[0]))), int(std::lrint(double(y[0])))), QPoint(435, 91));
}

void tst_Polygonfolge::keinPolygon()
{
    QCOMPARE(farbigePixel(zeichne(entwurf(0, 10), false, false)), 0);
    QCOMPARE(farbigePixel(zeichne(entwurf(-3, 10), false, false)), 0);
    Figur ohneEcken = entwurf(5, 10);
    ohneEcken.parameter.Eckenzahl = 0;
    QCOMPARE(farbigePixel(zeichne(ohneEcken, false, false)), 0);
}

void tst_Polygonfolge::sechzigEcken()
{
    // A corner count beyond the start store draws the corners the store holds.
    Figur z = entwurf(1, 1);
    z.parameter.Eckenzahl = 100000;
    BaueStartpolygon(z.start, z.parameter.Eckenzahl, AnsichtFuer(Breite, Hoehe));
    QCOMPARE(GezeichneteEcken(z.parameter.Eckenzahl, z.start), MaxStartEcken);
    QCOMPARE(zeichne(z, false, true).pixel(381, 31), Blau);
    z.parameter.Polygonzahl = 200;
    QVERIFY(farbigePixel(zeichne(z, false, true)) > 0);
}

void tst_Polygonfolge::randloseFlaechen()
{
    // Images with no pixels, or far smaller than the figure, draw without a fault.
    const Figur z = entwurf(200, 1);
    Figuransicht ansicht;
    for (const QSize groesse : {QSize(0, 0), QSize(1, 1), QSize(5, 700), QSize(900, 3)}) {
        ansicht.setzeGroesse(groesse.width(), groesse.height());
        QCOMPARE(AlsQImage(ansicht.bild(z.parameter, z.start)).size(),
                 groesse.isEmpty() ? QSize(0, 0) : groesse);
    }
}

void tst_Polygonfolge::keineAnforderungen()
{
    // Once the working arrays have grown, a redraw allocates nothing: of the
    // same figure, whose corners are kept, nor of another one of that size,
    // whose corners are computed anew in the same memory.
    Figur z = entwurf(200, 1);
    z.parameter.Eckenzahl = 16;
    z.parameter.farbmodus = Farbmodus::Farbig;
    BaueStartpolygon(z.start, 16, AnsichtFuer(Breite, Hoehe));
    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    ansicht.zeichne(z.parameter, z.start);
    Figur anders = z;
    anders.parameter.Verkuerzung = 2;
    anforderungen = 0;
    zaehleAnforderungen = true;
    ansicht.zeichne(z.parameter, z.start);
    ansicht.zeichne(anders.parameter, anders.start);
    ansicht.zeichne(z.parameter, z.start);
    zaehleAnforderungen = false;
    QCOMPARE(anforderungen.load(), 0L);
}

void tst_Polygonfolge::kanalfolge_data()
{
    QTest::addColumn<int>("modus");
    QTest::newRow("coloured") << int(Farbmodus::Farbig);
    QTest::newRow("red") << int(Farbmodus::Rot);
    QTest::newRow("black and white") << int(Farbmodus::Schwarzweiss);
}

void tst_Polygonfolge::kanalfolge()
{
    // The canvas's order is the same picture with red and blue swapped in
    // every word, and switching the order in one view draws anew (both ways).
    QFETCH(int, modus);
    Figur z = entwurf(60, 7);
    z.parameter.Eckenzahl = 16;
    z.parameter.farbmodus = static_cast<Farbmodus>(modus);
    BaueStartpolygon(z.start, 16, AnsichtFuer(Breite, Hoehe));
    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    const QImage argb = AlsQImage(ansicht.bild(z.parameter, z.start));
    ansicht.setzeKanalfolge(Kanalfolge::Rgba);
    const Bild &rgba = ansicht.bild(z.parameter, z.start);
    QCOMPARE(QSize(rgba.breite(), rgba.hoehe()), argb.size());
    int abweichungen = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb f = argb.pixel(x, y);
            const Farbwert erwartet = (f & 0xff00ff00u) | qBlue(f) << 16 | qRed(f);
            abweichungen += rgba.daten()[y * rgba.breite() + x] != erwartet;
        }
    QCOMPARE(abweichungen, 0);
    QCOMPARE(InKanalfolge(Rgb(1, 2, 3), Kanalfolge::Rgba), Rgb(3, 2, 1));
    ansicht.setzeKanalfolge(Kanalfolge::Argb);
    QCOMPARE(AlsQImage(ansicht.bild(z.parameter, z.start)), argb);
}

void tst_Polygonfolge::teilweiseWieGanz_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<quint32>("saat");

    QTest::newRow("design size") << Breite << Hoehe << 1u;
    QTest::newRow("odd, taller than wide") << 301 << 457 << 2u;
    QTest::newRow("odd, wide") << 999 << 333 << 3u;
    QTest::newRow("barely big enough") << 61 << 60 << 4u;
}

// A simulation changes the polygon count step by step, and between the simulations the
// user changes the rest. Whatever the way there, the picture equals a fresh
// whole drawing pixel for pixel, and every pixel that changed, the arm a
// front end strokes over it included, lies in the part the view reports as
// changed, and in one of its rectangles, which do not overlap.
void tst_Polygonfolge::teilweiseWieGanz()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(quint32, saat);

    QRandomGenerator zufall(saat);
    Figur z;
    int ecken = 4;
    BaueStartpolygon(z.start, ecken, AnsichtFuer(breite, hoehe));
    z.parameter = {100, ecken, 10};
    int b = breite;
    int h = hoehe;
    Figuransicht ansicht;
    ansicht.setzeGroesse(b, h);
    QImage vorher = AlsQImage(ansicht.bild(z.parameter, z.start));
    QCOMPARE(ansicht.geaendert(), (Rechteck{0, 0, b, h}));

    for (int schritt = 0; schritt < 120; ++schritt) {
        const int art = int(zufall.bounded(21));
        QString was;
        if (art < 15) {
            const int weite = int(zufall.bounded(1, 21));
            z.parameter.Polygonzahl =
                std::clamp(z.parameter.Polygonzahl + (zufall.bounded(2) ? weite : -weite), 0, 200);
            was = QStringLiteral("count %1").arg(z.parameter.Polygonzahl);
        } else if (art == 15) {
            ecken = int(zufall.bounded(3, 17));
            z.parameter.Eckenzahl = ecken;
            BaueStartpolygon(z.start, ecken, AnsichtFuer(b, h));
            was = QStringLiteral("corners %1").arg(ecken);
        } else if (art == 16) {
            z.parameter.Verkuerzung = int(zufall.bounded(1, 101));
            was = QStringLiteral("shortening %1").arg(z.parameter.Verkuerzung);
        } else if (art == 17) {
            z.parameter.farbmodus = Farbmodus(zufall.bounded(4));
            was = QStringLiteral("colour mode");
        } else if (art == 18) {
            z.parameter.spirale = !z.parameter.spirale;
            was = QStringLiteral("arm");
        } else if (art == 19) {
            z.parameter.beamer = !z.parameter.beamer;
            was = QStringLiteral("projector");
        } else {
            // Back and forth between the size and an odd one next to it.
            b = b == breite ? breite + 3 : breite;
            h = h == hoehe ? hoehe - 1 : hoehe;
            ansicht.setzeGroesse(b, h);
            BaueStartpolygon(z.start, ecken, AnsichtFuer(b, h));
            was = QStringLiteral("size %1 x %2").arg(b).arg(h);
        }

        Bild &gezeigt = ansicht.erneuere(z.parameter, z.start);
        const QImage bild = AlsQImage(gezeigt);
        Figuransicht frisch;
        frisch.setzeGroesse(b, h);
        const QImage ganz = AlsQImage(frisch.zeichne(z.parameter, z.start));
        if (bild != ganz)
            QFAIL(qPrintable(
                QStringLiteral("step %1 (%2) differs from a whole drawing").arg(schritt).arg(was)));

        if (z.parameter.spirale && !gezeigt.istLeer()) {
            // The front end strokes the arm over the picture, here a line
            // across the whole image: it must count as changed, and the
            // next picture must clear it.
            for (int x = 0; x < b; ++x)
                gezeigt.daten()[std::ptrdiff_t(x * (h - 1) / std::max(1, b - 1)) * b + x] =
                    InKanalfolge(Rot, Kanalfolge::Argb);
        }
        const QImage gesehen = AlsQImage(gezeigt);
        const Rechteck r = ansicht.geaendert();
        const QRect teil(r.links, r.oben, r.breite, r.hoehe);
        QVERIFY(teil.isEmpty() || QRect(0, 0, b, h).contains(teil));
        // How many of the rectangles hold each pixel.
        std::vector<int> bedeckt(std::size_t(b) * std::size_t(h), 0);
        for (const Rechteck &t : ansicht.geaenderteTeile()) {
            QVERIFY(!t.istLeer());
            QVERIFY(teil.contains(QRect(t.links, t.oben, t.breite, t.hoehe)));
            for (int y = t.oben; y < t.oben + t.hoehe; ++y)
                for (int x = t.links; x < t.links + t.breite; ++x)
                    ++bedeckt[std::size_t(y) * std::size_t(b) + std::size_t(x)];
        }
        if (gesehen.size() == vorher.size()) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < b; ++x) {
                    const int n = bedeckt[std::size_t(y) * std::size_t(b) + std::size_t(x)];
                    QString fehler;
                    if (n > 1)
                        fehler = QStringLiteral("lies in %1 rectangles").arg(n);
                    else if (gesehen.pixel(x, y) != vorher.pixel(x, y) && n == 0)
                        fehler = QStringLiteral("changed outside the rectangles");
                    if (!fehler.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("step %1 (%2): pixel (%3, %4) %5")
                                             .arg(schritt)
                                             .arg(was)
                                             .arg(x)
                                             .arg(y)
                                             .arg(fehler)));
                }
        } else {
            QCOMPARE(teil, QRect(0, 0, b, h));
        }
        vorher = gesehen;
    }
}

void tst_Polygonfolge::duennerRing_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<bool>("beamer");
    QTest::addColumn<int>("hoechstensProzent");

    QTest::newRow("16 corners at 1 %") << 16 << 1 << false << 30;
    QTest::newRow("on a projector") << 16 << 1 << true << 40;
}

// The heaviest simulation at 1000 steps a second adds some sixteen polygons a
// frame, a thin ring whose box is nearly the whole figure: the rectangles
// the view names cover only a part of that box, going up and going down.
void tst_Polygonfolge::duennerRing()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(bool, beamer);
    QFETCH(int, hoechstensProzent);

    Figur z;
    BaueStartpolygon(z.start, ecken, AnsichtFuer(Breite, Hoehe));
    z.parameter = {16, ecken, prozent};
    z.parameter.beamer = beamer;
    Figuransicht ansicht;
    ansicht.setzeGroesse(Breite, Hoehe);
    ansicht.bild(z.parameter, z.start);
    for (int polygone : {32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 200, 184, 168}) {
        z.parameter.Polygonzahl = polygone;
        ansicht.bild(z.parameter, z.start);
        const Rechteck kasten = ansicht.geaendert();
        long long flaeche = 0;
        for (const Rechteck &t : ansicht.geaenderteTeile())
            flaeche += 1LL * t.breite * t.hoehe;
        const long long ganz = 1LL * kasten.breite * kasten.hoehe;
        QVERIFY2(ganz * 4 > 1LL * Breite * Hoehe,
                 qPrintable(QStringLiteral("%1 polygons: a small box").arg(polygone)));
        QVERIFY2(flaeche * 100 <= ganz * hoechstensProzent,
                 qPrintable(QStringLiteral("%1 polygons: %2 of %3 pixels")
                                .arg(polygone)
                                .arg(flaeche)
                                .arg(ganz)));
    }
}

// Polygons are kept up to a limit and only the last one beyond it: passes of
// different lengths over one store, in any order, give the corners that a
// step-by-step computation gives.
void tst_Polygonfolge::jenseitsDerMerkgrenze()
{
    constexpr int Ecken = 5;
    constexpr int Grenze = Polygonspeicher::Merkgrenze;
    Figur z;
    BaueStartpolygon(z.start, Ecken, AnsichtFuer(Breite, Hoehe));
    z.parameter = {Grenze + 3, Ecken, 1};

    // Every polygon's first corner, worked out one after another.
    std::vector<PunktGenau> soll;
    std::vector<PunktGenau> aktuell(Ecken + 1);
    std::vector<PunktGenau> naechstes(Ecken + 1);
    for (int j = 0; j < Ecken; ++j)
        aktuell[std::size_t(j)] = {double(z.start.StartPunkte[std::size_t(j)].x + 7),
                                   double(z.start.StartPunkte[std::size_t(j)].y)};
    for (int k = 1; k <= Grenze + 3; ++k) {
        soll.push_back(aktuell[0]);
        aktuell[Ecken] = aktuell[0];
        NaechstesPolygon(aktuell.data(), naechstes.data(), Ecken, Verkuerzungsanteil(1));
        std::swap(aktuell, naechstes);
    }

    Polygonspeicher speicher;
    for (const int polygone : {Grenze + 3, 2, Grenze + 1, Grenze + 3, Grenze}) {
        z.parameter.Polygonzahl = polygone;
        int gesehen = 0;
        FuerJedesPolygon(
            z.parameter, z.start, 7, speicher,
            [&](int k, std::span<const PunktGenau> genau, std::span<const Punkt> ecken) {
                ++gesehen;
                QCOMPARE(genau.size(), std::size_t(Ecken));
                const PunktGenau &p = soll[std::size_t(k - 1)];
                QCOMPARE(genau[0], p);
                QCOMPARE(ecken[0], (Punkt{int(std::lrint(p.x)), int(std::lrint(p.y))}));
            });
        QCOMPARE(gesehen, polygone);
    }
}

QTEST_APPLESS_MAIN(tst_Polygonfolge)
#include "tst_polygonfolge.moc"
