// The spiral arm over the figure: the chain of corners the eye follows, found
// here from the angles of the renderer's own corners, and the curve through
// them on the screen, in the SVG and in the vector drawing that makes the PDF
// and the print. Off, every picture is the one without it.

#include "Bildhilfe.h"

#include "ausgabe/Figurausgabe.h"
#include "ausgabe/Pixelfigur.h"
#include "ausgabe/Spiralzeichnung.h"
#include "figure/Polygonfolge.h"
#include "figure/Raster.h"
#include "figure/Spiralbahn.h"
#include "figure/Spirale.h"
#include "figure/Svgfigur.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

struct Aufbau {
    Figurparameter parameter;
    Startpolygon start;
    Ansicht ansicht;
};

Aufbau aufbau(int ecken, int prozent, int polygone, QSize groesse, bool spirale,
              Farbmodus modus = Farbmodus::Schwarz)
{
    Aufbau a;
    a.ansicht = AnsichtFuer(groesse.width(), groesse.height());
    a.parameter = {polygone, ecken, prozent, modus, spirale};
    BaueStartpolygon(a.start, ecken, a.ansicht);
    return a;
}

// Every polygon's exact corners, as the renderer computes them.
std::vector<std::vector<PunktGenau>> alleEcken(const Aufbau &a)
{
    std::vector<std::vector<PunktGenau>> alle;
    Polygonspeicher speicher;
    FuerJedesPolygon(a.parameter, a.start, a.ansicht.Versatz, speicher,
                     [&](int, std::span<const PunktGenau> genau, std::span<const Punkt>) {
                         alle.emplace_back(genau.begin(), genau.end());
                     });
    return alle;
}

// Polygons smaller than this, in pixels, have their corners in one point
// for the eye, and their angles are lost in the rounding of doubles.
constexpr double Punktgroesse = 1e-3;

// The arm as the eye finds it: from corner 0 of the first polygon, in each
// next polygon the corner that lies nearest the direction turned by psi
// about the middle of the figure; as far as the polygons are larger than a
// point.
std::vector<PunktGenau> sichtbareKette(const Aufbau &a)
{
    const auto polygone = alleEcken(a);
    const Spiralwerte werte = Spirale(a.parameter.Eckenzahl, a.parameter.Verkuerzung, 0);
    const double psi = werte.sichtbareDrehungGrad * std::numbers::pi / 180;
    double mx = 0, my = 0;
    for (const PunktGenau &e : polygone.front()) {
        mx += e.x;
        my += e.y;
    }
    mx /= double(polygone.front().size());
    my /= double(polygone.front().size());
    const auto winkel = [&](const PunktGenau &p) { return std::atan2(p.y - my, p.x - mx); };

    std::vector<PunktGenau> kette{polygone.front().front()};
    for (std::size_t k = 1; k < polygone.size(); ++k) {
        const PunktGenau &e = polygone[k].front();
        if (std::hypot(e.x - mx, e.y - my) < Punktgroesse)
            break;
        const double ziel = winkel(kette.back()) + psi;
        const auto naechste = std::min_element(
            polygone[k].begin(), polygone[k].end(), [&](const PunktGenau &l, const PunktGenau &r) {
                return std::fabs(std::remainder(winkel(l) - ziel, 2 * std::numbers::pi)) <
                       std::fabs(std::remainder(winkel(r) - ziel, 2 * std::numbers::pi));
            });
        kette.push_back(*naechste);
    }
    return kette;
}

double abstandZurLinie(const PunktGenau &p, const std::vector<PunktGenau> &linie)
{
    double best = HUGE_VAL;
    for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
        const double dx = linie[i + 1].x - linie[i].x, dy = linie[i + 1].y - linie[i].y;
        const double l = dx * dx + dy * dy;
        const double t =
            l > 0 ? std::clamp(((p.x - linie[i].x) * dx + (p.y - linie[i].y) * dy) / l, 0.0, 1.0)
                  : 0.0;
        best = std::min(best, std::hypot(p.x - linie[i].x - t * dx, p.y - linie[i].y - t * dy));
    }
    return best;
}

// The picture as it was before there was an arm: white, and the polygons.
QImage nurPolygone(const Aufbau &a)
{
    Bild bild(a.ansicht.breite, a.ansicht.hoehe);
    Raster(bild).fuelle(Weiss);
    Polygonspeicher speicher;
    Polygonfolge(bild, a.parameter, a.start, a.ansicht.Versatz, speicher);
    return AlsQImage(bild);
}

// The first subpath of an SVG path's data: "M x,y L x,y …" up to the next M.
std::vector<PunktGenau> ersterZug(const QString &d)
{
    static const QRegularExpression punkt(QStringLiteral("([ML])(-?[0-9.]+),(-?[0-9.]+)"));
    std::vector<PunktGenau> zug;
    for (auto e = punkt.globalMatch(d); e.hasNext();) {
        const QRegularExpressionMatch m = e.next();
        if (m.captured(1) == u"M" && !zug.empty())
            break;
        zug.push_back({m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return zug;
}

// A paint device that keeps what a painter asks it to draw, as the PDF
// engine is asked: each path with its pen, and the number of polygons.
class Zeichenprotokoll : public QPaintEngine {
public:
    Zeichenprotokoll()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &zustand) override
    {
        if (zustand.state() & QPaintEngine::DirtyPen)
            m_stift = zustand.pen();
    }
    void drawPath(const QPainterPath &pfad) override { pfade.append({m_stift, pfad}); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++polygone; }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { ++polygone; }
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<std::pair<QPen, QPainterPath>> pfade;
    int polygone = 0;

private:
    QPen m_stift;
};

class Protokollgeraet : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &maschine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmWidthMM:
        case PdmHeightMM:
            return 4000 * 254 / 12000;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 1;
        }
    }
    mutable Zeichenprotokoll maschine;
};

} // namespace

class tst_Spiralbahn : public QObject {
    Q_OBJECT

private slots:
    void tabelle_data();
    void kurveDurchJedeEcke_data() { tabelle_data(); }
    void kurveDurchJedeEcke();
    void schirm_data() { tabelle_data(); }
    void schirm();
    void keineSpirale_data();
    void keineSpirale();
    void svgEinPfadMehr_data() { tabelle_data(); }
    void svgEinPfadMehr();
    void vektorEinPfadMehr();
    void pdfEinPfadMehr();
};

void tst_Spiralbahn::tabelle_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<QSize>("groesse");
    for (const int n : {3, 4, 6, 16})
        for (const int prozent : {5, 10, 30, 70, 95})
            QTest::addRow("%d corners, %d %%", n, prozent)
                << n << prozent << 200 << QSize(826, 661);
    QTest::newRow("the issue's hexagon") << 6 << 5 << 120 << QSize(826, 661);
    QTest::newRow("triangle at 0,9") << 3 << 90 << 60 << QSize(826, 661);
    QTest::newRow("1 %, wide") << 16 << 1 << 200 << QSize(1920, 1080);
    QTest::newRow("99 %, high") << 5 << 99 << 200 << QSize(500, 900);
    QTest::newRow("one polygon") << 7 << 20 << 1 << QSize(826, 661);
    QTest::newRow("a tiny area") << 8 << 37 << 50 << QSize(100, 80);
}

void tst_Spiralbahn::kurveDurchJedeEcke()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QSize, groesse);
    const Aufbau a = aufbau(ecken, prozent, polygone, groesse, true);
    const Spiralbahn bahn = BerechneSpiralbahn(a.parameter, a.start, a.ansicht.Versatz);

    // The chain is the one the eye sees, corner for corner, one in each
    // polygon drawn.
    const std::vector<PunktGenau> kette = sichtbareKette(a);
    QCOMPARE(bahn.kette.size(), std::size_t(polygone));
    const int bisEinPixel = Spirale(ecken, prozent, a.ansicht.Radius).polygoneBisEinPixel;
    QVERIFY(kette.size() >= std::size_t(std::min(polygone, bisEinPixel)));
    for (std::size_t k = 0; k < kette.size(); ++k)
        QVERIFY2(bahn.kette[k] == kette[k], qPrintable(QStringLiteral("polygon %1").arg(k + 1)));

    // The curve passes within a pixel of each of them, from the first to the
    // middle of the figure; of the polygons that are a point, within a pixel
    // of every corner.
    QVERIFY(bahn.kurve.size() > 1);
    const auto polygonecken = alleEcken(a);
    for (std::size_t k = 0; k < polygonecken.size(); ++k) {
        const auto &pruefen =
            k < kette.size() ? std::vector<PunktGenau>{kette[k]} : polygonecken[k];
        for (const PunktGenau &e : pruefen) {
            const double d = abstandZurLinie(e, bahn.kurve);
            QVERIFY2(d <= 1.0,
                     qPrintable(QStringLiteral("polygon %1: %2 pixels off").arg(k + 1).arg(d)));
        }
    }
    const PunktGenau &anfang = bahn.kurve.front();
    QVERIFY(std::hypot(anfang.x - kette.front().x, anfang.y - kette.front().y) <= 1.0);
    const auto &erstes = polygonecken.front();
    double mx = 0, my = 0;
    for (const PunktGenau &e : erstes) {
        mx += e.x;
        my += e.y;
    }
    const PunktGenau &ende = bahn.kurve.back();
    QVERIFY(std::hypot(ende.x - mx / ecken, ende.y - my / ecken) < 0.01);
    // Inwards all the way, and smooth: no bend between two pieces of the
    // polyline that one could see as a corner (but the last half pixel into
    // the middle).
    for (std::size_t i = 1; i < bahn.kurve.size(); ++i) {
        const PunktGenau &p = bahn.kurve[i - 1], &q = bahn.kurve[i];
        QVERIFY(std::hypot(q.x - ende.x, q.y - ende.y) < std::hypot(p.x - ende.x, p.y - ende.y));
        if (i + 1 >= bahn.kurve.size() - 1)
            continue;
        const PunktGenau &r = bahn.kurve[i + 1];
        const double knick =
            std::remainder(std::atan2(r.y - q.y, r.x - q.x) - std::atan2(q.y - p.y, q.x - p.x),
                           2 * std::numbers::pi);
        QVERIFY2(std::fabs(knick) <= 2 * std::numbers::pi / 180,
                 qPrintable(QStringLiteral("a bend of %1° at point %2")
                                .arg(knick * 180 / std::numbers::pi)
                                .arg(i)));
    }
}

void tst_Spiralbahn::schirm()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QSize, groesse);
    Aufbau a = aufbau(ecken, prozent, polygone, groesse, false, Farbmodus::Farbig);
    Pixelfigur ansicht;
    ansicht.setzeGroesse(groesse.width(), groesse.height());
    // Off: the picture as it was before the arm.
    const QImage aus = ansicht.bild(a.parameter, a.start).copy();
    QCOMPARE(aus, nurPolygone(a));

    // On: the arm's colour at every corner of the chain that the area shows,
    // never in the picture without it.
    a.parameter.spirale = true;
    const QImage an = ansicht.bild(a.parameter, a.start);
    QVERIFY(an != aus);
    const auto farbeNahe = [](const QImage &bild, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bild.valid(x + dx, y + dy) && bild.pixel(x + dx, y + dy) == Spiralfarbe)
                    return true;
        return false;
    };
    for (const PunktGenau &e : sichtbareKette(a)) {
        const int x = RundeBegrenzt(e.x), y = RundeBegrenzt(e.y);
        if (!an.valid(x, y))
            continue;
        QVERIFY2(farbeNahe(an, x, y), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
    for (int y = 0; y < aus.height(); ++y)
        for (int x = 0; x < aus.width(); ++x)
            QVERIFY(aus.pixel(x, y) != Spiralfarbe);

    // And off again: the same picture as before.
    a.parameter.spirale = false;
    QCOMPARE(ansicht.bild(a.parameter, a.start), aus);
}

void tst_Spiralbahn::keineSpirale_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::newRow("f = 0,5: no turning direction") << 6 << 50;
    QTest::newRow("f = 1: no turn") << 4 << 100;
    QTest::newRow("f = 0,5, triangle") << 3 << 50;
}

void tst_Spiralbahn::keineSpirale()
{
    // Where there is no spiral, the arm is drawn nowhere: every picture and
    // file is the one without it.
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    Aufbau a = aufbau(ecken, prozent, 40, QSize(826, 661), true);
    const Spiralbahn bahn = BerechneSpiralbahn(a.parameter, a.start, a.ansicht.Versatz);
    QVERIFY(bahn.kurve.empty() && bahn.kette.empty());
    Pixelfigur ansicht;
    ansicht.setzeGroesse(826, 661);
    const QImage an = ansicht.bild(a.parameter, a.start).copy();
    const std::string svgAn = SvgFigur(a.parameter, a.start, a.ansicht, "t");
    a.parameter.spirale = false;
    QCOMPARE(an, nurPolygone(a));
    QCOMPARE(svgAn, SvgFigur(a.parameter, a.start, a.ansicht, "t"));
}

void tst_Spiralbahn::svgEinPfadMehr()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QSize, groesse);
    Aufbau a = aufbau(ecken, prozent, polygone, groesse, false);
    const QString aus = QString::fromStdString(SvgFigur(a.parameter, a.start, a.ansicht, "t"));
    a.parameter.spirale = true;
    const QString an = QString::fromStdString(SvgFigur(a.parameter, a.start, a.ansicht, "t"));

    // The file without the arm, and one path more before its end.
    QCOMPARE(an.count(QStringLiteral("<path")), aus.count(QStringLiteral("<path")) + 1);
    static const QRegularExpression extra(QStringLiteral("<path fill=\"none\" stroke=\"#ff8000\" "
                                                         "[^>]* d=\"([^\"]*)\"/>\n"));
    const QRegularExpressionMatch m = extra.match(an);
    QVERIFY(m.hasMatch());
    QCOMPARE(QString(an).remove(m.capturedStart(), m.capturedLength()), aus);
    QVERIFY(an.endsWith(m.captured(0) + QStringLiteral("</svg>\n")));
    QVERIFY(QSvgRenderer(an.toUtf8()).isValid());

    // Its first stroke is the curve, within a pixel of every corner of the
    // chain; then one ring for each.
    const std::vector<PunktGenau> kurve = ersterZug(m.captured(1));
    const std::vector<PunktGenau> kette = sichtbareKette(a);
    for (std::size_t k = 0; k < kette.size(); ++k)
        QVERIFY2(abstandZurLinie(kette[k], kurve) <= 1.0,
                 qPrintable(QStringLiteral("polygon %1").arg(k + 1)));
    QCOMPARE(m.captured(1).count(u'M'), qsizetype(polygone) + 1);
    QCOMPARE(m.captured(1).count(u'A'), 2 * qsizetype(polygone));
}

void tst_Spiralbahn::vektorEinPfadMehr()
{
    // What the PDF and the printer are asked to draw: the polygons as before,
    // and the arm as one path more, in its colour and three times as wide;
    // dashed and black in black and white.
    for (const Farbmodus modus : {Farbmodus::Farbig, Farbmodus::Schwarzweiss}) {
        for (const bool spirale : {false, true}) {
            const Aufbau a = aufbau(6, 95, 120, QSize(826, 661), spirale, modus);
            Protokollgeraet geraet;
            QPainter maler(&geraet);
            ZeichneVektorfigur(maler, Figurvorlage{a.parameter, a.start, a.ansicht}, 11.8, true);
            maler.end();
            QCOMPARE(geraet.maschine.polygone, 120);
            QCOMPARE(geraet.maschine.pfade.size(), spirale ? 1 : 0);
            if (!spirale)
                continue;
            const auto &[stift, pfad] = geraet.maschine.pfade.front();
            QCOMPARE(stift.color().rgb(), modus == Farbmodus::Schwarzweiss ? Schwarz : Spiralfarbe);
            QCOMPARE(stift.style(),
                     modus == Farbmodus::Schwarzweiss ? Qt::CustomDashLine : Qt::SolidLine);
            QCOMPARE(stift.widthF(), 3 * 11.8);
            QVERIFY(stift.isCosmetic());
            const Spiralbahn bahn = BerechneSpiralbahn(a.parameter, a.start, a.ansicht.Versatz);
            QCOMPARE(pfad, Spiralpfad(bahn));
        }
    }
}

void tst_Spiralbahn::pdfEinPfadMehr()
{
    // In the PDF's page content every path is stroked by one "S": the arm
    // adds one, and nothing else.
    const auto striche = [](bool spirale) {
        const Aufbau a = aufbau(6, 95, 120, QSize(826, 661), spirale, Farbmodus::Farbig);
        const QByteArray pdf =
            KodiereFigur(Dateiformat::Pdf, Figurvorlage{a.parameter, a.start, a.ansicht}, QFont());
        static const QRegularExpression strom(QStringLiteral("(?<!end)stream\\r?\\n"));
        int anzahl = 0;
        for (auto m = strom.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
            const qsizetype anfang = m.next().capturedEnd();
            const qsizetype ende = pdf.indexOf("endstream", anfang);
            // qUncompress wants the size ahead; it grows a buffer that is too small.
            QByteArray gepackt(4, '\0');
            qToBigEndian(quint32(16 * (ende - anfang)), gepackt.data());
            const QByteArray inhalt = qUncompress(gepackt + pdf.mid(anfang, ende - anfang));
            for (const QByteArray &wort : inhalt.simplified().split(' '))
                anzahl += wort == "S";
        }
        return anzahl;
    };
    const int ohne = striche(false);
    QCOMPARE(ohne, 120);
    QCOMPARE(striche(true), ohne + 1);
}

QTEST_MAIN(tst_Spiralbahn)
#include "tst_spiralbahn.moc"
