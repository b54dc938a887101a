// "Verfolgungskurve zeigen" on the desktop: through the drawing area's real
// context menu and F4, the curve's pixels where the core computes the beetles'
// paths, the chain's corners on them at a small shortening, and the built
// program's --verfolgung in PNG, SVG and GIF.
#include "Fensterhilfe.h"

#include "ausgabe/Pixelfigur.h"
#include "figure/Farben.h"
#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"
#include "figure/Verfolgungskurve.h"
#include "lesson/Einstellungsleser.h"
#include "shell/Befehlszeile.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

using Kurven = std::vector<std::vector<PunktGenau>>;

double abstandZu(double x, double y, const Kurven &kurven)
{
    double best = std::numeric_limits<double>::infinity();
    for (const auto &kurve : kurven)
        for (std::size_t i = 1; i < kurve.size(); ++i) {
            const PunktGenau &a = kurve[i - 1], &b = kurve[i];
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double n = dx * dx + dy * dy;
            const double t =
                n > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / n, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
        }
    return best;
}

// Whether a pixel is the curves' blue-green, or nearly (its antialiased edge over
// white or a polygon's line leaves the core of the line in the colour).
bool inKurvenfarbe(QRgb p)
{
    return std::abs(qRed(p) - qRed(Verfolgungsfarbe)) <= 24 &&
           std::abs(qGreen(p) - qGreen(Verfolgungsfarbe)) <= 24 &&
           std::abs(qBlue(p) - qBlue(Verfolgungsfarbe)) <= 24;
}

// The entry of the drawing area's context menu called `text`.
QAction *eintrag(Fenster &f, QStringView text)
{
    for (QAction *aktion : f.seite().malfeld()->actions())
        if (aktion->text() == text)
            return aktion;
    return nullptr;
}

// A right click on the drawing area, then a left click on `aktion` in the
// menu that opens, as a user chooses it.
bool waehleImMenue(Fenster &f, QAction *aktion)
{
    bool geklickt = false;
    QTimer schauen;
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menue || geklickt || !menue->actions().contains(aktion))
            return;
        geklickt = true;
        const QPoint punkt = menue->actionGeometry(aktion).center();
        QTest::mouseMove(menue, punkt);
        QTest::mouseClick(menue, Qt::LeftButton, {}, punkt);
    });
    schauen.start(20);
    QWidget *flaeche = f.seite().malfeld();
    QTest::mouseClick(f.w->windowHandle(), Qt::RightButton, {},
                      flaeche->mapTo(f.w.get(), QPoint(200, 150)));
    return QTest::qWaitFor([&] { return geklickt && !QApplication::activePopupWidget(); });
}

// Every pixel `mit` changed against `ohne` lies within `weit` of the curves;
// and along each curve, every few pixels, the line is there in its colour.
// Returns what is wrong, or nothing.
QString liegtAufDenKurven(const QImage &mit, const QImage &ohne, const Kurven &kurven, double weit)
{
    int geaendert = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            if (mit.pixel(x, y) == ohne.pixel(x, y))
                continue;
            ++geaendert;
            if (abstandZu(x, y, kurven) > weit)
                return QStringLiteral("pixel (%1, %2) changed, %3 px from every curve")
                    .arg(x)
                    .arg(y)
                    .arg(abstandZu(x, y, kurven));
        }
    if (geaendert == 0)
        return QStringLiteral("nothing drawn");
    for (const auto &kurve : kurven)
        for (std::size_t i = 0; i < kurve.size(); i += 8) {
            const int x = int(std::lround(kurve[i].x)), y = int(std::lround(kurve[i].y));
            if (!mit.valid(x, y) ||
                std::hypot(kurve[i].x - kurve.back().x, kurve[i].y - kurve.back().y) < 4)
                continue; // the centre, where all curves meet
            bool da = false;
            for (int dy = -1; dy <= 1 && !da; ++dy)
                for (int dx = -1; dx <= 1 && !da; ++dx)
                    da = mit.valid(x + dx, y + dy) && inKurvenfarbe(mit.pixel(x + dx, y + dy));
            if (!da)
                return QStringLiteral("nothing of the curves' colour about (%1, %2)").arg(x).arg(y);
        }
    return {};
}

Kurven kurvenDes(Fenster &f)
{
    return Verfolgungskurven(f.w->zustand().start, f.w->zustand().parameter.Eckenzahl,
                             f.w->ansicht());
}

QByteArray programm(const QStringList &argumente, int &status)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente);
    if (!p.waitForFinished(60000)) {
        status = -1;
        return {};
    }
    status = p.exitCode();
    return p.readAllStandardError();
}

} // namespace

Q_DECLARE_METATYPE(Figurwunsch)

class tst_Verfolgung : public QObject {
    Q_OBJECT

private slots:
    void ueberKontextmenueUndTaste();
    void eckenLiegenAufDerKurve_data();
    void eckenLiegenAufDerKurve();
    void nebenDerSpirale();
    void zuruecksetzenNimmtSieWeg();
    void vonDerBefehlszeile_data();
    void vonDerBefehlszeile();
    void svgDerBefehlszeile_data();
    void svgDerBefehlszeile();
    void animationMitKurven();
    void schalterOhneWert();
};

void tst_Verfolgung::ueberKontextmenueUndTaste()
{
    // Chosen with the mouse from the context menu: the curves lie over the
    // figure on the screen and in the clipboard and files; F4 from a track bar
    // takes them away, and the figure is as before.
    Fenster f;
    QVERIFY(f.zeige());
    const QImage ohne = f.w->Figurbild().copy();
    QAction *verfolgung = eintrag(f, u"Verfolgungskurve zeigen");
    QVERIFY(verfolgung && verfolgung->isCheckable() && !verfolgung->isChecked());
    QCOMPARE(verfolgung->shortcut(), QKeySequence(Qt::Key_F4));
    QVERIFY(waehleImMenue(f, verfolgung));
    QVERIFY(verfolgung->isChecked());
    QVERIFY(f.w->figurvorlage().parameter.verfolgung);
    const QImage mit = f.w->Figurbild().copy();
    const QString fehler = liegtAufDenKurven(mit, ohne, kurvenDes(f), 2.5);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QCOMPARE(QImage(datei).convertToFormat(QImage::Format_RGB32), mit);

    f.seite().balken(Parameter::Verkuerzung)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(!verfolgung->isChecked());
    QCOMPARE(f.w->Figurbild(), ohne);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(verfolgung->isChecked());
    QCOMPARE(f.w->Figurbild(), mit);
}

void tst_Verfolgung::eckenLiegenAufDerKurve_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<bool>("beamer");
    QTest::newRow("3 corners") << 3 << false;
    QTest::newRow("the square") << 4 << false;
    QTest::newRow("6 corners, Beamer") << 6 << true;
    QTest::newRow("16 corners") << 16 << false;
}

void tst_Verfolgung::eckenLiegenAufDerKurve()
{
    // At 0,01 the chain of corners is nearly the beetles' path: every drawn
    // corner of every polygon lies within a few pixels of the drawn curve.
    QFETCH(int, ecken);
    QFETCH(bool, beamer);
    Figurwunsch e;
    e.eckenzahl = ecken;
    e.verkuerzung = 1;
    e.polygonzahl = 200;
    e.beamer = beamer;
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    const QImage ohne = f.w->Figurbild().copy();
    QTest::keyClick(f.w.get(), Qt::Key_F4);
    const QImage mit = f.w->Figurbild().copy();
    const Kurven kurven = kurvenDes(f);
    QCOMPARE(int(kurven.size()), ecken);
    const QString fehler = liegtAufDenKurven(mit, ohne, kurven, beamer ? 3.0 : 2.5);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The drawn pixels of the curve near each corner.
    std::vector<QPoint> linie;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y) && inKurvenfarbe(mit.pixel(x, y)))
                linie.emplace_back(x, y);
    Polygonspeicher speicher;
    double weiteste = 0;
    FuerJedesPolygon(f.w->zustand().parameter, f.w->zustand().start, f.w->ansicht().Versatz,
                     speicher,
                     [&](int, std::span<const PunktGenau>, std::span<const Punkt> punkte) {
                         for (const Punkt &p : punkte) {
                             double best = std::numeric_limits<double>::infinity();
                             for (const QPoint &q : linie)
                                 best = std::min(best, std::hypot(q.x() - p.x, q.y() - p.y));
                             weiteste = std::max(weiteste, best);
                         }
                     });
    QVERIFY2(weiteste <= 4, qPrintable(QString::number(weiteste)));
}

void tst_Verfolgung::nebenDerSpirale()
{
    // Both on: the arm's orange and the curves' blue-green, each where it belongs;
    // the arm alone is the figure it was before the curves came.
    Figurwunsch e;
    e.verkuerzung = 5;
    e.polygonzahl = 60;
    e.spirale = true;
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    const QImage nurArm = f.w->Figurbild().copy();
    QTest::keyClick(f.w.get(), Qt::Key_F4);
    const QImage beide = f.w->Figurbild().copy();
    const QString fehler = liegtAufDenKurven(beide, nurArm, kurvenDes(f), 2.5);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The arm's ring about its first corner, off the curves, stays orange.
    const Spiralbahn bahn = BerechneSpiralbahn(f.w->figurvorlage().parameter, f.w->zustand().start,
                                               f.w->ansicht().Versatz);
    QVERIFY(bahn.kette.size() > 2);
    const PunktGenau ring = bahn.kette[1];
    QCOMPARE(beide.pixel(int(std::lround(ring.x + Markierungsradius)), int(std::lround(ring.y))),
             nurArm.pixel(int(std::lround(ring.x + Markierungsradius)), int(std::lround(ring.y))));
    QTest::keyClick(f.w.get(), Qt::Key_F2);
    QVERIFY(!f.w->figurvorlage().parameter.spirale);
    QVERIFY(f.w->figurvorlage().parameter.verfolgung);
}

void tst_Verfolgung::zuruecksetzenNimmtSieWeg()
{
    // Zurücksetzen (Ctrl+R) takes the curves away as it takes the arm.
    Fenster f;
    QVERIFY(f.zeige());
    const QImage ohne = f.w->Figurbild().copy();
    QTest::keyClick(f.w.get(), Qt::Key_F4);
    QVERIFY(f.w->Figurbild() != ohne);
    QTest::keyClick(f.w.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!eintrag(f, u"Verfolgungskurve zeigen")->isChecked());
    QCOMPARE(f.w->Figurbild(), ohne);
}

void tst_Verfolgung::vonDerBefehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<Figurwunsch>("wunsch");
    Figurwunsch quadrat;
    quadrat.verkuerzung = 1;
    quadrat.polygonzahl = 200;
    quadrat.verfolgung = true;
    QTest::newRow("the square at 0,01")
        << QStringList{"--verkuerzung", "0,01", "--polygonzahl", "200", "--verfolgung"} << quadrat;
    Figurwunsch beamer;
    beamer.eckenzahl = 5;
    beamer.verkuerzung = 10;
    beamer.polygonzahl = 40;
    beamer.farbig = true;
    beamer.beamer = true;
    beamer.spirale = true;
    beamer.verfolgung = true;
    QTest::newRow("5 corners, coloured, Beamer and the arm")
        << QStringList{"--eckenzahl", "5",        "--verkuerzung", "0,1",       "--polygonzahl",
                       "40",          "--farbig", "--beamer",      "--spirale", "--verfolgung"}
        << beamer;
}

void tst_Verfolgung::vonDerBefehlszeile()
{
    // --verfolgung draws the curves into the PNG: the window's drawing area
    // with the same settings, pixel for pixel.
    QFETCH(QStringList, argumente);
    QFETCH(Figurwunsch, wunsch);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    int status = 0;
    const QByteArray fehler = programm(argumente + QStringList{"--speichern", datei}, status);
    QVERIFY2(status == 0, fehler.constData());
    const QImage gespeichert = QImage(datei).convertToFormat(QImage::Format_RGB32);
    Fenster f;
    f.w->stelleEin(wunsch);
    QVERIFY(f.zeige());
    QTRY_COMPARE(f.w->Figurbild().size(), Standardgroesse);
    QVERIFY(f.w->figurvorlage().parameter.verfolgung);
    QVERIFY(gespeichert == f.w->Figurbild());
    wunsch.verfolgung = false;
    f.w->stelleEin(wunsch);
    const QString falsch =
        liegtAufDenKurven(gespeichert, f.w->Figurbild(), kurvenDes(f), wunsch.beamer ? 3.0 : 2.5);
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch));
}

void tst_Verfolgung::svgDerBefehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("breite");
    QTest::newRow("the square") << QStringList{"--verfolgung"} << 4 << "#008c8c"
                                << "2.00";
    QTest::newRow("6 corners, Beamer")
        << QStringList{"--eckenzahl", "6", "--beamer", "--verfolgung"} << 6 << "#008c8c"
        << "3.00";
    QTest::newRow("black and white: grey")
        << QStringList{"--eckenzahl", "3", "--schwarzweiss", "--verfolgung"} << 3 << "#808080"
        << "2.00";
}

void tst_Verfolgung::svgDerBefehlszeile()
{
    // In the SVG: one path, one polyline per start corner, in the curve's
    // colour and width, every point on the beetles' path the core computes.
    QFETCH(QStringList, argumente);
    QFETCH(int, ecken);
    QFETCH(QString, farbe);
    QFETCH(QString, breite);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.svg"));
    int status = 0;
    const QByteArray fehler = programm(argumente + QStringList{"--speichern", datei}, status);
    QVERIFY2(status == 0, fehler.constData());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    const QRegularExpression pfad(QStringLiteral("<path fill=\"none\" stroke=\"(#[0-9a-f]{6})\" "
                                                 "stroke-width=\"([0-9.]+)\" [^>]*d=\"([^\"]*)\""));
    QRegularExpressionMatch treffer;
    for (auto it = pfad.globalMatch(svg); it.hasNext();)
        treffer = it.next(); // the last: the curves lie over everything
    QVERIFY(treffer.hasMatch());
    QCOMPARE(treffer.captured(1), farbe);
    QCOMPARE(treffer.captured(2), breite);
    const QStringList teile = treffer.captured(3).split(u' ');
    QCOMPARE(int(teile.filter(QRegularExpression(QStringLiteral("^M"))).size()), ecken);
    Startpolygon start;
    const Ansicht ansicht = AnsichtFuer(Standardgroesse.width(), Standardgroesse.height());
    BaueStartpolygon(start, ecken, ansicht);
    const Kurven kurven = Verfolgungskurven(start, ecken, ansicht);
    double weiteste = 0;
    for (const QString &teil : teile) {
        const QStringList xy = teil.mid(1).split(u',');
        QCOMPARE(xy.size(), 2);
        weiteste = std::max(weiteste, abstandZu(xy[0].toDouble(), xy[1].toDouble(), kurven));
    }
    QVERIFY2(weiteste < 0.01, qPrintable(QString::number(weiteste)));
}

void tst_Verfolgung::animationMitKurven()
{
    // The desktop's GIF shows the curves in every frame, in their exact colour.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("film.gif"));
    int status = 0;
    const QByteArray fehler = programm(
        {"--groesse", "200x160", "--polygonzahl", "6", "--verfolgung", "--animation", datei},
        status);
    QVERIFY2(status == 0, fehler.constData());
    QImageReader leser(datei);
    QVERIFY(leser.canRead());
    int bilder = 0;
    for (QImage bild = leser.read(); !bild.isNull(); bild = leser.read()) {
        ++bilder;
        int gefaerbt = 0;
        const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                gefaerbt += rgb.pixel(x, y) == (Verfolgungsfarbe | 0xff000000u);
        QVERIFY2(gefaerbt > 50,
                 qPrintable(QStringLiteral("frame %1: %2").arg(bilder).arg(gefaerbt)));
    }
    QVERIFY(bilder > 1);
}

void tst_Verfolgung::schalterOhneWert()
{
    // "--verfolgung=1": one German line, exit 2, no file.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    int status = 0;
    const QString fehler =
        QString::fromUtf8(programm({"--verfolgung=1", "--speichern", datei}, status));
    QCOMPARE(status, 2);
    QVERIFY2(fehler.contains(QStringLiteral("--verfolgung ist ein Schalter ohne Wert")),
             qPrintable(fehler));
    QCOMPARE(fehler.count(u'\n'), 1);
    QVERIFY(!QFile::exists(datei));
}

QTEST_MAIN(tst_Verfolgung)
#include "tst_verfolgung.moc"
