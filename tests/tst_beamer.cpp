/*
 * Checks the projector's view of a figure, both its pixels and its colours. The drawing tests
 * compute the expected picture by a slow, independent route and ask for pixel equality, once for
 * single drawings and once for a renderer whose polygon count changes from call to call. The
 * colour tests need no picture: they turn colour values into linear light, then into a contrast
 * ratio against white or a distance in Lab space, optionally after simulating a colour vision
 * deficiency. Each test builds its own inputs, so they can run in any order.
 */
#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"
#include "figure/Spiralbahn.h"

#include <QTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The start polygon is built for this very view, so a drawing surface must have the view's width
// and height for the pictures to be comparable.
struct Figur {
    Figurparameter parameter;
    Startpolygon start;
    Ansicht ansicht;
};

Figur figur(int polygone, int ecken, int prozent, Farbmodus modus, int breite, int hoehe)
{
    Figur f;
    f.ansicht = AnsichtFuer(breite, hoehe);
    BaueStartpolygon(f.start, ecken, f.ansicht);
    f.parameter = {polygone, ecken, prozent, modus};
    // Set after the braced assignment, which replaces the whole struct and would put this flag
    // back to its default.
    f.parameter.beamer = true;
    return f;
}

// The projector's figure made the slow way: each polygon's 1-pixel outline
// drawn on its own, widened by a 3 × 3 square, laid over the polygons before.
Bild vonHand(const Figur &f)
{
    Bild bild(f.ansicht.breite, f.ansicht.hoehe);
    Raster(bild).fuelle(Weiss);
    Polygonspeicher speicher;
    FuerJedesPolygon(f.parameter, f.start, f.ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         // A fresh mask for each polygon, marked with 1 instead of the colour, so
                         // the widening sees this outline alone, whatever colour it is to get.
                         Bild maske(bild.breite(), bild.hoehe());
                         Raster r(maske);
                         const std::size_t n = ecken.size();
                         // The modulo closes the outline: with 4 corners the last edge runs from
                         // corner 3 back to corner 0.
                         for (std::size_t j = 0; j < n; ++j)
                             r.linie(ecken[j], ecken[(j + 1) % n], 1);
                         const Farbwert farbe = Farbe(k, f.parameter.farbmodus, true);
                         for (int y = 0; y < bild.hoehe(); ++y)
                             for (int x = 0; x < bild.breite(); ++x) {
                                 bool an = false;
                                 for (int v = -1; v <= 1 && !an; ++v)
                                     for (int u = -1; u <= 1 && !an; ++u) {
                                         const int xx = x + u, yy = y + v;
                                         // The range checks come before the read. At x = 0, u = -1
                                         // the index would otherwise land on the last pixel of the
                                         // row above, and the outline would wrap round the
                                         // picture.
                                         an = xx >= 0 && yy >= 0 && xx < bild.breite() &&
                                              yy < bild.hoehe() &&
                                              maske.daten()[yy * bild.breite() + xx] == 1;
                                     }
                                 if (an)
                                     bild.daten()[y * bild.breite() + x] = farbe;
                             }
                     });
    return bild;
}

bool gleich(const Bild &a, const Bild &b)
{
    // Sizes first: std::equal takes its length from a alone and would read past the end of a
    // smaller b.
    return a.breite() == b.breite() && a.hoehe() == b.hoehe() &&
           std::equal(a.daten(), a.daten() + std::size_t(a.breite()) * std::size_t(a.hoehe()),
                      b.daten());
}

// Undoes the sRGB curve for one channel from 0 to 255. 10 gives 0.039 and takes the straight part,
// 11 gives 0.043 and takes the power.
double linear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::array<double, 3> kanaele(Farbwert f)
{
    return {linear(int(f >> 16 & 0xff)), linear(int(f >> 8 & 0xff)), linear(int(f & 0xff))};
}

double kontrastAufWeiss(Farbwert f)
{
    // White has luminance 1, hence the 1.05 on top. White itself yields 1 and black 21; a ratio of
    // 3 means a luminance of at most 0.30.
    const auto c = kanaele(f);
    const double l = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    return 1.05 / (l + 0.05);
}

// Machado, Oliveira and Fernandes (2009), severity 1, in linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// Each row of this matrix and the next sums to 1 but for rounding, so greys stay grey and only
// hues shift.
constexpr Matrix Deuteranopie{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protanopie{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// The identity, which lets normal sight go through the same calculation as the other two.
constexpr Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

std::array<double, 3> lab(Farbwert f, const Matrix &m)
{
    // The matrix must meet linear values, not the stored ones. Its negative entries can push a
    // channel out of range, as pure red does to blue under Protanopie (-0.0039), hence the clamp.
    const auto c = kanaele(f);
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    // Near zero a straight line replaces the cube root; both give about 0.207 at the threshold, so
    // there is no jump.
    const auto w = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * w(y) - 16, 500 * (w(x) - w(y)), 200 * (w(y) - w(z))};
}

// Straight-line distance in Lab. Black to white is 100, a yardstick for the limits in the tests
// below.
double abstand(Farbwert a, Farbwert b, const Matrix &m)
{
    const auto p = lab(a, m), q = lab(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

class TestBeamer : public QObject {
    Q_OBJECT

private slots:
    void linesAreTheFigureWidenedByOne_data();
    void linesAreTheFigureWidenedByOne();
    void aSweepDrawsWhatAWholeDrawingDoes();
    void everyColourShowsOnAProjector();
    void neighboursStayApartForColourBlindEyes();
    void thePursuitCurvesStandApart();
};

void TestBeamer::linesAreTheFigureWidenedByOne_data()
{
    QTest::addColumn<int>("polygone");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    // The mode travels as an int and is cast back to Farbmodus in the test.
    QTest::addColumn<int>("modus");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("4 corners, 10 %, coloured")
        << 30 << 4 << 10 << int(Farbmodus::Farbig) << QSize(160, 120);
    QTest::newRow("16 corners, 1 %, coloured: many short edges")
        << 60 << 16 << 1 << int(Farbmodus::Farbig) << QSize(150, 150);
    QTest::newRow("3 corners, 50 %, red") << 12 << 3 << 50 << int(Farbmodus::Rot) << QSize(90, 140);
    QTest::newRow("7 corners, 95 %, black and white")
        << 40 << 7 << 95 << int(Farbmodus::Schwarzweiss) << QSize(120, 100);
    QTest::newRow("the lines touch the area's edge")
        << 5 << 5 << 20 << int(Farbmodus::Farbig) << QSize(41, 41);
}

void TestBeamer::linesAreTheFigureWidenedByOne()
{
    QFETCH(int, polygone);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, modus);
    QFETCH(QSize, groesse);
    const Figur f =
        figur(polygone, ecken, prozent, Farbmodus(modus), groesse.width(), groesse.height());
    Figuransicht ansicht;
    ansicht.setzeGroesse(groesse.width(), groesse.height());
    QVERIFY(gleich(ansicht.bild(f.parameter, f.start), vonHand(f)));
    // And the 1-pixel figure lies exactly in the middle: every pixel it sets
    // is set here too.
    Figurparameter schmal = f.parameter;
    schmal.beamer = false;
    // The narrow figure gets a Figuransicht of its own, so both pictures are at hand in the loop.
    Figuransicht eins;
    eins.setzeGroesse(groesse.width(), groesse.height());
    const Bild &d = eins.bild(schmal, f.start);
    const Bild &b = ansicht.bild(f.parameter, f.start);
    for (int i = 0; i < d.breite() * d.hoehe(); ++i)
        if (d.daten()[i] != Weiss)
            QVERIFY(b.daten()[i] != Weiss);
}

void TestBeamer::aSweepDrawsWhatAWholeDrawingDoes()
{
    // Up and down in steps, drawn by parts, against each count drawn whole.
    Figur f = figur(1, 6, 7, Farbmodus::Farbig, 200, 160);
    // Lives through the whole loop, so each erneuere starts from what the previous count left
    // behind, while ganz is new every time. The counts include steps of one both ways (40 to 41, 2
    // to 1) and a leap from 1 to 60. The start polygon can stay, as it depends on corners and
    // area, not on the count.
    Figuransicht simulationslauf;
    simulationslauf.setzeGroesse(200, 160);
    for (int n : {1, 4, 9, 17, 40, 41, 25, 8, 2, 1, 60}) {
        f.parameter.Polygonzahl = n;
        Figuransicht ganz;
        ganz.setzeGroesse(200, 160);
        QVERIFY2(gleich(simulationslauf.erneuere(f.parameter, f.start),
                        ganz.zeichne(f.parameter, f.start)),
                 qPrintable(QString::number(n)));
    }
}

void TestBeamer::everyColourShowsOnAProjector()
{
    std::vector<Farbwert> farben{Blau, Rot, Schwarz};
    farben.insert(farben.end(), Beamerfarben.begin(), Beamerfarben.end());
    // Ties the list to what Farbe really returns: only because every colour drawn here is in it
    // does the contrast loop below speak for the polygons.
    for (int k = 1; k < 40; ++k)
        for (Farbmodus m : {Farbmodus::Schwarz, Farbmodus::Rot, Farbmodus::Farbig})
            QVERIFY(std::find(farben.begin(), farben.end(), Farbe(k, m, true)) != farben.end());
    for (Farbwert f : farben)
        QVERIFY2(kontrastAufWeiss(f) >= 3.0, qPrintable(QString::number(f, 16)));
}

void TestBeamer::neighboursStayApartForColourBlindEyes()
{
    for (int k = 1; k < 40; ++k) {
        const Farbwert a = Farbe(k, Farbmodus::Farbig, true);
        const Farbwert b = Farbe(k + 1, Farbmodus::Farbig, true);
        // The limit equals the distance from black to white, and each pair must reach it for all
        // three kinds of sight.
        for (const Matrix *m : {&Normal, &Deuteranopie, &Protanopie})
            QVERIFY2(abstand(a, b, *m) >= 100,
                     qPrintable(QStringLiteral("polygons %1 and %2").arg(k).arg(k + 1)));
    }
}

void TestBeamer::thePursuitCurvesStandApart()
{
    // The curves' colour is no polygon's colour in any mode, shows on a
    // projector, and stays apart from the arm's orange and from the
    // projector's polygons for every eye.
    for (int k = 0; k < 60; ++k)
        for (Farbmodus m : {Farbmodus::Schwarz, Farbmodus::Rot, Farbmodus::Farbig})
            for (bool beamer : {false, true})
                QVERIFY(Farbe(k, m, beamer) != Verfolgungsfarbe);
    QVERIFY(kontrastAufWeiss(Verfolgungsfarbe) >= 3.0);
    QVERIFY(kontrastAufWeiss(Verfolgungsgrau) >= 3.0);
    // The same list that everyColourShowsOnAProjector holds Farbe to; a colour added there belongs
    // here too.
    std::vector<Farbwert> polygone{Blau, Rot, Schwarz};
    polygone.insert(polygone.end(), Beamerfarben.begin(), Beamerfarben.end());
    for (const Matrix *m : {&Normal, &Deuteranopie, &Protanopie}) {
        QVERIFY(abstand(Verfolgungsfarbe, Spiralfarbe, *m) >= 60);
        for (Farbwert f : polygone)
            QVERIFY2(abstand(Verfolgungsfarbe, f, *m) >= 50, qPrintable(QString::number(f, 16)));
    }
}

// No GUI application is started: the pictures are compared in memory, so the test needs no
// display.
QTEST_GUILESS_MAIN(TestBeamer)
#include "tst_beamer.moc"
