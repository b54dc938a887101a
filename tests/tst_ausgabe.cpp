// The figure in files: every SVG corner where the renderer puts it, the PNG
// the renderer's pixels, the PDF one A4 page in vectors; bad names, folders,
// devices and a full disk give a German message and leave what was there.

#include "Englisch.h"
#include "KleinePlatte.h"
#include "Meldung.h"
#include "ausgabe/Dateischreiber.h"
#include "ausgabe/Figurausgabe.h"
#include "ausgabe/Pixelfigur.h"
#include "figure/Polygonfolge.h"
#include "figure/Svgfigur.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The view is computed from the size before the start polygon, because BaueStartpolygon lays its
// corners out for that view. The shortening is a whole percentage here, so 5 stands for 0,05.
Figurvorlage vorlage(int ecken, int prozent, int polygone, QSize groesse, Farbmodus modus)
{
    Figurvorlage f;
    f.ansicht = AnsichtFuer(groesse.width(), groesse.height());
    f.parameter = {polygone, ecken, prozent, modus};
    BaueStartpolygon(f.start, ecken, f.ansicht);
    return f;
}

// The writer's answer as the program prints it, in the form every message
// of the program has: empty where it is well formed.
QString formVon(const QString &antwort)
{
    // The writer returns the bare sentence, so the program name in front and the line end behind
    // are added here for Formfehler to judge a complete line.
    return Formfehler(QStringLiteral("torlinen: ") + antwort + u'\n');
}

// A file that is missing or cannot be opened reads as empty, just like an empty one. Comparing
// with known, non-empty content therefore also proves that the file is there; where empty content
// is expected, existence has to be checked separately.
QByteArray lies(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// One outline as read back from the SVG text, or as worked out from the renderer for comparison.
// The colour carries full alpha so that both kinds compare as equal QRgb values.
struct SvgPolygon {
    QRgb farbe;
    QList<QPoint> ecken;
    bool geschlossen;
};

// The outlines of the SVG: one path a polygon, "M x,y L x,y … Z", in its
// stroke colour.
QList<SvgPolygon> umrisse(const QByteArray &svg)
{
    // The pattern fixes the attribute order and lower-case hex colours. A path written in any
    // other way is not matched and shows up as a difference in the number of polygons.
    static const QRegularExpression pfad(
        QStringLiteral("<path stroke=\"#([0-9a-f]{6})\" d=\"([^\"]*)\"/>"));
    // Corners are expected as whole pixel numbers. A corner whose x has a fraction does not match
    // and is absent from the list, which the corner comparison then notices.
    static const QRegularExpression punkt(QStringLiteral("[ML](-?\\d+),(-?\\d+)"));
    QList<SvgPolygon> liste;
    for (auto treffer = pfad.globalMatch(QString::fromUtf8(svg)); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        // The six hex digits give only red, green and blue; the alpha byte is put in front, so
        // "ff0000" becomes 0xffff0000. Whether the outline is closed is read from the Z at the end
        // of the path data, not from a repeated first corner.
        SvgPolygon p{0xff000000u | m.captured(1).toUInt(nullptr, 16),
                     {},
                     m.captured(2).trimmed().endsWith(u'Z')};
        // The corners stay in the order of the path, so a later list comparison also checks the
        // starting corner and the direction of travel.
        for (auto e = punkt.globalMatch(m.captured(2)); e.hasNext();) {
            const QRegularExpressionMatch q = e.next();
            p.ecken << QPoint(q.captured(1).toInt(), q.captured(2).toInt());
        }
        liste << p;
    }
    return liste;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Tests that inspect what is left in a folder make a temporary folder of their
// own; the others share m_ordner or mount a small disk below it.
class tst_Ausgabe : public QObject {
    Q_OBJECT

private slots:
    void svgWieDerRenderer_data();
    void svgWieDerRenderer();
    void svgTitelAlsText_data();
    void svgTitelAlsText();
    void pngWieDerSchirm();
    void kopieBleibt_data();
    void kopieBleibt();
    void pdfEineSeite();
    void bildunterschrift_data();
    void bildunterschrift();
    void fehler_data();
    void fehler();
    void verweisAufDatei();
    void nameAlsBytes();
    void volleScheibe_data();
    void volleScheibe();
    void ohneRecht();
    void schreibgeschuetzt();
    void nurLesbar_data();
    void nurLesbar();
    void besitzerBleibt_data();
    void besitzerBleibt();
    void beideWege_data();
    void beideWege();

private:
    // Lives as long as the test object, so files from earlier rows are still there: from its
    // second row on, svgWieDerRenderer saves over the figur.svg of the row before.
    QTemporaryDir m_ordner;
};

void tst_Ausgabe::svgWieDerRenderer_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<QSize>("groesse");
    // The colour mode travels as a plain int and is cast back in the test, which spares the enum a
    // metatype of its own.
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

// Saves the figure through the same call the program's callers use, then compares the text of the
// file with corners worked out afresh by FuerJedesPolygon. The comparison is in whole pixels and
// exact, with no tolerance.
void tst_Ausgabe::svgWieDerRenderer()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, polygone);
    QFETCH(QSize, groesse);
    QFETCH(int, modus);
    const Figurvorlage figur = vorlage(ecken, prozent, polygone, groesse, Farbmodus(modus));
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.svg"));
    // An empty answer means success; any other text is the message for the user. The other tests
    // of SchreibeFigur rely on the same convention.
    QCOMPARE(SchreibeFigur(pfad, figur, QFont()), QString());
    const QByteArray svg = lies(pfad);
    // QtSvg's own generator labels its files as SVG Tiny 1.2 by default; these two checks demand
    // plain SVG 1.1 instead.
    QVERIFY(svg.contains("version=\"1.1\""));
    QVERIFY(!svg.contains("tiny"));
    // The viewBox has the size of the drawing area in pixels. That is why path coordinates can be
    // the screen's whole numbers while the millimetre size only scales them for paper.
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .toUtf8()));
    QVERIFY(QSvgRenderer(pfad).isValid());

    // Polygon by polygon, the renderer's corners and colours, each outline
    // closed by the path itself.
    const QList<SvgPolygon> gezeichnet = umrisse(svg);
    QList<SvgPolygon> erwartet;
    Polygonspeicher speicher;
    // Only the screen corners, the last argument of the callback, matter here. They are copied out
    // of the span point by point, so the expected list does not depend on the contents of speicher
    // afterwards.
    FuerJedesPolygon(figur.parameter, figur.start, figur.ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> schirm) {
                         SvgPolygon p{Farbe(k, figur.parameter.farbmodus), {}, true};
                         for (const Punkt &e : schirm)
                             p.ecken << QPoint(e.x, e.y);
                         erwartet << p;
                     });
    // The sizes must be compared first: a failed QCOMPARE leaves the test, and the loop below
    // indexes the drawn list by the length of the expected one.
    QCOMPARE(gezeichnet.size(), erwartet.size());
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        QCOMPARE(gezeichnet.at(i).ecken, erwartet.at(i).ecken);
        QCOMPARE(gezeichnet.at(i).farbe, erwartet.at(i).farbe);
        QVERIFY(gezeichnet.at(i).geschlossen);
    }

    // On paper it fits the text area of an A4 page, in the drawing area's proportions.
    static const QRegularExpression masse(
        QStringLiteral("<svg [^>]*width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch mm = masse.match(QString::fromUtf8(svg));
    QVERIFY(mm.hasMatch());
    const double breite = mm.captured(1).toDouble(), hoehe = mm.captured(2).toDouble();
    // A4 measures 210 by 297 mm, so 180 by 267 mm leaves 30 mm over in each direction.
    QVERIFY2(breite <= 180 && hoehe <= 267, qPrintable(mm.captured(0)));
    // At 826 by 661 the width is the limit: 180 mm wide gives about 144 mm of height, well below
    // 267. The 500 by 900 row would need 324 mm of height at full width, so there the height
    // limits and the width stays smaller.
    if (groesse == QSize(826, 661))
        QCOMPARE(breite, 180.0);
    // Checks the proportions rather than the lengths; the small tolerance absorbs the rounding of
    // the printed millimetres. For 826 by 661 the ratio is about 1.2496.
    QVERIFY(qAbs(breite / hoehe - double(groesse.width()) / groesse.height()) < 0.01);
}

// Whatever the title holds, the SVG stays well-formed XML and its title reads
// back as given: the characters that would end an element or an attribute
// are written as references.
void tst_Ausgabe::svgTitelAlsText_data()
{
    QTest::addColumn<QString>("titel");
    QTest::newRow("plain, with umlauts") << QStringLiteral("Torlinen – 6 Ecken, Verkürzung 0,05");
    QTest::newRow("markup") << QStringLiteral("<b>fett</b> & <i>schräg</i>");
    // The title already contains the five characters "&amp;". They must come back as these five
    // and not as a single "&", so the ampersand itself has to be written as a reference.
    QTest::newRow("quotes and a reference") << QStringLiteral("\"Zitat\" &amp; 'so' > <");
    // Written out raw, this would end the title after "x" and open an element that is not closed
    // in order, so the reader would report an error.
    QTest::newRow("an end tag of the title") << QStringLiteral("x</title><desc>y");
    // An empty title still has to produce a title element, because the test expects a list with
    // one empty entry and not an empty list.
    QTest::newRow("empty") << QString();
}

// Asks SvgFigur for the text directly, without a file in between, and reads it with a strict XML
// parser rather than by searching the text.
void tst_Ausgabe::svgTitelAlsText()
{
    QFETCH(QString, titel);
    const Figurvorlage figur = vorlage(5, 20, 12, QSize(400, 300), Farbmodus::Farbig);
    const std::string svg =
        SvgFigur(figur.parameter, figur.start, figur.ansicht, titel.toStdString());
    QXmlStreamReader leser(QByteArray::fromStdString(svg));
    QStringList gelesen;
    // atEnd also turns true on a parse error, so the loop ends on malformed XML and hasError
    // reports it afterwards. readElementText treats a child element as an error, so an unescaped
    // "<b>" in the title is caught here too.
    while (!leser.atEnd())
        if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == u"title")
            gelesen << leser.readElementText();
    QVERIFY2(!leser.hasError(), qPrintable(leser.errorString()));
    QCOMPARE(gelesen, QStringList{titel});
}

// The reference picture is drawn by a Pixelfigur of the same size, 700 by 500, from the same
// parameters and start polygon. PNG is lossless, so each pixel has to agree.
void tst_Ausgabe::pngWieDerSchirm()
{
    const Figurvorlage figur = vorlage(7, 3, 90, QSize(700, 500), Farbmodus::Farbig);
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(SchreibeFigur(pfad, figur, QFont()), QString());
    Pixelfigur ansicht;
    ansicht.setzeGroesse(700, 500);
    const QImage schirm = ansicht.bild(figur.parameter, figur.start);
    // QImage compares the pixel format as well as the pixels, and a PNG may load in another
    // format, so the loaded picture is brought to RGB32 before the comparison.
    QCOMPARE(QImage(pfad).convertToFormat(QImage::Format_RGB32), schirm);
}

// What happens to the view after the copy was taken; each value is one row of kopieBleibt.
enum class Danach { AndereFigur, AndereGroesse, Freigegeben, AnsichtWeg };

void tst_Ausgabe::kopieBleibt_data()
{
    QTest::addColumn<int>("danach");
    QTest::newRow("another figure") << int(Danach::AndereFigur);
    QTest::newRow("another size") << int(Danach::AndereGroesse);
    QTest::newRow("the memory given back") << int(Danach::Freigegeben);
    QTest::newRow("the view gone") << int(Danach::AnsichtWeg);
}

// The screen's picture shares the view's pixels; a copy that the clipboard
// or a caller keeps is still the picture it was after the view has drawn
// again, grown, let its memory go or gone itself.
void tst_Ausgabe::kopieBleibt()
{
    QFETCH(int, danach);
    Figurvorlage figur = vorlage(6, 5, 120, QSize(300, 200), Farbmodus::Farbig);
    figur.parameter.spirale = true;
    // The expected picture comes from a second, independent view and is detached with copy(), so
    // nothing that happens to the view under test can change it as well.
    Pixelfigur vergleich;
    vergleich.setzeGroesse(300, 200);
    const QImage erwartet = vergleich.bild(figur.parameter, figur.start).copy();

    auto ansicht = std::make_unique<Pixelfigur>();
    ansicht->setzeGroesse(300, 200);
    // Taken without copy(), unlike the expected picture: sharing the view's pixels is exactly the
    // situation being tested.
    const QImage kopie = ansicht->bild(figur.parameter, figur.start);
    QCOMPARE(kopie, erwartet);
    Figurparameter andere = figur.parameter;
    // Three polygons instead of 120 give a clearly different picture, so drawing over shared
    // pixels would show in the copy.
    andere.Polygonzahl = 3;
    switch (Danach(danach)) {
    case Danach::AndereFigur:
        // The inequality proves that the view really drew something else; without it, an unchanged
        // copy would prove nothing.
        QVERIFY(ansicht->bild(andere, figur.start) != erwartet);
        break;
    case Danach::AndereGroesse:
        ansicht->setzeGroesse(600, 400);
        QCOMPARE(ansicht->bild(andere, figur.start).size(), QSize(600, 400));
        break;
    case Danach::Freigegeben:
        // After giving its memory back the view must still draw without another setzeGroesse:
        // first the same picture again, then a different one.
        ansicht->gibFrei();
        QCOMPARE(ansicht->bild(figur.parameter, figur.start), erwartet);
        QVERIFY(ansicht->bild(andere, figur.start) != erwartet);
        break;
    case Danach::AnsichtWeg:
        // Destroys the view, so the comparison after the switch reads the copy when its view no
        // longer exists.
        ansicht.reset();
        break;
    }
    QCOMPARE(kopie, erwartet);
}

// Checks the PDF through its raw bytes: the page objects and the page size in the uncompressed
// structure, the drawing commands after unpacking the streams.
void tst_Ausgabe::pdfEineSeite()
{
    const Figurvorlage figur = vorlage(6, 5, 120, QSize(826, 661), Farbmodus::Farbig);
    const QString pfad = m_ordner.filePath(QStringLiteral("figur.pdf"));
    QCOMPARE(SchreibeFigur(pfad, figur, QFont(QStringLiteral("DejaVu Sans"), 11)), QString());
    const QByteArray pdf = lies(pfad);
    QVERIFY(pdf.startsWith("%PDF-"));
    // The character after "/Page" is part of each search, so that the page tree's "/Type /Pages"
    // is not counted as a page.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
             1);
    // PDF measures in points of 1/72 inch: 210 mm are about 595.3 points and 297 mm about 841.9,
    // hence 595 by 842 in upright format. The pattern also allows zeros after a decimal point.
    QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))
                .match(QString::fromLatin1(pdf))
                .hasMatch());
    // Vectors only: no picture of the figure in it.
    QVERIFY(!pdf.contains("/Subtype /Image"));
    // Every polygon one closed path ("h" before the stroke "S"), so its
    // first corner gets a join like the others.
    QByteArray inhalt;
    // Walks over every "stream" in the file. The same letters are the tail of "endstream", so the
    // check on the three bytes before a hit skips those; the data begins after the next line end.
    for (qsizetype an = pdf.indexOf("stream"); an >= 0; an = pdf.indexOf("stream", an + 1)) {
        const qsizetype von = pdf.indexOf('\n', an) + 1;
        const qsizetype bis = pdf.indexOf("endstream", von);
        if (von <= 0 || bis < 0 || pdf.mid(an - 3, 3) == "end")
            continue;
        // qUncompress wants the size in front; a generous guess will do.
        inhalt += qUncompress(QByteArray::fromHex("01000000") + pdf.mid(von, bis - von));
    }
    // Counts the last line, the closing and the stroke as one sequence; 120 is the number of
    // polygons in the figure. An outline that merely returned to its first corner would lack the
    // "h" and not be counted.
    QCOMPARE(inhalt.count("l\nh\nS\n"), 120);
}

// The rows fix how numbers are written: a decimal comma, no trailing zeros (10 % is 0,1 and 100 %
// is 1), and the singular "Polygon" for exactly one.
void tst_Ausgabe::bildunterschrift_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<QString>("text");
    QTest::newRow("the issue's example")
        << 6 << 5 << 120 << "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone";
    QTest::newRow("the lesson's start")
        << 4 << 10 << 1 << "Torlinen – 4 Ecken, Verkürzung 0,1, 1 Polygon";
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
    // Figurparameter takes the polygon count first and the corners second, the reverse of the
    // column order. Both are ints, so a swap would compile without complaint.
    QCOMPARE(Bildunterschrift(Figurparameter{polygone, ecken, prozent}), text);
}

void tst_Ausgabe::fehler_data()
{
    QTest::addColumn<QString>("name");
    // Each message is a fragment that the answer must contain. %1 stands for the full path handed
    // to the writer, %2 for the temporary folder of the row.
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no known extension") << "figur.txt"
                                        << "Der Name muss auf .png, .svg oder .pdf enden";
    QTest::newRow("no extension") << "figur"
                                  << "Der Name muss auf .png, .svg oder .pdf enden";
    // The only dot lies in the folder's part of the path, so it must not count as the file's
    // extension.
    QTest::newRow("a dot in the folder only") << "ordner.png/figur"
                                              << "Der Name muss auf .png, .svg oder .pdf enden";
    QTest::newRow("a folder") << "ordner.png"
                              << "„%1“ ist ein Ordner und wird nicht überschrieben";
    QTest::newRow("a folder's name with a slash") << "ordner.png/"
                                                  << "„%1“ endet mit „/“";
    QTest::newRow("an empty name") << ""
                                   << "Der Dateiname ist leer";
    QTest::newRow("a folder that is not there") << "fehlt/figur.png"
                                                << "Der Ordner „%2/fehlt“ existiert nicht";
    // The line break inside the folder's name is shown as a visible sign, which keeps the whole
    // message on one line.
    QTest::newRow("a line break in the name") << "fehlt\nzeile/figur.png"
                                              << "Der Ordner „%2/fehlt␤zeile“ existiert nicht";
    QTest::newRow("a file for a folder") << "datei.png/figur.png"
                                         << "Ein Teil des Pfades von „%1“ ist kein Ordner";
    // 300 letters and ".png" make 304 bytes, above the 255 that common Linux file systems allow
    // for one name.
    QTest::newRow("a name too long")
        << QString(300, u'x') + QStringLiteral(".png") << "Der Name ist zu lang";
    QTest::newRow("a pipe") << "pipe.png"
                            << "„%1“ ist eine Pipe und wird nicht überschrieben";
    QTest::newRow("a socket") << "socket.svg"
                              << "„%1“ ist ein Socket und wird nicht überschrieben";
    QTest::newRow("a link to a device") << "geraet.png"
                                        << "„%1“ ist ein Verweis auf ein Gerät und wird nicht";
    QTest::newRow("a link to a pipe") << "zur-pipe.pdf"
                                      << "„%1“ ist ein Verweis auf eine Pipe";
    QTest::newRow("a link to a folder")
        << "zum-ordner.svg"
        << "„%1“ ist ein Verweis auf einen Ordner und wird nicht überschrieben";
    QTest::newRow("a link to a socket")
        << "zum-socket.png"
        << "„%1“ ist ein Verweis auf einen Socket und wird nicht überschrieben";
    // datei.png and kopie.png are two names of one file. Putting a new file under one name would
    // leave the other on the old content, so the save is refused.
    QTest::newRow("a file with a second name")
        << "datei.png"
        << "„%1“ hat noch einen zweiten Namen (eine feste Verknüpfung)";
    // An absolute name passes through QDir::filePath unchanged, so this row and the other /proc
    // and /sys rows really aim at the running system and not at the temporary folder.
    QTest::newRow("the processes' pseudo file system")
        << "/proc/figur.png"
        << "„/proc“ ist kein Ordner für Dateien, sondern zeigt das laufende System (die "
           "Programme und das Betriebssystem): „%1“ wurde nicht gespeichert.";
    QTest::newRow("a folder missing there") << "/proc/fehlt/figur.png"
                                            << "„/proc“ ist kein Ordner für Dateien";
    QTest::newRow("the devices' pseudo file system")
        << "/sys/figur.svg"
        << "„/sys“ ist kein Ordner für Dateien, sondern zeigt das laufende "
           "System (die Geräte, ihre Treiber und Einstellungen des Betriebssystems)";
    QTest::newRow("a link to nothing") << "ins-leere.png"
                                       << "„%1“ ist ein Verweis auf etwas, das es nicht gibt";
}

// Builds one folder with every kind of obstacle, whichever row is running, and tries a single
// save. Afterwards the listing, the old contents and the device must all be as before, so damage
// to a neighbouring entry is noticed as well.
void tst_Ausgabe::fehler()
{
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    // What is there stays as it was: not one of these is replaced by a file.
    QTemporaryDir ordner;
    const QDir hier(ordner.path());
    // The folder carries a .png name so that the extension is accepted and the refusal comes from
    // its being a folder.
    hier.mkpath(QStringLiteral("ordner.png"));
    QFile datei(hier.filePath(QStringLiteral("datei.png")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("die alte Figur");
    datei.close();
    QCOMPARE(link(QFile::encodeName(datei.fileName()).constData(),
                  QFile::encodeName(hier.filePath(QStringLiteral("kopie.png"))).constData()),
             0);
    // Opening a pipe for writing normally waits until somebody reads from it, and nobody does
    // here; the refusal has to come before such an opening.
    const QByteArray pipe = QFile::encodeName(hier.filePath(QStringLiteral("pipe.png")));
    QCOMPARE(mkfifo(pipe.constData(), 0644), 0);
    const int steckdose = socket(AF_UNIX, SOCK_STREAM, 0);
    // The check macros return from the test on failure, so the descriptor is closed by a guard and
    // not by a line at the end. The guard removes no file; the socket's entry goes with the
    // temporary folder.
    const auto zu = qScopeGuard([&] { ::close(steckdose); });
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray sockel = QFile::encodeName(hier.filePath(QStringLiteral("socket.svg")));
    // sun_path is an array of fixed size; strictly smaller leaves room for the terminating zero
    // that qstrcpy writes. A very long temporary path fails here instead of being cut off.
    QVERIFY(std::size_t(sockel.size()) < sizeof adresse.sun_path);
    qstrcpy(adresse.sun_path, sockel.constData());
    QCOMPARE(bind(steckdose, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    // /dev/null stands for any device: it is there on every machine, and
    // writing to it would harm nothing if the refusal failed.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), hier.filePath(QStringLiteral("geraet.png"))));
    // The target is given as a bare name, which the system resolves from the folder of the link,
    // not from the working directory.
    QVERIFY(QFile::link(QStringLiteral("pipe.png"), hier.filePath(QStringLiteral("zur-pipe.pdf"))));
    QVERIFY(
        QFile::link(QStringLiteral("fehlt.png"), hier.filePath(QStringLiteral("ins-leere.png"))));
    QVERIFY(
        QFile::link(QStringLiteral("ordner.png"), hier.filePath(QStringLiteral("zum-ordner.svg"))));
    QVERIFY(
        QFile::link(QStringLiteral("socket.svg"), hier.filePath(QStringLiteral("zum-socket.png"))));
    // QDir::System is needed to have pipes, sockets and links to nothing in the list; without it
    // their disappearance would go unnoticed.
    const QStringList vorher = hier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    // The empty name is passed on as it is, because filePath would turn it into a path with the
    // folder in it and the case would be lost.
    const QString pfad = name.isEmpty() ? name : hier.filePath(name);
    const QString antwort =
        SchreibeFigur(pfad, vorlage(4, 10, 3, QSize(100, 80), Farbmodus::Schwarz), QFont());
    // Done by replace and not by arg: arg fills the lowest number present, so in rows that contain
    // only %2 the first argument would land in the wrong place.
    const QString erwartet = QString(meldung)
                                 .replace(QLatin1String("%1"), pfad)
                                 .replace(QLatin1String("%2"), ordner.path());
    QVERIFY2(antwort.contains(erwartet), qPrintable(antwort));
    QVERIFY2(!antwort.contains(u'\n'), qPrintable(antwort));
    QCOMPARE(EnglischesWort(antwort), QString());
    QCOMPARE(formVon(antwort), QString());
    QCOMPARE(hier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), vorher);
    QCOMPARE(QFileInfo(hier.filePath(QStringLiteral("pipe.png"))).isFile(), false);
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists());
    // That /dev/null exists is not enough, since an ordinary file could have taken its place; it
    // must still be a character device.
    struct stat geraet {};
    QCOMPARE(stat("/dev/null", &geraet), 0);
    QVERIFY(S_ISCHR(geraet.st_mode));
    // The link to nothing must not have been followed to create its target.
    QVERIFY(!QFileInfo::exists(hier.filePath(QStringLiteral("fehlt.png"))));
    QCOMPARE(lies(hier.filePath(QStringLiteral("datei.png"))), QByteArray("die alte Figur"));
    QCOMPARE(lies(hier.filePath(QStringLiteral("kopie.png"))), QByteArray("die alte Figur"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/figur.png")));
}

void tst_Ausgabe::verweisAufDatei()
{
    // A link to a file stays a link; the file it points to gets the figure,
    // keeping its permissions.
    QTemporaryDir ordner;
    const QString echt = ordner.filePath(QStringLiteral("echt.png"));
    const QString verweis = ordner.filePath(QStringLiteral("verweis.png"));
    QFile alt(echt);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("die alte Figur");
    alt.close();
    // Mode 0640 differs from the 0644 that a new file commonly gets, so a lost mode would show.
    QVERIFY(QFile::setPermissions(echt, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(QStringLiteral("echt.png"), verweis));
    const Figurvorlage figur = vorlage(5, 20, 10, QSize(200, 150), Farbmodus::Rot);
    QCOMPARE(SchreibeFigur(verweis, figur, QFont()), QString());
    QCOMPARE(QFileInfo(verweis).symLinkTarget(), echt);
    QCOMPARE(lies(echt), KodiereFigur(Dateiformat::Png, figur, QFont()));
    // Qt reports the rights of the current user besides those of the owner. The test created the
    // file itself, so both sets appear for the same 0640.
    QCOMPARE(QFile::permissions(echt), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"echt.png", "verweis.png"}));
}

void tst_Ausgabe::nameAlsBytes()
{
    // A name that is no UTF-8 is written as it was given, byte for byte.
    QTemporaryDir ordner;
    // The path is put together as a std::string because a QString holds UTF-16 and could not carry
    // the bytes ff and fe unchanged. The second escape ends before the "n", which is no hex digit.
    const std::string name =
        QFile::encodeName(ordner.path()).toStdString() + "/bad\xff\xfename.png";
    QCOMPARE(SchreibeFigur(name, vorlage(4, 10, 1, QSize(100, 80), Farbmodus::Schwarz), QFont()),
             QString());
    // Asks the system with the very same bytes, without any conversion by Qt that might hide a
    // changed name.
    QCOMPARE(access(name.c_str(), R_OK), 0);
    // The temporary folder cannot name it to remove it.
    QCOMPARE(unlink(name.c_str()), 0);
}

void tst_Ausgabe::volleScheibe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("platz"); // 0: 4 KiB; -1: one page less than the file; 1: 64 KiB more
    for (const char *name : {"figur.png", "figur.svg", "figur.pdf"}) {
        QTest::addRow("%s, 4 KiB free", name) << name << 0;
        QTest::addRow("%s, a page less free than it needs", name) << name << -1;
        QTest::addRow("%s, room enough", name) << name << 1;
    }
}

void tst_Ausgabe::volleScheibe()
{
    QFETCH(QString, name);
    QFETCH(int, platz);
    // On a disk that fills up, the file that was there stays as it was, and
    // nothing half written is left beside it; with room enough, the new file
    // reads back whole.
    KleinePlatte platte(m_ordner.filePath(QStringLiteral("klein")));
    // Without a small disk the test is skipped with the reason the helper gives, instead of
    // failing.
    if (!platte.da())
        QSKIP(qPrintable(platte.grund()));
    const QString pfad = platte.pfad(name);
    QVERIFY(platte.legeAn(name, "die alte Figur"));

    const Figurvorlage figur = vorlage(6, 5, 120, QSize(826, 661), Farbmodus::Farbig);
    // Encoded in advance, with the same font family as the save below, because the free space is
    // measured against this size. The result of FormatFuer is used unchecked: all three names in
    // the rows have a known extension.
    const QByteArray neu =
        KodiereFigur(*FormatFuer(name.toStdString()), figur, QFont(QStringLiteral("DejaVu Sans")));
    // Above 8192 bytes, one page less than needed is at least 8192 bytes and so differs from the
    // 4096 row, and both are too little for the file.
    QVERIFY(neu.size() > 8192);
    constexpr qint64 Seite = 4096;
    // The size is rounded up to whole pages first. A file of 10000 bytes needs 12288: the row with
    // -1 leaves 8192 free, the row with 1 leaves 12288 + 65536 = 77824.
    const qint64 frei = platz == 0    ? Seite
                        : platz == -1 ? (neu.size() + Seite - 1) / Seite * Seite - Seite
                                      : (neu.size() + Seite - 1) / Seite * Seite + 64 * 1024;
    // Comes after the old file was laid down, since that file takes space of its own and would
    // otherwise reduce the amount set here.
    QVERIFY(platte.lasseFrei(frei));

    const QString antwort = SchreibeFigur(pfad, figur, QFont(QStringLiteral("DejaVu Sans")));
    // Holds for success and failure alike, so it is checked before the cases part: just the
    // target, with no temporary file beside it.
    QCOMPARE(platte.dateien(), QStringList{name});
    if (platz > 0) {
        QCOMPARE(antwort, QString());
        const QByteArray gelesen = lies(pfad);
        if (name.endsWith(QLatin1String(".pdf"))) {
            // A PDF carries the second it was made in: the same length, and whole.
            QCOMPARE(gelesen.size(), neu.size());
            QVERIFY(gelesen.startsWith("%PDF-") && gelesen.trimmed().endsWith("%%EOF"));
        } else {
            QCOMPARE(gelesen, neu);
        }
        return;
    }
    QVERIFY2(
        antwort.contains(QStringLiteral("Der Datenträger ist voll: „%1“ wurde nicht "
                                        "gespeichert. Die Datei, die dort war, ist unverändert.")
                             .arg(pfad)),
        qPrintable(antwort));
    QCOMPARE(EnglischesWort(antwort), QString());
    QCOMPARE(formVon(antwort), QString());
    QCOMPARE(lies(pfad), QByteArray("die alte Figur"));
}

void tst_Ausgabe::ohneRecht()
{
    // A folder the user may not write to: a German message, nothing written.
    if (geteuid() == 0)
        QSKIP("root may write into every folder, so a refused folder cannot be made here");
    QTemporaryDir ordner;
    // Read and execute let the folder be listed and entered, but without the write bit no entry
    // can be created in it.
    QVERIFY(QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Declared after the folder and therefore run before its destructor, which needs the write
    // permission to remove anything that was created inside.
    const auto zurueck = qScopeGuard([&] {
        QFile::setPermissions(ordner.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const QString pfad = ordner.filePath(QStringLiteral("figur.png"));
    const QString antwort =
        SchreibeFigur(pfad, vorlage(4, 10, 3, QSize(100, 80), Farbmodus::Schwarz), QFont());
    QVERIFY2(
        antwort.startsWith(QStringLiteral("Keine Berechtigung: In den Ordner „%1“ darfst du nicht "
                                          "schreiben, darum wurde „%2“ nicht gespeichert.")
                               .arg(ordner.path(), pfad)),
        qPrintable(antwort));
    QCOMPARE(EnglischesWort(antwort), QString());
    QCOMPARE(formVon(antwort), QString());
    QVERIFY(QDir(ordner.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void tst_Ausgabe::schreibgeschuetzt()
{
    // A disk mounted read-only, as a locked USB stick is: a German message,
    // the old file as it was.
    KleinePlatte platte(m_ordner.filePath(QStringLiteral("nurlesen")));
    if (!platte.da())
        QSKIP(qPrintable(platte.grund()));
    const QString pfad = platte.pfad(QStringLiteral("figur.svg"));
    // The old file has to be written before the remount, after which the disk accepts no more
    // changes.
    QVERIFY(platte.legeAn(QStringLiteral("figur.svg"), "die alte Figur"));
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                               {"-o", "remount,ro", m_ordner.filePath(QStringLiteral("nurlesen"))}),
             0);
    const QString antwort =
        SchreibeFigur(pfad, vorlage(4, 10, 3, QSize(100, 80), Farbmodus::Schwarz), QFont());
    QVERIFY2(
        antwort.startsWith(QStringLiteral("Der Datenträger ist schreibgeschützt: „%1“").arg(pfad)),
        qPrintable(antwort));
    QCOMPARE(formVon(antwort), QString());
    QCOMPARE(lies(pfad), QByteArray("die alte Figur"));
}

void tst_Ausgabe::nurLesbar_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("schreibbar"); // for its owner, were they not root
    QTest::newRow("read-only for all (0444)") << 0444 << false;
    QTest::newRow("read-only, for the owner alone (0400)") << 0400 << false;
    // For the owner only the owner's bits count, even where group and others have more: 0466 gives
    // the owner 4, which is read alone.
    QTest::newRow("others may write, not the owner (0466)") << 0466 << false;
    QTest::newRow("writable for the owner (0644)") << 0644 << true;
    QTest::newRow("writable for the owner alone (0600)") << 0600 << true;
}

void tst_Ausgabe::nurLesbar()
{
    QFETCH(int, modus);
    QFETCH(bool, schreibbar);
    // A file of one's own is replaced exactly where one could also change it
    // in place: an ordinary user not over a file they took the write
    // permission from, root (which may write any file) over any, keeping the
    // mode either way.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("figur.png"));
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("die alte Figur");
    alt.close();
    const QByteArray name = QFile::encodeName(pfad);
    // The mode is set only after the old content was written and closed, since the read-only modes
    // would stop an ordinary user from opening the file for writing.
    QCOMPARE(chmod(name.constData(), mode_t(modus)), 0);
    const auto zurueck = qScopeGuard([&] { chmod(name.constData(), 0644); });

    const Figurvorlage figur = vorlage(5, 20, 10, QSize(200, 150), Farbmodus::Rot);
    const QString antwort = SchreibeFigur(pfad, figur, QFont());
    const QStringList dort = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(dort, QStringList{"figur.png"});
    struct stat danach {};
    QCOMPARE(stat(name.constData(), &danach), 0);
    // The mask drops the file type and keeps the nine permission bits together with the set-ID and
    // sticky bits.
    QCOMPARE(int(danach.st_mode & 07777), modus);
    // The folder is writable in every row, and replacing an entry needs no more than that from the
    // system. The refusal for an ordinary user therefore has to come from looking at the file's
    // own mode.
    if (schreibbar || geteuid() == 0) {
        QCOMPARE(antwort, QString());
        QCOMPARE(lies(pfad), KodiereFigur(Dateiformat::Png, figur, QFont()));
    } else {
        QCOMPARE(antwort,
                 QStringLiteral("„%1“ ist schreibgeschützt und wird nicht überschrieben. Gib die "
                                "Datei zum Schreiben frei oder wähle einen anderen Namen.")
                     .arg(pfad));
        QCOMPARE(lies(pfad), QByteArray("die alte Figur"));
    }
}

void tst_Ausgabe::besitzerBleibt_data()
{
    // Owner and group are plain numbers; chown takes them without an account of that number having
    // to exist.
    QTest::addColumn<uint>("besitzer");
    QTest::addColumn<uint>("gruppe");
    QTest::addColumn<int>("modus");
    QTest::newRow("another user's, for them and their group (0640)") << 65534u << 65534u << 0640;
    QTest::newRow("another user's, in root's group (0600)") << 65534u << 0u << 0600;
    QTest::newRow("root's, in another group, set-group-ID (02750)") << 0u << 65534u << 02750;
    QTest::newRow("another user's, set-user-ID (04755)") << 65534u << 65534u << 04755;
}

void tst_Ausgabe::besitzerBleibt()
{
    QFETCH(uint, besitzer);
    QFETCH(uint, gruppe);
    QFETCH(int, modus);
    // Root saving over someone's file: it stays theirs, in its group, with
    // its mode (set-ID bits too, which a change of owner clears).
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user; as anyone else such a file is refused");
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("figur.svg"));
    const QByteArray name = QFile::encodeName(pfad);
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("die alte Figur");
    alt.close();
    // The owner is changed before the mode, because the change of owner would clear the set-ID
    // bits that two of the rows need.
    QCOMPARE(chown(name.constData(), besitzer, gruppe), 0);
    QCOMPARE(chmod(name.constData(), mode_t(modus)), 0);

    const Figurvorlage figur = vorlage(6, 5, 120, QSize(826, 661), Farbmodus::Farbig);
    QCOMPARE(SchreibeFigur(pfad, figur, QFont()), QString());
    QCOMPARE(lies(pfad), KodiereFigur(Dateiformat::Svg, figur, QFont()));
    struct stat danach {};
    QCOMPARE(stat(name.constData(), &danach), 0);
    // Owner, group and full mode are read from the file system after the save; a new file made by
    // root and merely put in place would belong to root.
    QCOMPARE(uint(danach.st_uid), besitzer);
    QCOMPARE(uint(danach.st_gid), gruppe);
    QCOMPARE(int(danach.st_mode & 07777), modus);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"figur.svg"});
}

void tst_Ausgabe::beideWege_data()
{
    QTest::addColumn<bool>("mitNamen");
    QTest::addColumn<bool>("altesDa");
    QTest::addColumn<int>("bytes");
    // Each way of keeping the new content is run through the same three cases. The words in weg
    // serve only as the name of the row.
    for (const bool mitNamen : {false, true}) {
        const char *weg = mitNamen ? "a named hidden file" : "an unnamed file";
        QTest::addRow("%s, a new file", weg) << mitNamen << false << 100000;
        QTest::addRow("%s, over an old file", weg) << mitNamen << true << 100000;
        // Saving nothing over an old file must leave an empty file, not the old content.
        QTest::addRow("%s, over an old file, nothing", weg) << mitNamen << true << 0;
    }
}

void tst_Ausgabe::beideWege()
{
    QFETCH(bool, mitNamen);
    QFETCH(bool, altesDa);
    QFETCH(int, bytes);
    // Whichever way the new content waits beside the target, it arrives
    // whole, takes the old file's mode, and nothing else stays.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("figur.pdf"));
    const QByteArray name = QFile::encodeName(pfad);
    if (altesDa) {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("die alte Figur");
        alt.close();
        // Mode 0604 is one that a new file hardly gets by itself, so finding it afterwards shows
        // that it was taken from the old file.
        QCOMPARE(chmod(name.constData(), 0604), 0);
    }
    std::string inhalt(std::size_t(bytes), '\0');
    // The bytes run through 0 to 250 and repeat every 251 places; at 36, for example, 252 % 251
    // gives 1. The period does not divide a block of 4096, so a lost or repeated block shifts the
    // pattern, and the zeros within reveal content treated as a C string.
    for (std::size_t i = 0; i < inhalt.size(); ++i)
        inhalt[i] = char(i * 7 % 251);
    // Calls the writing step directly and prescribes the kind of intermediate file, so both ways
    // are tested whichever one a normal save would choose.
    QCOMPARE(SpeichereGanz(name.toStdString(), inhalt,
                           mitNamen ? Zwischendatei::MitNamen : Zwischendatei::OhneNamen),
             std::string());
    QCOMPARE(lies(pfad), QByteArray::fromStdString(inhalt));
    struct stat danach {};
    // Also proves that the file exists: with 0 bytes expected, the comparison above would hold for
    // a missing file too.
    QCOMPARE(stat(name.constData(), &danach), 0);
    // Without an old file there is no mode to take over, so nothing is demanded of it.
    if (altesDa)
        QCOMPARE(int(danach.st_mode & 07777), 0604);
    // Hidden entries are listed as well, so an intermediate file left under a hidden name would be
    // found.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"figur.pdf"});
}

// The main function made here creates the application object that QFont and the drawn text need.
// The class is declared in a .cpp file, so moc's output is included right after it.
QTEST_MAIN(tst_Ausgabe)
#include "tst_ausgabe.moc"
