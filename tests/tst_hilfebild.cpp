// The help's two live pictures: the corner triangle's measures against values
// worked by hand, the words a screen reader hears, the picture growing with
// the text, every setting laid out with its labels apart and inside, and
// every number a picture shows the same as the help's text prints.

#include "figure/Spirale.h"
#include "lesson/Hilfewerte.h"
#include "shell/Hilfebild.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// The box around everything drawn that is not white.
QRect tinte(const QImage &bild)
{
    // A default QRect is null, and uniting it with the first pixel's box gives just that box. An
    // image with nothing but white therefore returns a null rectangle of size 0 x 0.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Qt::white)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A sum or a difference could hide which coordinate went wrong, or turn two infinities into nan,
// so x and y are tested one by one.
bool endlich(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The three qt() overloads turn the figure's plain types into Qt's, so that QLineF can measure
// distances and QRectF can test containment and overlap.
QPointF qt(PunktGenau p)
{
    return {p.x, p.y};
}

// The four numbers are corner, width and height, not two opposite corners.
QRectF qt(const Bildrechteck &r)
{
    return {r.x, r.y, r.breite, r.hoehe};
}

// fromStdString reads the bytes as UTF-8, which the descriptions need for signs such as φ, α and
// ′.
QString qt(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class tst_Hilfebild : public QObject {
    Q_OBJECT

private slots:
    void geometrie_data();
    void geometrie();
    void beschreibung_data();
    void beschreibung();
    void folgtDenWerten();
    void waechstMitSchrift();
    void jedeEinstellung();
    void zahlenWieImText();
    void setzen_data();
    void setzen();
};

// Column names and types must match the QFETCH calls in geometrie(). A row streams its values in
// column order, and an int in a double column is refused, hence 90.0 and not 90.
void tst_Hilfebild::geometrie_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("s");
    // fs and rests are the two pieces into which a corner cuts a side, so they add up to s:
    // 42.4264 + 381.8377 = 424.2641 for the square at 0.1.
    QTest::addColumn<double>("fs");
    QTest::addColumn<double>("rests");
    QTest::addColumn<double>("s2");
    // The inner angle of the regular polygon, 180° - 360° / n: 90° for the square, 157.5° for 16
    // corners.
    QTest::addColumn<double>("alpha");

    // s = 2 r sin(180° / n), s' = s |(1 - f) + f e^(i 360° / n)|.
    QTest::newRow("square, 0.1") << 4 << 10 << 300 << 424.2641 << 42.4264 << 381.8377 << 384.1875
                                 << 90.0;
    // The midpoints of the sides: the new triangle has half the side.
    QTest::newRow("triangle, 0.5")
        << 3 << 50 << 100 << 173.2051 << 86.6025 << 86.6025 << 86.6025 << 60.0;
    // s = 600 sin 11.25° = 117.0542, of which one hundredth is 1.1705. The new side is shorter by
    // less than 0.09.
    QTest::newRow("16 corners, 0.01")
        << 16 << 1 << 300 << 117.0542 << 1.1705 << 115.8837 << 116.9659 << 157.5;
    // The other end of the range: s' / s = sqrt(0.01² + 0.99² - 0.01 * 0.99) = 0.98504, and
    // 519.6152 times that is 511.8408.
    QTest::newRow("triangle, 0.99")
        << 3 << 99 << 300 << 519.6152 << 514.4191 << 5.1962 << 511.8408 << 60.0;
    // The new corner is the next old one: no triangle, the same side.
    QTest::newRow("square, 1") << 4 << 100 << 300 << 424.2641 << 424.2641 << 0.0 << 424.2641
                               << 90.0;
    // A negative radius is its size, as the figure reads it.
    QTest::newRow("negative radius")
        << 4 << 10 << -300 << 424.2641 << 42.4264 << 381.8377 << 384.1875 << 90.0;
}

void tst_Hilfebild::geometrie()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, radius);
    QFETCH(double, s);
    QFETCH(double, fs);
    QFETCH(double, rests);
    QFETCH(double, s2);
    QFETCH(double, alpha);
    const Eckengeometrie g = EckeDerFigur(ecken, prozent, radius);
    // The rows are rounded to four places, which is off by up to 0.00005; the tolerance is ten
    // times that.
    const auto nahe = [](double a, double b) { return std::fabs(a - b) < 5e-4; };
    QVERIFY2(nahe(g.s, s), qPrintable(QString::number(g.s)));
    QVERIFY2(nahe(g.fs, fs), qPrintable(QString::number(g.fs)));
    QVERIFY2(nahe(g.rests, rests), qPrintable(QString::number(g.rests)));
    QVERIFY2(nahe(g.s2, s2), qPrintable(QString::number(g.s2)));
    QVERIFY2(nahe(g.alphaGrad, alpha), qPrintable(QString::number(g.alphaGrad)));

    // The corners as the brief draws them: P0 on top, P1 clockwise after it,
    // and the triangle's sides are the distances between its corners.
    const double r = std::abs(radius);
    // y grows downwards, so the top corner has y = -r. A negative radius is compared by its size.
    QVERIFY(nahe(g.p0.x, 0) && nahe(g.p0.y, -r));
    // Clockwise from the top is to the right. This holds from the triangle up, where P1 is turned
    // by 360° / n, at most 120°.
    QVERIFY(g.p1.x > 0);
    // At f = 1 W0 falls on P1 and this distance is 0, which rests must then be too.
    QVERIFY(nahe(QLineF(qt(g.p1), qt(g.w0)).length(), g.rests));
    QVERIFY(nahe(QLineF(qt(g.p1), qt(g.w1)).length(), g.fs));
    QVERIFY(nahe(QLineF(qt(g.p0), qt(g.p1)).length(), g.s));
    // WVor and W0 are neighbours on the second polygon, so their distance is its side, the same
    // length as the triangle's third side.
    QVERIFY(nahe(QLineF(qt(g.wVor), qt(g.w0)).length(), g.s2));
    // s' = q s with the figure's own q.
    QVERIFY(nahe(g.s2, Spirale(ecken, prozent, radius).schrumpfung * g.s));
}

void tst_Hilfebild::beschreibung_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<QString>("text");

    const int dreieck = int(Hilfebild::Art::Dreieck);
    const int drehung = int(Hilfebild::Art::Drehung);
    const QString anfang = QStringLiteral("Mittelpunkt, eine Ecke des ersten Polygons und ihre "
                                          "Nachfolgerin auf dem zweiten Polygon: ");
    QTest::newRow("triangle, square 0.1")
        << dreieck << 4 << 10
        << "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ 42,4, (1 − f) · s ≈ 381,9 "
           "und s′ ≈ 384,2 Bildpunkte, Winkel α = 90°.";
    QTest::newRow("triangle, hexagon 0.95")
        << dreieck << 6 << 95
        << "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ 285,0, (1 − f) · s ≈ 15,0 "
           "und s′ ≈ 292,8 Bildpunkte, Winkel α = 120°.";
    // 360° : 7 is rounded, and so is the angle; s = 260,3, so f · s = 26,03 and
    // (1 − f) · s = 234,27, and √(26² + 234,3² + 2 · 26 · 234,3 · cos 51,43°) = 251,33.
    QTest::newRow("triangle, heptagon 0.1")
        << dreieck << 7 << 10
        << "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ 26,0, (1 − f) · s ≈ 234,3 "
           "und s′ ≈ 251,3 Bildpunkte, Winkel α ≈ 128,57°.";
    QTest::newRow("triangle, f = 1")
        << dreieck << 4 << 100
        << "Bei f = 1 gibt es an der Ecke des ersten Polygons kein Dreieck: Jede neue Ecke "
           "liegt genau auf einer alten, f · s = s′ = s ≈ 424,3 Bildpunkte, Winkel α = 90°.";
    QTest::newRow("turn, square 0.1") << drehung << 4 << 10
                                      << anfang + "Die Ecke dreht sich um φ ≈ 6,34° im "
                                                  "Uhrzeigersinn, und diese Drehung sieht auch "
                                                  "das Auge.";
    QTest::newRow("turn, hexagon 0.95")
        << drehung << 6 << 95
        << anfang + "Die Ecke dreht sich um φ ≈ 57,46° im Uhrzeigersinn, fast eine ganze Ecke. "
                    "Die Ecke davor auf dem zweiten Polygon liegt näher: Das Auge sieht die "
                    "Drehung ψ ≈ −2,54°, gegen den Uhrzeigersinn.";
    // Just over half a corner is no "almost a whole one".
    QTest::newRow("turn, square 0.51")
        << drehung << 4 << 51
        << anfang + "Die Ecke dreht sich um φ ≈ 46,15° im Uhrzeigersinn, mehr als eine halbe "
                    "Ecke. Die Ecke davor auf dem zweiten Polygon liegt näher: Das Auge sieht die "
                    "Drehung ψ ≈ −43,85°, gegen den Uhrzeigersinn.";
    QTest::newRow("turn, square 0.5")
        << drehung << 4 << 50
        << anfang + "Die Ecke dreht sich um φ ≈ 45,00° im Uhrzeigersinn, eine halbe Ecke. Die Ecke "
                    "davor auf dem zweiten Polygon liegt genauso weit zurück (−45,00°): Das Auge "
                    "sieht keine Drehrichtung.";
    // The square's triangle beside the pupil's hexagon: the square's numbers.
    QTest::newRow("square's triangle, hexagon 0.1")
        << int(Hilfebild::Art::QuadratDreieck) << 6 << 10
        << "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ 42,4, (1 − f) · s ≈ 381,9 "
           "und s′ ≈ 384,2 Bildpunkte, Winkel α = 90°.";
    // φ of the heptagon at 0,7: arg(0,3 + 0,7 · e^(i · 51,43°)) = 36,62°.
    QTest::newRow("angles, heptagon 0.7")
        << int(Hilfebild::Art::Winkel) << 7 << 70
        << "Eine neue Ecke auf einer Seite des ersten Polygons, zwischen zwei Eckendreiecken. Auf "
           "der geraden alten Seite liegen dort drei Winkel Seite an Seite: γ aus dem "
           "Eckendreieck davor, der Winkel des neuen Polygons, α ≈ 128,57°, und φ ≈ 36,62° aus "
           "dem Eckendreieck dahinter. Zusammen sind sie 180°.";
    QTest::newRow("angles, f = 1")
        << int(Hilfebild::Art::Winkel) << 6 << 100
        << "Bei f = 1 liegt jede neue Ecke genau auf einer alten: Es gibt kein Eckendreieck, und "
           "der Winkel des neuen Polygons ist der alte, α = 120°.";
    // The hexagon at 0,3: s = 300, f · s = 90, (1 − f) · s = 210, and
    // s′ = √(90² + 210² + 2 · 90 · 210 · cos 60°) = √71100 = 266,65.
    QTest::newRow("construction, hexagon 0.3")
        << int(Hilfebild::Art::Konstruktion) << 6 << 30
        << "Eine Ecke des ersten Polygons. Die Seite davor ist über die Ecke hinaus verlängert; "
           "die Verlängerung und die nächste Seite bilden den Außenwinkel 360° : n = 60°. Von "
           "der neuen Ecke auf der nächsten Seite fällt ein Lot auf die Verlängerung. Das kleine "
           "rechtwinklige Dreieck hat die Hypotenuse f · s ≈ 90,0 und die Katheten x auf der "
           "Verlängerung und y, das Lot. Das große rechtwinklige Dreieck hat die Hypotenuse "
           "s′ ≈ 266,6 Bildpunkte und die Katheten (1 − f) · s ≈ 210,0 plus x und y.";
    // The triangle at r = 300: s = 519,6; at 0,3 the foot lies between the
    // corner and the other new corner, at 0,7 beyond it (f · s : 2 = 181,9 >
    // (1 − f) · s = 155,9).
    QTest::newRow("construction, triangle 0.3")
        << int(Hilfebild::Art::Konstruktion) << 3 << 30
        << "Eine Ecke des ersten Polygons mit dem Innenwinkel α = 60°; der Außenwinkel "
           "360° : n = 120° ist stumpf. Von der neuen Ecke auf der nächsten Seite fällt ein Lot "
           "auf die Seite davor; sein Fußpunkt liegt vor der Ecke, auf dieser Seite. Das kleine "
           "rechtwinklige Dreieck hat die Hypotenuse f · s ≈ 155,9 und die Katheten x auf der "
           "Seite davor und y, das Lot. Das große rechtwinklige Dreieck hat die Hypotenuse "
           "s′ ≈ 316,0 Bildpunkte und die Katheten y und (1 − f) · s ≈ 363,7 minus x.";
    QTest::newRow("construction, triangle 0.7")
        << int(Hilfebild::Art::Konstruktion) << 3 << 70
        << "Eine Ecke des ersten Polygons mit dem Innenwinkel α = 60°; der Außenwinkel "
           "360° : n = 120° ist stumpf. Von der neuen Ecke auf der nächsten Seite fällt ein Lot "
           "auf die Seite davor; sein Fußpunkt liegt vor der Ecke, auf dieser Seite. Das kleine "
           "rechtwinklige Dreieck hat die Hypotenuse f · s ≈ 363,7 und die Katheten x auf der "
           "Seite davor und y, das Lot. Das große rechtwinklige Dreieck hat die Hypotenuse "
           "s′ ≈ 316,0 Bildpunkte und die Katheten y und x minus (1 − f) · s ≈ 155,9 (der "
           "Fußpunkt liegt hinter der anderen neuen Ecke).";
    QTest::newRow("construction, square 0.1")
        << int(Hilfebild::Art::Konstruktion) << 4 << 10
        << "Eine Ecke des ersten Polygons. Die Seite davor ist über die Ecke hinaus verlängert; "
           "die Verlängerung und die nächste Seite bilden den Außenwinkel 360° : n = 90°. Von "
           "der neuen Ecke auf der nächsten Seite fällt ein Lot auf die Verlängerung. Das kleine "
           "rechtwinklige Dreieck hat die Hypotenuse f · s ≈ 42,4 und die Katheten x = 0 (das "
           "Lot trifft die Ecke selbst) auf der Verlängerung und y, das Lot. Das große "
           "rechtwinklige Dreieck hat die Hypotenuse s′ ≈ 384,2 Bildpunkte und die Katheten "
           "(1 − f) · s ≈ 381,9 plus x und y.";
    QTest::newRow("turn, f = 1")
        << drehung << 4 << 100
        << anfang + "Bei f = 1 ist die Nachfolgerin die nächste Ecke des ersten Polygons, "
                    "φ = 90°, eine ganze Ecke. Eine Ecke des zweiten Polygons liegt genau auf "
                    "der Ecke: Das Auge sieht ψ = 0°, keine Drehung.";
}

void tst_Hilfebild::beschreibung()
{
    QFETCH(int, art);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(QString, text);
    Hilfebild bild{Hilfebild::Art(art)};
    bild.zeigeWerte(ecken, prozent, 300);
    QCOMPARE(bild.accessibleDescription(), text);
    const QString name = art == int(Hilfebild::Art::Dreieck)   ? QStringLiteral("Eckendreieck")
                         : art == int(Hilfebild::Art::Drehung) ? QStringLiteral("Drehung der Ecke")
                         : art == int(Hilfebild::Art::Winkel)
                             ? QStringLiteral("Winkel an einer neuen Ecke")
                         : art == int(Hilfebild::Art::Konstruktion)
                             ? QStringLiteral("Eckendreieck mit dem Außenwinkel")
                             : QStringLiteral("Eckendreieck am Quadrat");
    QCOMPARE(bild.accessibleName(), QStringLiteral("Bild: ") + name);
}

void tst_Hilfebild::folgtDenWerten()
{
    Hilfebild bild(Hilfebild::Art::Dreieck);
    bild.zeigeWerte(4, 10, 300);
    const QImage vorher = bild.grab().toImage();
    const QString worte = bild.accessibleDescription();
    bild.zeigeWerte(4, 20, 300);
    QVERIFY(bild.accessibleDescription() != worte);
    QVERIFY(bild.accessibleDescription().contains(QStringLiteral("f · s ≈ 84,9")));
    QVERIFY(bild.grab().toImage() != vorher);
    // Only the radius changes: the same shape, other numbers.
    bild.zeigeWerte(4, 20, 150);
    QVERIFY(bild.accessibleDescription().contains(QStringLiteral("f · s ≈ 42,4")));
}

void tst_Hilfebild::waechstMitSchrift()
{
    for (const auto art : {Hilfebild::Art::Dreieck, Hilfebild::Art::Drehung}) {
        Hilfebild bild(art);
        bild.zeigeWerte(4, 10, 300);
        bild.setzeSchrift(12);
        // The size hint follows the text size, so it is read after setzeSchrift(12) and kept as
        // the measure for everything below.
        const QSize klein = bild.sizeHint();
        bild.resize(klein);
        const QRect tinteKlein = tinte(bild.grab().toImage());
        bild.setzeSchrift(24);
        QCOMPARE(bild.sizeHint(), 2 * klein);
        QVERIFY(klein.height() >= 12 * 12);
        bild.resize(bild.sizeHint());
        // What is drawn grows with it, not only the white around it.
        const QRect tinteGross = tinte(bild.grab().toImage());
        // The factor is 1.7 and not 2 because ink boxes are counted in whole pixels, soft edges
        // included. Ink that kept its old size would have a factor near 1 and fail.
        QVERIFY2(tinteGross.width() > 1.7 * tinteKlein.width() &&
                     tinteGross.height() > 1.7 * tinteKlein.height(),
                 qPrintable(QStringLiteral("%1 x %2 at 12 px, %3 x %4 at 24 px")
                                .arg(tinteKlein.width())
                                .arg(tinteKlein.height())
                                .arg(tinteGross.width())
                                .arg(tinteGross.height())));
        // Where the help is narrower, the picture shrinks whole, its
        // proportions kept, and nothing is cut off.
        QCOMPARE(bild.heightForWidth(klein.width()), klein.height());
        // The text size is still 24 here. Only the widget goes back to the size it had at 12, so
        // the drawing has to shrink by itself to match the first ink box within a tenth.
        bild.resize(klein.width(), bild.heightForWidth(klein.width()));
        const QRect tinteSchmal = tinte(bild.grab().toImage());
        QVERIFY(qAbs(tinteSchmal.width() - tinteKlein.width()) <= 0.1 * tinteKlein.width());
        QVERIFY(QRect(QPoint(), bild.size()).contains(tinteSchmal));
    }
}

void tst_Hilfebild::jedeEinstellung()
{
    QFont schrift;
    schrift.setPixelSize(12);
    const QSizeF groesse(300, 168);
    const QRectF rahmen = QRectF(QPointF(), groesse).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int ecken = 3; ecken <= 16; ++ecken)
        for (int prozent = 1; prozent <= 100; ++prozent)
            for (const int radius : {-5, 0, 1, 300}) {
                const QString wo =
                    QStringLiteral("n = %1, %2 %, r = %3").arg(ecken).arg(prozent).arg(radius);
                const Eckengeometrie g = EckeDerFigur(ecken, prozent, radius);
                for (const double x : {g.s, g.fs, g.rests, g.s2, g.alphaGrad})
                    QVERIFY2(std::isfinite(x) && x >= 0, qPrintable(wo));
                for (const PunktGenau &p : {g.p0, g.p1, g.p2, g.w0, g.w1, g.wVor})
                    QVERIFY2(endlich(qt(p)), qPrintable(wo));
                for (const auto art : Bildarten()) {
                    const Bildinhalt b =
                        BaueHilfebild(art, ecken, prozent, radius, schrift, groesse);
                    const QString beschreibung = qt(b.beschreibung);
                    QVERIFY2(!beschreibung.isEmpty(), qPrintable(wo));
                    QVERIFY2(!beschreibung.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                                 !beschreibung.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                             qPrintable(wo + beschreibung));
                    for (const auto &l : b.linien)
                        QVERIFY2(rahmen.contains(qt(l.strecke.p1)) &&
                                     rahmen.contains(qt(l.strecke.p2)),
                                 qPrintable(wo + qt(Bildname(art))));
                    for (const auto &p : b.punkte)
                        QVERIFY2(rahmen.contains(qt(p.ort)), qPrintable(wo));
                    for (const auto &t : b.beschriftungen) {
                        QVERIFY2(rahmen.contains(qt(t.rechteck)),
                                 qPrintable(wo + QStringLiteral(": ") + qt(t.text)));
                        for (const auto &u : b.beschriftungen)
                            QVERIFY2(&t == &u || !qt(t.rechteck).intersects(qt(u.rechteck)),
                                     qPrintable(wo + QStringLiteral(": ") + qt(t.text) +
                                                QStringLiteral(" / ") + qt(u.text)));
                    }
                }
            }
}

// Every number in a picture's labels and in its description is the number
// the help's text prints for the same quantity, digit for digit, at every
// corner count and shortening and at radii from one pixel to far beyond the
// screen: one computation, one formatter.
void tst_Hilfebild::zahlenWieImText()
{
    // Which of the text's values a label names, by the sign before its number.
    const std::map<QString, std::string> namen = {
        {QStringLiteral("f · s"), "fs"}, {QStringLiteral("(1 − f) · s"), "rests"},
        {QStringLiteral("s′"), "s2"},    {QStringLiteral("s"), "s"},
        {QStringLiteral("α"), "alpha"},  {QStringLiteral("ψ"), "psi"},
    };
    const QRegularExpression benannt(
        QStringLiteral("(f · s|\\(1 − f\\) · s|s′|\\bs|α|φ|ψ) [=≈] (−?\\d+(?:,\\d+)?°?)"));
    const QRegularExpression zahl(QStringLiteral("−?\\d+(?:,\\d+)?°?"));
    QFont font;
    font.setPixelSize(12);
    const Schriftmass schrift = SchriftmassVon(font);
    QStringList fehler;
    int verglichen = 0;
    for (int ecken = 3; ecken <= 16; ++ecken)
        for (int prozent = 1; prozent <= 100; ++prozent)
            for (const int radius : {1, 7, 25, 99, 300, 1234, 20000, -300}) {
                for (const auto art : Bildarten()) {
                    // The square's pictures against the square's numbers.
                    const auto werte = Hilfewerte(BildEcken(art, ecken), prozent, radius, 200, 200);
                    const auto text = [&](const std::string &name) {
                        return QString::fromStdString(werte.at(name));
                    };
                    // φ at f = 1 is the whole corner, as the text says it.
                    const QString phi = prozent == 100 ? text("eineEcke") : text("phi");
                    // Numbers that are no measure: f = 1, ψ = 0°, the turn back at 0,5,
                    // x = 0 on the square, the straight angle, the corner 360° : n.
                    QStringList erlaubt = {QStringLiteral("1"),
                                           QStringLiteral("0°"),
                                           QStringLiteral("−") + text("phi"),
                                           QStringLiteral("0"),
                                           QStringLiteral("180°"),
                                           QStringLiteral("360°"),
                                           text("eineEcke")};
                    for (const auto &[zeichen, name] : namen)
                        erlaubt << text(name);
                    erlaubt << phi;
                    const Bildinhalt b =
                        BaueHilfebild(art, ecken, prozent, radius, schrift, Groesse{300, 168});
                    QStringList gezeigt{qt(b.beschreibung)};
                    for (const auto &t : b.beschriftungen)
                        gezeigt << qt(t.text);
                    for (const QString &s : gezeigt) {
                        const QString wo = QStringLiteral("n = %1, %2 %, r = %3: %4")
                                               .arg(ecken)
                                               .arg(prozent)
                                               .arg(radius)
                                               .arg(s);
                        for (auto m = benannt.globalMatch(s); m.hasNext();) {
                            const auto treffer = m.next();
                            const QString zeichen = treffer.captured(1);
                            // At f = 1 the eye sees no turn at all, exactly.
                            const QString soll = zeichen == u"φ" ? phi
                                                 : zeichen == u"ψ" && prozent == 100
                                                     ? QStringLiteral("0°")
                                                     : text(namen.at(zeichen));
                            ++verglichen;
                            if (treffer.captured(2) != soll)
                                fehler << wo + QStringLiteral(" – %1 is %2 in the text")
                                                   .arg(zeichen, soll);
                        }
                        for (auto m = zahl.globalMatch(s); m.hasNext();) {
                            const QString z = m.next().captured();
                            if (!erlaubt.contains(z))
                                fehler
                                    << wo + QStringLiteral(" – %1 is no number of the text").arg(z);
                        }
                    }
                }
            }
    QVERIFY2(fehler.isEmpty(),
             qPrintable(QString::number(fehler.size()) + QStringLiteral(" disagreements, first: ") +
                        fehler.value(0)));
    // Each picture names at least its angle: a test that finds no number proves nothing.
    QVERIFY(verglichen >= 7 * 14 * 100 * 8);
}

void tst_Hilfebild::setzen_data()
{
    QTest::addColumn<QString>("text");
    // Each line: its baseline, then each run as "x:text", italics in slashes.
    QTest::addColumn<QStringList>("zeilen");

    // A font of 10 pixels a byte, 2 more in italics; the box is 100 wide at
    // (20, 40), ascent 11, lines 15 apart.
    QTest::newRow("one word") << QStringLiteral("M") << QStringList{QStringLiteral("51 64:/M/")};
    // 124 pixels in all, centred: 12 of them stick out on either side; the
    // blanks belong to the upright runs.
    QTest::newRow("variables and signs")
        << QStringLiteral("f · s ≈ 4")
        << QStringList{QStringLiteral("51 8:/f/ 20: ·  60:/s/ 72: ≈ 4")};
    QTest::newRow("words are upright, Greek letters italic")
        << QStringLiteral("Kein α") << QStringList{QStringLiteral("51 34:Kein  84:/α/")};
    QTest::newRow("two lines, each centred")
        << QStringLiteral("ab\ncde")
        << QStringList{QStringLiteral("51 60:ab"), QStringLiteral("66 55:cde")};
}

// A label's lines as the core sets them for both renderers: each centred in
// the label's box, its runs one after another at the font's advances.
void tst_Hilfebild::setzen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    Schriftmass schrift;
    schrift.hoehe = 14;
    schrift.oberlaenge = 11;
    schrift.zeilenabstand = 15;
    schrift.breite = [](std::string_view t, bool kursiv) {
        return 10.0 * double(t.size()) + (kursiv ? 2 : 0);
    };
    QStringList gesetzt;
    for (const Textzeile &z : Setze(text.toStdString(), Bildrechteck{20, 40, 100, 30}, schrift)) {
        QString zeile = QString::number(z.grundlinie);
        for (const Textlauf &l : z.laeufe)
            zeile += QStringLiteral(" %1:%2").arg(l.x).arg(l.kursiv ? u'/' + qt(l.text) + u'/'
                                                                    : qt(l.text));
        gesetzt << zeile;
    }
    QCOMPARE(gesetzt, zeilen);
}

// Creates the application object before the first test; widgets and fonts cannot be used without
// it.
QTEST_MAIN(tst_Hilfebild)
#include "tst_hilfebild.moc"
