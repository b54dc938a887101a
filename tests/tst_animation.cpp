/*
 * Feeds pictures to the GIF encoder and compares what independent decoders read back with what
 * went in, pixel by pixel. Giffilm gets frames directly, either noise and gradients built here or
 * figures drawn by Figuransicht; KodiereAnimation gets a whole figure, and its film is held
 * against PNGs of the same polygon counts. The encoded bytes go through mitGiflib, in some tests
 * also through mitImageMagick, and both return full pictures as 0xRRGGBB without a top byte, so
 * farben strips that byte from the source pictures too. Since the encoder joins equal neighbouring
 * pictures into one longer frame, the sweep tests walk the expected pictures in runs and check the
 * summed delay. Helpers without a test context end the program through qFatal or hand an error
 * text back to the caller.
 */
#include "ausgabe/Animation.h"
#include "figure/Figuransicht.h"
#include "figure/Geometrie.h"
#include "figure/Giffilm.h"
#include "interaction/Animation.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gif_lib.h>

#include "figure/Polygonfolge.h"

#include <algorithm>

#include <cstring>
#include <vector>

namespace {

// One frame as a decoder shows it: every pixel's colour, 0xRRGGBB.
using Einzelbild = std::vector<Farbwert>;

// bilder and hundertstel run in parallel: entry i of one belongs to entry i of the other. An empty
// fehler means the whole file was read; when it is set, bilder may still hold the frames before
// the fault.
struct Gelesen {
    std::vector<Einzelbild> bilder;
    std::vector<int> hundertstel;
    int schleifen = -1; // the NETSCAPE2.0 loop count, -1 when absent
    QString fehler;
};

// giflib's read callback. It hands out at most what is left and moves the pair forward, so the
// next call goes on where this one stopped. At the end of the data it returns fewer bytes than
// asked for, down to 0, which giflib takes as a read error, so a file cut short fails to decode
// and is not read past its end.
int liesAusSpeicher(GifFileType *gif, GifByteType *ziel, int n)
{
    // UserData is the pointer given to DGifOpen, here the local pair in mitGiflib. The pair has to
    // live until the last read.
    auto *quelle = static_cast<std::pair<const std::uint8_t *, std::size_t> *>(gif->UserData);
    const int k = int(std::min<std::size_t>(std::size_t(n), quelle->second));
    std::memcpy(ziel, quelle->first, std::size_t(k));
    quelle->first += k;
    quelle->second -= std::size_t(k);
    return k;
}

// giflib's reading, frames laid over one another as their disposal says.
Gelesen mitGiflib(const std::vector<std::uint8_t> &datei)
{
    Gelesen g;
    std::pair<const std::uint8_t *, std::size_t> quelle{datei.data(), datei.size()};
    int fehler = 0;
    GifFileType *gif = DGifOpen(&quelle, liesAusSpeicher, &fehler);
    if (!gif) {
        g.fehler = QString::fromUtf8(GifErrorString(fehler));
        return g;
    }
    // DGifSlurp reads the whole file into SavedImages, after which quelle is no longer needed.
    if (DGifSlurp(gif) != GIF_OK) {
        // The text is fetched before closing, because DGifCloseFile frees gif and its Error field
        // with it.
        g.fehler = QString::fromUtf8(GifErrorString(gif->Error));
        DGifCloseFile(gif, &fehler);
        return g;
    }
    // One canvas for the whole film. It isn't cleared between frames, so a frame that covers only
    // a small rectangle keeps the pixels of the earlier ones around it.
    Einzelbild leinwand(std::size_t(gif->SWidth) * std::size_t(gif->SHeight), 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &b = gif->SavedImages[i];
        GraphicsControlBlock steuerung{};
        // A frame without a control block leaves the disposal mode at 0, unspecified, and is then
        // reported as a fault by the check below.
        DGifSavedExtensionToGCB(gif, i, &steuerung);
        for (int k = 0; k < b.ExtensionBlockCount; ++k) {
            const ExtensionBlock &e = b.ExtensionBlocks[k];
            // The application block holds only the eleven letters; the loop count lies in the
            // sub-block after it, hence the demand for k + 1. There byte 0 is an identifier and
            // bytes 1 and 2 are the count, low byte first: 1, 0, 0 gives 0, and 1, 5, 0 gives 5.
            if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
                std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0 && k + 1 < b.ExtensionBlockCount) {
                const ExtensionBlock &d = b.ExtensionBlocks[k + 1];
                g.schleifen = d.Bytes[1] | (d.Bytes[2] << 8);
            }
        }
        // Laying frames over one another is right only if each stays in place after it was shown.
        // Other disposal modes would need the canvas restored in between, so they end the reading
        // with an error.
        if (steuerung.DisposalMode != DISPOSE_DO_NOT) {
            g.fehler = QStringLiteral("Bild %1: Entsorgung %2").arg(i).arg(steuerung.DisposalMode);
            break;
        }
        const GifImageDesc &d = b.ImageDesc;
        // A frame's own colour table goes before the shared one. Mixing them up would give wrong
        // colours exactly in the frames that framesBeyondTheSharedTableHaveTheirOwn is about.
        const ColorMapObject *tafel = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // The raster is packed to the frame's width, the canvas to the screen's. For a
                // frame 10 wide at left 5, top 2 on a screen 40 wide, the pixel x = 3, y = 1 is
                // read at 1 * 10 + 3 = 13 and written at 3 * 40 + 8 = 128.
                const GifColorType &c = tafel->Colors[b.RasterBits[y * d.Width + x]];
                leinwand[std::size_t(d.Top + y) * std::size_t(gif->SWidth) +
                         std::size_t(d.Left + x)] =
                    Farbwert(c.Red) << 16 | Farbwert(c.Green) << 8 | c.Blue;
            }
        // Pushes a copy; the canvas itself goes on to the next frame.
        g.bilder.push_back(leinwand);
        g.hundertstel.push_back(steuerung.DelayTime);
    }
    DGifCloseFile(gif, &fehler);
    return g;
}

// ImageMagick's reading, every frame laid over the ones before (-coalesce).
std::vector<Einzelbild> mitImageMagick(const std::vector<std::uint8_t> &bytes, int breite,
                                       int hoehe, QString &fehler)
{
    // The folder and the film in it are deleted when the function returns, on the error paths as
    // well.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("film.gif"));
    QFile datei(pfad);
    if (!ordner.isValid() || !datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("kein Ordner");
        return {};
    }
    datei.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    // Closing writes out what is still buffered; convert, a process of its own, might otherwise
    // find an incomplete file.
    datei.close();
    QProcess convert;
    // rgb:- writes bare pixels to standard output, three bytes each at depth 8, one frame after
    // the other and with no header. The size of the picture therefore has to come from the caller.
    convert.start(QStringLiteral("convert"),
                  {pfad, QStringLiteral("-coalesce"), QStringLiteral("-depth"), QStringLiteral("8"),
                   QStringLiteral("rgb:-")});
    // waitForFinished gives up after a minute and is also false when the program can't be started.
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0) {
        fehler = QString::fromLocal8Bit(convert.readAllStandardError());
        return {};
    }
    const QByteArray rgb = convert.readAllStandardOutput();
    const std::size_t flaeche = std::size_t(breite) * std::size_t(hoehe);
    // The number of frames follows from the number of bytes: at 120 x 90 a frame takes 32400
    // bytes, so 615600 bytes are 19 frames. The division drops an incomplete frame at the end, so
    // p below stays within the data. breite and hoehe must not be 0.
    std::vector<Einzelbild> bilder(std::size_t(rgb.size()) / (flaeche * 3), Einzelbild(flaeche));
    const auto *p = reinterpret_cast<const unsigned char *>(rgb.constData());
    for (Einzelbild &b : bilder)
        for (Farbwert &f : b) {
            f = Farbwert(p[0]) << 16 | Farbwert(p[1]) << 8 | p[2];
            p += 3;
        }
    return bilder;
}

// Drops the top byte of each pixel, which the decoders' colours don't have; compared unmasked,
// equal pictures would differ everywhere.
Einzelbild farben(const Bild &bild)
{
    Einzelbild aus(std::size_t(bild.breite()) * std::size_t(bild.hoehe()));
    for (std::size_t i = 0; i < aus.size(); ++i)
        aus[i] = bild.daten()[i] & 0xffffffu;
    return aus;
}

// Noise that can be repeated: the same size, colour count and seed give the same picture, which
// equalFramesLengthenTheOneBefore relies on. The colours differ in red alone, from 0 to farbzahl -
// 1, so farbzahl is an upper bound for the colours used and should not pass 256.
Bild rauschen(int breite, int hoehe, int farbzahl, quint32 saat)
{
    QRandomGenerator zufall(saat);
    Bild bild(breite, hoehe);
    for (int i = 0; i < breite * hoehe; ++i)
        bild.daten()[i] = Rgb(int(zufall.bounded(farbzahl)), 7, 200);
    return bild;
}

// The simulation's frames: the figure at these polygon counts, as Figuransicht
// draws it for the screen and for --speichern's PNG.
std::vector<Einzelbild> simulationslauf(Giffilm &film, int ecken, int prozent, Farbmodus modus,
                                        const std::vector<int> &zahlen, int breite, int hoehe)
{
    Figuransicht ansicht;
    // The size comes first, because the start polygon is built from the view that ansicht()
    // returns.
    ansicht.setzeGroesse(breite, hoehe);
    Startpolygon start;
    BaueStartpolygon(start, ecken, ansicht.ansicht());
    std::vector<Einzelbild> erwartet;
    for (int n : zahlen) {
        Figurparameter p{n, ecken, prozent};
        p.farbmodus = modus;
        const Bild &bild = ansicht.erneuere(p, start);
        // Every picture is given 3 hundredths; the callers count on it when they expect 3 * lauf
        // or look for "3," in identify's output.
        const std::string fehler = film.fuegeHinzu(bild, 3);
        if (!fehler.empty())
            qFatal("%s", fehler.c_str());
        // The colours are copied out here, before the next round calls erneuere on the same view
        // again.
        erwartet.push_back(farben(bild));
    }
    return erwartet;
}

// How many colours the last picture has in the rectangle where it differs
// from the one before (the whole of the first).
std::size_t farbenImUnterschied(const std::vector<Einzelbild> &bilder, int breite, int hoehe)
{
    // The list must hold at least one picture.
    const Einzelbild &neu = bilder.back();
    int links = 0, oben = 0, rechts = breite - 1, unten = hoehe - 1;
    if (bilder.size() > 1) {
        const Einzelbild &alt = bilder[bilder.size() - 2];
        // The bounds start inside out, so the first differing pixel sets all four. If the two
        // pictures are equal they stay that way, the loops below don't run and the result is 0.
        links = breite, oben = hoehe, rechts = -1, unten = -1;
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                if (neu[std::size_t(y * breite + x)] != alt[std::size_t(y * breite + x)]) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
    }
    std::vector<Farbwert> farben;
    for (int y = oben; y <= unten; ++y)
        for (int x = links; x <= rechts; ++x)
            farben.push_back(neu[std::size_t(y * breite + x)]);
    // std::unique removes only neighbouring duplicates, so the colours have to be sorted first. 5,
    // 3, 5 becomes 3, 5, 5 and counts as 2.
    std::sort(farben.begin(), farben.end());
    return std::size_t(std::unique(farben.begin(), farben.end()) - farben.begin());
}

// Counts from 1 upwards and back down to 1: aufUndAb(60, 7) gives 1, 8, ... 57, 50, ... 1, which
// is 17 numbers. Unlike Animationsfolge it leaves out a top that the steps miss and ends with the
// 1. hoechstens must be at least 1, or back() meets an empty list, and schritt must be positive,
// or the loops don't end.
std::vector<int> aufUndAb(int hoechstens, int schritt)
{
    std::vector<int> zahlen;
    for (int n = 1; n <= hoechstens; n += schritt)
        zahlen.push_back(n);
    for (int n = zahlen.back() - schritt; n >= 1; n -= schritt)
        zahlen.push_back(n);
    return zahlen;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TestAnimation : public QObject {
    Q_OBJECT

private slots:
    void sweepDecodesFrameForFrame_data();
    void sweepDecodesFrameForFrame();
    void lzwSurvivesFullTablesAndEveryWidth_data();
    void lzwSurvivesFullTablesAndEveryWidth();
    void equalFramesLengthenTheOneBefore();
    void refusedFramesChangeNothing();
    void fixedColoursStayExactBeyondTheTable();
    void framesBeyondTheSharedTableHaveTheirOwn();
    void imageMagickReadsTheSameFrames();
    void delaysInHundredths_data();
    void delaysInHundredths();
    void countsGoUpAndBackAsTheSweep_data();
    void countsGoUpAndBackAsTheSweep();
    void framesAreThePngsOfTheirCounts_data();
    void framesAreThePngsOfTheirCounts();
};

void TestAnimation::sweepDecodesFrameForFrame_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("schritt");
    QTest::newRow("16 corners, 1 %, coloured, step 7") << 16 << 1 << int(Farbmodus::Farbig) << 7;
    QTest::newRow("4 corners, 10 %, red, step 1") << 4 << 10 << int(Farbmodus::Rot) << 1;
    QTest::newRow("3 corners, 50 %, black") << 3 << 50 << int(Farbmodus::Schwarz) << 3;
    // The sweep 1, 6, ... 56, ... 1 has 23 pictures. If they are all equal, one frame of 23 * 3 =
    // 69 hundredths is expected.
    QTest::newRow("5 corners, 100 %: every frame the same")
        << 5 << 100 << int(Farbmodus::Farbig) << 5;
}

void TestAnimation::sweepDecodesFrameForFrame()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, modus);
    QFETCH(int, schritt);
    // The film's size has to be the one simulationslauf draws at, since fuegeHinzu refuses
    // pictures of another size.
    Giffilm film(331, 265);
    const std::vector<Einzelbild> erwartet =
        simulationslauf(film, ecken, prozent, Farbmodus(modus), aufUndAb(60, schritt), 331, 265);
    const Gelesen g = mitGiflib(film.datei());
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    // A count of 0 means that the film repeats without end; a missing loop block would show up as
    // -1.
    QCOMPARE(g.schleifen, 0);
    // Frames equal to the one before are merged into it; each decoded frame
    // is a run of equal pictures, shown for as long as the run together.
    std::size_t k = 0;
    // k points to the first picture of the run that frame i stands for. With the pictures A, A, B,
    // frame 0 is compared with A, the run is 2 and the delay 6, then k goes to 2 and frame 1 is
    // compared with B at delay 3.
    for (std::size_t i = 0; i < g.bilder.size(); ++i) {
        QVERIFY(k < erwartet.size());
        QVERIFY2(g.bilder[i] == erwartet[k], qPrintable(QStringLiteral("frame %1").arg(i)));
        int lauf = 1;
        while (k + 1 < erwartet.size() && erwartet[k + 1] == erwartet[k]) {
            ++k;
            ++lauf;
        }
        QCOMPARE(g.hundertstel[i], 3 * lauf);
        ++k;
    }
    // Without this check a film that lost its last frames would pass, as the loop goes only as far
    // as the decoded ones.
    QCOMPARE(k, erwartet.size());
}

// LZW codes grow from the table's starting width up to 12 bits, then the table is full at 4096
// entries. Noise of 256 colours over 120000 pixels has few repeats and fills it again and again; a
// single colour over 700000 pixels makes the strings as long as they can get. The colour counts 5
// and 17 lie just above powers of two, where the starting width steps up.
void TestAnimation::lzwSurvivesFullTablesAndEveryWidth_data()
{
    QTest::addColumn<int>("farbzahl");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("two colours, 1 pixel") << 2 << 1 << 1;
    QTest::newRow("two colours, noise") << 2 << 300 << 200;
    QTest::newRow("5 colours") << 5 << 97 << 31;
    QTest::newRow("17 colours") << 17 << 256 << 64;
    QTest::newRow("256 colours, many clears") << 256 << 400 << 300;
    QTest::newRow("one colour, long runs") << 1 << 1000 << 700;
}

void TestAnimation::lzwSurvivesFullTablesAndEveryWidth()
{
    QFETCH(int, farbzahl);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    Giffilm film(breite, hoehe);
    std::vector<Einzelbild> erwartet;
    for (quint32 saat : {1u, 2u}) {
        const Bild bild = rauschen(breite, hoehe, farbzahl, saat);
        // An empty string from fuegeHinzu means that the picture was taken.
        QCOMPARE(film.fuegeHinzu(bild, 10), std::string());
        erwartet.push_back(farben(bild));
    }
    const Gelesen g = mitGiflib(film.datei());
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    // The number of frames is left open, because both seeds may give the same picture, and with
    // one colour they surely do. The film then has a single frame that is first and last at once,
    // and both comparisons still hold.
    QCOMPARE(g.bilder.back(), erwartet.back());
    QCOMPARE(g.bilder.front(), erwartet.front());
}

// Two separate pictures with the same seed have equal pixels. The second adds no frame, and its
// delay goes to the first: 2 + 5 = 7.
void TestAnimation::equalFramesLengthenTheOneBefore()
{
    Giffilm film(40, 30);
    const Bild a = rauschen(40, 30, 3, 9);
    const Bild b = rauschen(40, 30, 3, 9);
    QCOMPARE(film.fuegeHinzu(a, 2), std::string());
    QCOMPARE(film.fuegeHinzu(b, 5), std::string());
    QCOMPARE(film.bildzahl(), 1);
    const Gelesen g = mitGiflib(film.datei());
    QCOMPARE(g.hundertstel, std::vector<int>{7});
}

void TestAnimation::refusedFramesChangeNothing()
{
    Giffilm film(20, 20);
    QCOMPARE(film.fuegeHinzu(rauschen(20, 20, 200, 1), 4), std::string());
    // The bytes of the film so far, to be compared after the refusals. Asking for them doesn't
    // close the film: another frame is added further down.
    const std::vector<std::uint8_t> vorher = film.datei();
    // A changed rectangle of 300 colours is refused, and the shared table
    // keeps none of them.
    Bild bunt(20, 20);
    // Red runs through 100 values and green through 3, which makes 300 colours in the first 300
    // pixels. The last 100 repeat the first, so pixel 399 equals pixel 99.
    for (int i = 0; i < 400; ++i)
        bunt.daten()[i] = Rgb(i % 100, (i / 100) % 3, 3);
    QCOMPARE(film.fuegeHinzu(bunt, 4), std::string("Ein Bild hat mehr als 256 Farben."));
    QCOMPARE(film.fuegeHinzu(rauschen(21, 20, 2, 1), 4),
             std::string("Das Bild hat eine andere Größe als der Film."));
    // An empty picture is refused for its size like any other that doesn't match.
    QCOMPARE(film.fuegeHinzu(Bild(), 4),
             std::string("Das Bild hat eine andere Größe als der Film."));
    QVERIFY(film.datei() == vorher);
    // A frame within the table's room is still taken.
    QCOMPARE(film.fuegeHinzu(rauschen(20, 20, 200, 2), 4), std::string());
    // One frame from before and one after; the three refused pictures don't count.
    QCOMPARE(film.bildzahl(), 2);
}

void TestAnimation::fixedColoursStayExactBeyondTheTable()
{
    // 300 colours in one frame: the two reserved ones stay exact, the first
    // 254 others too, and the rest take the nearest entry.
    constexpr Farbwert Fest1 = Rgb(1, 2, 3), Fest2 = Rgb(250, 0, 0);
    Bild bild(300, 2);
    // The upper row has 300 different colours, as blue goes up by one when green starts again: x =
    // 255 is (0, 255, 0), x = 256 is (0, 0, 1). The lower row alternates between the two reserved
    // colours, which come after the others in the picture and so would find the table full if no
    // room were kept for them.
    for (int x = 0; x < 300; ++x) {
        bild.daten()[x] = Rgb(0, x % 256, x / 256);
        bild.daten()[300 + x] = x % 2 ? Fest1 : Fest2;
    }
    // Without the fourth argument the film refuses the 302 colours; with true it takes them and
    // approximates.
    Giffilm streng(300, 2, {Fest1, Fest2});
    QCOMPARE(streng.fuegeHinzu(bild, 5), std::string("Ein Bild hat mehr als 256 Farben."));
    Giffilm film(300, 2, {Fest1, Fest2}, true);
    QCOMPARE(film.fuegeHinzu(bild, 5), std::string());
    // 256 entries less the 2 reserved leave 254 for the upper row, so 46 are approximated. Each of
    // these colours occurs in one pixel, so counting pixels or colours comes to the same.
    QCOMPARE(film.genaeherte(), 300 - 254);
    const Gelesen g = mitGiflib(film.datei());
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    const Einzelbild &b = g.bilder.front();
    for (int x = 0; x < 300; ++x)
        QCOMPARE(b[std::size_t(300 + x)], (x % 2 ? Fest1 : Fest2) & 0xffffffu);
    for (int x = 0; x < 254; ++x)
        QCOMPARE(b[std::size_t(x)], bild.daten()[x] & 0xffffffu);
    // Beyond: (0, 254, 0) and (0, 255, 0), nearest (0, 253, 0), and (0, k, 1),
    // nearest (0, k, 0).
    for (int x = 254; x < 300; ++x) {
        const Farbwert soll = bild.daten()[x] & 0xffffffu, ist = b[std::size_t(x)];
        const int dg = int((soll >> 8) & 0xff) - int((ist >> 8) & 0xff);
        const int db = int(soll & 0xff) - int(ist & 0xff);
        // The bound is the worst case, x = 255: green 255 against 253 gives 2 * 2 = 4. At x = 256,
        // blue 1 against 0 gives 1.
        QVERIFY2(dg * dg + db * db <= 4, qPrintable(QString::number(x)));
    }
}

void TestAnimation::framesBeyondTheSharedTableHaveTheirOwn()
{
    // 250 colours fill the shared table; the next frame's 200 others and a
    // third's 256 have tables of their own, a fourth's two fit into the
    // shared one: all come back exactly.
    const auto verlauf = [](int farbzahl, int gruen) {
        // 512 pixels hold even 256 colours twice over. Each call gets its own green, so no colour
        // is shared between the pictures and every pixel changes from one to the next.
        Bild bild(64, 8);
        for (int i = 0; i < 64 * 8; ++i)
            bild.daten()[i] = Rgb(i % farbzahl, gruen, 9);
        return bild;
    };
    std::vector<Bild> bilder;
    for (const auto &[farbzahl, gruen] : {std::pair{250, 0}, {200, 1}, {256, 2}, {2, 3}})
        bilder.push_back(verlauf(farbzahl, gruen));
    Giffilm film(64, 8);
    for (const Bild &b : bilder)
        QCOMPARE(film.fuegeHinzu(b, 4), std::string());
    // The first picture leaves 6 of 256 entries free. 200 and 256 new colours don't fit and bring
    // a table each; the last picture's 2 do fit, provided the others left nothing in the shared
    // table.
    QCOMPARE(film.eigeneTafeln(), 2);
    QCOMPARE(film.genaeherte(), 0LL);
    const Gelesen g = mitGiflib(film.datei());
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    QString fehler;
    const std::vector<Einzelbild> magick = mitImageMagick(film.datei(), 64, 8, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The sizes are compared before the loop indexes both lists with k.
    QCOMPARE(g.bilder.size(), bilder.size());
    QCOMPARE(magick.size(), bilder.size());
    for (std::size_t k = 0; k < bilder.size(); ++k) {
        QVERIFY2(g.bilder[k] == farben(bilder[k]), qPrintable(QString::number(k)));
        QVERIFY2(magick[k] == farben(bilder[k]), qPrintable(QString::number(k)));
    }
}

void TestAnimation::imageMagickReadsTheSameFrames()
{
    Giffilm film(120, 90);
    // The counts 1, 5, ... 37, ... 1 make 19 pictures. They are compared one to one with the
    // frames, without runs, so neighbours in this sweep have to differ.
    const std::vector<Einzelbild> erwartet =
        simulationslauf(film, 6, 5, Farbmodus::Farbig, aufUndAb(40, 4), 120, 90);
    const std::vector<std::uint8_t> bytes = film.datei();
    QString fehler;
    const std::vector<Einzelbild> gelesen = mitImageMagick(bytes, 120, 90, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(gelesen.size(), erwartet.size());
    for (std::size_t k = 0; k < erwartet.size(); ++k)
        QVERIFY2(gelesen[k] == erwartet[k], qPrintable(QStringLiteral("frame %1").arg(k)));

    // Written a second time, because the copy mitImageMagick made is deleted when it returns.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("film.gif"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    datei.close();
    QProcess identify;
    // %T is a frame's delay in hundredths, so the output is a "3," for each frame.
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%T,"), pfad});
    QVERIFY(identify.waitForFinished(60000));
    QCOMPARE(identify.exitCode(), 0);
    QCOMPARE(identify.readAllStandardOutput().count("3,"), qsizetype(erwartet.size()));
}

// Ten milliseconds are one hundredth. 15 ms are 1.5 and go to the even 2, 25 ms are 2.5 and also
// go to 2, 35 ms are 3.5 and go to 4. The lower bound applies after rounding, so 1 ms becomes 0
// and then 2. GIF keeps the delay in 16 bits, which caps 200000 at 65535.
void TestAnimation::delaysInHundredths_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("hundertstel");
    QTest::newRow("1 ms: at least 20 ms") << 1 << 2;
    QTest::newRow("15 ms: half to even, then at least 2") << 15 << 2;
    QTest::newRow("25 ms: half to even") << 25 << 2;
    QTest::newRow("35 ms: half to even") << 35 << 4;
    QTest::newRow("44 ms") << 44 << 4;
    QTest::newRow("1000 ms") << 1000 << 100;
    QTest::newRow("beyond GIF's field") << 2000000 << 65535;
}

void TestAnimation::delaysInHundredths()
{
    QFETCH(int, ms);
    QFETCH(int, hundertstel);
    // The second argument is the least delay allowed, 2 in all rows.
    QCOMPARE(GifHundertstel(ms, 2), hundertstel);
}

// The way down starts at the top, not at the last step: after 1, 5, 9 come 10, 6, 2. The 1 isn't
// repeated at the end, since a looping film begins with it again. With 2 as the top and step 1
// nothing is left for the way down.
void TestAnimation::countsGoUpAndBackAsTheSweep_data()
{
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<std::vector<int>>("folge");
    QTest::newRow("10 in steps of 4: the top is shown")
        << 10 << 4 << std::vector<int>{1, 5, 9, 10, 6, 2};
    QTest::newRow("5 in steps of 1") << 5 << 1 << std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2};
    QTest::newRow("one polygon") << 1 << 3 << std::vector<int>{1};
    QTest::newRow("two") << 2 << 1 << std::vector<int>{1, 2};
    QTest::newRow("step 0 counts as 1") << 3 << 0 << std::vector<int>{1, 2, 3, 2};
    QTest::newRow("a step past the top") << 7 << 50 << std::vector<int>{1, 7};
}

void TestAnimation::countsGoUpAndBackAsTheSweep()
{
    QFETCH(int, hoechstens);
    QFETCH(int, schritt);
    QFETCH(std::vector<int>, folge);
    QCOMPARE(Animationsfolge(hoechstens, schritt), folge);
}

void TestAnimation::framesAreThePngsOfTheirCounts_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("spirale");
    QTest::addColumn<bool>("beamer");
    QTest::addColumn<bool>("exakt"); // every changed rectangle within 256 colours
    QTest::addColumn<int>("polygone");
    QTest::newRow("6 corners, 5 %, coloured")
        << 6 << 5 << int(Farbmodus::Farbig) << false << false << true << 37;
    QTest::newRow("black and white")
        << 4 << 10 << int(Farbmodus::Schwarzweiss) << false << false << true << 37;
    QTest::newRow("spiral, coloured")
        << 4 << 20 << int(Farbmodus::Farbig) << true << false << true << 12;
    QTest::newRow("spiral, red") << 4 << 10 << int(Farbmodus::Rot) << true << false << true << 37;
    QTest::newRow("spiral, black and white")
        << 4 << 10 << int(Farbmodus::Schwarzweiss) << true << false << true << 37;
    QTest::newRow("spiral, Beamer")
        << 3 << 50 << int(Farbmodus::Farbig) << true << true << true << 12;
    // The one row where approximation is expected. The test also checks that some changed
    // rectangle really has more than 256 colours, so the row can't turn into an exact one
    // unnoticed.
    QTest::newRow("spiral, 16 corners at 1 %: edges beyond 256 colours")
        << 16 << 1 << int(Farbmodus::Farbig) << true << true << false << 37;
}

void TestAnimation::framesAreThePngsOfTheirCounts()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, modus);
    QFETCH(bool, spirale);
    QFETCH(bool, beamer);
    QFETCH(bool, exakt);
    QFETCH(int, polygone);
    Figurvorlage figur;
    figur.ansicht = AnsichtFuer(300, 240);
    figur.parameter = {polygone, ecken, prozent, Farbmodus(modus)};
    figur.parameter.spirale = spirale;
    figur.parameter.beamer = beamer;
    BaueStartpolygon(figur.start, ecken, figur.ansicht);
    // The step 5 has to match the one given to Animationsfolge below, and 33 ms come out as the 3
    // hundredths expected for each picture.
    const QByteArray gif = KodiereAnimation(figur, 5, 33);
    const std::vector<std::uint8_t> bytes(gif.begin(), gif.end());
    const Gelesen g = mitGiflib(bytes);
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    QCOMPARE(g.schleifen, 0);
    QString fehler;
    const std::vector<Einzelbild> magick = mitImageMagick(bytes, 300, 240, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(magick.size(), g.bilder.size());
    std::vector<Einzelbild> pngs;
    std::size_t meisteFarben = 0;
    for (int n : Animationsfolge(polygone, 5)) {
        // A copy in which only the count changes: view, start polygon and colours stay those of
        // the film.
        Figurvorlage einzeln = figur;
        einzeln.parameter.Polygonzahl = n;
        const QImage png = QImage::fromData(KodiereFigur(Dateiformat::Png, einzeln, {}), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), QSize(300, 240));
        Einzelbild b(300 * 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 300; ++x)
                b[std::size_t(y * 300 + x)] = png.pixel(x, y) & 0xffffffu;
        pngs.push_back(std::move(b));
        // Looks at the last two pictures of the list, so it has to come after the push.
        meisteFarben = std::max(meisteFarben, farbenImUnterschied(pngs, 300, 240));
    }
    if (exakt)
        QVERIFY2(meisteFarben <= 256, qPrintable(QString::number(meisteFarben)));
    else
        QVERIFY2(meisteFarben > 256, qPrintable(QString::number(meisteFarben)));
    // Equal pictures in a row are one frame, shown as long as they together.
    std::size_t k = 0;
    // Both decoders have to agree in every row, also where colours were approximated, since they
    // read the same bytes. Only the comparison with the PNGs depends on exakt.
    for (std::size_t i = 0; i < g.bilder.size(); ++i, ++k) {
        QVERIFY(k < pngs.size());
        QVERIFY2(magick[i] == g.bilder[i], qPrintable(QStringLiteral("frame %1").arg(i)));
        long anders = 0, figurAnders = 0;
        for (std::size_t p = 0; p < pngs[k].size(); ++p) {
            const Farbwert soll = pngs[k][p], ist = g.bilder[i][p];
            if (soll == ist)
                continue;
            ++anders;
            // The figure's own colours are never approximated.
            const Farbwert roh = 0xff000000u | soll;
            if (roh == Weiss || roh == Blau || roh == Schwarz ||
                std::find(Farben.begin(), Farben.end(), roh) != Farben.end() ||
                std::find(Beamerfarben.begin(), Beamerfarben.end(), roh) != Beamerfarben.end())
                ++figurAnders;
        }
        // Holds in all rows, the approximated one included: there a pixel may be off only if its
        // colour is none of the figure's named ones, such as a blend at an edge.
        QCOMPARE(figurAnders, 0L);
        if (exakt)
            QVERIFY2(anders == 0,
                     qPrintable(QStringLiteral("frame %1: %2 pixels").arg(i).arg(anders)));
        int lauf = 1;
        for (; k + 1 < pngs.size() && pngs[k + 1] == pngs[k]; ++k)
            ++lauf;
        QCOMPARE(g.hundertstel[i], 3 * lauf);
    }
    // Every picture of the sweep has been used up by some frame.
    QCOMPARE(k, pngs.size());
}

// Runs with a QCoreApplication, so no display is needed; the pictures are drawn in memory.
QTEST_GUILESS_MAIN(TestAnimation)
#include "tst_animation.moc"
