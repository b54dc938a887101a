// The figure in files: every SVG corner where the renderer puts it, the PNG
// the renderer's pixels, the PDF one A4 page in vectors; bad names, folders
// and a full disk give a German message and leave what was there.

#include "ausgabe/Figurausgabe.h"
#include "figure/Figuransicht.h"
#include "figure/Polygonfolge.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

Figurvorlage vorlage(int ecken, int prozent, int polygone, QSize groesse, Farbmodus modus)
{
    Figurvorlage f;
    f.ansicht = AnsichtFuer(groesse.width(), groesse.height());
    f.parameter = {polygone, ecken, prozent, modus};
    BaueStartpolygon(f.start, ecken, f.ansicht);
    return f;
}

QByteArray lies(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

struct SvgPolygon {
    QRgb farbe;
    QList<QPoint> ecken;
};

// The outlines of an SVG as the generator writes them: paths "M x,y L x,y …"
// that end where they began, each in the stroke colour of the group it is in.
QList<SvgPolygon> umrisse(const QByteArray &svg)
{
    static const QRegularExpression teil(
        QStringLiteral("stroke=\"#([0-9a-f]{6})\"|<path[^>]* d=\"([^\"]*)\""));
    static const QRegularExpression punkt(QStringLiteral("[ML](-?\\d+),(-?\\d+)"));
    QList<SvgPolygon> liste;
    QRgb farbe = 0;
    for (auto treffer = teil.globalMatch(QString::fromUtf8(svg)); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        if (!m.captured(1).isEmpty()) {
            farbe = 0xff000000u | m.captured(1).toUInt(nullptr, 16);
            continue;
        }
        SvgPolygon p{farbe, {}};
        for (auto e = punkt.globalMatch(m.captured(2)); e.hasNext();) {
            const QRegularExpressionMatch q = e.next();
            p.ecken << QPoint(q.captured(1).toInt(), q.captured(2).toInt());
        }
        liste << p;
    }
    return liste;
}

} // namespace

class tst_Ausgabe : public QObject {
    Q_OBJECT

private slots:
    void svgWieDerRenderer_data();
    void svgWieDerRenderer();
    void pngWieDerSchirm();
    void pdfEineSeite();
    void bildunterschrift_data();
    void bildunterschrift();
    void fehler_data();
    void fehler();
    void volleScheibe_data();
    void volleScheibe();

private:
    QTemporaryDir m_ordner;
};

void tst_Ausgabe::svgWieDerRenderer_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("modus");

    QTest::newRow("the lesson's square")
        << 4 << 10 << 1 << QSize(826, 661) << int(Farbmodus::Schwarz);
    QTest::newRow("hexagon, coloured")
        << 6 << 5 << 120 << QSize(826, 661) << int(Farbmodus::Farbig);
    QTest::newRow("16 corners at 1 %, red")
        << 16 << 1 << 200 << QSize(1920, 1080) << int(Farbmodus::Rot);
    QTest::newRow("triangle, higher than wide")
        << 3 << 37 << 30 << QSize(500, 900) << int(Farbmodus::Farbig);
    QTest::newRow("black and white")
        << 5 << 20 << 40 << QSize(826, 661) << int(Farbmodus::Schwarzweiss);
}

void tst_Ausgabe::svgWieDerRenderer()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QSize, groesse);
    QFETCH(int, modus);
    const Figurvorlage figur = vorlage(ecken, prozent, polygone, groesse, Farbmodus(modus));
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.svg"));
    QCOMPARE(SchreibeFigur(pfad, figur, QFont()), QString());
    const QByteArray svg = lies(pfad);
    QVERIFY(svg.contains("version=\"1.1\""));
    QVERIFY(!svg.contains("tiny"));
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .toUtf8()));
    QVERIFY(QSvgRenderer(pfad).isValid());

    // Polygon by polygon, the renderer's corners and colours.
    const QList<SvgPolygon> gezeichnet = umrisse(svg);
    QList<SvgPolygon> erwartet;
    Polygonspeicher speicher;
    FuerJedesPolygon(figur.parameter, figur.start, figur.ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> schirm) {
                         SvgPolygon p{Farbe(k, figur.parameter.farbmodus), {}};
                         // A line to the point the pen is on adds nothing to the
                         // outline, and the path leaves it out.
                         for (const Punkt &e : schirm)
                             if (p.ecken.isEmpty() || p.ecken.constLast() != QPoint(e.x, e.y))
                                 p.ecken << QPoint(e.x, e.y);
                         // The path closes where it began.
                         if (p.ecken.constLast() != p.ecken.constFirst())
                             p.ecken << p.ecken.constFirst();
                         erwartet << p;
                     });
    QCOMPARE(gezeichnet.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        QCOMPARE(gezeichnet.at(i).ecken, erwartet.at(i).ecken);
        QCOMPARE(gezeichnet.at(i).farbe, erwartet.at(i).farbe);
    }
}

void tst_Ausgabe::pngWieDerSchirm()
{
    const Figurvorlage figur = vorlage(7, 3, 90, QSize(700, 500), Farbmodus::Farbig);
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(SchreibeFigur(pfad, figur, QFont()), QString());
    Figuransicht ansicht;
    ansicht.setzeGroesse(700, 500);
    const QImage schirm = ansicht.bild(figur.parameter, figur.start);
    QCOMPARE(QImage(pfad).convertToFormat(QImage::Format_RGB32), schirm);
}

void tst_Ausgabe::pdfEineSeite()
{
    const Figurvorlage figur = vorlage(6, 5, 120, QSize(826, 661), Farbmodus::Farbig);
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.pdf"));
    QCOMPARE(SchreibeFigur(pfad, figur, QFont(QStringLiteral("DejaVu Sans"), 11)), QString());
    const QByteArray pdf = lies(pfad);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
             1);
    QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))
                .match(QString::fromLatin1(pdf))
                .hasMatch());
    // Vectors only: no picture of the figure in it.
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

void tst_Ausgabe::bildunterschrift_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<QString>("text");
    QTest::newRow("the issue's example")
        << 6 << 5 << 120 << "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone";
    QTest::newRow("the lesson's start")
        << 4 << 10 << 1 << "Torlinen – 4 Ecken, Verkürzung 0,1, 1 Polygone";
    QTest::newRow("100 %") << 16 << 100 << 200 << "Torlinen – 16 Ecken, Verkürzung 1, 200 Polygone";
    QTest::newRow("as the side panel writes it")
        << 5 << 33 << 7 << "Torlinen – 5 Ecken, Verkürzung 0,33, 7 Polygone";
}

void tst_Ausgabe::bildunterschrift()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QString, text);
    QCOMPARE(Bildunterschrift(Figurparameter{polygone, ecken, prozent}), text);
}

void tst_Ausgabe::fehler_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no known extension") << "figur.txt"
                                        << "Der Name muss auf .png, .svg oder .pdf enden";
    QTest::newRow("no extension") << "figur"
                                  << "Der Name muss auf .png, .svg oder .pdf enden";
    QTest::newRow("a folder") << "ordner.png"
                              << "ist ein Ordner";
    QTest::newRow("a folder that is not there") << "fehlt/figur.png"
                                                << "gibt es nicht";
}

void tst_Ausgabe::fehler()
{
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    QDir(m_ordner.path()).mkpath(QStringLiteral("ordner.png"));
    const QString pfad = m_ordner.filePath(name);
    const QString antwort =
        SchreibeFigur(pfad, vorlage(4, 10, 3, QSize(100, 80), Farbmodus::Schwarz), QFont());
    QVERIFY2(antwort.contains(meldung), qPrintable(antwort));
    QVERIFY(!QFileInfo(pfad).isFile());
}

void tst_Ausgabe::volleScheibe_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "figur.png";
    QTest::newRow("SVG") << "figur.svg";
    QTest::newRow("PDF") << "figur.pdf";
}

void tst_Ausgabe::volleScheibe()
{
    QFETCH(QString, name);
    // On a disk that fills up, the file that was there stays as it was, and
    // nothing half written is left beside it.
    if (geteuid() != 0)
        QSKIP("mounting a small disk needs root");
    const QString platte = m_ordner.filePath(QStringLiteral("klein"));
    QDir().mkpath(platte);
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=16k", "tmpfs", platte}) != 0)
        QSKIP("this machine cannot mount a small disk");
    const auto aushaengen = qScopeGuard([&] { QProcess::execute("umount", {platte}); });
    const QString pfad = platte + u'/' + name;
    {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("die alte Figur");
    }
    const QString antwort =
        SchreibeFigur(pfad, vorlage(16, 1, 200, QSize(1920, 1080), Farbmodus::Farbig), QFont());
    QVERIFY2(antwort.contains(QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(antwort));
    QCOMPARE(lies(pfad), QByteArray("die alte Figur"));
    QCOMPARE(QDir(platte).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

QTEST_MAIN(tst_Ausgabe)
#include "tst_ausgabe.moc"
