// The projector's view and the simulation's animation in the window and on the
// command line: chosen from the drawing area's real menu and by key, the
// figure, the side panel's sizes, and the files the built program writes.

#include "Fensterhilfe.h"

#include "ausgabe/Pixelfigur.h"
#include "controls/Aufschrift.h"
#include "controls/Gestaltung.h"
#include "controls/Lesefeld.h"
#include "controls/SpinEdit.h"
#include "controls/TrackBar.h"
#include "interaction/Animation.h"
#include "shell/Befehlszeile.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// Every widget of the side panel that shows text, with what it is.
QList<QPair<QString, QWidget *>> textteile(const Seitenzugriff &s)
{
    QList<QPair<QString, QWidget *>> teile;
    for (const Parameter p : AlleParameter) {
        teile.append({QStringLiteral("name label"), s.namensLabel(p)});
        teile.append({QStringLiteral("value label"), s.wertLabel(p)});
    }
    teile.append({QStringLiteral("simulation label"), s.simulationsLabel()});
    teile.append({QStringLiteral("simulation button"), s.simulation()});
    teile.append({QStringLiteral("delay"), s.verzoegerung()});
    teile.append({QStringLiteral("step"), s.schrittweite()});
    teile.append({QStringLiteral("red box"), s.haken(Seitenleiste::Haken::Rot)});
    teile.append({QStringLiteral("coloured box"), s.haken(Seitenleiste::Haken::Farbig)});
    teile.append({QStringLiteral("description"), s.beschreibung()});
    teile.append({QStringLiteral("description's heading"), s.beschreibungskopf()});
    return teile;
}

// Where a part of the side panel is drawn: the panel's picture of `w`'s box.
QImage bildVon(Fenster &f, QWidget *w)
{
    QWidget *leiste = f.seite().seitenleiste();
    const QImage ganz = leiste->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return ganz.copy(QRect(w->mapTo(leiste, QPoint(0, 0)), w->size()));
}

bool grau(QRgb p)
{
    return qAbs(qRed(p) - Seitengrau.red()) + qAbs(qGreen(p) - Seitengrau.green()) +
               qAbs(qBlue(p) - Seitengrau.blue()) <
           12;
}

// A check box's box: the first run of columns from the left with something
// drawn on the grey, up to the gap before the words, and the rows it fills.
QRect hakenkasten(const QImage &bild)
{
    const auto gezeichnet = [&](int x) {
        for (int y = 0; y < bild.height(); ++y)
            if (!grau(bild.pixel(x, y)))
                return true;
        return false;
    };
    int links = 0;
    while (links < bild.width() && !gezeichnet(links))
        ++links;
    int rechts = links;
    while (rechts + 1 < bild.width() && gezeichnet(rechts + 1))
        ++rechts;
    int oben = bild.height();
    int unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = links; x <= rechts; ++x)
            if (!grau(bild.pixel(x, y))) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    return QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// A track bar's thumb: the columns whose longest run of drawn pixels is
// longer than the thin channel's, and where those runs lie.
QRect daumen(const QImage &bild)
{
    constexpr int Rinne = 8; // the channel and its shade are thinner
    QRect kasten;
    for (int x = 0; x < bild.width(); ++x) {
        int laengste = 0;
        int anfang = 0;
        for (int y = 0, lauf = 0; y < bild.height(); ++y) {
            lauf = grau(bild.pixel(x, y)) ? 0 : lauf + 1;
            if (lauf > laengste) {
                laengste = lauf;
                anfang = y - lauf + 1;
            }
        }
        if (laengste > Rinne)
            kasten = kasten.united(QRect(x, anfang, 1, laengste));
    }
    return kasten;
}

// A user's click at `punkt` of `w`, found under the pointer by the window.
void klickeAuf(Fenster &f, QWidget *w, QPoint punkt)
{
    QTest::mouseClick(f.w->windowHandle(), Qt::LeftButton, {}, w->mapTo(f.w.get(), punkt));
}

QImage gif(const QString &datei, int bild)
{
    QImageReader leser(datei);
    for (int i = 0; i < bild; ++i)
        leser.read();
    return leser.read().convertToFormat(QImage::Format_RGB32);
}

int programm(const QStringList &argumente, QString *fehler = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente);
    if (!p.waitForFinished(60000))
        return -1;
    if (fehler)
        *fehler = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

} // namespace

class tst_BeamerFenster : public QObject {
    Q_OBJECT

private slots:
    void beamerUeberMenueUndTaste();
    void beamerBedienteile_data();
    void beamerBedienteile();
    void beamerInSimulation();
    void beamerKleinstesFenster();
    void beamerVonDerBefehlszeile();
    void beamerVomStartWiederAus();
    void animationUeberMenue_data();
    void animationUeberMenue();
    void animationVonDerBefehlszeile_data();
    void animationVonDerBefehlszeile();
    void animationsbilderVonDerBefehlszeile();
};

void tst_BeamerFenster::beamerUeberMenueUndTaste()
{
    // "Beamer" from the menu: the figure in the projector's view, the drawing
    // area as it was, the side panel's text at least 18 pixels. F3 takes it
    // back, and the window is again pixel for pixel what it was.
    Fenster f;
    QVERIFY(f.zeige());
    QTest::mouseClick(f.seite().haken(Seitenleiste::Haken::Farbig), Qt::LeftButton);
    f.seite().balken(Parameter::Polygonzahl)->setPosition(40);
    QTRY_COMPARE(f.w->zustand().parameter.Polygonzahl, 40);
    QTRY_COMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("40"));
    f.w->setFocus();
    QTest::qWait(50);
    const QSize flaeche = f.seite().zeichenpanel()->size();
    const QSize fenster = f.w->size();
    const QImage figurVorher = f.w->Figurbild().copy();
    const QImage leisteVorher = f.seite().seitenleiste()->grab().toImage();
    QMap<QString, int> schriftVorher;
    for (const auto &[was, w] : textteile(f.seite()))
        schriftVorher[was] = QFontInfo(w->font()).pixelSize();

    QVERIFY(waehleImMenue(f, QStringLiteral("Beamer")));
    QVERIFY(f.w->beameraktion()->isChecked());
    QVERIFY(f.w->zustand().parameter.beamer);
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), flaeche);
    QCOMPARE(f.w->width(), fenster.width() + 263 - 175);
    Pixelfigur erwartet;
    erwartet.setzeGroesse(flaeche.width(), flaeche.height());
    Figurparameter p = f.w->zustand().parameter;
    QCOMPARE(f.w->Figurbild(), erwartet.bild(p, f.w->zustand().start));
    QVERIFY(f.w->Figurbild() != figurVorher);
    QVERIFY(f.w->figurvorlage().parameter.beamer);

    const QRect leiste = f.seite().seitenleiste()->rect();
    QCOMPARE(leiste.width(), 263);
    for (const auto &[was, w] : textteile(f.seite())) {
        const int pixel = QFontInfo(w->font()).pixelSize();
        QVERIFY2(pixel >= Beamerschrift,
                 qPrintable(QStringLiteral("%1: %2 px").arg(was).arg(pixel)));
        QVERIFY2(pixel > schriftVorher[was], qPrintable(was));
        // Whole inside the side panel, and its text fits its box.
        const QRect box(w->mapTo(f.seite().seitenleiste(), QPoint(0, 0)), w->size());
        QVERIFY2(leiste.contains(box), qPrintable(was));
        QVERIFY2(w->height() >= QFontMetrics(w->font()).height() || qobject_cast<Lesefeld *>(w),
                 qPrintable(QStringLiteral("%1: %2 high").arg(was).arg(w->height())));
    }
    // Each value label's longest caption fits beside its track bar's name.
    for (const Parameter b : AlleParameter) {
        QVERIFY(f.seite().namensLabel(b)->geometry().right() <
                f.seite().wertLabel(b)->geometry().left());
        QVERIFY(f.seite().balken(b)->width() >= 190);
    }

    f.seite().balken(Parameter::Verkuerzung)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(!f.w->beameraktion()->isChecked());
    QVERIFY(!f.w->zustand().parameter.beamer);
    QTRY_COMPARE(f.w->size(), fenster);
    QCOMPARE(f.seite().zeichenpanel()->size(), flaeche);
    QCOMPARE(f.w->Figurbild(), figurVorher);
    // The focus off the side panel, as when it was taken before.
    f.w->setFocus();
    QTest::qWait(50);
    const QImage leisteNachher = f.seite().seitenleiste()->grab().toImage();
    if (leisteNachher != leisteVorher) {
        leisteVorher.save("/tmp/bt/vorher.png");
        leisteNachher.save("/tmp/bt/nachher.png");
    }
    QCOMPARE(leisteNachher, leisteVorher);
    for (const auto &[was, w] : textteile(f.seite()))
        QCOMPARE(QFontInfo(w->font()).pixelSize(), schriftVorher[was]);
}

void tst_BeamerFenster::beamerBedienteile_data()
{
    QTest::addColumn<bool>("ueberMenue");
    QTest::newRow("by F3") << false;
    QTest::newRow("by the menu") << true;
}

void tst_BeamerFenster::beamerBedienteile()
{
    // With the projector's view every control grows with its 18-pixel text:
    // the check boxes' boxes at least as tall as the text's line, the fields'
    // buttons and the track bars' thumbs half as large again, each working
    // where it is drawn now; the focus ring still around a box and its words.
    QFETCH(bool, ueberMenue);
    Fenster f;
    QVERIFY(f.zeige());
    f.w->setFocus();
    QCheckBox *farbig = f.seite().haken(Seitenleiste::Haken::Farbig);
    SpinEdit *schritt = f.seite().schrittweite();
    TrackBar *eckenbalken = f.seite().balken(Parameter::Eckenzahl);
    const QRect hakenVorher = hakenkasten(bildVon(f, farbig));
    const QRect daumenVorher = daumen(bildVon(f, eckenbalken));
    const QSize knopfVorher = schritt->knopf()->size();
    const QSize diagonalVorher = f.seite().spinKnopf(Parameter::Eckenzahl)->size();
    QScrollBar *rollbalken = f.seite().beschreibung()->verticalScrollBar();
    const int rollbreiteVorher = rollbalken->width();

    if (ueberMenue)
        QVERIFY(waehleImMenue(f, QStringLiteral("Beamer")));
    else
        QTest::keyClick(f.w.get(), Qt::Key_F3);
    QVERIFY(f.w->beameraktion()->isChecked());
    QTest::qWait(50);

    const QRect haken = hakenkasten(bildVon(f, farbig));
    const int zeile = QFontMetrics(farbig->font()).height();
    QVERIFY2(haken.height() >= zeile && haken.width() >= zeile,
             qPrintable(QStringLiteral("box %1 x %2, line %3")
                            .arg(haken.width())
                            .arg(haken.height())
                            .arg(zeile)));
    // The words follow the box, whole inside the check box.
    const QFontMetrics schrift(farbig->font());
    QVERIFY(haken.right() + schrift.horizontalAdvance(farbig->text()) < farbig->width());
    const QSize knopf = schritt->knopf()->size();
    QCOMPARE(knopf.width(), Beamermass(knopfVorher.width()));
    QVERIFY(knopf.height() >= zeile);
    QCOMPARE(f.seite().spinKnopf(Parameter::Eckenzahl)->size(), diagonalVorher * 3 / 2);
    const QRect d = daumen(bildVon(f, eckenbalken));
    QVERIFY2(d.width() * 3 >= daumenVorher.width() * 4 &&
                 d.height() * 3 >= daumenVorher.height() * 4,
             qPrintable(QStringLiteral("thumb %1 x %2, before %3 x %4")
                            .arg(d.width())
                            .arg(d.height())
                            .arg(daumenVorher.width())
                            .arg(daumenVorher.height())));

    // The description's scroll bar wider too, and a click low in it pages on.
    QCOMPARE(rollbalken->width(), Beamermass(rollbreiteVorher));
    QVERIFY(rollbalken->isVisible() && rollbalken->maximum() > 0);
    const int gerollt = rollbalken->value();
    klickeAuf(f, rollbalken, QPoint(rollbalken->width() / 2, rollbalken->height() * 3 / 4));
    QTRY_VERIFY(rollbalken->value() > gerollt);

    // The box's centre ticks it, and the ring goes round the box and its words.
    const bool vorher = farbig->isChecked();
    klickeAuf(f, farbig, haken.center());
    QTRY_COMPARE(farbig->isChecked(), !vorher);
    QCOMPARE(f.w->zustand().parameter.farbmodus == Farbmodus::Farbig, !vorher);
    QTRY_VERIFY(farbig->hasFocus());
    QTest::qWait(50);
    const QImage mitFokus = bildVon(f, farbig);
    QRect ring;
    for (int y = 0; y < mitFokus.height(); ++y)
        for (int x = 0; x < mitFokus.width(); ++x)
            if (mitFokus.pixel(x, y) == Fokusfarbe.rgb())
                ring = ring.united(QRect(x, y, 1, 1));
    QVERIFY2(ring.contains(haken.adjusted(-1, -1, 1, 1)),
             qPrintable(QStringLiteral("ring %1,%2 %3x%4")
                            .arg(ring.x())
                            .arg(ring.y())
                            .arg(ring.width())
                            .arg(ring.height())));

    // Each half of the field's wider button at the centre of its triangle, a
    // point left of where the narrow button began.
    const int schrittVorher = schritt->value();
    klickeAuf(f, schritt->knopf(), QPoint(knopf.width() / 3, knopf.height() / 3));
    QTRY_COMPARE(schritt->value(), schrittVorher + 1);
    QTRY_COMPARE(f.w->zustand().Schrittweite, schrittVorher + 1);
    klickeAuf(f, schritt->knopf(), QPoint(knopf.width() * 2 / 3, knopf.height() * 2 / 3));
    QTRY_COMPARE(schritt->value(), schrittVorher);

    // The thumb taken near its right edge, beyond where the narrow one ended,
    // and dragged: the corner count follows the pointer, no page step.
    const int ecken = f.w->zustand().parameter.Eckenzahl;
    const QPoint griff(d.right() - 2, d.center().y());
    QWindow *fenster = f.w->windowHandle();
    QTest::mousePress(fenster, Qt::LeftButton, {}, eckenbalken->mapTo(f.w.get(), griff));
    for (int dx = 10; dx <= 120; dx += 10)
        QTest::mouseMove(fenster, eckenbalken->mapTo(f.w.get(), griff + QPoint(dx, 0)));
    QTest::mouseRelease(fenster, Qt::LeftButton, {},
                        eckenbalken->mapTo(f.w.get(), griff + QPoint(120, 0)));
    QTRY_VERIFY2(f.w->zustand().parameter.Eckenzahl > ecken + Balkenseitenschritt,
                 qPrintable(QString::number(f.w->zustand().parameter.Eckenzahl)));

    // Off again, the design's sizes.
    QTest::keyClick(f.w.get(), Qt::Key_F3);
    QVERIFY(!f.w->beameraktion()->isChecked());
    f.w->setFocus();
    QTest::qWait(50);
    QCOMPARE(hakenkasten(bildVon(f, farbig)).size(), hakenVorher.size());
    QCOMPARE(schritt->knopf()->size(), knopfVorher);
    QCOMPARE(rollbalken->width(), rollbreiteVorher);
    QCOMPARE(daumen(bildVon(f, eckenbalken)).size(), daumenVorher.size());
}

void tst_BeamerFenster::beamerInSimulation()
{
    // Switched during the simulation, the simulation goes on, and each of its figures
    // is the projector's.
    Fenster f;
    QVERIFY(f.zeige());
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QTRY_VERIFY(f.w->zustand().parameter.Polygonzahl > 3);
    QTest::keyClick(f.seite().balken(Parameter::Eckenzahl), Qt::Key_F3);
    QVERIFY(f.w->zustand().SimulationLaeuft);
    const int jetzt = f.w->zustand().parameter.Polygonzahl;
    QTRY_VERIFY(f.w->zustand().parameter.Polygonzahl != jetzt);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QVERIFY(!f.w->zustand().SimulationLaeuft);
    Pixelfigur erwartet;
    erwartet.setzeGroesse(f.w->ansicht().breite, f.w->ansicht().hoehe);
    Figurparameter p = f.w->zustand().parameter;
    QVERIFY(p.beamer);
    QCOMPARE(f.w->Figurbild(), erwartet.bild(p, f.w->zustand().start));
}

void tst_BeamerFenster::beamerKleinstesFenster()
{
    // At the window's smallest with the projector's view every control of the
    // side panel is whole inside the window, with a few lines of the
    // description below, and the drawing area still square.
    Fenster f;
    QVERIFY(f.zeige());
    QTest::keyClick(f.seite().balken(Parameter::Eckenzahl), Qt::Key_F3);
    QCOMPARE(f.w->minimumSize(), TFInter::Beamermindestgroesse);
    f.w->resize(TFInter::Beamermindestgroesse);
    QTRY_COMPARE(f.w->size(), TFInter::Beamermindestgroesse);
    QTRY_COMPARE(f.seite().zeichenpanel()->width(), 391);
    QVERIFY(f.seite().zeichenpanel()->height() >= 391);
    const QRect innen = f.w->rect();
    for (QWidget *w : f.seite().seitenleiste()->findChildren<QWidget *>()) {
        if (!w->isVisible() || qobject_cast<Panel *>(w->parentWidget()) == nullptr)
            continue;
        const QRect box(w->mapTo(f.w.get(), QPoint(0, 0)), w->size());
        QVERIFY2(innen.contains(box), qPrintable(w->objectName()));
    }
    const Lesefeld *beschreibung = f.seite().beschreibung();
    QVERIFY2(beschreibung->height() >= 5 * QFontMetrics(beschreibung->font()).lineSpacing(),
             qPrintable(QString::number(beschreibung->height())));
    // Off again, the design's smallest window is allowed once more.
    QTest::keyClick(f.seite().balken(Parameter::Eckenzahl), Qt::Key_F3);
    QCOMPARE(f.w->minimumSize(), TFInter::Mindestgroesse);
}

void tst_BeamerFenster::beamerVonDerBefehlszeile()
{
    // --beamer draws the projector's figure into every file: the PNG is the
    // window's picture with "Beamer" on, the SVG's lines are 3 wide.
    QTemporaryDir ordner;
    const QString png = ordner.filePath(QStringLiteral("figur.png"));
    const QString svg = ordner.filePath(QStringLiteral("figur.svg"));
    const QString pdf = ordner.filePath(QStringLiteral("figur.pdf"));
    const QStringList werte{"--eckenzahl",   "6",   "--verkuerzung", "0,05",
                            "--polygonzahl", "120", "--farbig",      "--beamer"};
    QCOMPARE(programm(werte + QStringList{"--speichern", png}), 0);
    QCOMPARE(programm(werte + QStringList{"--speichern", svg}), 0);
    QCOMPARE(programm(werte + QStringList{"--speichern", pdf}), 0);
    QCOMPARE(programm(werte.mid(0, 7) + QStringList{"--speichern", pdf + ".ohne.pdf"}), 0);

    Figurwunsch e;
    e.eckenzahl = 6;
    e.verkuerzung = 5;
    e.polygonzahl = 120;
    e.farbig = true;
    e.beamer = true;
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    QVERIFY(f.w->beameraktion()->isChecked());
    QTRY_COMPARE(f.w->Figurbild().size(), Standardgroesse);
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), f.w->Figurbild());
    QFile s(svg);
    QVERIFY(s.open(QIODevice::ReadOnly));
    QVERIFY(s.readAll().contains("stroke-width=\"3\""));
    QVERIFY(QFileInfo(pdf).size() != QFileInfo(pdf + ".ohne.pdf").size());
    e.beamer = false;
    f.w->stelleEin(e);
    QVERIFY(!f.w->beameraktion()->isChecked());
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) != f.w->Figurbild());
}

void tst_BeamerFenster::beamerVomStartWiederAus()
{
    // Started with --beamer, F3 turns the projector's view off: the side panel
    // is then the one of a window started without it, its labels included.
    Figurwunsch e;
    e.polygonzahl = 30;
    Fenster ohne;
    ohne.w->stelleEin(e);
    QVERIFY(ohne.zeige());
    QTRY_COMPARE(ohne.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("30"));
    e.beamer = true;
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    QVERIFY(f.w->beameraktion()->isChecked());
    f.seite().balken(Parameter::Verkuerzung)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(!f.w->beameraktion()->isChecked());
    QTRY_COMPARE(f.w->size(), ohne.w->size());
    // Where each caption stands and how much of it shows; the two windows'
    // pictures differ anyway in which of them is active.
    const auto unsere = textteile(f.seite());
    const auto ihre = textteile(ohne.seite());
    for (qsizetype i = 0; i < unsere.size(); ++i) {
        QWidget *w = unsere[i].second;
        QWidget *gleich = ihre[i].second;
        QVERIFY2(QTest::qWaitFor([&] { return w->geometry() == gleich->geometry(); }),
                 qPrintable(unsere[i].first));
        QCOMPARE(w->isVisible(), gleich->isVisible());
        QCOMPARE(QFontInfo(w->font()).pixelSize(), QFontInfo(gleich->font()).pixelSize());
    }
}

void tst_BeamerFenster::animationUeberMenue_data()
{
    QTest::addColumn<QString>("name");  // typed into the dialog
    QTest::addColumn<QString>("datei"); // what is written, none for a refusal
    QTest::newRow("without an ending") << "film"
                                       << "film.gif";
    QTest::newRow("a PNG's ending") << "film.png"
                                    << "";
}

void tst_BeamerFenster::animationUeberMenue()
{
    // "Animation speichern …" opens a file dialog with a name from the
    // settings; the file is the simulation in the side panel's step, each frame the
    // window's picture of its count, in the projector's view when it is on.
    QFETCH(QString, name);
    QFETCH(QString, datei);
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(9);
    QTest::keyClick(f.seite().balken(Parameter::Eckenzahl), Qt::Key_F3);
    f.seite().schrittweite()->setFocus();
    QTest::keyClick(f.seite().schrittweite(), Qt::Key_Up); // step 2
    QTRY_COMPARE(f.w->zustand().Schrittweite, 2);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    QString vorschlag;
    QTimer bediener;
    connect(&bediener, &QTimer::timeout, this, [&] { bedieneDateidialog(pfad, vorschlag); });
    bediener.start(50);
    QVERIFY(waehleImMenue(f, QStringLiteral("Animation speichern …")));
    QTRY_VERIFY(!vorschlag.isEmpty() && !QApplication::activeModalWidget());
    bediener.stop();
    QCOMPARE(vorschlag, QStringLiteral("Torlinen-4-Ecken-0,1-9.gif"));
    if (datei.isEmpty()) {
        // Refused in German, nothing written, the lesson as it was.
        QCOMPARE(f.fehler,
                 QStringList{QStringLiteral("„%1“: Der Name muss auf .gif enden.").arg(pfad)});
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        QCOMPARE(f.w->zustand().parameter.Polygonzahl, 9);
        QCOMPARE(f.w->zustand().Schrittweite, 2);
        QVERIFY(f.w->beameraktion()->isChecked());
        return;
    }
    QVERIFY(f.fehler.isEmpty());
    datei = ordner.filePath(datei);
    QImageReader leser(datei);
    QCOMPARE(leser.imageCount(), int(Animationsfolge(9, 2).size()));
    Pixelfigur erwartet;
    erwartet.setzeGroesse(f.w->ansicht().breite, f.w->ansicht().hoehe);
    Figurparameter p = f.w->zustand().parameter;
    const std::vector<int> folge = Animationsfolge(9, 2);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        p.Polygonzahl = folge[i];
        QCOMPARE(gif(datei, int(i)), erwartet.bild(p, f.w->zustand().start));
    }
}

void tst_BeamerFenster::animationVonDerBefehlszeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung"); // the line's start after "torlinen: "
    QTest::newRow("no .gif") << QStringList{"--animation", "film.png"} << 2
                             << "„%1/film.png“: Der Name muss auf .gif enden.";
    QTest::newRow("a folder") << QStringList{"--animation", "unter/"} << 2
                              << "--animation „unter/“: Das ist ein Ordner";
    QTest::newRow("with --speichern")
        << QStringList{"--animation", "film.gif", "--speichern", "blatt.png"} << 2
        << "--speichern und --animation schreiben je eine Datei";
    QTest::newRow("no name") << QStringList{"--animation"} << 2 << "--animation braucht einen Wert";
    QTest::newRow("a wrong setting")
        << QStringList{"--animation", "film.gif", "--eckenzahl", "2"} << 2
        << "--eckenzahl „2“: Erlaubt sind ganze Zahlen von 3 bis 16.";
    QTest::newRow("a folder that is not there")
        << QStringList{"--animation", "fehlt/film.gif"} << 2 << "";
}

void tst_BeamerFenster::animationVonDerBefehlszeile()
{
    // Wrong: exit 2, one German line, and no file.
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    for (QString &a : argumente)
        if (a.contains(u'.') || a.endsWith(u'/'))
            a = ordner.filePath(a);
    QString fehler;
    QCOMPARE(programm(argumente, &fehler), status);
    QVERIFY2(fehler.startsWith(QStringLiteral("torlinen: ")) && fehler.count(u'\n') == 1,
             qPrintable(fehler));
    const QString erwartet =
        meldung.contains(QStringLiteral("%1"))
            ? meldung.arg(ordner.path())
            : meldung.replace(QStringLiteral("„unter/“"),
                              QStringLiteral("„%1/unter/“").arg(ordner.path()));
    QVERIFY2(fehler.mid(10).startsWith(erwartet), qPrintable(fehler));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_BeamerFenster::animationsbilderVonDerBefehlszeile()
{
    // The simulation from one up to the count and back in steps of one, each frame
    // the --speichern PNG of its count, in the chosen colours and the
    // projector's view.
    QTemporaryDir ordner;
    const QString film = ordner.filePath(QStringLiteral("film.gif"));
    const QStringList werte{"--eckenzahl",   "5",      "--verkuerzung", "0,2",
                            "--polygonzahl", "6",      "--farbig",      "--beamer",
                            "--groesse",     "300x200"};
    QCOMPARE(programm(werte + QStringList{"--animation", film}), 0);
    const std::vector<int> folge = Animationsfolge(6, 1);
    QCOMPARE(QImageReader(film).imageCount(), int(folge.size()));
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const QString png = ordner.filePath(QStringLiteral("bild%1.png").arg(i));
        QStringList einzeln = werte;
        einzeln[5] = QString::number(folge[i]);
        QCOMPARE(programm(einzeln + QStringList{"--speichern", png}), 0);
        QCOMPARE(gif(film, int(i)), QImage(png).convertToFormat(QImage::Format_RGB32));
    }
}

QTEST_MAIN(tst_BeamerFenster)
#include "tst_beamerfenster.moc"
