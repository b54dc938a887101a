#include "Fensterhilfe.h"

#include "controls/Aufschrift.h"
#include "controls/PaintBox.h"
#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "lesson/Einstellungsleser.h"
#include "lesson/Werttext.h"
#include "shell/Hilfefenster.h"
#include "shell/Lektionsquelle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// What a teacher does with the window in a lesson: start over, step the
// simulation by hand, and hide the numbers for a lesson of discovery. Driven by
// real clicks into the drawing area's menu and real key presses.
namespace {

using Element = Seitenzugriff::Element;

// Right-clicks the drawing area at a real point and clicks the entry that
// `waehle` picks from the menu that opens; the entries' texts as the menu
// showed them.
QStringList waehleImMenue(Fenster &f, const std::function<bool(const QString &)> &waehle)
{
    QStringList eintraege;
    bool geklickt = false;
    QTimer schauen;
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menue || geklickt)
            return;
        // All read before the click, which may rename them.
        for (QAction *a : menue->actions())
            eintraege << a->text();
        for (QAction *a : menue->actions()) {
            if (!geklickt && waehle(a->text())) {
                geklickt = true;
                const QPoint punkt = menue->actionGeometry(a).center();
                QTest::mouseMove(menue, punkt);
                QTest::mouseClick(menue, Qt::LeftButton, {}, punkt);
            }
        }
        if (!geklickt) {
            geklickt = true;
            QTest::keyClick(menue, Qt::Key_Escape);
        }
    });
    schauen.start(20);
    QWidget *flaeche = f.seite().malfeld();
    QTest::mouseClick(f.w->windowHandle(), Qt::RightButton, {},
                      flaeche->mapTo(f.w.get(), QPoint(200, 150)));
    if (!QTest::qWaitFor([&] { return geklickt && !QApplication::activePopupWidget(); }))
        qWarning("the drawing area's menu did not open and close");
    return eintraege;
}

int polygonzahl(const Fenster &f)
{
    return f.w->zustand().parameter.Polygonzahl;
}

} // namespace

class tst_Unterricht : public QObject {
    Q_OBJECT

private slots:
    void zuruecksetzen_data();
    void zuruecksetzen();
    void schrittWieEinTakt_data();
    void schrittWieEinTakt();
    void schritteImMenueNennenDieRichtung();
    void schrittHaeltDieSimulationAn();
    void feldBehaeltSeineTasten_data();
    void feldBehaeltSeineTasten();
    void ohneWerte();
    void ohneAntworten();
};

void tst_Unterricht::zuruecksetzen_data()
{
    QTest::addColumn<bool>("perMenue"); // else Ctrl+R
    QTest::addColumn<Element>("fokus"); // where the focus is when the key comes
    QTest::newRow("the menu") << true << Element::Malfeld;
    QTest::newRow("Ctrl+R on a track bar") << false << Element::EckenzahlBalken;
    QTest::newRow("Ctrl+R in the step field") << false << Element::Schrittweite;
}

void tst_Unterricht::zuruecksetzen()
{
    QFETCH(bool, perMenue);
    QFETCH(Element, fokus);
    Fenster frisch;
    QVERIFY(frisch.zeige());
    const QImage start = frisch.w->Figurbild().copy();

    Fenster f;
    QVERIFY(f.zeige());
    const QSize groesse = f.w->size();
    // Everything moved as a user moves it: the bars by key, a box by a
    // click, the arm by F2, the simulation by its button.
    TrackBar *ecken = f.seite().balken(Parameter::Eckenzahl);
    ecken->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(ecken, Qt::Key_Right);
    TrackBar *polygone = f.seite().balken(Parameter::Polygonzahl);
    polygone->setFocus();
    QTest::keyClick(polygone, Qt::Key_PageUp);
    QCheckBox *farbig = f.seite().haken(Seitenleiste::Haken::Farbig);
    QTest::mouseClick(farbig, Qt::LeftButton, {}, QPoint(8, farbig->height() / 2));
    QVERIFY(farbig->isChecked());
    QTest::keyClick(f.w.get(), Qt::Key_F2);
    QVERIFY(f.w->figurvorlage().parameter.spirale);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QVERIFY(f.w->zustand().SimulationLaeuft);
    QVERIFY(f.w->Figurbild() != start);

    if (perMenue) {
        const QStringList eintraege =
            waehleImMenue(f, [](const QString &t) { return t == u"Zurücksetzen"; });
        QVERIFY2(eintraege.contains(u"Zurücksetzen"_qs), qPrintable(eintraege.join(u", ")));
    } else {
        QWidget *ziel = f.seite().element(fokus);
        ziel->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    }

    QVERIFY(!f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Simulation"));
    QVERIFY(!farbig->isChecked());
    QVERIFY(!f.w->figurvorlage().parameter.spirale);
    QCOMPARE(f.w->zustand().parameter, frisch.w->zustand().parameter);
    for (const Parameter p : AlleParameter) {
        QCOMPARE(f.seite().balken(p)->position(), frisch.seite().balken(p)->position());
        QCOMPARE(f.seite().wertLabel(p)->text(), frisch.seite().wertLabel(p)->text());
    }
    QCOMPARE(f.w->Figurbild(), start);
    QCOMPARE(f.w->size(), groesse);
    QVERIFY(f.fehler.isEmpty());
}

void tst_Unterricht::schrittWieEinTakt_data()
{
    QTest::addColumn<int>("lage");    // the polygon count before
    QTest::addColumn<int>("schritt"); // the simulation's step
    QTest::addColumn<Element>("fokus");
    QTest::addColumn<int>("zurueck"); // after Ctrl+Left from there
    QTest::newRow("on a button") << 10 << 1 << Element::Simulation << 10;
    QTest::newRow("on the corners' bar, which keeps its plain arrows")
        << 10 << 3 << Element::EckenzahlBalken << 10;
    QTest::newRow("in the step field, which has no use for it")
        << 40 << 2 << Element::Schrittweite << 40;
    // Clamped at the top and turned: back comes a whole step from the top.
    QTest::newRow("on a check box, to the top") << 198 << 5 << Element::Rot << 195;
    // Past the top: it stays there and turns, as the simulation does; back goes
    // a whole step down, where the simulation came from; no error.
    QTest::newRow("at the top, on past it") << 200 << 3 << Element::Simulation << 197;
}

void tst_Unterricht::schrittWieEinTakt()
{
    // Ctrl+Right draws what one tick of the simulation draws, value label too.
    QFETCH(int, lage);
    QFETCH(int, schritt);
    QFETCH(Element, fokus);
    QFETCH(int, zurueck);
    Fenster f;
    Fenster takt;
    for (Fenster *x : {&f, &takt}) {
        QVERIFY(x->zeige());
        x->seite().balken(Parameter::Polygonzahl)->setPosition(lage);
        x->seite().schrittweite()->setValue(schritt);
    }
    const int ecken = f.w->zustand().parameter.Eckenzahl;
    QApplication::setActiveWindow(f.w.get());
    f.seite().element(fokus)->setFocus();
    QTRY_VERIFY(f.seite().element(fokus)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    emit takt.seite().timer()->tick();
    emit takt.seite().timer()->eingeholt();
    QCOMPARE(polygonzahl(f), std::min(lage + schritt, 200));
    QCOMPARE(polygonzahl(f), polygonzahl(takt));
    QCOMPARE(f.w->zustand().parameter.Eckenzahl, ecken);
    QCOMPARE(f.w->Figurbild(), takt.w->Figurbild());
    QTRY_COMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(),
                 takt.seite().wertLabel(Parameter::Polygonzahl)->text());
    QCOMPARE(f.seite().wertLabel(Parameter::Polygonzahl)->text(),
             QString::fromStdString(Werttext(Parameter::Polygonzahl, polygonzahl(f))));
    QCOMPARE(f.seite().balken(Parameter::Polygonzahl)->position(), polygonzahl(f));
    // Back again along the simulation's way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(polygonzahl(f), zurueck);
    QVERIFY(f.fehler.isEmpty());
}

void tst_Unterricht::schritteImMenueNennenDieRichtung()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(199);
    QStringList eintraege =
        waehleImMenue(f, [](const QString &t) { return t.startsWith(u"Schritt vor"); });
    QVERIFY2(eintraege.contains(u"Schritt vor (aufwärts)"_qs), qPrintable(eintraege.join(u", ")));
    QVERIFY(eintraege.contains(u"Schritt zurück (abwärts)"_qs));
    QCOMPARE(polygonzahl(f), 200);
    // At the top the simulation turns, and the entries say so.
    eintraege = waehleImMenue(f, [](const QString &t) { return t.startsWith(u"Schritt vor"); });
    QVERIFY2(eintraege.contains(u"Schritt vor (abwärts)"_qs), qPrintable(eintraege.join(u", ")));
    QCOMPARE(polygonzahl(f), 199);
    eintraege = waehleImMenue(f, [](const QString &t) { return t.startsWith(u"Schritt zurück"); });
    QVERIFY(eintraege.contains(u"Schritt zurück (aufwärts)"_qs));
    QCOMPARE(polygonzahl(f), 200);
    // The keys are shown with the entries.
    for (QAction *a : f.seite().malfeld()->actions())
        if (a->text().startsWith(u"Schritt vor"))
            QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Right));
}

void tst_Unterricht::schrittHaeltDieSimulationAn()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setPosition(50);
    QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
    QVERIFY(f.w->zustand().SimulationLaeuft);
    QTRY_VERIFY(polygonzahl(f) > 52);
    QTest::keyClick(f.w.get(), Qt::Key_Left, Qt::ControlModifier);
    QVERIFY(!f.w->zustand().SimulationLaeuft);
    QCOMPARE(f.seite().simulation()->text(), QStringLiteral("Simulation"));
    const int stand = polygonzahl(f);
    QTest::qWait(100);
    QCOMPARE(polygonzahl(f), stand);
}

void tst_Unterricht::feldBehaeltSeineTasten_data()
{
    QTest::addColumn<int>("eingabe"); // an edit box of the script's
    QTest::newRow("the first edit box") << 1;
    QTest::newRow("the third edit box") << 3;
}

void tst_Unterricht::feldBehaeltSeineTasten()
{
    // A text field moves its cursor by word with Ctrl+arrows; no step comes.
    QFETCH(int, eingabe);
    Fenster f;
    QStringList skript = Lektionsskript();
    skript[3] = QStringLiteral("11110101101"); // the edit box group shown as well
    const QStringList befehle{"#13", "60", "Name", "zwei Worte", "Ort", "Bonn", "Jahr", "2026"};
    for (qsizetype i = befehle.size(); i-- > 0;)
        skript.insert(35, befehle.at(i));
    f.mitSkript(skript);
    QVERIFY(f.zeige());
    QApplication::setActiveWindow(f.w.get());
    QLineEdit *ziel = f.seite().eingabe(eingabe);
    QVERIFY(ziel->isVisible());
    ziel->setFocus();
    QTRY_VERIFY(ziel->hasFocus());
    const auto stelle = [&] { return ziel->cursorPosition(); };
    QTest::keyClick(ziel, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(ziel, Qt::Key_Home);
    QCOMPARE(stelle(), 0);
    const int vorher = polygonzahl(f);
    QTest::keyClick(ziel, Qt::Key_Right, Qt::ControlModifier);
    const int weiter = stelle();
    QVERIFY(weiter > 0);
    QTest::keyClick(ziel, Qt::Key_Left, Qt::ControlModifier);
    QVERIFY(stelle() < weiter);
    QCOMPARE(polygonzahl(f), vorher);
    QVERIFY(f.fehler.isEmpty());
}

void tst_Unterricht::ohneWerte()
{
    Fenster f;
    QVERIFY(f.zeige());
    std::vector<QRect> vorher;
    for (const Parameter p : AlleParameter)
        vorher.push_back(f.seite().balken(p)->geometry());
    Figurwunsch wunsch;
    wunsch.ohneWerte = true;
    f.w->stelleEin(wunsch);
    for (const Parameter p : AlleParameter) {
        QVERIFY(!f.seite().wertLabel(p)->isVisible());
        QVERIFY(f.seite().balken(p)->isVisible());
        QCOMPARE(f.seite().balken(p)->geometry(), vorher[std::size_t(p)]);
    }
    // Hidden through a step and a reset, which set the labels' texts.
    QTest::keyClick(f.w.get(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(f.w.get(), Qt::Key_R, Qt::ControlModifier);
    for (const Parameter p : AlleParameter)
        QVERIFY(!f.seite().wertLabel(p)->isVisible());
    f.w->stelleEin(Figurwunsch{});
    for (const Parameter p : AlleParameter)
        QVERIFY(f.seite().wertLabel(p)->isVisible());
}

void tst_Unterricht::ohneAntworten()
{
    const auto knoepfe = [](Fenster &f) {
        QTest::keyClick(f.w.get(), Qt::Key_F1);
        if (!f.w->hilfefenster() || !f.w->hilfefenster()->isVisible())
            return -1;
        int n = 0;
        for (const QPushButton *k : f.w->hilfefenster()->findChildren<QPushButton *>())
            n += k->objectName().startsWith(u"AntwortKnopf");
        return n;
    };
    Fenster mit;
    QVERIFY(mit.zeige());
    QVERIFY(knoepfe(mit) > 0);
    Fenster ohne;
    QVERIFY(ohne.zeige());
    Figurwunsch wunsch;
    wunsch.ohneAntworten = true;
    ohne.w->stelleEin(wunsch);
    QCOMPARE(knoepfe(ohne), 0);
    // The questions stay, each without its answer.
    Hilfefenster *hilfe = ohne.w->hilfefenster();
    int fragen = 0;
    for (const QLabel *l : hilfe->findChildren<QLabel *>()) {
        fragen += l->objectName().startsWith(u"Frage");
        QVERIFY(!l->objectName().startsWith(u"Antwort"));
    }
    QVERIFY(fragen > 0);
}

QTEST_MAIN(tst_Unterricht)
#include "tst_unterricht.moc"
