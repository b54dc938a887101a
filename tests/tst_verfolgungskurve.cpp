/*
 * Checks the beetles' computed curves in three ways: their length against the known formula, their
 * nearness to the chain of shortened polygons, and the direction of their first piece. Each test
 * builds its own input in the same order, AnsichtFuer, BaueStartpolygon, then Verfolgungskurven.
 * The curves' points already contain Versatz while StartPunkte do not, so a comparison between the
 * two has to add it.
 */
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Verfolgungskurve.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Adds up the straight pieces between neighbouring points; an empty curve or a single point gives
// 0.
double laenge(const std::vector<PunktGenau> &kurve)
{
    double l = 0;
    for (std::size_t i = 1; i < kurve.size(); ++i)
        l += std::hypot(kurve[i].x - kurve[i - 1].x, kurve[i].y - kurve[i - 1].y);
    return l;
}

double abstandZur(const PunktGenau &p, const std::vector<PunktGenau> &kurve)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < kurve.size(); ++i) {
        const PunktGenau &a = kurve[i - 1], &b = kurve[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The foot of the perpendicular from p, as a fraction of the segment, clamped so that past
        // an end the end point counts. From (0,0) to (10,0), p = (13,4) gives 1.3, clamped to 1,
        // and a distance of 5. Neighbouring points must differ, because the squared length is the
        // divisor.
        const double t =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

// How far the chain of corner 0, polygon after polygon down to one pixel,
// strays from the first beetle's path at this shortening.
double weitesteAbweichung(int ecken, int prozent)
{
    const Ansicht ansicht = AnsichtFuer(826, 661);
    Startpolygon start;
    BaueStartpolygon(start, ecken, ansicht);
    const auto kurven = Verfolgungskurven(start, ecken, ansicht);
    Polygonspeicher speicher;
    double weiteste = 0;
    FuerJedesPolygon({4000, ecken, prozent}, start, ansicht.Versatz, speicher,
                     [&](int, std::span<const PunktGenau> genau, std::span<const Punkt>) {
                         // Corners within one pixel of the centre are not compared, because the
                         // curve itself stops short of the centre.
                         const double r = std::hypot(genau[0].x - ansicht.Mitte - ansicht.Versatz,
                                                     genau[0].y - ansicht.Mitte);
                         if (r > 1)
                             weiteste = std::max(weiteste, abstandZur(genau[0], kurven[0]));
                     });
    return weiteste;
}

} // namespace

class TestVerfolgungskurve : public QObject {
    Q_OBJECT

private slots:
    void eachBeetleRunsTheKnownLength_data();
    void eachBeetleRunsTheKnownLength();
    void theChainApproachesThePathAsTheShorteningShrinks_data();
    void theChainApproachesThePathAsTheShorteningShrinks();
    void eachBeetleHeadsForTheNextCorner();
};

void TestVerfolgungskurve::eachBeetleRunsTheKnownLength_data()
{
    QTest::addColumn<int>("ecken");
    for (int n : {3, 4, 5, 6, 16})
        QTest::addRow("%d corners", n) << n;
}

void TestVerfolgungskurve::eachBeetleRunsTheKnownLength()
{
    QFETCH(int, ecken);
    const Ansicht ansicht = AnsichtFuer(826, 661);
    Startpolygon start;
    BaueStartpolygon(start, ecken, ansicht);
    const auto kurven = Verfolgungskurven(start, ecken, ansicht);
    QCOMPARE(int(kurven.size()), ecken);
    // The side of a regular polygon from its circumradius: for six corners the sine is 0.5, so the
    // side equals the radius.
    const double seite = 2.0 * ansicht.Radius * std::sin(M_PI / ecken);
    const double soll = Verfolgungslaenge(seite, ecken);
    if (ecken == 4)
        QVERIFY(std::abs(soll - seite) < 1e-12 * seite); // on the square: one side
    for (const auto &k : kurven) {
        // What is left below half a pixel from the centre is at most a
        // beetle's run from there.
        const double ist = laenge(k);
        // The allowance is 0.4 % plus three pixels, so a run of 1000 pixels may be off by just
        // under 7.
        QVERIFY2(std::abs(ist - soll) < 0.004 * soll + 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(ist).arg(soll)));
    }
}

void TestVerfolgungskurve::theChainApproachesThePathAsTheShorteningShrinks_data()
{
    QTest::addColumn<int>("ecken");
    for (int n : {3, 4, 6, 16})
        QTest::addRow("%d corners", n) << n;
}

void TestVerfolgungskurve::theChainApproachesThePathAsTheShorteningShrinks()
{
    QFETCH(int, ecken);
    const double bei20 = weitesteAbweichung(ecken, 20);
    const double bei5 = weitesteAbweichung(ecken, 5);
    const double bei1 = weitesteAbweichung(ecken, 1);
    // The strict order shows that the distance shrinks with the shortening; the limit below shows
    // that it shrinks towards this path and not to a constant offset.
    QVERIFY2(bei1 < bei5 && bei5 < bei20,
             qPrintable(QStringLiteral("%1, %2, %3").arg(bei20).arg(bei5).arg(bei1)));
    // At 1 % the chain's corners lie within about a pixel of the path.
    QVERIFY2(bei1 < 1.5, qPrintable(QString::number(bei1)));
    qInfo("%d corners: %.2f, %.2f, %.2f px at 20, 5, 1 %%", ecken, bei20, bei5, bei1);
}

void TestVerfolgungskurve::eachBeetleHeadsForTheNextCorner()
{
    const Ansicht ansicht = AnsichtFuer(826, 661);
    for (int ecken : {3, 5, 8}) {
        Startpolygon start;
        BaueStartpolygon(start, ecken, ansicht);
        const auto kurven = Verfolgungskurven(start, ecken, ansicht);
        for (int i = 0; i < ecken; ++i) {
            const PunktGenau a = kurven[std::size_t(i)][0], b = kurven[std::size_t(i)][1];
            const Punkt z = start.StartPunkte[std::size_t((i + 1) % ecken)];
            const double zx = z.x + ansicht.Versatz - a.x, zy = z.y - a.y;
            // Normalised dot product: 1 means the curve's first piece points exactly at the next
            // corner. The check allows 2 degrees, a cosine of about 0.9994.
            const double cos = ((b.x - a.x) * zx + (b.y - a.y) * zy) /
                               (std::hypot(b.x - a.x, b.y - a.y) * std::hypot(zx, zy));
            QVERIFY2(cos > std::cos(2 * M_PI / 180), qPrintable(QString::number(cos)));
        }
    }
}

QTEST_GUILESS_MAIN(TestVerfolgungskurve)
#include "tst_verfolgungskurve.moc"
