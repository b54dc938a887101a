#include "Englisch.h"
#include "Fensterhilfe.h"
#include "Hilfewert.h"
#include "KleinePlatte.h"
#include "Kontrast.h"
#include "Skriptfixtures.h"

#include "ausgabe/Pixelfigur.h"
#include "controls/Aufschrift.h"
#include "controls/Panel.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"
#include "lesson/Lektion.h"
#include "lesson/Titelliste.h"
#include "shell/Befehlszeile.h"
#include "shell/Hilfefenster.h"
#include "shell/Lektionsquelle.h"
#include "shell/Uebersetzung.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>

namespace {

// The open popup menu once it holds the keyboard, so that keys sent to it go
// where a user's would; null before.
QMenu *menueMitTasten()
{
    auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menue || !menue->windowHandle() || QGuiApplication::focusWindow() != menue->windowHandle())
        return nullptr;
    return menue;
}

using Element = Seitenzugriff::Element;

// Rows of a table, one per element.
void jeElement(std::initializer_list<Element> elemente)
{
    // The column has to exist before the first row is added, and its name must match the
    // QFETCH(Element, element) in the tests that use it. The row names come from
    // Seitenzugriff::wort(), so a failure names the control and not a number.
    QTest::addColumn<Element>("element");
    for (const Element e : elemente)
        QTest::newRow(Seitenzugriff::wort(e)) << e;
}

} // namespace

class tst_TFInter : public QObject {
    Q_OBJECT

private slots:
    void startzustand();
    void seitenleiste();
    void seitenleisteImEntwurf_data();
    void seitenleisteImEntwurf();
    void maximiert();
    void kleinsteGroesse();
    void startfigur();
    void waechterSchweigt();
    void geschachtelteRuecksetzung();
    void groessenaenderungStopptSimulation();
    void groessenaenderungBehaeltEcken_data();
    void groessenaenderungBehaeltEcken();
    void extremeFlaechen();
    void hakenZeichnet();
    void schrittMaltNurDasGeaenderte();
    void beschreibung();
    void hakenbefehlZeichnetSofort();
    void eingabeUndLabelbefehle();
    void riesigeEckenzahl();
    void fehlerhafteSkripte_data();
    void fehlerhafteSkripte();
    void formDestroy();
    void tabReihenfolge();
    void hilfeUndKopieVonJedemElement_data();
    void hilfeUndKopieVonJedemElement();
    void hilfeWerteFolgen();
    void hilfeFolgtPolygonzahl();
    void hilfeNurFuerDieLektion_data();
    void hilfeNurFuerDieLektion();
    void kopieOhneFlaeche();
    void schriften();
    void fokusSichtbar_data();
    void fokusSichtbar();
    void qtAufDeutsch();
    void beendenMitStrgQ_data();
    void beendenMitStrgQ();
    void speichernOhneFenster_data();
    void speichernOhneFenster();
    void befehlszeileFehler();
    void hinweise_data();
    void hinweise();
    void befehlszeileDeutsch_data();
    void befehlszeileDeutsch();
    void speichernVollePlatte_data();
    void speichernVollePlatte();
    void dialogVollePlatte();
    void speichernInSimulation();
    void spiraleUeberKontextmenueUndTaste();
    void spiraleVonDerBefehlszeile();
    void menueMitTaste_data();
    void menueMitTaste();
    void eigenesMenueMitTaste_data();
    void eigenesMenueMitTaste();
};

void tst_TFInter::startzustand()
{
    Fenster f;
    QVERIFY(f.zeige());
    const Zustand &z = f.w->zustand();
    QVERIFY(!z.Aktualisierung);
    QCOMPARE(z.Schrittweite, 1);
    QCOMPARE(z.skript.Abschnitt, LektionsAbschnitt);
    QCOMPARE(QString::fromStdU16String(z.skript.LetzterAbschnitt), QStringLiteral("27"));
    QCOMPARE(z.parameter.Polygonzahl, 1);
    QCOMPARE(z.parameter.Eckenzahl, 4);
    QCOMPARE(z.parameter.Verkuerzung, 10);
    QVERIFY(z.Aufwaerts);
    QVERIFY(!z.SimulationLaeuft);
    QCOMPARE(f.seite().kopfzeile()->caption(), QStringLiteral("Torlinen"));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Numerikon: Torlinen"));
    QCOMPARE(f.w->hilfekontext(), LektionsHilfekontext);
    QCOMPARE(f.w->size(), QSize(1001, 690));
    QVERIFY(f.fehler.isEmpty());

    // The window runs the lesson's script.
    QCOMPARE(Skriptliste(z.skript.Skript), Lektionsskript());
    QCOMPARE(z.skript.Skript.size(), std::size_t(40));
    QCOMPARE(Skriptliste(f.w->titelliste().titel()), QStringList{"Torlinen"});
}

void tst_TFInter::seitenleiste()
{
    Fenster f;
    QVERIFY(f.zeige());
    QCOMPARE(f.seite().namensLabel(Parameter::Polygonzahl)->text(), QStringLiteral("Polygonzahl"));
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("1"));
    QCOMPARE(f.seite().namensLabel(Parameter::Eckenzahl)->text(), QStringLiteral("Eckenzahl"));
    QCOMPARE(f.seite().wertLabel(Parameter::Eckenzahl)->text(), QStringLiteral("4"));
    QCOMPARE(f.seite().namensLabel(Parameter::Verkuerzung)->text(),
             QString::fromUtf8("Verkürzung"));
    QCOMPARE(f.seite().wertLabel(Parameter::Verkuerzung)->text(), QStringLiteral("0,1"));
    QCOMPARE(f.seite().haken(Seitenzugriff::Haken::Rot)->text(), QStringLiteral("rote Polygone"));
    QCOMPARE(f.seite().haken(Seitenzugriff::Haken::Farbig)->text(),
             QStringLiteral("farbige Polygone"));
    QVERIFY(!f.seite().haken(Seitenzugriff::Haken::Rot)->isChecked());
    QVERIFY(!f.seite().haken(Seitenzugriff::Haken::Farbig)->isChecked());
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Simulation"));
    QCOMPARE(f.seite().beschreibung()->toPlainText(),
             QStringList({"Torlinen", " ", Beschreibungszeile}).join(u'\n'));

    const auto bereich = [&](Parameter p) {
        const TrackBar *b = f.seite().balken(p);
        return QList<int>{b->minimum(), b->maximum(), b->frequency(), b->position()};
    };
    QCOMPARE(bereich(Parameter::Polygonzahl), (QList<int>{1, 200, 10, 1}));
    QCOMPARE(bereich(Parameter::Eckenzahl), (QList<int>{3, 16, 1, 4}));
    QCOMPARE(bereich(Parameter::Verkuerzung), (QList<int>{1, 100, 20, 10}));
}

void tst_TFInter::seitenleisteImEntwurf_data()
{
    // Each part of the side panel, found by its place in the list below
    // (the edit boxes, hidden by the lesson, are not among them).
    QTest::addColumn<int>("teil");
    QTest::addColumn<int>("oben");
    QTest::addColumn<int>("unten");

    QTest::newRow("gap above") << 0 << 0 << 8;
    QTest::newRow("polygon count") << 1 << 8 << 56;
    QTest::newRow("corner count") << 2 << 56 << 104;
    QTest::newRow("shortening") << 3 << 104 << 152;
    QTest::newRow("simulation") << 4 << 152 << 232;
    QTest::newRow("colours") << 5 << 232 << 288;
    QTest::newRow("description") << 6 << 288 << 661;
}

void tst_TFInter::seitenleisteImEntwurf()
{
    QFETCH(int, teil);
    QFETCH(int, oben);
    QFETCH(int, unten);

    Fenster f;
    QVERIFY(f.zeige());
    const Seitenzugriff s = f.seite();
    using Gruppe = Seitenzugriff::Gruppe;
    QVERIFY(!s.gruppe(Gruppe::Eingaben)->isVisible());
    // The order must follow the numbers in the column "teil": 0 is the gap above, 6 the
    // description. A part inserted here without renumbering the rows would be measured against
    // another part's edges.
    const QWidget *teile[] = {s.obererAbstand(),
                              s.gruppe(Gruppe::Polygonzahl),
                              s.gruppe(Gruppe::Eckenzahl),
                              s.gruppe(Gruppe::Verkuerzung),
                              s.gruppe(Gruppe::Simulation),
                              s.gruppe(Gruppe::Farben),
                              s.beschreibungsgruppe()};
    const QWidget *panel = teile[teil];
    QVERIFY(panel->isVisible());
    // Position and size are relative to the parent widget, so the first part starts at 0 although
    // the side panel itself begins 27 pixels down in the window.
    QCOMPARE(panel->x(), 0);
    QCOMPARE(panel->width(), 175);
    QCOMPARE(panel->y(), oben);
    QCOMPARE(panel->y() + panel->height(), unten);
}

void tst_TFInter::maximiert()
{
    Fenster f;
    QVERIFY(f.zeige());
    const QWidget *p12 = f.seite().zeichenpanel();
    QCOMPARE(p12->geometry(), QRect(0, 27, 826, 661));
    // The command line draws at this size when it is given none.
    QCOMPARE(p12->size(), Standardgroesse);
    QCOMPARE(f.seite().malfeld()->size(), QSize(826, 661));
    QCOMPARE(f.seite().seitenleiste()->geometry(), QRect(826, 27, 175, 661));
    f.w->resize(1400, 900); // what the window manager does on maximising
    QTRY_COMPARE(f.w->size(), QSize(1400, 900));
    QCOMPARE(f.seite().seitenleiste()->width(), 175);
    QCOMPARE(f.seite().kopfzeile()->height(), 27);
    QCOMPARE(p12->size(), QSize(1400 - 175, 900 - 29));
    QCOMPARE(f.w->Figurbild().size(), QSize(1400 - 175, 900 - 29));

    f.w->resize(1001, 690);
    QTRY_COMPARE(f.w->size(), QSize(1001, 690));
    QCOMPARE(p12->size(), QSize(826, 661));
}

void tst_TFInter::kleinsteGroesse()
{
    // Made as small as it goes, the window still shows every control of the
    // side panel, a few lines of the description and the whole figure.
    Fenster f;
    QVERIFY(f.zeige());
    // Asks for less than the window allows; it must stop at Mindestgroesse instead.
    f.w->resize(100, 100);
    QTRY_COMPARE(f.w->size(), TFInter::Mindestgroesse);
    QList<const QWidget *> teile;
    for (const Element e :
         {Element::PolygonzahlBalken, Element::PolygonzahlKnopf, Element::EckenzahlBalken,
          Element::EckenzahlKnopf, Element::VerkuerzungBalken, Element::VerkuerzungKnopf,
          Element::Verzoegerung, Element::Schrittweite, Element::Simulation, Element::Rot,
          Element::Farbig})
        teile << f.seite().element(e);
    teile << f.seite().beschreibungskopf();
    // Visible alone is not enough, as a control pushed past the window's edge still counts as
    // visible. Its rectangle is therefore mapped into the window's coordinates and must lie wholly
    // within the window. The object name tells which control failed.
    for (const QWidget *kind : teile)
        QVERIFY2(kind->isVisible() &&
                     f.w->rect().contains(QRect(kind->mapTo(f.w.get(), QPoint()), kind->size())),
                 qPrintable(kind->objectName()));
    const auto *beschreibung = f.seite().beschreibung();
    // The viewport is the part of the text field that shows text, without its frame, so this
    // measures four readable lines.
    QVERIFY(beschreibung->viewport()->height() >= 4 * beschreibung->fontMetrics().lineSpacing());
    // A square drawing area, the figure's blue square filling most of it.
    const QImage &bild = f.w->Figurbild();
    QCOMPARE(bild.size(), QSize(391, 391));
    // Grows into the bounding box of the blue pixels. The rectangle starts out null, and uniting a
    // null rectangle with a pixel's gives just that pixel, so the first hit needs no special case.
    // With no blue at all it stays empty and the size check fails.
    QRect blau;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == Blau)
                blau |= QRect(x, y, 1, 1);
    QVERIFY2(blau.width() > 300 && blau.height() > 300,
             qPrintable(QStringLiteral("blue in %1 × %2").arg(blau.width()).arg(blau.height())));
}

void tst_TFInter::startfigur()
{
    Fenster f;
    QVERIFY(f.zeige());
    const QImage *bild = &f.w->Figurbild();
    QCOMPARE(bild->size(), QSize(826, 661));
    QCOMPARE(bild->format(), QImage::Format_RGB32);
    QCOMPARE(f.w->ansicht().Versatz, 50);
    for (const QPoint ecke : {QPoint(381, 31), QPoint(681, 331), QPoint(381, 631), QPoint(81, 331)})
        QCOMPARE(bild->pixel(ecke), Blau);
    QCOMPARE(bild->pixel(0, 0), Weiss);
    // The paint box shows the image.
    const QImage schirm =
        f.seite().malfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(schirm, *bild);
}

// A bar moved from outside must redraw once, but a script pass, which moves several bars, must not
// redraw once for each. The member Aktualisierung is the guard that makes the difference, and the
// number of dargestellt signals shows whether it worked.
void tst_TFInter::waechterSchweigt()
{
    Fenster f;
    QVERIFY(f.zeige());
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    // Created after the window is shown, so that the redraws of its opening are not counted.
    QSignalSpy dargestellt(f.w.get(), &TFInter::dargestellt);
    tb1->setPosition(51);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 51);
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("51"));
    QCOMPARE(dargestellt.count(), 1);

    // The script pass moves every bar back while the guard is up: the
    // handlers stay silent, and only the reset and the creation redraw.
    dargestellt.clear();
    f.w->ladeSkript(Lektionsskript());
    QCOMPARE(tb1->position(), 1);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 1);
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("1"));
    QCOMPARE(dargestellt.count(), 2);
    // The guard must be down again when the pass is over; left up, it would keep the handlers
    // silent for the user's changes as well.
    QVERIFY(!f.w->zustand().Aktualisierung);
}

void tst_TFInter::geschachtelteRuecksetzung()
{
    // A second reset at the size of the first (the drawing area grown and
    // back) builds what the first built.
    Fenster f;
    QVERIFY(f.zeige());
    const Zustand eins = f.w->zustand();
    const Ansicht ansichtEins = f.w->ansicht();
    const QImage bildEins = f.w->Figurbild();
    const QSize fenster = f.w->size();
    const QSize flaeche = f.seite().zeichenpanel()->size();
    f.w->resize(fenster + QSize(40, 30));
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), flaeche + QSize(40, 30));
    QVERIFY(f.w->ansicht() != ansichtEins);
    f.w->resize(fenster);
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), flaeche);
    const Zustand &zwei = f.w->zustand();
    QCOMPARE(zwei.start.StartPunkte, eins.start.StartPunkte);
    QCOMPARE(zwei.start.StartEcken, eins.start.StartEcken);
    QCOMPARE(f.w->ansicht(), ansichtEins);
    QCOMPARE(zwei.skript.LetzterAbschnitt, eins.skript.LetzterAbschnitt);
    QCOMPARE(zwei.parameter.Polygonzahl, eins.parameter.Polygonzahl);
    QCOMPARE(zwei.Aktualisierung, false);
    QCOMPARE(f.w->Figurbild(), bildEins);
}

void tst_TFInter::groessenaenderungStopptSimulation()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(30);
    f.seite().balken(Parameter::Verkuerzung)->setPosition(25);
    QTest::mouseClick(f.seite().haken(Seitenzugriff::Haken::Rot), Qt::LeftButton, {}, QPoint(6, 8));
    f.seite().balken(Parameter::Polygonzahl)->setPosition(199);
    emit f.seite().timer()->tick(); // turns the simulation downwards at the top
    QVERIFY(!f.w->zustand().Aufwaerts);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QVERIFY(f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Stopp"));

    f.w->resize(1200, 800);
    QTRY_COMPARE(f.seite().zeichenpanel()->width(), 1200 - 175);

    QVERIFY(!f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().timer()->interval(), 0);
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Simulation"));
    QVERIFY(!f.w->zustand().Aufwaerts);
    const int position = f.seite().balken(Parameter::Polygonzahl)->position();
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, position);
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QString::number(position));
    QCOMPARE(f.seite().balken(Parameter::Verkuerzung)->position(), 25);
    QCOMPARE(f.seite().wertLabel(Parameter::Verkuerzung)->text(), QStringLiteral("0,25"));
    QVERIFY(f.seite().haken(Seitenzugriff::Haken::Rot)->isChecked());
}

void tst_TFInter::groessenaenderungBehaeltEcken_data()
{
    QTest::addColumn<int>("ecken");
    QTest::newRow("3") << 3;
    QTest::newRow("5") << 5;
    QTest::newRow("16") << 16;
}

void tst_TFInter::groessenaenderungBehaeltEcken()
{
    QFETCH(int, ecken);
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Eckenzahl)->setPosition(ecken);
    QCOMPARE(f.w->zustand().start.StartEcken, ecken);
    f.w->resize(1300, 900);
    QTRY_COMPARE(f.seite().zeichenpanel()->height(), 900 - 29);

    const Zustand &z = f.w->zustand();
    QCOMPARE(z.parameter.Eckenzahl, ecken);
    QCOMPARE(z.start.StartEcken, ecken);
    QCOMPARE(f.seite().wertLabel(Parameter::Eckenzahl)->text(), QString::number(ecken));
    // The same polygon as the corner count builds for the new size.
    Startpolygon neu;
    BaueStartpolygon(neu, ecken, AnsichtFuer(1125, 871));
    for (int i = 0; i < ecken; ++i)
        QCOMPARE(z.start.StartPunkte[i], neu.StartPunkte[i]);
}

void tst_TFInter::extremeFlaechen()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(200);
    f.seite().balken(Parameter::Eckenzahl)->setPosition(16);
    // The narrowest window leaves the drawing area no width at all. Such a
    // size comes from a window manager that does not heed the window's
    // smallest size (a tiling one), so it is given through the window.
    for (const QSize groesse : {QSize(1, 1), QSize(4000, 3000), QSize(1001, 690)}) {
        // Each size change comes in the middle of a simulation, and ends it.
        QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
        QVERIFY(f.w->zustand().SimulationLaeuft);
        f.w->windowHandle()->resize(groesse);
        QTRY_COMPARE(f.w->size(), groesse);
        const QSize flaeche = f.seite().zeichenpanel()->size();
        QCOMPARE(f.w->zustand().start.StartEcken, 16);
        QVERIFY(!f.w->zustand().SimulationLaeuft);
        QCOMPARE(f.seite().timer()->interval(), 0);
        QCOMPARE(f.w->zustand().parameter.Eckenzahl, 16);
        if (groesse.width() == 1) {
            QCOMPARE(flaeche.width(), 0);
            QVERIFY(f.w->Figurbild().isNull());
        } else {
            QCOMPARE(f.w->Figurbild().size(), flaeche);
        }
    }
}

void tst_TFInter::hakenZeichnet()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Verkuerzung)->setPosition(100);
    f.seite().balken(Parameter::Polygonzahl)->setPosition(2);
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Schwarz);
    QSignalSpy dargestellt(f.w.get(), &TFInter::dargestellt);
    QTest::mouseClick(f.seite().haken(Seitenzugriff::Haken::Rot), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(dargestellt.count(), 1);
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Rot);
    QTest::mouseClick(f.seite().haken(Seitenzugriff::Haken::Farbig), Qt::LeftButton, {},
                      QPoint(6, 8));
    QCOMPARE(f.w->Figurbild().pixel(381, 31), qRgb(0, 0, 128));
    f.seite().haken(Seitenzugriff::Haken::Farbig)->setFocus();
    QTest::keyClick(f.seite().haken(Seitenzugriff::Haken::Farbig), Qt::Key_Space);
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Rot);
}

namespace {

// Collects the parts of a widget that Qt has it paint.
class Malbereiche : public QObject {
public:
    // The union of the painted regions, and how often paint events came, since the fields were
    // last reset by hand.
    QRegion bereich;
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            bereich += static_cast<QPaintEvent *>(event)->region();
            ++anzahl;
        }
        // False lets the event go on to the widget. With true the drawing area would never paint
        // and the screen would not change.
        return false;
    }
};

} // namespace

void tst_TFInter::schrittMaltNurDasGeaenderte()
{
    // A step of the polygon count repaints only the part of the figure where
    // the polygon that came or went lies, and the screen then shows the
    // whole new picture.
    Fenster f;
    QVERIFY(f.zeige());
    auto *flaeche = f.seite().malfeld();
    f.seite().balken(Parameter::Verkuerzung)->setPosition(30);
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    tb1->setPosition(20);
    Malbereiche maler;
    flaeche->installEventFilter(&maler);
    tb1->setFocus();
    const QRect ganz = flaeche->rect();
    const auto schirm = [&] {
        const QPoint ort = flaeche->mapTo(f.w.get(), QPoint());
        return flaeche->screen()
            ->grabWindow(f.w->winId(), ort.x(), ort.y(), ganz.width(), ganz.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QTRY_COMPARE(schirm(), f.w->Figurbild());

    for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        maler.bereich = QRegion();
        maler.anzahl = 0;
        QTest::keyClick(tb1, taste);
        QTRY_VERIFY(maler.anzahl > 0);
        const QRect teil = maler.bereich.boundingRect();
        QVERIFY2(
            teil.width() * 4 < ganz.width() && teil.height() * 4 < ganz.height(),
            qPrintable(QStringLiteral("painted %1 × %2").arg(teil.width()).arg(teil.height())));
        QCOMPARE(schirm(), f.w->Figurbild());
    }
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 20);
}

void tst_TFInter::beschreibung()
{
    // What a screen reader hears of the drawing area follows every change.
    Fenster f;
    QVERIFY(f.zeige());
    auto *flaeche = f.seite().malfeld();
    QTRY_COMPARE(flaeche->accessibleDescription(),
                 QStringLiteral("1 Polygon mit 4 Ecken, Verkürzung 0,1"));
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    tb1->setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(tb1, Qt::Key_Right);
    QTest::mouseClick(f.seite().haken(Seitenzugriff::Haken::Farbig), Qt::LeftButton, {},
                      QPoint(6, 8));
    QTRY_COMPARE(flaeche->accessibleDescription(),
                 QStringLiteral("8 Polygone mit 4 Ecken, Verkürzung 0,1, farbig"));
}

void tst_TFInter::hakenbefehlZeichnetSofort()
{
    // "#C2" checks CB2 while the guard is up; the click redraws at once.
    Fenster f;
    QSignalSpy dargestellt(f.w.get(), &TFInter::dargestellt);
    f.mitSkript(Lektionsskript());
    const qsizetype ohne = dargestellt.count();
    dargestellt.clear();
    QStringList skript = Lektionsskript();
    skript.insert(35, QStringLiteral("#C2"));
    f.mitSkript(skript);
    QVERIFY(f.fehler.isEmpty());
    QVERIFY(f.seite().haken(Seitenzugriff::Haken::Rot)->isChecked());
    QCOMPARE(dargestellt.count(), ohne + 1);
}

void tst_TFInter::eingabeUndLabelbefehle()
{
    // "#13", "#14", "#L1" and "#L2" on the window's own widgets.
    Fenster f;
    QStringList skript = Lektionsskript();
    skript[3] = QStringLiteral("11110101101"); // the edit box group shown as well
    const QStringList befehle{"#13", "60",    "Name", "anna", "Ort",  "Bonn", "Jahr", "2026",
                              "#14", "Alter", "17",   "#L1",  "eins", "#L2",  "vier"};
    // Inserts from the last command to the first, each at index 35. Every insertion pushes the
    // ones before it down by one, so they end up in the order of the list.
    for (qsizetype i = befehle.size(); i-- > 0;)
        skript.insert(35, befehle.at(i));
    f.mitSkript(skript);
    QVERIFY(f.zeige());
    QVERIFY(f.fehler.isEmpty());
    QVERIFY(f.seite().gruppe(Seitenzugriff::Gruppe::Eingaben)->isVisible());
    QCOMPARE(f.seite().gruppe(Seitenzugriff::Gruppe::Eingaben)->height(), 60);
    // "#13" is followed by a height and three pairs of name and value, "#14" by the fourth pair.
    // The names must arrive in the labels and the values in the edit boxes next to them.
    for (const auto &[nummer, text] : {std::pair{1, "Name"}, {2, "Ort"}, {3, "Jahr"}, {4, "Alter"}})
        QCOMPARE(f.seite().eingabeName(nummer)->text(), QString::fromLatin1(text));
    for (const auto &[nummer, text] : {std::pair{1, "anna"}, {2, "Bonn"}, {3, "2026"}, {4, "17"}})
        QCOMPARE(f.seite().eingabe(nummer)->text(), QString::fromLatin1(text));
    QCOMPARE(f.seite().eingabe(1)->geometry().left(), 48);
    QCOMPARE(f.seite().eingabe(1)->width(), 116);
    QCOMPARE(f.seite().eingabe(2)->geometry().left(), 64);
    QCOMPARE(f.seite().eingabe(3)->width(), 100);
    // The label commands write the value labels, not the mirrors.
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(), QStringLiteral("eins"));
    QCOMPARE(f.seite().wertLabel(Parameter::Eckenzahl)->text(), QStringLiteral("vier"));
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 1);
    QCOMPARE(f.w->zustand().parameter.Eckenzahl, 4);
}

void tst_TFInter::riesigeEckenzahl()
{
    Fenster f;
    QStringList skript = Lektionsskript();
    skript[11] = QStringLiteral("100000"); // TB2's maximum
    skript[14] = QStringLiteral("100000"); // and position
    f.mitSkript(skript);
    QVERIFY(f.zeige());
    // The parameter keeps the number as the script gave it, while the start polygon is limited to
    // MaxStartEcken corners. Code that walks over StartPunkte must go by StartEcken and not by the
    // parameter.
    QCOMPARE(f.w->zustand().parameter.Eckenzahl, 100000);
    // The reset that follows the first one builds the corners the store holds.
    QCOMPARE(f.w->zustand().start.StartEcken, MaxStartEcken);
    // The first corner points straight up whatever the count, so the top pixel is blue here as it
    // is for the square.
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Blau);
    // The same limit by another way: this time the huge count comes from moving the bar and not
    // from the script.
    f.seite().balken(Parameter::Eckenzahl)->setPosition(99999);
    QCOMPARE(f.w->zustand().start.StartEcken, MaxStartEcken);
    QSignalSpy dargestellt(f.w.get(), &TFInter::dargestellt);
    f.seite().balken(Parameter::Polygonzahl)->setPosition(200);
    QCOMPARE(dargestellt.count(), 1);
}

void tst_TFInter::fehlerhafteSkripte_data()
{
    // Each script breaks off at a different place. "kopf" is what the header shows afterwards: it
    // stays empty if the title was never read to its end, and is "Torlinen" if the fault comes
    // later, so what was done before the fault is kept.
    QTest::addColumn<QStringList>("skript");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("kopf");

    QTest::newRow("title section not closed")
        << ohneTitelende() << QString::fromUtf8("Listenindex überschreitet das Maximum (3)") << "";
    QTest::newRow("no title") << ohneTitel()
                              << QString::fromUtf8("Listenindex überschreitet das Maximum (0)")
                              << "";
    QTest::newRow("command section not closed")
        << ohneBefehlsende() << QString::fromUtf8("Listenindex überschreitet das Maximum (12)")
        << "Torlinen";
    QTest::newRow("description not closed")
        << ohneBeschreibungsende() << QString::fromUtf8("Listenindex überschreitet das Maximum (9)")
        << "Torlinen";
    QTest::newRow("empty list box")
        << QStringList{} << QString::fromUtf8("Listenindex überschreitet das Maximum (1)") << "";
}

void tst_TFInter::fehlerhafteSkripte()
{
    QFETCH(QStringList, skript);
    QFETCH(QString, meldung);
    QFETCH(QString, kopf);

    Fenster f;
    f.seite().kopfzeile()->setCaption(QString());
    f.mitSkript(skript);
    QCOMPARE(f.fehler, QStringList{meldung});
    QCOMPARE(f.fehlertitel, QStringList{"Torlinen"});
    QCOMPARE(f.seite().kopfzeile()->caption(), kopf);

    // The window still opens and works.
    QVERIFY(f.zeige());
    QVERIFY(!f.w->zustand().Aktualisierung);
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    tb1->setMax(10);
    tb1->setPosition(tb1->position() == 3 ? 4 : 3);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, tb1->position());
    // A reset after the broken script leaves the handlers working too.
    const QSize flaeche = f.seite().zeichenpanel()->size();
    f.w->resize(f.w->size() + QSize(20, 20));
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), flaeche + QSize(20, 20));
    QVERIFY(!f.w->zustand().Aktualisierung);
    tb1->setPosition(tb1->position() == 3 ? 4 : 3);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, tb1->position());
}

void tst_TFInter::formDestroy()
{
    // The window's end runs FormDestroy after a redraw and a reset, with its
    // help open: it frees the picture and the script once, which the address
    // sanitizer's build holds to (a double free or a leak fails there).
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(5);
    QCOMPARE(f.w->Figurbild().size(), f.seite().zeichenpanel()->size());
    f.w->resize(f.w->size() + QSize(10, 10));
    QTRY_COMPARE(f.w->Figurbild().size(), f.seite().zeichenpanel()->size());
    const QPointer<TFInter> fenster = f.w.get();
    f.w->hide();
    f.w.reset();
    QVERIFY(fenster.isNull());
}

void tst_TFInter::tabReihenfolge()
{
    Fenster f;
    QVERIFY(f.zeige());
    // QApplication::focusWidget() knows the focus of the active window alone. Without this line it
    // could be null, and there would be no widget to send the Tab key to.
    QApplication::setActiveWindow(f.w.get());
    f.seite().balken(Parameter::Polygonzahl)->setFocus();
    QStringList reihe;
    // Nine entries for eight controls: the last must be the first again, which shows that the Tab
    // key goes round and does not leave the panel.
    for (int i = 0; i < 9; ++i) {
        QWidget *fokus = QApplication::focusWidget();
        // A spin edit's text field stands for the spin edit.
        if (fokus && qobject_cast<QSpinBox *>(fokus->parentWidget()))
            fokus = fokus->parentWidget();
        reihe << (fokus ? fokus->objectName() : QStringLiteral("-"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The hidden edit boxes and the read-only description are passed over.
    QStringList erwartet;
    for (const Element e :
         {Element::PolygonzahlBalken, Element::EckenzahlBalken, Element::VerkuerzungBalken,
          Element::Verzoegerung, Element::Schrittweite, Element::Simulation, Element::Rot,
          Element::Farbig, Element::PolygonzahlBalken})
        erwartet << f.seite().element(e)->objectName();
    QCOMPARE(reihe, erwartet);
}

void tst_TFInter::schriften()
{
    Fenster f;
    QVERIFY(f.zeige());
    const QString familie =
        QFontInfo(f.seite().namensLabel(Parameter::Polygonzahl)->font()).family();
    QVERIFY2(familie == u"Verdana" || familie == u"DejaVu Sans", qPrintable(familie));
    QCOMPARE(QFontInfo(f.seite().namensLabel(Parameter::Polygonzahl)->font()).pixelSize(), 12);
    QCOMPARE(QFontInfo(f.seite().simulationsLabel()->font()).pixelSize(), 11);

    // Names end before the values begin, and nothing is cut off.
    for (const Parameter p : AlleParameter) {
        const QLabel *l = f.seite().namensLabel(p);
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        QVERIFY2(l->geometry().right() < f.seite().wertLabel(p)->x(), qPrintable(l->text()));
    }
    const QLabel *l6 = f.seite().simulationsLabel();
    QVERIFY2(l6->fontMetrics().horizontalAdvance(l6->text()) <= l6->width(),
             qPrintable(QString::number(l6->fontMetrics().horizontalAdvance(l6->text()))));
    for (const auto k : {Seitenzugriff::Haken::Rot, Seitenzugriff::Haken::Farbig}) {
        const QCheckBox *haken = f.seite().haken(k);
        QVERIFY2(haken->sizeHint().width() <= haken->width(), qPrintable(haken->text()));
    }
    const QPushButton *d2 = f.seite().simulation();
    QVERIFY(d2->fontMetrics().horizontalAdvance(d2->text()) < d2->width());
}

void tst_TFInter::hilfeUndKopieVonJedemElement_data()
{
    jeElement({Element::PolygonzahlBalken, Element::EckenzahlBalken, Element::VerkuerzungBalken,
               Element::Verzoegerung, Element::Schrittweite, Element::Simulation, Element::Rot,
               Element::Farbig, Element::Beschreibung});
}

void tst_TFInter::hilfeUndKopieVonJedemElement()
{
    QFETCH(Element, element);
    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    // Twelve polygons, so that the copied picture is not simply the one the window opens with.
    f.seite().balken(Parameter::Polygonzahl)->setPosition(12);
    auto *widget = f.seite().element(element);
    widget->setFocus();
    QWidget *fokus = QApplication::focusWidget();
    // The focus may be on the control or on a child of it. The keys are sent to whichever has it,
    // as a keyboard would do.
    QVERIFY(fokus == widget || fokus->parentWidget() == widget);

    // Ctrl+C puts the drawing area's picture on the clipboard, whatever has the focus.
    QApplication::clipboard()->clear();
    QTest::keyClick(fokus, Qt::Key_C, Qt::ControlModifier);
    const QImage kopie = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(kopie.size(), QSize(826, 661));
    QCOMPARE(kopie, f.w->Figurbild());

    // F1 opens the help, beside the window, not modal; F1 again opens no second one.
    QTest::keyClick(fokus, Qt::Key_F1);
    Hilfefenster *hilfe = f.w->hilfefenster();
    QVERIFY(hilfe);
    QVERIFY(hilfe->isVisible());
    QVERIFY(!hilfe->isModal());
    // Its own window, kept above the main window by the window manager, so
    // that a click in the side panel does not bury it.
    QVERIFY(hilfe->isWindow());
    // The help is a window of its own, yet tied to the main one: the transient parent is what
    // tells a window manager to keep it in front.
    QCOMPARE(hilfe->windowHandle()->transientParent(), f.w->windowHandle());
    QCOMPARE(hilfe->windowModality(), Qt::NonModal);
    QCOMPARE(hilfe->windowTitle(), QStringLiteral("Torlinen – Hilfe"));
    QTest::keyClick(fokus, Qt::Key_F1);
    // Counts the help windows among the main window's children, so a second one opened by the
    // second F1 would be found even if hilfefenster() still returned the first.
    QCOMPARE(f.w->findChildren<Hilfefenster *>().size(), 1);

    // Ctrl+S and Ctrl+P open the file and the print dialog from here too.
    for (const auto &[taste, dialog] :
         {std::pair{Qt::Key_S, "QFileDialog"}, std::pair{Qt::Key_P, "QPrintDialog"}}) {
        QApplication::setActiveWindow(f.w.get());
        widget->setFocus();
        QString gesehen;
        // Must be queued before the key is sent: the key press does not return until the dialog is
        // closed. The timer fires inside the dialog's own event loop, notes its class and rejects
        // it. If no dialog comes up, the name stays empty and the comparison fails.
        QTimer::singleShot(0, this, [&gesehen] {
            if (auto *offen = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                gesehen = QString::fromLatin1(offen->metaObject()->className());
                offen->reject();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), taste, Qt::ControlModifier);
        QCOMPARE(gesehen, QString::fromLatin1(dialog));
    }
}

void tst_TFInter::hilfeWerteFolgen()
{
    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    tb1->setFocus();
    // A simulation runs on while the help opens.
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QTest::keyClick(tb1, Qt::Key_F1);
    Hilfefenster *hilfe = f.w->hilfefenster();
    QVERIFY(hilfe->isVisible());
    QVERIFY(f.w->zustand().SimulationLaeuft);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);

    const auto wert = [&](const char *titel) {
        return Hilfewert(*hilfe, QString::fromUtf8(titel));
    };
    // The square at 10 % and a start radius of 300: q = sqrt(0.82), phi = atan(1/9).
    QCOMPARE(wert("Radius des ersten Polygons"), QStringLiteral("300"));
    QCOMPARE(wert("Streckfaktor je Schritt"), QStringLiteral("0,9055"));
    QCOMPARE(wert("Drehung einer Ecke je Schritt"), QStringLiteral("6,34°"));
    QCOMPARE(wert("Drehung, die das Auge sieht"), QStringLiteral("6,34°, im Uhrzeigersinn"));
    QCOMPARE(wert("Polygone, bis der Radius"),
             QStringLiteral("59 (gezeichnet werden höchstens 200)"));
    QCOMPARE(wert("Schritte für eine ganze Umdrehung"), QStringLiteral("56,8"));

    // Live: a new corner count and shortening change them at once.
    f.seite().balken(Parameter::Eckenzahl)->setPosition(3);
    f.seite().balken(Parameter::Verkuerzung)->setPosition(100);
    QCOMPARE(wert("Drehung einer Ecke je Schritt"), QStringLiteral("120°"));
    QCOMPARE(wert("Drehung, die das Auge sieht"), QStringLiteral("0°, keine Drehung"));
    QCOMPARE(wert("Polygone, bis der Radius"),
             QStringLiteral("keines (gezeichnet werden höchstens 200)"));
    QCOMPARE(wert("Schritte für eine ganze Umdrehung"), QStringLiteral("–"));
    QVERIFY(Hilfewert(*hilfe, QStringLiteral("Bei der Verkürzung 1 liegt jede neue Ecke"))
                .contains(QStringLiteral("verdeckt das erste")));
    // 236 polygons at the hexagon and 0.95, more than the side panel's track bar goes to.
    f.seite().balken(Parameter::Eckenzahl)->setPosition(6);
    f.seite().balken(Parameter::Verkuerzung)->setPosition(95);
    QCOMPARE(wert("Polygone, bis der Radius"),
             QStringLiteral("236 (gezeichnet werden höchstens %1)").arg(tb1->maximum()));
    QCOMPARE(tb1->maximum(), 200);

    // Escape closes it; F1 opens it again where it was.
    hilfe->move(40, 50);
    const QPoint ort = hilfe->pos();
    QApplication::setActiveWindow(hilfe);
    QTest::keyClick(hilfe, Qt::Key_Escape);
    QVERIFY(!hilfe->isVisible());
    f.w->zeigeHilfe();
    QVERIFY(hilfe->isVisible());
    QCOMPARE(hilfe->pos(), ort);
}

void tst_TFInter::hilfeFolgtPolygonzahl()
{
    // The square at 0,1 from r = 300: q = √0,82, a = 0,1 · 424,26 = 42,43, the
    // whole arm a : (1 − q) = 449,14; to polygon 10 short of it by q^9, 265,26,
    // with q^18 = 0,82^9 = 16,76 % of the area.
    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    auto *tb1 = f.seite().balken(Parameter::Polygonzahl);
    tb1->setFocus();
    QTest::keyClick(tb1, Qt::Key_F1);
    Hilfefenster *hilfe = f.w->hilfefenster();
    QVERIFY(hilfe->isVisible());
    const auto wert = [&](const QString &titel) { return Hilfewert(*hilfe, titel); };
    const QString arm = QStringLiteral(
        "Länge eines Spiralarms bis zum letzten gezeichneten Polygon, dem Polygon %1");
    const QString flaeche =
        QStringLiteral("Fläche des letzten gezeichneten Polygons, des Polygons %1");
    QVERIFY(wert(arm.arg(1))
                .startsWith(QStringLiteral(
                    "noch keiner, nur ein Polygon ist gezeichnet; bis zur Mitte: 449,1")));
    QVERIFY(wert(flaeche.arg(1)).endsWith(QStringLiteral("100,0 %")));

    QApplication::setActiveWindow(f.w.get());
    tb1->setFocus();
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(tb1, Qt::Key_Right);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 10);
    QVERIFY(wert(arm.arg(10)).startsWith(QStringLiteral("265,3; bis zur Mitte")));
    QVERIFY(wert(flaeche.arg(10)).endsWith(QStringLiteral("16,8 %")));

    // A click beside the handle pages on by five (q^14: 337,18 and q^28 = 6,21 %);
    // End goes to the most polygons.
    QTest::mouseClick(tb1, Qt::LeftButton, {}, QPoint(tb1->width() - 2, tb1->height() / 2));
    QTRY_COMPARE(f.w->zustand().parameter.Polygonzahl, 15);
    QVERIFY(wert(arm.arg(15)).startsWith(QStringLiteral("337,2; bis zur Mitte")));
    QVERIFY(wert(flaeche.arg(15)).endsWith(QStringLiteral("6,2 %")));
    QTest::keyClick(tb1, Qt::Key_End);
    QCOMPARE(f.w->zustand().parameter.Polygonzahl, 200);
    QVERIFY(wert(arm.arg(200)).startsWith(QStringLiteral("449,1; bis zur Mitte")));
    QVERIFY(wert(flaeche.arg(200)).endsWith(QStringLiteral("unter 0,05 %")));
}

void tst_TFInter::hilfeNurFuerDieLektion_data()
{
    QTest::addColumn<QStringList>("skript");
    QTest::addColumn<bool>("hilfe"); // whether F1 opens the help

    const auto mitHilfenummer = [](const QString &nummer) {
        QStringList skript = Lektionsskript();
        skript[34] = nummer; // the argument of "#H"
        return skript;
    };
    QTest::newRow("the lesson's") << Lektionsskript() << true;
    QTest::newRow("the lesson's, in hex") << mitHilfenummer("$99") << true;
    QTest::newRow("the design's") << mitHilfenummer("101") << false;
    QTest::newRow("another number") << mitHilfenummer("77") << false;
    QTest::newRow("not a number") << mitHilfenummer("Hilfe") << false;
}

void tst_TFInter::hilfeNurFuerDieLektion()
{
    // Only the lesson's help context has a help to show.
    QFETCH(QStringList, skript);
    QFETCH(bool, hilfe);
    Fenster f;
    f.mitSkript(skript);
    QVERIFY(f.fehler.isEmpty());
    QVERIFY(f.zeige());
    QTest::keyClick(f.w.get(), Qt::Key_F1);
    QCOMPARE(f.w->hilfefenster() && f.w->hilfefenster()->isVisible(), hilfe);
}

void tst_TFInter::kopieOhneFlaeche()
{
    // A drawing area without pixels copies nothing, and the context menu names the copy.
    Fenster f;
    QVERIFY(f.zeige());
    auto *flaeche = f.seite().malfeld();
    QCOMPARE(flaeche->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList eintraege;
    for (const QAction *aktion : flaeche->actions())
        eintraege << aktion->text();
    QCOMPARE(eintraege,
             (QStringList{"Figur kopieren", "Figur speichern …", "Animation speichern …",
                          "Arbeitsblatt …", "Drucken …", "Schwarz-weiß", "Spirale zeigen",
                          "Verfolgungskurve zeigen", "Beamer", "Hilfe", "", "Zurücksetzen",
                          "Schritt vor (aufwärts)", "Schritt zurück (abwärts)"}));

    // A size below the window's smallest, as a window manager may impose it.
    f.w->windowHandle()->resize(1, 1);
    QTRY_COMPARE(f.seite().zeichenpanel()->width(), 0);
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    f.w->kopiereFigur();
    f.w->kopiereFigur();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
}

void tst_TFInter::fokusSichtbar_data()
{
    // Every control of the side panel that takes the focus, the edit boxes
    // too, which a lesson script shows (0: a control of the table).
    QTest::addColumn<Element>("element");
    QTest::addColumn<int>("eingabe");
    for (const Element e :
         {Element::PolygonzahlBalken, Element::EckenzahlBalken, Element::VerkuerzungBalken,
          Element::Verzoegerung, Element::Schrittweite, Element::Simulation, Element::Rot,
          Element::Farbig})
        QTest::newRow(Seitenzugriff::wort(e)) << e << 0;
    // The lesson's script gives the group room for the first two.
    for (const int nummer : {1, 2})
        QTest::addRow("edit box %d", nummer) << Element::Simulation << nummer;
}

void tst_TFInter::fokusSichtbar()
{
    // However the focus came (here by the program, as at start), the control
    // that has it shows a closed ring at least 2 pixels wide, each of whose
    // pixels differs from the same pixel without the focus by 3:1 or more
    // and stands 3:1 or more against every pixel that touches it, inside
    // and outside: measured in the side panel's picture of the control and
    // its surroundings.
    QFETCH(Element, element);
    QFETCH(int, eingabe);
    Fenster f;
    if (eingabe > 0) {
        QStringList skript = Lektionsskript();
        skript[3] = QStringLiteral("11110101101"); // the edit box group shown as well
        const QStringList befehle{"#13", "60", "Name", "anna", "Ort", "Bonn"};
        for (qsizetype i = befehle.size(); i-- > 0;)
            skript.insert(35, befehle.at(i));
        f.mitSkript(skript);
    }
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    QWidget *widget = eingabe > 0 ? f.seite().eingabe(eingabe) : f.seite().element(element);
    QVERIFY(widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect()));
    QWidget *panel = f.seite().seitenleiste();
    auto *anderes =
        f.seite().element(element == Element::Simulation ? Element::Farbig : Element::Simulation);
    const QRect bereich =
        QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size()).adjusted(-3, -3, 3, 3);
    const auto bild = [&] {
        return panel->grab(bereich).toImage().convertToFormat(QImage::Format_RGB32);
    };
    anderes->setFocus();
    QTRY_VERIFY(anderes->hasFocus());
    const QImage ohne = bild();
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    const QImage mit = bild();
    QCOMPARE(mit.size(), ohne.size());

    const QString fehler = Fokusringfehler(mit, ohne, widget->size());
    QVERIFY2(fehler.isEmpty(), qPrintable(QString::fromLatin1(QTest::currentDataTag()) +
                                          QStringLiteral(": ") + fehler));
}

void tst_TFInter::qtAufDeutsch()
{
    // Qt's own words in German on a desktop that speaks English: the shortcut
    // the context menu shows is Strg+C, the save dialog's words are German.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator *deutsch = SprichDeutsch(*qApp);
    QVERIFY2(deutsch, "Qt's German translation is not installed (qt6-translations-l10n)");
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    // The file dialog writes sizes and dates by the locale Qt calls the system's.
    QCOMPARE(QLocale::system().formattedDataSize(1536), QStringLiteral("1,50 KiB"));
    QCOMPARE(QLocale::system().toString(QDate(2026, 12, 24), QLocale::ShortFormat),
             QStringLiteral("24.12.26"));
    Fenster f;
    QVERIFY(f.zeige());
    QStringList kurz;
    for (const QAction *aktion : f.seite().malfeld()->actions())
        kurz << aktion->shortcut().toString(QKeySequence::NativeText);
    QCOMPARE(kurz.first(), QStringLiteral("Strg+C"));

    QStringList worte;
    QTimer bediener;
    connect(&bediener, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !worte.isEmpty())
            return;
        for (const QPushButton *knopf : dialog->findChildren<QPushButton *>())
            if (knopf->isVisible())
                worte << knopf->text().remove(u'&');
        for (const char *name : {"fileNameLabel", "fileTypeLabel", "lookInLabel"})
            worte << dialog->findChild<QLabel *>(QLatin1String(name))->text().remove(u'&');
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    bediener.start(50);
    QApplication::setActiveWindow(f.w.get());
    QTest::keyClick(f.seite().balken(Parameter::Eckenzahl), Qt::Key_S, Qt::ControlModifier);
    bediener.stop();
    worte.sort();
    QCOMPARE(worte, (QStringList{"Abbrechen", "Dateien des Typs:", "Dateiname:", "Speichern",
                                 "Suchen in:"}));
    QCoreApplication::removeTranslator(deutsch);
    delete deutsch;
    QLocale::setDefault(vorher);

    // A language Qt has no words for keeps Qt's own, without a word of complaint.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(LadeQtUebersetzung(*qApp, QLocale(QStringLiteral("xx_XX"))), nullptr);
    QCOMPARE(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
             QStringLiteral("Ctrl+C"));
}

void tst_TFInter::beendenMitStrgQ_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("hilfe");
    QTest::newRow("from a track bar") << Element::PolygonzahlBalken << false << false;
    QTest::newRow("from a spin edit during a simulation") << Element::Verzoegerung << true << false;
    // The element is not used: the help has the focus.
    QTest::newRow("from the help, during a simulation")
        << Element::PolygonzahlBalken << true << true;
}

void tst_TFInter::beendenMitStrgQ()
{
    // Ctrl+Q closes the window without a window manager's help, and ends a simulation.
    QFETCH(Element, element);
    QFETCH(bool, simulation);
    QFETCH(bool, hilfe);
    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    if (simulation)
        QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QWidget *ziel = nullptr;
    if (hilfe) {
        // Pressed three times: the help stays a single window, and it is the one that gets the
        // Ctrl+Q.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.w.get(), Qt::Key_F1);
        ziel = f.w->hilfefenster();
        QApplication::setActiveWindow(ziel);
    } else {
        ziel = f.seite().element(element);
        ziel->setFocus();
    }
    // Sent to the help window in the third row, so the shortcut has to reach the main window from
    // there too.
    QTest::keyClick(ziel, Qt::Key_Q, Qt::ControlModifier);
    // The window is closed, not deleted, and its state can still be read below. A sweep left
    // running would go on ticking behind a hidden window.
    QVERIFY(!f.w->isVisible());
    QVERIFY(!f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().timer()->interval(), 0);
    // The help must not outlive the main window, or it would keep the program open on its own.
    if (hilfe)
        QVERIFY(!f.w->hilfefenster()->isVisible());
}

void tst_TFInter::speichernOhneFenster_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("polygone");
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<bool>("farbig");
    // The expected settings stand beside the arguments in the program's own units: "0,03" on the
    // command line is 3 percent, and the size of the drawing area is meant, not that of a window.
    // Without arguments the lesson's start values and 826 × 661 apply.
    QTest::addColumn<QSize>("groesse");

    QTest::newRow("the lesson's start")
        << QStringList{} << 1 << 4 << 10 << false << QSize(826, 661);
    QTest::newRow("a coloured heptagon")
        << QStringList{"--polygonzahl", "90",       "--eckenzahl", "7",      "--verkuerzung",
                       "0,03",          "--farbig", "--groesse",   "700x500"}
        << 90 << 7 << 3 << true << QSize(700, 500);
}

void tst_TFInter::speichernOhneFenster()
{
    // The built program writes the file with no display at all, and it holds
    // the very pixels of a window's drawing area of that size and settings.
    QFETCH(QStringList, argumente);
    QFETCH(int, polygone);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(bool, farbig);
    QFETCH(QSize, groesse);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente + QStringList{"--speichern", datei});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    const QImage gespeichert = QImage(datei).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(gespeichert.size(), groesse);

    Figurwunsch e;
    e.polygonzahl = polygone;
    e.eckenzahl = ecken;
    e.verkuerzung = prozent;
    e.farbig = farbig;
    e.groesse = Abmessung{groesse.width(), groesse.height()};
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    QTRY_COMPARE(f.w->Figurbild().size(), groesse);
    QCOMPARE(f.w->zustand().parameter.Eckenzahl, ecken);
    QVERIFY(gespeichert == f.w->Figurbild());
}

void tst_TFInter::befehlszeileFehler()
{
    // A value out of range: one line on stderr, status 2, no file.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QProcess p;
    p.start(QStringLiteral(TORLINEN_PROGRAMM), {"--eckenzahl", "2", "--speichern", datei});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()).trimmed(),
             QStringLiteral("torlinen: --eckenzahl „2“: Erlaubt sind ganze Zahlen von 3 bis 16."));
    QVERIFY(!QFile::exists(datei));
}

void tst_TFInter::hinweise_data()
{
    // Resting the pointer on a control tells what it does and which keys
    // reach more: the help, the context menu, saving and printing.
    QTest::addColumn<Element>("control");
    QTest::addColumn<QStringList>("woerter");
    QTest::newRow("drawing area") << Element::Malfeld
                                  << QStringList{"Rechtsklick", "Menütaste", "Umschalt+F10",
                                                 "Strg+C",      "Strg+S",    "Strg+P",
                                                 "F1"};
    QTest::newRow("polygons") << Element::PolygonzahlBalken
                              << QStringList{"Polygonzahl", "Mausrad", "F1"};
    QTest::newRow("corners") << Element::EckenzahlBalken << QStringList{"Eckenzahl", "F1"};
    QTest::newRow("shortening") << Element::VerkuerzungBalken
                                << QStringList{"Verkürzung", "0,1 sind 10 %", "F1"};
    QTest::newRow("spin button") << Element::VerkuerzungKnopf
                                 << QStringList{"Obere Hälfte", "gedrückt"};
    QTest::newRow("simulation") << Element::Simulation << QStringList{"Simulation", "Stopp"};
    QTest::newRow("step 0") << Element::Schrittweite
                            << QStringList{"Schrittweite", "bei 0 steht sie still"};
    QTest::newRow("coloured") << Element::Farbig << QStringList{"wechselnden Farben"};
}

void tst_TFInter::hinweise()
{
    QFETCH(Element, control);
    QFETCH(QStringList, woerter);
    Fenster f;
    QVERIFY(f.zeige());
    auto *w = f.seite().element(control);
    const QPoint mitte = w->rect().center();
    // Asks for the tip directly, with the event Qt sends when the pointer has rested. The test
    // needs no real pointer and no waiting time. The event carries the point twice, in the
    // control's and in the screen's coordinates.
    QHelpEvent frage(QEvent::ToolTip, mitte, w->mapToGlobal(mitte));
    QApplication::sendEvent(w, &frage);
    QTRY_VERIFY(QToolTip::isVisible());
    for (const QString &wort : woerter)
        QVERIFY2(QToolTip::text().contains(wort), qPrintable(QToolTip::text()));
    // An empty result means that no English word was found; a failure shows the word.
    QCOMPARE(EnglischesWort(QToolTip::text()), QString());
    // The tip belongs to the application and not to the window. It is taken down so that the next
    // row does not find this one still showing.
    QToolTip::hideText();
}

void tst_TFInter::befehlszeileDeutsch_data()
{
    // Every kind of message the program prints on the command line, each
    // from the built program: one German line on stderr and status 2, or the
    // help on stdout and status 0.
    QTest::addColumn<QString>("befehl"); // for sh, with $T a fresh folder and $P the program
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("help") << "$P --help" << 0 << "Aufruf: torlinen [OPTIONEN]";
    QTest::newRow("unknown option") << "$P --bunt" << 2 << "Unbekannte Option „--bunt“";
    QTest::newRow("value missing") << "$P --speichern" << 2 << "--speichern braucht einen Wert";
    QTest::newRow("value to a switch") << "$P --rot=1" << 2 << "--rot ist ein Schalter ohne Wert";
    QTest::newRow("twice") << "$P --rot --farbig --rot" << 2 << "--rot ist zweimal angegeben";
    QTest::newRow("argument") << "$P blatt.png" << 2 << "Unerwartetes Argument „blatt.png“";
    QTest::newRow("trailing slash")
        << "$P --speichern $T/blatt.png/" << 2 << "--speichern „$T/blatt.png/“: Das ist ein Ordner";
    QTest::newRow("folder missing")
        << "$P --speichern $T/fehlt/blatt.png" << 2 << "Der Ordner „$T/fehlt“ existiert nicht.";
    QTest::newRow("name too long")
        << "$P --speichern $T/$(printf '%0300d' 0).png" << 2 << "Der Name ist zu lang";
    QTest::newRow("link to a device") << "ln -s /dev/null $T/g.png && $P --speichern $T/g.png" << 2
                                      << "„$T/g.png“ ist ein Verweis auf ein Gerät";
    QTest::newRow("wrong extension")
        << "$P --speichern $T/blatt.gif" << 2 << "Der Name muss auf .png, .svg oder .pdf enden";
    QTest::newRow("a name that is no UTF-8, as given")
        << "$P --speichern \"$T/$(printf 'bad\\377\\376name.png')\" && "
           "test -s \"$T/$(printf 'bad\\377\\376name.png')\" && "
           "rm \"$T/$(printf 'bad\\377\\376name.png')\" && echo gut"
        << 0 << "gut";
    // A worksheet's figure made on a German desktop: its numbers as a German
    // reads them, its lengths as SVG reads them.
    const QString blatt = QStringLiteral(
        "LANG=de_DE.UTF-8 $P --eckenzahl 6 --verkuerzung 0,05 --polygonzahl 120 --speichern $T/x.");
    QTest::newRow("SVG made under de_DE")
        << blatt + "svg && echo \"$(grep -o 'width=\"[^\"]*\" height=\"[^\"]*\"' $T/x.svg | "
                   "head -1) $(grep -o '<title>.*</title>' $T/x.svg)\" && rm $T/x.svg"
        << 0
        << "width=\"180.00mm\" height=\"144.04mm\" "
           "<title>Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone</title>\n";
    QTest::newRow("PDF made under de_DE")
        << blatt + "pdf && echo \"$(pdfinfo $T/x.pdf | sed -n 's/^Title: *//p')|"
                   "$(pdftotext $T/x.pdf - | tr -d '\\n\\f')\" && rm $T/x.pdf"
        << 0
        << "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone|"
           "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone\n";
}

void tst_TFInter::befehlszeileDeutsch()
{
    QFETCH(QString, befehl);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The folder and the program reach the shell as variables. The paths need not be pasted into
    // the command text, and the rows can be written before the folder exists.
    umgebung.insert(QStringLiteral("T"), ordner.path());
    umgebung.insert(QStringLiteral("P"), QStringLiteral(TORLINEN_PROGRAMM));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral("/bin/sh"), {"-c", befehl});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), status);
    const QString ausgabe =
        QString::fromUtf8(status == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
    // The shell has replaced $T in the command, so the expected message needs the same
    // replacement. It is done on a copy, because replace() changes the string it is called on.
    QVERIFY2(ausgabe.contains(QString(meldung).replace(QLatin1String("$T"), ordner.path())),
             qPrintable(ausgabe));
    QVERIFY2(EnglischesWort(ausgabe).isEmpty(), qPrintable(ausgabe));
    if (status != 0)
        QCOMPARE(ausgabe.count(u'\n'), 1);
    // No file written, nothing left behind.
    QStringList da = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    da.removeAll(QStringLiteral("g.png"));
    QCOMPARE(da, QStringList());
}

void tst_TFInter::speichernVollePlatte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("platz");
    for (const char *name : {"blatt.png", "blatt.svg", "blatt.pdf"}) {
        QTest::addRow("%s on a full disk", name) << name << false;
        QTest::addRow("%s with room", name) << name << true;
    }
}

void tst_TFInter::speichernVollePlatte()
{
    // From the command line: a failed write is status 2 and a German line,
    // and the old file stays; with room, status 0 and the new file.
    QFETCH(QString, name);
    QFETCH(bool, platz);
    QTemporaryDir ordner;
    KleinePlatte platte(ordner.filePath(QStringLiteral("klein")));
    // The small disk cannot be set up on every machine. The test is then skipped with the reason,
    // and does not count as failed.
    if (!platte.da())
        QSKIP(qPrintable(platte.grund()));
    const QString pfad = platte.pfad(name);
    QVERIFY(platte.legeAn(name, "die alte Figur"));
    // 4096 bytes are too few for the new figure: with room, it must come out larger than 8192. The
    // full disk is thus really hit, in each of the three formats.
    QVERIFY(platte.lasseFrei(platz ? 1024 * 1024 : 4096));
    QProcess p;
    p.start(QStringLiteral(TORLINEN_PROGRAMM),
            {"--polygonzahl", "120", "--eckenzahl", "6", "--verkuerzung", "0,05", "--farbig",
             "--speichern", pfad});
    QVERIFY(p.waitForFinished(20000));
    // The name must be the sole entry with and without room, so a temporary file left behind by a
    // failed write would be noticed.
    QCOMPARE(platte.dateien(), QStringList{name});
    QFile neu(pfad);
    QVERIFY(neu.open(QIODevice::ReadOnly));
    if (platz) {
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(neu.size() > 8192);
        return;
    }
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("torlinen: Der Datenträger ist voll: „%1“ wurde nicht gespeichert. "
                            "Die Datei, die dort war, ist unverändert. Mach Platz frei oder wähle "
                            "einen anderen Ort.\n")
                 .arg(pfad));
    // A failed write must not have touched the old content; the new figure may take the name only
    // once it is completely on the disk.
    QCOMPARE(neu.readAll(), QByteArray("die alte Figur"));
}

void tst_TFInter::dialogVollePlatte()
{
    // Ctrl+S in the window: the dialog suggests a name from the settings in
    // the pictures folder; a full disk is a German message, and the old file
    // stays as it was.
    QTemporaryDir ordner;
    KleinePlatte platte(ordner.filePath(QStringLiteral("klein")));
    if (!platte.da())
        QSKIP(qPrintable(platte.grund()));
    const QString pfad = platte.pfad(QStringLiteral("blatt.pdf"));
    QVERIFY(platte.legeAn(QStringLiteral("blatt.pdf"), "die alte Figur"));
    QVERIFY(platte.lasseFrei(4096));

    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    auto *tb2 = f.seite().balken(Parameter::Eckenzahl);
    tb2->setFocus();
    QTest::keyClick(tb2, Qt::Key_Right); // 5 corners
    // The dialog asks before it replaces a file: yes, as the user would.
    QString vorschlag, ordnerImDialog;
    QTimer bediener;
    // Plays the user from within the dialogs' event loops, as the Ctrl+S below does not return
    // until they are closed. Each tick looks at the topmost modal window: the question about
    // replacing the file is answered with yes, the file dialog gets the path once.
    connect(&bediener, &QTimer::timeout, this, [&] {
        QWidget *offen = QApplication::activeModalWidget();
        if (auto *frage = qobject_cast<QMessageBox *>(offen)) {
            QTest::mouseClick(frage->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(offen);
        // The suggested name, once read, also marks the dialog as served. Without this the next
        // tick would type the path a second time.
        if (!dialog || !vorschlag.isEmpty())
            return;
        // The object name of the input line in Qt's own file dialog. A dialog of the desktop would
        // have no such child, so the test depends on Qt's being used.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        vorschlag = name->text();
        ordnerImDialog = dialog->directory().absolutePath();
        name->selectAll();
        QTest::keyClicks(name, pfad);
        // Once this tick is over: the question it raises comes in a loop of
        // its own, and the next tick answers it.
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    bediener.start(50);
    QTest::keyClick(tb2, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(vorschlag, QStringLiteral("Torlinen-5-Ecken-0,1-1.png"));
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a pictures folder on the machine the dialog opens in the home folder instead.
    QCOMPARE(ordnerImDialog, QFileInfo(bilder).isDir() ? bilder : QDir::homePath());
    QCOMPARE(f.fehler.size(), 1);
    QVERIFY2(f.fehler.constFirst().startsWith(
                 QStringLiteral("Der Datenträger ist voll: „%1“").arg(pfad)),
             qPrintable(f.fehler.constFirst()));
    QCOMPARE(platte.dateien(), QStringList{"blatt.pdf"});
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("die alte Figur"));
}

void tst_TFInter::speichernInSimulation()
{
    // Saving during a simulation saves that moment's figure and leaves the simulation
    // running; black and white, from the context menu, changes the file only.
    Fenster f;
    QVERIFY(f.zeige());
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QTRY_VERIFY(f.w->zustand().parameter.Polygonzahl > 3);
    QAction *schwarzweiss = nullptr;
    for (QAction *aktion : f.seite().malfeld()->actions())
        if (aktion->text() == u"Schwarz-weiß")
            schwarzweiss = aktion;
    QVERIFY(schwarzweiss && schwarzweiss->isCheckable());
    schwarzweiss->trigger();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    const Figurparameter gespeichert = f.w->figurvorlage().parameter;
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QVERIFY(f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Stopp"));
    QCOMPARE(gespeichert.farbmodus, Farbmodus::Schwarzweiss);
    const QImage bild(datei);
    QCOMPARE(bild.pixel(381, 31), Schwarz); // the first polygon's top corner, black on paper
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Blau); // and still blue on the screen
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
}

void tst_TFInter::spiraleUeberKontextmenueUndTaste()
{
    // "Spirale zeigen", chosen with the mouse from the drawing area's context
    // menu, puts the arm over the figure on the screen, on the clipboard and
    // in the files, through the simulation; F2 takes it away again, and the
    // figure is as before.
    Fenster f;
    QVERIFY(f.zeige());
    const QImage ohne = f.w->Figurbild().copy();
    QWidget *flaeche = f.seite().malfeld();
    QAction *spirale = nullptr;
    for (QAction *aktion : flaeche->actions())
        if (aktion->text() == u"Spirale zeigen")
            spirale = aktion;
    QVERIFY(spirale && spirale->isCheckable() && !spirale->isChecked());

    // The menu runs its own loop: the entry is clicked from inside it.
    bool geklickt = false;
    QTimer schauen;
    connect(&schauen, &QTimer::timeout, this, [&] {
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menue || geklickt || !menue->actions().contains(spirale))
            return;
        geklickt = true;
        const QPoint punkt = menue->actionGeometry(spirale).center();
        QTest::mouseMove(menue, punkt);
        QTest::mouseClick(menue, Qt::LeftButton, {}, punkt);
    });
    schauen.start(20);
    QTest::mouseClick(f.w->windowHandle(), Qt::RightButton, {},
                      flaeche->mapTo(f.w.get(), QPoint(200, 150)));
    QTRY_VERIFY(geklickt && !QApplication::activePopupWidget());
    schauen.stop();
    QVERIFY(spirale->isChecked());

    // The lesson's square at 0,1: the arm starts at its top corner, in orange.
    const Figurvorlage vorlage = f.w->figurvorlage();
    QVERIFY(vorlage.parameter.spirale);
    const QImage mit = f.w->Figurbild().copy();
    QVERIFY(mit != ohne);
    QCOMPARE(mit.pixel(381, 31), Spiralfarbe);
    QTest::keyClick(f.w.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), mit);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QCOMPARE(QImage(datei).convertToFormat(QImage::Format_RGB32), mit);

    // The simulation's every figure carries it.
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QTRY_VERIFY(f.w->zustand().parameter.Polygonzahl > 3);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    Pixelfigur erwartet;
    erwartet.setzeGroesse(f.w->ansicht().breite, f.w->ansicht().hoehe);
    Figurparameter parameter = f.w->zustand().parameter;
    parameter.spirale = true;
    QCOMPARE(f.w->Figurbild(), erwartet.bild(parameter, f.w->zustand().start));

    // F2 from any control: off, and the figure is the one without the arm.
    f.seite().balken(Parameter::Verkuerzung)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(!spirale->isChecked());
    QVERIFY(!f.w->figurvorlage().parameter.spirale);
    parameter.spirale = false;
    QCOMPARE(f.w->Figurbild(), erwartet.bild(parameter, f.w->zustand().start));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(spirale->isChecked());
}

void tst_TFInter::spiraleVonDerBefehlszeile()
{
    // --spirale draws the arm into the file: the pixels of a window's drawing
    // area with the same settings and the arm shown.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QProcess p;
    p.start(QStringLiteral(TORLINEN_PROGRAMM),
            {"--eckenzahl", "6", "--verkuerzung", "0,95", "--polygonzahl", "120", "--spirale",
             "--speichern", datei});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    const QImage gespeichert = QImage(datei).convertToFormat(QImage::Format_RGB32);

    Figurwunsch e;
    e.eckenzahl = 6;
    e.verkuerzung = 95;
    e.polygonzahl = 120;
    e.spirale = true;
    Fenster f;
    f.w->stelleEin(e);
    QVERIFY(f.zeige());
    QTRY_COMPARE(f.w->Figurbild().size(), Standardgroesse);
    QVERIFY(gespeichert == f.w->Figurbild());
    QCOMPARE(gespeichert.pixel(381, 31), Spiralfarbe);
    e.spirale = false;
    f.w->stelleEin(e);
    QVERIFY(gespeichert != f.w->Figurbild());
}

void tst_TFInter::menueMitTaste_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("mit");
    const auto menue = int(Qt::Key_Menu);
    const auto f10 = int(Qt::Key_F10);
    QTest::newRow("Menu key, on a track bar")
        << Element::PolygonzahlBalken << menue << Qt::KeyboardModifiers{};
    QTest::newRow("Shift+F10, on a track bar")
        << Element::VerkuerzungBalken << f10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("Menu key, on a spin edit")
        << Element::Schrittweite << menue << Qt::KeyboardModifiers{};
    QTest::newRow("Shift+F10, on a spin edit")
        << Element::Verzoegerung << f10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("Menu key, on the simulation button")
        << Element::Simulation << menue << Qt::KeyboardModifiers{};
    QTest::newRow("Shift+F10, on a check box")
        << Element::Farbig << f10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
}

void tst_TFInter::menueMitTaste()
{
    // The Menu key and Shift+F10 open the drawing area's menu from whichever
    // control has the focus, over the drawing area; Down and Return choose
    // "Schwarz-weiß", which then draws the saved figure black. Esc closes
    // the menu again, choosing nothing, and the focus is where it was.
    QFETCH(Element, element);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, mit);
    Fenster f;
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    QWidget *ziel = f.seite().element(element);
    ziel->setFocus();
    QTRY_VERIFY(ziel->hasFocus());
    QWidget *flaeche = f.seite().malfeld();
    const QRect flaecheGlobal(flaeche->mapToGlobal(QPoint(0, 0)), flaeche->size());

    // The menu runs its own loop: it is worked from inside it, by keys alone.
    QStringList eintraege;
    QRect lage;
    QString gewaehlt;
    bool fertig = false;
    bool waehlen = true;
    QTimer schauen;
    connect(&schauen, &QTimer::timeout, this, [&] {
        QMenu *menue = menueMitTasten();
        if (!menue || fertig)
            return;
        fertig = true;
        lage = menue->geometry();
        eintraege.clear();
        for (const QAction *a : menue->actions())
            eintraege << a->text();
        if (!waehlen) {
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i < eintraege.size() && !menue->activeAction(); ++i)
            QTest::keyClick(menue, Qt::Key_Down);
        for (int i = 0; i < eintraege.size() && menue->activeAction() &&
                        menue->activeAction()->text() != u"Schwarz-weiß";
             ++i)
            QTest::keyClick(menue, Qt::Key_Down);
        if (menue->activeAction())
            gewaehlt = menue->activeAction()->text();
        QTest::keyClick(menue, Qt::Key_Return);
    });
    schauen.start(20);
    const auto druecke = [&] {
        fertig = false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), mit);
        QTRY_VERIFY2(fertig, "no menu opened");
        QTRY_VERIFY2(!QApplication::activePopupWidget(), "the menu stayed open");
    };
    druecke();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(eintraege,
             (QStringList{"Figur kopieren", "Figur speichern …", "Animation speichern …",
                          "Arbeitsblatt …", "Drucken …", "Schwarz-weiß", "Spirale zeigen",
                          "Verfolgungskurve zeigen", "Beamer", "Hilfe", "", "Zurücksetzen",
                          "Schritt vor (aufwärts)", "Schritt zurück (abwärts)"}));
    QVERIFY2(flaecheGlobal.contains(lage.topLeft()), "the menu opened away from the drawing area");
    QCOMPARE(gewaehlt, QStringLiteral("Schwarz-weiß"));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QCOMPARE(QImage(datei).pixel(381, 31), Schwarz); // the square's top corner, black on paper
    QCOMPARE(f.w->Figurbild().pixel(381, 31), Blau);
    QTRY_VERIFY(ziel->hasFocus() || ziel->isAncestorOf(QApplication::focusWidget()));

    // Esc: closed, nothing chosen, the focus back where it was.
    waehlen = false;
    druecke();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(eintraege.size(), 14);
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QCOMPARE(QImage(datei).pixel(381, 31), Schwarz);
    QTRY_VERIFY(ziel->hasFocus() || ziel->isAncestorOf(QApplication::focusWidget()));
    schauen.stop();
}

void tst_TFInter::eigenesMenueMitTaste_data()
{
    QTest::addColumn<int>("eingabe"); // an edit box of the script's, 0: the description
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("mit");
    QTest::addColumn<QString>("text");
    const auto menue = int(Qt::Key_Menu);
    const auto f10 = int(Qt::Key_F10);
    QTest::newRow("Menu key, in an edit box")
        << 1 << menue << Qt::KeyboardModifiers{} << QStringLiteral("anna");
    QTest::newRow("Shift+F10, in an edit box")
        << 2 << f10 << Qt::KeyboardModifiers{Qt::ShiftModifier} << QStringLiteral("Bonn");
    const QString beschreibung = QStringList({"Torlinen", " ", Beschreibungszeile}).join(u'\n');
    QTest::newRow("Menu key, in the description")
        << 0 << menue << Qt::KeyboardModifiers{} << beschreibung;
    QTest::newRow("Shift+F10, in the description")
        << 0 << f10 << Qt::KeyboardModifiers{Qt::ShiftModifier} << beschreibung;
}

void tst_TFInter::eigenesMenueMitTaste()
{
    // A focused text box keeps the Menu key and Shift+F10 for its own menu,
    // over itself: the text selected by Ctrl+A, the menu's copy entry
    // chosen by Down and Return puts it on the clipboard.
    QFETCH(int, eingabe);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, mit);
    QFETCH(QString, text);
    Fenster f;
    QStringList skript = Lektionsskript();
    skript[3] = QStringLiteral("11110101101"); // the edit box group shown as well
    const QStringList befehle{"#13", "60", "Name", "anna", "Ort", "Bonn"};
    for (qsizetype i = befehle.size(); i-- > 0;)
        skript.insert(35, befehle.at(i));
    f.mitSkript(skript);
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    QWidget *ziel =
        eingabe > 0 ? f.seite().eingabe(eingabe) : f.seite().element(Element::Beschreibung);
    QVERIFY(ziel->isVisible());
    ziel->setFocus();
    QTRY_VERIFY(ziel->hasFocus());
    QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    const QRect zielGlobal(ziel->mapToGlobal(QPoint(0, 0)), ziel->size());

    QStringList eintraege;
    QRect lage;
    bool fertig = false;
    QTimer schauen;
    connect(&schauen, &QTimer::timeout, this, [&] {
        QMenu *menue = menueMitTasten();
        if (!menue || fertig)
            return;
        fertig = true;
        lage = menue->geometry();
        const auto wort = [](const QAction *a) {
            return a->text().section(u'\t', 0, 0).remove(u'&');
        };
        for (const QAction *a : menue->actions())
            eintraege << wort(a);
        const auto kopieren = [&] {
            return menue->activeAction() && (wort(menue->activeAction()) == u"Kopieren" ||
                                             wort(menue->activeAction()) == u"Copy");
        };
        for (int i = 0; i < eintraege.size() && !kopieren(); ++i)
            QTest::keyClick(menue, Qt::Key_Down);
        QTest::keyClick(menue, kopieren() ? Qt::Key_Return : Qt::Key_Escape);
    });
    schauen.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), mit);
    QTRY_VERIFY2(fertig, "no menu opened");
    QTRY_VERIFY2(!QApplication::activePopupWidget(), "the menu stayed open");
    schauen.stop();
    QVERIFY2(!eintraege.contains(QStringLiteral("Schwarz-weiß")),
             qPrintable(eintraege.join(u", ")));
    QVERIFY2(zielGlobal.contains(lage.topLeft()), "the menu opened away from the text box");
    QTRY_COMPARE(QApplication::clipboard()->text(), text);
    QTRY_VERIFY(ziel->hasFocus());
}

// Makes a full QApplication before the tests run; widgets, the clipboard and qApp need one. The
// include of the moc output below is required because the class with Q_OBJECT is declared in a
// .cpp and not in a header.
QTEST_MAIN(tst_TFInter)
#include "tst_tfinter.moc"
