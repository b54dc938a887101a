// The help's live values: hand-checked numbers for a few settings, and every
// setting of the side panel at radii from none to huge without a gap or a
// number that is not one; then the whole help as a pupil reads it at every
// corner count and shortening, each printed result recomputed from the
// printed numbers it follows from.

#include "figure/Spirale.h"
#include "lesson/Bildinhalt.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

using Werte = std::map<std::string, std::string>;

QString gefuellt(std::string quelle, const Werte &werte)
{
    for (const auto &[name, wert] : werte) {
        const std::string marke = "{" + name + "}";
        for (std::size_t i = quelle.find(marke); i != std::string::npos;
             i = quelle.find(marke, i + wert.size()))
            quelle.replace(i, marke.size(), wert);
    }
    return QString::fromStdString(quelle);
}

// What the pupil sees of running text: formulas in their signs, values
// filled in, what a condition leaves out left out.
QString sichtbar(const Fliesstext &text, const Werte &werte)
{
    QString aus;
    for (const Textstueck &s : text) {
        if (!Sichtbar(s, werte))
            continue;
        switch (s.art) {
        case Textstueck::Art::Text:
            aus += QString::fromStdString(s.text);
            break;
        case Textstueck::Art::Wert:
            aus += QString::fromStdString(werte.at(s.text));
            break;
        case Textstueck::Art::Formel:
            aus += gefuellt(s.formel.quelle, werte);
            break;
        }
    }
    return aus;
}

Schriftmass Festschrift()
{
    Schriftmass schrift;
    schrift.hoehe = 14;
    schrift.oberlaenge = 11;
    schrift.zeilenabstand = 15;
    schrift.breite = [](std::string_view text, bool) { return 7.0 * double(text.size()); };
    return schrift;
}

// The help's blocks, one text each, and the pictures' descriptions and labels.
QStringList gelesen(const Hilfetext &hilfe, int n, int prozent, int radius, int polygonzahl = 200)
{
    const Werte werte = Hilfewerte(n, prozent, radius, polygonzahl, 200);
    QStringList bloecke;
    for (const Hilfeblock &b : hilfe.bloecke) {
        switch (b.art) {
        case Blockart::Liste:
            for (const Fliesstext &punkt : b.punkte)
                bloecke << sichtbar(punkt, werte);
            break;
        case Blockart::Formel:
            bloecke << gefuellt(b.formel.quelle, werte);
            break;
        case Blockart::Aufgabe:
            // Marked: an exercise speaks of the setting it names, not the pupil's.
            bloecke << QStringLiteral("? ") + sichtbar(b.inhalt, werte) + QStringLiteral(" ") +
                           sichtbar(b.loesung, werte);
            break;
        default:
            bloecke << sichtbar(b.inhalt, werte);
            break;
        }
    }
    for (const Bildart art : Bildarten()) {
        const Bildinhalt bild = BaueHilfebild(art, n, prozent, radius, Festschrift(), {300, 170});
        // The square's pictures speak of four corners, marked as an exercise
        // is; at n = 4 they are the plain ones, read as the pupil's.
        const QString marke = BildEcken(art, n) == n ? QString() : QStringLiteral("? ");
        bloecke << marke + QString::fromStdString(bild.beschreibung);
        for (const auto &b : bild.beschriftungen)
            bloecke << marke + QString::fromStdString(b.text);
    }
    return bloecke;
}

// A printed decimal in tenths or hundredths: "403,7" is 4037 at one place.
long long stellen(QString zahl, int anzahl)
{
    zahl.remove(u'°');
    const bool negativ = zahl.startsWith(u'−');
    if (negativ)
        zahl.remove(0, 1);
    const qsizetype komma = zahl.indexOf(u',');
    QString ganz = komma < 0 ? zahl : zahl.left(komma);
    QString bruch = komma < 0 ? QString() : zahl.mid(komma + 1);
    while (bruch.size() < anzahl)
        bruch += u'0';
    const long long wert = (ganz + bruch.left(anzahl)).toLongLong();
    return negativ ? -wert : wert;
}

double zahl(const QString &text)
{
    return double(stellen(text, 6)) / 1e6;
}

// Whether a formula uses what a pupil of Klasse 9 has not learnt yet.
bool Winkelfunktion(const std::vector<Formelzeichen> &zeichen)
{
    for (const Formelzeichen &z : zeichen)
        if ((z.art == Formelzeichen::Art::Wort &&
             (z.text == "sin" || z.text == "cos" || z.text == "tan" || z.text == "lg" ||
              z.text == "ln" || z.text == "arg")) ||
            Winkelfunktion(z.innen))
            return true;
    return false;
}

bool Winkelfunktion(const Hilfeformel &formel)
{
    for (const Formelstueck &s : formel.stuecke)
        if (Winkelfunktion(s.zeichen))
            return true;
    return false;
}

bool Winkelfunktion(const Fliesstext &text)
{
    for (const Textstueck &s : text)
        if (s.art == Textstueck::Art::Formel && Winkelfunktion(s.formel))
            return true;
    return false;
}

std::string Klartext(const Fliesstext &text)
{
    std::string aus;
    for (const Textstueck &s : text)
        aus += s.art == Textstueck::Art::Text ? s.text : std::string();
    return aus;
}

const QString Z = QStringLiteral("(−?\\d+(?:,\\d+)?)°?");

} // namespace

class tst_Hilfewerte : public QObject {
    Q_OBJECT

private slots:
    void werte_data();
    void werte();
    void jedeEinstellung();
    void bisZumLetzten_data();
    void bisZumLetzten();
    void hilfeImGanzenBereich();
    void ohneWinkelfunktionen();
};

void tst_Hilfewerte::werte_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");

    // The square at 0,1 and r = 300: s = 2 · 300 · sin 45° = 424,26, printed 424,3;
    // from that f · s = 42,43 and (1 − f) · s = 381,87, printed 42,4 and 381,9, and
    // s′ = √(42,4² + 381,9²) = 384,25; q = √(0,1² + 0,9²) = 0,905539;
    // φ = atan(0,1 : 0,9) = 6,3402°, 360° : 6,34 = 56,78 steps;
    // 300 · q^58 = 0,95 < 1 ≤ 300 · q^57: polygon 59.
    const struct {
        const char *name, *wert;
    } quadrat[] = {
        {"n", "4"},
        {"f", "0,1"},
        {"prozent", "10 %"},
        {"r", "300"},
        {"s", "424,3"},
        {"fs", "42,4"},
        {"rests", "381,9"},
        {"s2", "384,2"},
        {"alpha", "90°"},
        {"eineEcke", "90°"},
        {"q", "0,9055"},
        {"phi", "6,34°"},
        {"psi", "6,34°"},
        {"drehsinn", "im Uhrzeigersinn"},
        {"schritte", "56,8"},
        {"bisEinPixel", "59"},
        {"fall", ""},
        {"dreht", "ja"},
        {"zurueck", "nein"},
        {"schrumpft", "ja"},
        {"eineEckeGenau", "ja"},
        {"psiBetrag", "6,34°"},
        {"quadratS", "424,3"},
        {"quadratFs", "42,4"},
        {"quadratRests", "381,9"},
        {"quadratS2", "384,2"},
        {"quadratQ", "0,9055"},
        {"quadratPhi", "6,34°"},
        {"quadratPsi", "6,34°"},
        {"vorwaerts", "ja"},
        {"haelfte", "nein"},
        {"quadratBisEinPixel", "59"},
        {"hoechstePolygonzahl", "200"},
        // The arm: a = 0,1 · 424,26 = 42,43, a : (1 − q) = 449,14, and to
        // polygon 200 short of it by q^199 of that, 1 · 10⁻⁶ of a pixel; the
        // area q^398, 7 · 10⁻¹⁶ %; the beetle on the square runs one side.
        {"naeher", "42,4"},
        {"armGanz", "449,1"},
        {"armGezeichnet", "449,1"},
        {"flaecheLetztes", "unter 0,05 %"},
        {"kaefer", "424,3"},
    };
    for (const auto &[name, wert] : quadrat)
        QTest::newRow((QByteArray("square 0,1: ") + name).constData())
            << 4 << 10 << 300 << name << QString::fromUtf8(wert);
    // The hexagon at 0,95: ψ = 57,4571° − 60° = −2,5429°, turning back.
    QTest::newRow("hexagon 0,95: psi") << 6 << 95 << 300 << "psi"
                                       << "−2,54°";
    QTest::newRow("hexagon 0,95: s") << 6 << 95 << 300 << "s"
                                     << "300,0";
    QTest::newRow("hexagon 0,95: alpha") << 6 << 95 << 300 << "alpha"
                                         << "120°";
    // At 0,05 the triangle from the printed side 424,3: 21,215 and 403,085 are
    // 21,2 and 403,1, and √(21,2² + 403,1²) = 403,66.
    QTest::newRow("square 0,05: fs") << 4 << 5 << 300 << "fs"
                                     << "21,2";
    QTest::newRow("square 0,05: rests") << 4 << 5 << 300 << "rests"
                                        << "403,1";
    QTest::newRow("square 0,05: s2") << 4 << 5 << 300 << "s2"
                                     << "403,7";
    // At 0,51 a corner turns by 46,15°, just over half of 90°: the eye sees
    // 46,15° − 90° = −43,85° back, 360° : 43,854° = 8,21 steps.
    QTest::newRow("square 0,51: psi") << 4 << 51 << 300 << "psi"
                                      << "−43,85°";
    QTest::newRow("square 0,51: schritte") << 4 << 51 << 300 << "schritte"
                                           << "8,2";
    // The square beside the pupil's heptagon: 46,15° − 90° = −43,85°.
    QTest::newRow("heptagon 0,51: quadratPsi") << 7 << 51 << 300 << "quadratPsi"
                                               << "−43,85°";
    QTest::newRow("square 0,51: vorwaerts") << 4 << 51 << 300 << "vorwaerts"
                                            << "nein";
    QTest::newRow("hexagon 0,5: haelfte") << 6 << 50 << 300 << "haelfte"
                                          << "ja";
    QTest::newRow("square 0,51: zurueck") << 4 << 51 << 300 << "zurueck"
                                          << "ja";
    // The heptagon at 0,7: φ = 36,6176° against the printed corner 51,43°:
    // ψ = 36,62° − 51,43° = −14,81°, 360° : 14,811° = 24,31 steps.
    QTest::newRow("heptagon 0,7: psi") << 7 << 70 << 300 << "psi"
                                       << "−14,81°";
    QTest::newRow("heptagon 0,7: schritte") << 7 << 70 << 300 << "schritte"
                                            << "24,3";
    QTest::newRow("heptagon: eineEckeGenau") << 7 << 70 << 300 << "eineEckeGenau"
                                             << "nein";
    // The heptagon's corner: 360° : 7 = 51,43°, its angle 128,57°.
    QTest::newRow("heptagon: eineEcke") << 7 << 10 << 300 << "eineEcke"
                                        << "51,43°";
    QTest::newRow("heptagon: alpha") << 7 << 10 << 300 << "alpha"
                                     << "128,57°";
    // Half a corner either way at 0,5; none at 1.
    QTest::newRow("hexagon 0,5: psi") << 6 << 50 << 300 << "psi"
                                      << "±30,00°";
    QTest::newRow("hexagon 0,5: schritte") << 6 << 50 << 300 << "schritte"
                                           << "–";
    QTest::newRow("triangle 1: q") << 3 << 100 << 300 << "q"
                                   << "1";
    QTest::newRow("triangle 1: bisEinPixel") << 3 << 100 << 300 << "bisEinPixel"
                                             << "keines";
    QTest::newRow("triangle 1: dreht") << 3 << 100 << 300 << "dreht"
                                       << "nein";
    QTest::newRow("triangle 1: schrumpft") << 3 << 100 << 300 << "schrumpft"
                                           << "nein";
    QTest::newRow("hexagon 0,5: dreht") << 6 << 50 << 300 << "dreht"
                                        << "nein";
    QTest::newRow("triangle 1: quadratPhi") << 3 << 100 << 300 << "quadratPhi"
                                            << "90,00°";
    // At 0,01 polygon 200 ends the arm at 368,12 of 426,42 pixels, with
    // q^398 = 1,87 % of the area left; the beetle on the hexagon runs two sides.
    QTest::newRow("square 0,01: armGezeichnet") << 4 << 1 << 300 << "armGezeichnet"
                                                << "368,1";
    QTest::newRow("square 0,01: armGanz") << 4 << 1 << 300 << "armGanz"
                                          << "426,4";
    QTest::newRow("square 0,01: flaecheLetztes") << 4 << 1 << 300 << "flaecheLetztes"
                                                 << "1,9 %";
    QTest::newRow("hexagon 0,7: naeher") << 6 << 70 << 300 << "naeher"
                                         << "90,0";
    QTest::newRow("hexagon 0,7: armGanz") << 6 << 70 << 300 << "armGanz"
                                          << "809,5";
    QTest::newRow("hexagon: kaefer") << 6 << 70 << 300 << "kaefer"
                                     << "600,0";
    // At 1 a corner stays: no step, no arm, the whole area.
    QTest::newRow("triangle 1: armGanz") << 3 << 100 << 300 << "armGanz"
                                         << "0,0";
    QTest::newRow("triangle 1: flaecheLetztes") << 3 << 100 << 300 << "flaecheLetztes"
                                                << "100,0 %";
    // At 1 the turn is exactly one corner where 360° : n is exact in two
    // places, and the eye sees exactly none; q is exactly 1.
    const struct {
        const char *zeile, *name, *wert;
        int ecken, prozent;
    } genau[] = {
        {"square 1: phi", "phi", "90°", 4, 100},
        {"square 1: phiGenau", "phiGenau", "ja", 4, 100},
        {"16-gon 1: phi", "phi", "22,5°", 16, 100},
        {"triangle 1: phi", "phi", "120°", 3, 100},
        {"7-gon 1: phi", "phi", "51,43°", 7, 100},
        {"7-gon 1: phiGenau", "phiGenau", "nein", 7, 100},
        {"square 1: psi", "psi", "0°", 4, 100},
        {"square 1: psiGenau", "psiGenau", "ja", 4, 100},
        {"16-gon 1: q", "q", "1", 16, 100},
        {"16-gon 1: qGenau", "qGenau", "ja", 16, 100},
        {"square 0,99: phiGenau", "phiGenau", "nein", 4, 99},
        {"square 0,99: qGenau", "qGenau", "nein", 4, 99},
    };
    for (const auto &g : genau)
        QTest::newRow(g.zeile) << g.ecken << g.prozent << 300 << g.name
                               << QString::fromUtf8(g.wert);
    // A negative radius counts by its size; none is below a pixel at once.
    QTest::newRow("radius −5: r") << 4 << 10 << -5 << "r"
                                  << "5";
    QTest::newRow("radius −5: s") << 4 << 10 << -5 << "s"
                                  << "7,1";
    QTest::newRow("radius 0: bisEinPixel") << 4 << 10 << 0 << "bisEinPixel"
                                           << "1";
    QTest::newRow("radius 100000: s") << 4 << 10 << 100000 << "s"
                                      << "141421,4";
    // The last two tries of the powers, from the printed q, cut after four
    // places: 300 · 0,9055^57 = 1,04655…, 300 · 0,9055^58 = 0,94765…; the
    // 16-gon at 0,25: 300 · 0,9856^393 = 1,00344…, 300 · 0,9856^394 = 0,98899….
    const struct {
        const char *zeile, *name, *wert;
        int ecken, prozent, radius;
    } proben[] = {
        {"square 0,1: hochzahlDavor", "hochzahlDavor", "57", 4, 10, 300},
        {"square 0,1: radiusDavor", "radiusDavor", "1,0465", 4, 10, 300},
        {"square 0,1: hochzahlBis", "hochzahlBis", "58", 4, 10, 300},
        {"square 0,1: radiusBis", "radiusBis", "0,9476", 4, 10, 300},
        {"square 0,1: probe", "probe", "ja", 4, 10, 300},
        {"16-gon 0,25: hochzahlDavor", "hochzahlDavor", "393", 16, 25, 300},
        {"16-gon 0,25: radiusDavor", "radiusDavor", "1,0034", 16, 25, 300},
        {"16-gon 0,25: radiusBis", "radiusBis", "0,9889", 16, 25, 300},
        // Nothing to try where nothing shrinks or the first is under a pixel already.
        {"triangle 1: probe", "probe", "nein", 3, 100, 300},
        {"triangle 1: radiusBis", "radiusBis", "–", 3, 100, 300},
        {"radius 0: probe", "probe", "nein", 4, 10, 0},
        {"radius 0: hochzahlDavor", "hochzahlDavor", "–", 4, 10, 0},
    };
    for (const auto &p : proben)
        QTest::newRow(p.zeile) << p.ecken << p.prozent << p.radius << p.name
                               << QString::fromUtf8(p.wert);
}

void tst_Hilfewerte::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, radius);
    QFETCH(QString, name);
    const auto werte = Hilfewerte(ecken, prozent, radius, 200, 200);
    QVERIFY(werte.count(name.toStdString()));
    QTEST(QString::fromStdString(werte.at(name.toStdString())), "wert");
}

// The drawn arm and the last area follow the pupil's polygon count, by hand:
// the square at 0,3 has q = √0,58 ≈ 0,76158, a = 0,3 · 424,26 = 127,28 and
// the whole arm a : (1 − q) = 533,84; to polygon 10 it is short by q^9 =
// 0,08618 of that, 487,83, and the area is q^18 = 0,58^9 = 0,74 %; to
// polygon 2 one step, 127,3, and 0,58 = 58 %. Beyond the side panel's most
// a count is that most; one polygon has no arm yet.
void tst_Hilfewerte::bisZumLetzten_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygonzahl");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");
    const struct {
        const char *zeile;
        int ecken, prozent, polygonzahl;
        const char *name, *wert;
    } zeilen[] = {
        {"square 0,3 to 10: arm", 4, 30, 10, "armGezeichnet", "487,8"},
        {"square 0,3 to 10: area", 4, 30, 10, "flaecheLetztes", "0,7 %"},
        {"square 0,3 to 10: whole arm", 4, 30, 10, "armGanz", "533,8"},
        {"square 0,3 to 10: count", 4, 30, 10, "polygonzahl", "10"},
        {"square 0,3 to 200: arm", 4, 30, 200, "armGezeichnet", "533,8"},
        {"square 0,3 to 200: area", 4, 30, 200, "flaecheLetztes", "unter 0,05 %"},
        {"square 0,3 to 2: arm", 4, 30, 2, "armGezeichnet", "127,3"},
        {"square 0,3 to 2: area", 4, 30, 2, "flaecheLetztes", "58,0 %"},
        {"square 0,3 to 2: arm seen", 4, 30, 2, "armSichtbar", "ja"},
        {"square 0,3 alone: arm", 4, 30, 1, "armGezeichnet", "0,0"},
        {"square 0,3 alone: area", 4, 30, 1, "flaecheLetztes", "100,0 %"},
        {"square 0,3 alone: arm seen", 4, 30, 1, "armSichtbar", "nein"},
        {"square 0,3 alone: one polygon", 4, 30, 1, "einPolygon", "ja"},
        {"square 0,3 to 500: count", 4, 30, 500, "polygonzahl", "200"},
        {"square 0,3 to 0: count", 4, 30, 0, "polygonzahl", "1"},
        // The hexagon at 0,7: q² = 0,49 + 0,09 + 0,21 = 0,79, a = 0,3 · 300 = 90.
        {"hexagon 0,7 to 10: arm", 6, 70, 10, "armGezeichnet", "529,3"},
        {"hexagon 0,7 to 10: area", 6, 70, 10, "flaecheLetztes", "12,0 %"},
        // At 1 nothing shrinks, however many are drawn.
        {"triangle 1 to 10: arm seen", 3, 100, 10, "armSichtbar", "nein"},
        {"triangle 1 to 10: one polygon", 3, 100, 10, "einPolygon", "nein"},
        {"triangle 1 to 10: area", 3, 100, 10, "flaecheLetztes", "100,0 %"},
    };
    for (const auto &z : zeilen)
        QTest::newRow(z.zeile) << z.ecken << z.prozent << z.polygonzahl << z.name
                               << QString::fromUtf8(z.wert);
}

void tst_Hilfewerte::bisZumLetzten()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygonzahl);
    QFETCH(QString, name);
    const auto werte = Hilfewerte(ecken, prozent, 300, polygonzahl, 200);
    QVERIFY(werte.count(name.toStdString()));
    QTEST(QString::fromStdString(werte.at(name.toStdString())), "wert");
}

void tst_Hilfewerte::jedeEinstellung()
{
    const std::vector<std::string> &namen = Hilfewertnamen();
    QCOMPARE(namen.size(), std::size_t(49));
    for (int ecken = 3; ecken <= 16; ++ecken)
        for (int prozent = 1; prozent <= 100; ++prozent)
            for (const int radius : {-5, 0, 1, 300, 100000}) {
                const auto werte = Hilfewerte(ecken, prozent, radius, 200, 200);
                QCOMPARE(werte.size(), namen.size());
                for (const auto &[name, wert] : werte) {
                    const QString wo =
                        QStringLiteral("n = %1, %2 %, r = %3: %4 = %5")
                            .arg(ecken)
                            .arg(prozent)
                            .arg(radius)
                            .arg(QString::fromStdString(name), QString::fromStdString(wert));
                    const QString text = QString::fromStdString(wert);
                    // Only the special case's sentence is left out, for an ordinary spiral.
                    QVERIFY2(!text.isEmpty() || name == "fall", qPrintable(wo));
                    QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                                 !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                                 !text.contains(u'-'),
                             qPrintable(wo));
                }
                QCOMPARE(werte.at("fall").empty(), prozent < 50);
            }
}

void tst_Hilfewerte::hilfeImGanzenBereich()
{
    QFile datei(QStringLiteral(HILFEDATEI));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray quelle = datei.readAll();
    const Hilfetext hilfe =
        LiesHilfetext(std::string_view(quelle.constData(), quelle.size()), Hilfewertnamen());
    QVERIFY(hilfe.fehler.empty());

    const QRegularExpression nie(QStringLiteral("\\bnie\\b"));
    const QRegularExpression wurzel(
        QStringLiteral("√\\(%1\\^\\{2\\} \\+ %1\\^\\{2\\}\\) ≈ %1").arg(Z));
    const QRegularExpression umdrehung(QStringLiteral("360° : %1 ≈ %1").arg(Z));
    const QRegularExpression differenz(QStringLiteral("%1 − %1 = %1").arg(Z));
    const QRegularExpression mittelpunkt(QStringLiteral("360° : n ([=≈]) %1").arg(Z));
    const QRegularExpression seite(
        QStringLiteral("(?:(?<![·(] )\\bs(?: = \\d+ · √2)? ≈ |\\bs: )%1").arg(Z));
    const QRegularExpression anteil(QStringLiteral("(?<!− )\\bf · s ≈ %1").arg(Z));
    const QRegularExpression rest(QStringLiteral("\\(1 − f\\) · s ≈ %1").arg(Z));
    const QRegularExpression strich(QStringLiteral("s′ ≈ %1").arg(Z));
    const QRegularExpression ungleich(
        QStringLiteral("(?:\\bs′? = |(?<!tan )[φψ] = |f · s = )(\\d+,\\d*[1-9]|\\d+,\\d)"));

    // The arm, its area and the beetles' path in the values list and the text.
    // Each names the last drawn polygon by its number.
    const QRegularExpression armListe(
        QStringLiteral("Länge eines Spiralarms bis zum letzten gezeichneten Polygon, dem "
                       "Polygon (\\d+): %1; bis zur Mitte: %1")
            .arg(Z));
    const QRegularExpression armText(
        QStringLiteral("dem Polygon (\\d+), ist ein Spiralarm etwa %1 Bildpunkte lang, bis zur "
                       "Mitte etwa %1")
            .arg(Z));
    const QRegularExpression keinArm(QStringLiteral("noch kein(?:er| Stück eines Spiralarms)"));
    const QRegularExpression flaeche(
        QStringLiteral("Fläche des letzten gezeichneten Polygons, des Polygons (\\d+), im "
                       "Vergleich zum ersten, .*: (unter 0,05|%1) %$")
            .arg(Z));
    const QRegularExpression flaecheText(
        QStringLiteral("das Polygon (\\d+), hat (unter 0,05|%1) % der Fläche des ersten").arg(Z));
    const QRegularExpression kaefer(
        QStringLiteral("Weg eines Käfers bis zur Mitte .*: %1$").arg(Z));
    // The tried powers, r · q^h, and the answer they lead to.
    const QRegularExpression potenz(
        QStringLiteral("(\\d+) · (\\d+,\\d+)\\^\\{(\\d+)\\} ≈ (\\d+,\\d{4})"));
    const QRegularExpression ergebnis(QStringLiteral("Ergebnis für deine Einstellung: (\\d+)\\."));
    // Schritt 2's q from the printed f, for the triangle and the hexagon by
    // the Pythagoras the text derives: 1 − 3 · f + 3 · f² and 1 − f + f².
    const QRegularExpression streck(QStringLiteral("und q = s′ : s [=≈] %1\\. Dabei").arg(Z));

    QStringList fehler;
    // How often each computation was found and recomputed: none found is a fault too.
    std::map<std::string, int> gefunden;
    for (int n = 3; n <= 16; ++n) {
        for (int prozent = 1; prozent <= 100; ++prozent) {
            const Spiralwerte w = Spirale(n, prozent, 300);
            const double f = prozent / 100.0;
            const double ecke = 360.0 / n;
            // From the printed n, f and r = 300, not from the figure's code:
            // q by the law of cosines, the whole arm by the form the help
            // derives for the limit, s · (1 + q) : (2 · max(f, 1 − f) · (1 − cos)).
            const double kos = std::cos(2 * std::numbers::pi / n);
            const double seiteS = 2 * 300 * std::sin(std::numbers::pi / n);
            const double qq = std::sqrt(f * f + (1 - f) * (1 - f) + 2 * f * (1 - f) * kos);
            const bool steht = prozent == 100;
            const double ganz =
                steht ? 0 : seiteS * (1 + qq) / (2 * std::max(f, 1 - f) * (1 - kos));
            const double lauf = std::round(seiteS * 10) / 10 / (1 - kos);
            // One tenth apart at most: the two ways round differ in the last bits.
            const auto nah = [](double x, const QString &gedruckt) {
                return std::abs(std::llround(x * 10) - stellen(gedruckt, 1)) <= 1;
            };
            // The most polygons and, from one setting to the next, every count from 1 to 199.
            for (const int k : {200, 1 + (7 * n + 13 * prozent) % 199}) {
                const double bisK = ganz * (1 - std::pow(qq, k - 1));
                const double restK = steht ? 100 : 100 * std::pow(qq, 2 * (k - 1));
                const QString zahlK = QString::number(k);
                for (const QString &text : gelesen(hilfe, n, prozent, 300, k)) {
                    const QString wo = QStringLiteral("n = %1, f = %2, %3 polygons: %4")
                                           .arg(n)
                                           .arg(f)
                                           .arg(k)
                                           .arg(text);
                    const auto pruefe = [&](bool gut, const char *was) {
                        if (!gut)
                            fehler << QString::fromUtf8(was) + QStringLiteral(" – ") + wo;
                    };
                    pruefe(!nie.match(text).hasMatch(), "no count \"nie\"");
                    pruefe(!text.contains(QStringLiteral("px")) &&
                               !text.contains(QStringLiteral("Pixel")),
                           "pixels are Bildpunkte");
                    // "Almost a whole corner" only where less than a quarter corner is left.
                    pruefe(!text.contains(QStringLiteral("fast eine ganze Ecke")) ||
                               text.startsWith(QStringLiteral("? ")) ||
                               w.drehwinkelGrad >= 0.75 * ecke,
                           "not almost a whole corner");
                    if (w.fall != Spiralfall::Spirale)
                        pruefe(!text.contains(
                                   QStringLiteral("hat sich die Figur einmal ganz gedreht")),
                               "no full turn where nothing turns");
                    // What is exact at 1 is written with "="; an exercise asks at its own setting.
                    static const QRegularExpression ungefaehr(
                        QStringLiteral("ψ ≈ \\d|q ≈ 1\\b|s ≈ 1\\."));
                    static const QRegularExpression phiUngefaehr(QStringLiteral("φ ≈ \\d"));
                    const bool aufgabe = text.startsWith(QStringLiteral("? "));
                    if (prozent == 100 && !aufgabe)
                        pruefe(!ungefaehr.match(text).hasMatch() &&
                                   (36000 % n != 0 || !phiUngefaehr.match(text).hasMatch()),
                               "exact values at 1 with \"=\"");
                    if (prozent == 100)
                        pruefe(!text.contains(QStringLiteral("tan φ = f : (1 − f), also")) &&
                                   !text.contains(QStringLiteral("ist das erste, dessen Radius")),
                               "no division by 0 and no count at f = 1");
                    // A rounded number is written with "≈", in the text as in the pictures.
                    // Only a whole corner is exact among the turns with places.
                    for (auto m = ungleich.globalMatch(text); m.hasNext();) {
                        const auto t = m.next();
                        pruefe(t.captured(0).startsWith(QStringLiteral("φ")) &&
                                   stellen(t.captured(1), 2) * n == 36000,
                               "a rounded number with \"=\"");
                    }
                    for (auto m = wurzel.globalMatch(text); m.hasNext();) {
                        const auto t = m.next();
                        const double a = zahl(t.captured(1)), b = zahl(t.captured(2));
                        const QString c = t.captured(3);
                        const int platz = int(c.size() - c.indexOf(u',') - 1);
                        pruefe(std::llround(std::sqrt(a * a + b * b) * std::pow(10, platz)) ==
                                   stellen(c, platz),
                               "the root of the printed squares");
                        ++gefunden["wurzel"];
                    }
                    for (auto m = umdrehung.globalMatch(text); m.hasNext();) {
                        const auto t = m.next();
                        // With the unrounded turn, as the text says, which the printed one rounds.
                        const double psi = std::fabs(w.sichtbareDrehungGrad);
                        pruefe(
                            text.contains(QStringLiteral("mit dem ungerundeten Wert gerechnet")) &&
                                std::abs(std::llround(psi * 100) - stellen(t.captured(1), 2)) <=
                                    1 &&
                                std::llround(3600 / psi) == stellen(t.captured(2), 1),
                            "the steps from the turn");
                        ++gefunden["umdrehung"];
                    }
                    for (auto m = differenz.globalMatch(text); m.hasNext();) {
                        const auto t = m.next();
                        pruefe(stellen(t.captured(1), 2) - stellen(t.captured(2), 2) ==
                                   stellen(t.captured(3), 2),
                               "the difference of the printed angles");
                        ++gefunden["differenz"];
                    }
                    if (const auto t = mittelpunkt.match(text); t.hasMatch()) {
                        const bool genau = stellen(t.captured(2), 2) * n == 36000;
                        pruefe(genau == (t.captured(1) == QStringLiteral("=")),
                               "= only where exact");
                        pruefe(std::llround(ecke * 100) == stellen(t.captured(2), 2), "the corner");
                        ++gefunden["mittelpunkt"];
                    }
                    for (const QRegularExpression *arm : {&armListe, &armText})
                        if (const auto t = arm->match(text); t.hasMatch()) {
                            pruefe((k >= 2 || steht) && t.captured(1) == zahlK &&
                                       nah(bisK, t.captured(2)) && nah(ganz, t.captured(3)),
                                   "the arm's length to the last drawn polygon");
                            ++gefunden["arm"];
                        }
                    // One polygon has no arm yet, and says so.
                    if (keinArm.match(text).hasMatch()) {
                        pruefe(k == 1 && !steht, "no arm only at one polygon");
                        ++gefunden["keinArm"];
                    }
                    for (const QRegularExpression *anteil : {&flaeche, &flaecheText})
                        if (const auto t = anteil->match(text); t.hasMatch()) {
                            pruefe(
                                t.captured(1) == zahlK &&
                                    (t.captured(2) == QStringLiteral("unter 0,05")
                                         ? restK < 0.05
                                         : std::llround(restK * 10) == stellen(t.captured(3), 1)),
                                "the last drawn polygon's area");
                            ++gefunden["flaeche"];
                        }
                    if (const auto t = kaefer.match(text); t.hasMatch()) {
                        pruefe(nah(lauf, t.captured(1)), "the beetles' path");
                        // On the square exactly one side, as the text says.
                        if (n == 4)
                            pruefe(stellen(t.captured(1), 1) == std::llround(seiteS * 10),
                                   "one side on the square");
                        ++gefunden["kaefer"];
                    }
                    if (const auto t = potenz.match(text); t.hasMatch()) {
                        QList<QRegularExpressionMatch> versuche;
                        for (auto m = potenz.globalMatch(text); m.hasNext();)
                            versuche << m.next();
                        // Two tries: the one before the answer at least 1, the answer's under 1.
                        bool gut = versuche.size() == 2 && ergebnis.match(text).hasMatch();
                        for (qsizetype i = 0; gut && i < versuche.size(); ++i) {
                            const auto &v = versuche[i];
                            const double wert =
                                v.captured(1).toDouble() *
                                std::pow(v.captured(2).replace(u',', u'.').toDouble(),
                                         v.captured(3).toInt());
                            gut = std::floor(wert * 1e4) == double(stellen(v.captured(4), 4)) &&
                                  (i == 0 ? wert >= 1 : wert < 1) &&
                                  v.captured(3).toInt() ==
                                      ergebnis.match(text).captured(1).toInt() - 2 + int(i);
                        }
                        pruefe(gut, "the tried powers from the printed r and q");
                        ++gefunden["potenz"];
                    }
                    if (const auto t = streck.match(text); t.hasMatch() && (n == 3 || n == 6)) {
                        const double q2 = n == 3 ? 1 - 3 * f + 3 * f * f : 1 - f + f * f;
                        const QString q = t.captured(1);
                        const int platz =
                            q.contains(u',') ? int(q.size() - q.indexOf(u',') - 1) : 0;
                        pruefe(std::llround(std::sqrt(q2) * std::pow(10, platz)) ==
                                   stellen(q, platz),
                               "q by Pythagoras on the triangle and the hexagon");
                        ++gefunden["streck"];
                    }
                    if (const auto t = kaefer.match(text); t.hasMatch() && (n == 3 || n == 6)) {
                        const long long sz = std::llround(seiteS * 10);
                        // 2 · s : 3 and 2 · s from the printed side, as the text says to check.
                        pruefe(stellen(t.captured(1), 1) == (n == 3 ? (2 * sz + 1) / 3 : 2 * sz),
                               "the beetles' path on the triangle and the hexagon");
                    }
                    // The corner triangle's sides from the printed side, half up as
                    // a pupil rounds, and s′ from the printed sides.
                    const auto s = seite.match(text);
                    const auto fs = anteil.match(text);
                    const auto rs = rest.match(text);
                    const auto s2 = strich.match(text);
                    if (s.hasMatch() && fs.hasMatch() && rs.hasMatch() && s2.hasMatch()) {
                        const long long sz = stellen(s.captured(1), 1);
                        const long long a = stellen(fs.captured(1), 1),
                                        b = stellen(rs.captured(1), 1);
                        pruefe(a == (prozent * sz + 50) / 100, "f · s from the printed s");
                        pruefe(b == ((100 - prozent) * sz + 50) / 100,
                               "(1 − f) · s from the printed s");
                        const int ecken = text.contains(QStringLiteral("√2")) ? 4 : n;
                        const double k = ecken == 4 ? 0 : std::cos(2 * std::numbers::pi / ecken);
                        const double x = a / 10.0, y = b / 10.0;
                        pruefe(std::llround(std::sqrt(x * x + y * y + 2 * x * y * k) * 10) ==
                                   stellen(s2.captured(1), 1),
                               "s′ from the printed sides");
                        ++gefunden["dreieck"];
                    }
                }
            }
        }
    }
    // At least once in every setting; the turn's steps where it turns (98 of
    // 100 shortenings), the subtraction where it turns back (49).
    const std::pair<const char *, int> mindestens[] = {
        {"wurzel", 1400},       {"mittelpunkt", 1400},   {"dreieck", 1400}, {"umdrehung", 14 * 98},
        {"differenz", 14 * 49}, {"arm", 1400 + 14 * 99}, {"flaeche", 1400}, {"kaefer", 1400},
        {"potenz", 14 * 99},    {"streck", 2 * 100},     {"keinArm", 1}};
    for (const auto &[art, anzahl] : mindestens)
        QVERIFY2(gefunden[art] >= anzahl,
                 qPrintable(QStringLiteral("%1: %2").arg(art).arg(gefunden[art])));
    QVERIFY2(fehler.isEmpty(),
             qPrintable(QString::number(fehler.size()) + QStringLiteral(" faults, first: ") +
                        fehler.mid(0, 8).join(QStringLiteral("\n"))));
}

// The mathematics' main path needs nothing a pupil of Klasse 9 lacks: sine,
// cosine, tangent and logarithms stand only in a part marked "Für Klasse …"
// (a paragraph that begins so, and what follows it up to the next paragraph
// that begins in bold), in Schritt 3, which goes beyond school, or in a block
// that says itself that it is for later.
void tst_Hilfewerte::ohneWinkelfunktionen()
{
    QFile datei(QStringLiteral(HILFEDATEI));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray quelle = datei.readAll();
    const Hilfetext hilfe =
        LiesHilfetext(std::string_view(quelle.constData(), quelle.size()), Hilfewertnamen());
    QVERIFY(hilfe.fehler.empty());
    const auto markiert = [](const std::string &text) {
        return text.find("Klasse 9/10") != std::string::npos ||
               text.find("Klasse 10") != std::string::npos ||
               text.find("Wer den Tangens kennt") != std::string::npos;
    };
    bool mathematik = false, kasten = false, jenseits = false;
    int kaesten = 0, gelesen = 0;
    QStringList fehler;
    for (const Hilfeblock &b : hilfe.bloecke) {
        if (b.art == Blockart::Ueberschrift) {
            if (b.ebene == 1)
                mathematik = mathematik || b.text == "Warum Spiralen entstehen";
            jenseits = b.text.find("über die Schule hinaus") != std::string::npos;
            kasten = false;
            continue;
        }
        if (!mathematik)
            continue;
        ++gelesen;
        if (b.art == Blockart::Absatz && !b.inhalt.empty() && b.inhalt.front().fett) {
            kasten = b.inhalt.front().text.rfind("Für Klasse", 0) == 0;
            kaesten += kasten ? 1 : 0;
        }
        bool benutzt = false;
        std::string text;
        switch (b.art) {
        case Blockart::Formel:
            benutzt = Winkelfunktion(b.formel);
            break;
        case Blockart::Liste:
            for (const Fliesstext &punkt : b.punkte)
                if (Winkelfunktion(punkt) && !markiert(Klartext(punkt)))
                    fehler << QString::fromStdString(Klartext(punkt));
            break;
        case Blockart::Aufgabe:
            benutzt = Winkelfunktion(b.inhalt) || Winkelfunktion(b.loesung);
            text = Klartext(b.inhalt) + Klartext(b.loesung);
            break;
        default:
            benutzt = Winkelfunktion(b.inhalt);
            text = Klartext(b.inhalt);
            break;
        }
        if (benutzt && !kasten && !jenseits && !markiert(text))
            fehler << QStringLiteral("Zeile %1: ").arg(b.zeile) + QString::fromStdString(text);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    // The boxes of Schritt 1, 2 and the beetles are there; nothing was skipped.
    QVERIFY2(kaesten >= 5 && gelesen > 50, qPrintable(QString::number(kaesten)));
}

QTEST_MAIN(tst_Hilfewerte)
#include "tst_hilfewerte.moc"
