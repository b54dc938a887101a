/*
 * Drives a complete window through synthesized mouse, key and wheel events and checks that the
 * bar's position, the value label, the mirrored state and the count of redraws agree afterwards. A
 * new window is built before each test and each data row, so the expected numbers rest on its
 * starting values: 1 polygon, 4 corners, shortening 10, delay 1 and step 1. Where the exact
 * sequence matters, tests emit the timer's tick themselves; where pace or bunching matters, they
 * let the real timer run and poll with a timeout. Signal spies are set up after the preparation,
 * so that they count just the action under test.
 */
#include "Fensterhilfe.h"

#include "controls/Aufschrift.h"
#include "controls/SpinButton.h"
#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "interaction/Simulation.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The two points must lie on opposite sides of the button's diagonal, which separates up from
// down. On a button of 20 by 20, 4 + 4 stays under 20 and means up, while 16 + 16 exceeds it and
// means down.
constexpr QPoint Oben(4, 4);
constexpr QPoint Unten(16, 16);

// The release follows the press without a wait, so the repeat of a held button, which sets in
// after 400 ms, cannot add a second step.
void klicke(SpinButton *knopf, QPoint punkt)
{
    QTest::mousePress(knopf, Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, punkt);
}

} // namespace

class tst_Bedienung : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void spinKnoepfe_data();
    void spinKnoepfe();
    void spinHalten();
    void tastaturAufBalken_data();
    void tastaturAufBalken();
    void rinneImFenster_data();
    void rinneImFenster();
    void unveraenderteLage();
    void ecken();
    void simulationStartStopp();
    void simulationLaeuft();
    void neustartBehaeltRichtung();
    void simulationslauf_data();
    void simulationslauf();
    void simulationImTakt_data();
    void simulationImTakt();
    void simulationZeigtNachDemStapel();
    void verzoegerung();
    void schrittweite();
    void keinTimer();
    void keinTimerBeiNeuerVerzoegerung();
    void verzoegerungGehalten();
    void radAufBalken();

private:
    // Filled by init and emptied by cleanup, so test bodies may dereference it without a check.
    std::unique_ptr<Fenster> f;
};

// QtTest calls this before each test function and again before each data row, so no row inherits
// positions from the one before. If the check fails, QtTest skips the test body.
void tst_Bedienung::init()
{
    f = std::make_unique<Fenster>();
    QVERIFY(f->zeige());
}

// Runs after a failed check too, since a failing QCOMPARE merely returns from the test body.
// Dropping the window here also ends what a test leaves behind, such as the simulation still
// running at the end of keinTimer.
void tst_Bedienung::cleanup()
{
    f.reset();
}

void tst_Bedienung::spinKnoepfe_data()
{
    // Each parameter's spin button moves its track bar and writes its value label.
    QTest::addColumn<Parameter>("parameter");
    // A row whose ende equals its start stands for a blocked click; the test derives from that
    // equality whether a redraw is expected.
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("oben");
    QTest::addColumn<int>("ende");
    QTest::addColumn<QString>("text");

    QTest::newRow("polygons up") << Parameter::Polygonzahl << 1 << true << 2 << "2";
    QTest::newRow("polygons down at the minimum")
        << Parameter::Polygonzahl << 1 << false << 1 << "1";
    QTest::newRow("polygons up at the maximum")
        << Parameter::Polygonzahl << 200 << true << 200 << "200";
    QTest::newRow("corners down") << Parameter::Eckenzahl << 4 << false << 3 << "3";
    QTest::newRow("corners up at 16") << Parameter::Eckenzahl << 16 << true << 16 << "16";
    // The bar counts the shortening in hundredths and the label shows the fraction with a decimal
    // comma: position 11 reads 0,11 and position 100 reads 1.
    QTest::newRow("shortening up") << Parameter::Verkuerzung << 10 << true << 11 << "0,11";
    QTest::newRow("shortening down") << Parameter::Verkuerzung << 10 << false << 9 << "0,09";
    QTest::newRow("shortening up to 100 %") << Parameter::Verkuerzung << 99 << true << 100 << "1";
}

void tst_Bedienung::spinKnoepfe()
{
    QFETCH(Parameter, parameter);
    QFETCH(int, start);
    QFETCH(bool, oben);
    QFETCH(int, ende);
    QFETCH(QString, text);

    auto *tb = f->seite().balken(parameter);
    auto *l = f->seite().wertLabel(parameter);
    tb->setPosition(start);
    // Read after the bar has been moved to start, so at a bound it is the label for that very
    // position which must survive the click.
    const QString textVorher = l->text();
    // Created after setPosition, because moving the bar to start may itself redraw the figure and
    // would spoil the count.
    QSignalSpy dargestellt(f->w.get(), &TFInter::dargestellt);
    klicke(f->seite().spinKnopf(parameter), oben ? Oben : Unten);
    QCOMPARE(tb->position(), ende);
    QCOMPARE(l->text(), text);
    // A click blocked at a bound changes nothing and redraws nothing.
    QCOMPARE(dargestellt.count(), ende != start ? 1 : 0);
    if (ende == start)
        QCOMPARE(l->text(), textVorher);
}

void tst_Bedienung::spinHalten()
{
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    auto *s13 = f->seite().spinKnopf(Parameter::Polygonzahl);
    QTest::mousePress(s13, Qt::LeftButton, {}, Oben);
    // The press itself makes the first step, from 1 to 2, before any repeat is due.
    QCOMPARE(tb1->position(), 2);
    // Repeats after 400 ms, then every 100 ms (a generous wait: timing is the behaviour).
    QTRY_VERIFY_WITH_TIMEOUT(tb1->position() >= 4, 3000);
    QTest::mouseRelease(s13, Qt::LeftButton, {}, Oben);
    // The final position depends on how many repeats got through, so it is read after the release
    // and used as the reference. The 300 ms wait that follows spans three repeat periods, enough
    // for a repeat that was still running to show.
    const int losgelassen = tb1->position();
    QTest::qWait(300);
    QCOMPARE(tb1->position(), losgelassen);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, losgelassen);
    QCOMPARE(f->seite().wertLabel(Parameter::Polygonzahl)->text(), QString::number(losgelassen));
}

void tst_Bedienung::tastaturAufBalken_data()
{
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("ende");

    // Results count from the new window's positions: an arrow key moves by 1, a page key by 5 (1
    // to 6, 10 to 5), and End goes to the maximum.
    QTest::newRow("polygons right") << Parameter::Polygonzahl << int(Qt::Key_Right) << 2;
    QTest::newRow("polygons page up") << Parameter::Polygonzahl << int(Qt::Key_PageUp) << 6;
    QTest::newRow("polygons end") << Parameter::Polygonzahl << int(Qt::Key_End) << 200;
    QTest::newRow("corners left") << Parameter::Eckenzahl << int(Qt::Key_Left) << 3;
    QTest::newRow("shortening page down") << Parameter::Verkuerzung << int(Qt::Key_PageDown) << 5;
}

void tst_Bedienung::tastaturAufBalken()
{
    QFETCH(Parameter, parameter);
    QFETCH(int, taste);
    QFETCH(int, ende);

    auto *tb = f->seite().balken(parameter);
    tb->setFocus();
    QTest::keyClick(tb, Qt::Key(taste));
    QCOMPARE(tb->position(), ende);
    const Zustand &z = f->w->zustand();
    QCOMPARE(Wert(z.parameter, parameter), ende);
}

void tst_Bedienung::rinneImFenster_data()
{
    // The window's bars, styled as the side panel styles them: a press beside
    // the thumb, at any height of the bar, pages by 5 toward the pointer.
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("wert");
    // Seven heights with two sides each give 14 rows, named by addRow's printf-style format so
    // that a failure tells the height.
    for (const int y : {0, 3, 8, 15, 22, 27, 29}) {
        QTest::addRow("right of the thumb, y %d", y) << true << y << "0,15";
        QTest::addRow("left of the thumb, y %d", y) << false << y << "0,05";
    }
}

void tst_Bedienung::rinneImFenster()
{
    QFETCH(bool, rechts);
    QFETCH(int, y);
    QFETCH(QString, wert);

    auto *tb = f->seite().balken(Parameter::Verkuerzung);
    // Precondition of the expected values: one page of 5 from here gives 15 on the right and 5 on
    // the left.
    QCOMPARE(tb->position(), 10);
    // The points lie 2 pixels and 1 pixel inside the bar's ends, so the thumb at position 10 is
    // between them and neither press grabs it.
    const QPoint punkt(rechts ? tb->width() - 2 : 1, y);
    QTest::mousePress(tb, Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(tb, Qt::LeftButton, {}, punkt, 10);
    QCOMPARE(f->seite().wertLabel(Parameter::Verkuerzung)->text(), wert);
    QCOMPARE(Wert(f->w->zustand().parameter, Parameter::Verkuerzung), rechts ? 15 : 5);
}

void tst_Bedienung::unveraenderteLage()
{
    // A key at a bound is a change event with the position unchanged: nothing is redrawn.
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    QSignalSpy ereignisse(tb1, &TrackBar::changed);
    auto *l7 = f->seite().wertLabel(Parameter::Polygonzahl);
    // A marker that the handler would replace by "1" if it wrote the label. Comparing against the
    // number itself could not tell a rewritten label from an untouched one.
    l7->setText(QStringLiteral("markiert"));
    QSignalSpy dargestellt(f->w.get(), &TFInter::dargestellt);
    tb1->setFocus();
    QTest::keyClick(tb1, Qt::Key_Left);
    // One event shows that the key did reach the handler, so the missing redraw below comes from
    // the unchanged position and not from a lost key.
    QCOMPARE(ereignisse.count(), 1);
    QCOMPARE(tb1->position(), 1);
    QCOMPARE(l7->text(), QStringLiteral("markiert"));
    QCOMPARE(dargestellt.count(), 0);
}

void tst_Bedienung::ecken()
{
    auto *tb2 = f->seite().balken(Parameter::Eckenzahl);
    tb2->setFocus();
    QTest::keyClick(tb2, Qt::Key_Right);
    const Zustand &z = f->w->zustand();
    QCOMPARE(z.parameter.Eckenzahl, 5);
    // The changed corner count must also reach the start figure, whose points are rebuilt from it;
    // the first one is checked below.
    QCOMPARE(z.start.StartEcken, 5);
    QCOMPARE(f->seite().wertLabel(Parameter::Eckenzahl)->text(), QStringLiteral("5"));
    // A pentagon with its first corner on top, moved right by 50.
    QCOMPARE(z.start.StartPunkte[0], (Punkt{331, 31}));
    // The start points hold the unshifted figure, the picture the shifted one: 331 + 50 gives
    // column 381 in the same row 31.
    QCOMPARE(f->w->Figurbild().pixel(381, 31), qRgb(0, 0, 255));
}

void tst_Bedienung::simulationStartStopp()
{
    auto *d2 = f->seite().simulation();
    auto *timer = f->seite().timer();
    auto *rx1 = f->seite().verzoegerung();
    rx1->setValue(20);
    // An interval of 0 stands for a stopped timer throughout these tests, so the 20 just entered
    // is stored but not yet in use.
    QCOMPARE(timer->interval(), 0); // a new delay starts nothing
    QTest::mouseClick(d2, Qt::LeftButton);
    QVERIFY(f->w->zustand().SimulationLaeuft);
    QCOMPARE(d2->text(), QStringLiteral("Stopp"));
    QCOMPARE(timer->interval(), 20);
    d2->setFocus();
    // Stops by keyboard after a start by mouse, so both ways of pressing the button are covered.
    QTest::keyClick(d2, Qt::Key_Space);
    QVERIFY(!f->w->zustand().SimulationLaeuft);
    QCOMPARE(d2->text(), QStringLiteral("Simulation"));
    QCOMPARE(timer->interval(), 0);
}

void tst_Bedienung::simulationLaeuft()
{
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
    // From 1 with step 1 this takes 19 ticks of the real timer. The bar may be well past 20 when
    // the poll notices, hence the comparison with a position read after the stop.
    QTRY_VERIFY_WITH_TIMEOUT(tb1->position() >= 20, 5000);
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
    const int gestoppt = tb1->position();
    // At a delay of 1 ms, 50 ms would hold dozens of ticks if the timer still ran. The wait also
    // lets the label catch up with the last position.
    QTest::qWait(50);
    QCOMPARE(tb1->position(), gestoppt);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, gestoppt);
    QCOMPARE(f->seite().wertLabel(Parameter::Polygonzahl)->text(), QString::number(gestoppt));
    // The direction turns at 200, so it is still upwards as long as the run was stopped before
    // that.
    QVERIFY(f->w->zustand().Aufwaerts);
}

void tst_Bedienung::neustartBehaeltRichtung()
{
    // A simulation that turned at the top, stopped and started again, goes on down.
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    auto *d2 = f->seite().simulation();
    // A long delay keeps the real timer from ticking between the ticks emitted by hand, which
    // would shift the positions.
    f->seite().verzoegerung()->setValue(50);
    tb1->setPosition(199);
    QTest::mouseClick(d2, Qt::LeftButton);
    emit f->seite().timer()->tick();
    QCOMPARE(tb1->position(), 200);
    QTest::mouseClick(d2, Qt::LeftButton);
    QVERIFY(!f->w->zustand().Aufwaerts);
    QTest::mouseClick(d2, Qt::LeftButton);
    // The restarted simulation stands at 200 and heads down, so this tick gives 199. Had the start
    // reset the direction to upwards, the bar would stay clamped at 200.
    emit f->seite().timer()->tick();
    QTest::mouseClick(d2, Qt::LeftButton);
    QCOMPARE(tb1->position(), 199);
    QVERIFY(!f->w->zustand().Aufwaerts);
}

void tst_Bedienung::simulationslauf_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("aufwaerts");
    QTest::addColumn<QList<int>>("lagen");       // position after each tick
    QTest::addColumn<QList<bool>>("richtungen"); // Aufwaerts after each tick

    QTest::newRow("up from the minimum")
        << 1 << 1 << true << QList<int>{2, 3, 4} << QList<bool>{true, true, true};
    QTest::newRow("turns on reaching 200")
        << 198 << 1 << true << QList<int>{199, 200, 199} << QList<bool>{true, false, false};
    QTest::newRow("turns on reaching 1")
        << 3 << 1 << false << QList<int>{2, 1, 2} << QList<bool>{false, true, true};
    // 198 + 7 is 205, which is clamped to 200 and turns the direction; the full step then applies
    // again, giving 193 and 186.
    QTest::newRow("step 7 past the top")
        << 198 << 7 << true << QList<int>{200, 193, 186} << QList<bool>{false, false, false};
    // A tick that ends on a bound reverses the direction, whichever way it was heading. With step
    // 0 the position stays on the bound, so the direction flips at each tick: down, up, down.
    QTest::newRow("step 0 flips at the top")
        << 200 << 0 << true << QList<int>{200, 200, 200} << QList<bool>{false, true, false};
    QTest::newRow("step 0 flips at the bottom")
        << 1 << 0 << false << QList<int>{1, 1, 1} << QList<bool>{true, false, true};
    QTest::newRow("step 0 in the middle")
        << 50 << 0 << true << QList<int>{50, 50} << QList<bool>{true, true};
    // 15 - 20 is clamped to 1 and turns; the next tick goes up by the full 20 to 21.
    QTest::newRow("step 20 down past the bottom")
        << 15 << 20 << false << QList<int>{1, 21} << QList<bool>{true, true};
}

void tst_Bedienung::simulationslauf()
{
    QFETCH(int, start);
    QFETCH(int, schritt);
    QFETCH(bool, aufwaerts);
    QFETCH(QList<int>, lagen);
    QFETCH(QList<bool>, richtungen);

    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    if (!aufwaerts) {
        // A simulation turns downwards only at the top.
        tb1->setPosition(199);
        // Must run while the step is still 1, so that 199 reaches 200 and turns. With the row's
        // own step set first, a step of 0 would leave the bar at 199 and the direction unchanged.
        emit f->seite().timer()->tick();
        QVERIFY(!f->w->zustand().Aufwaerts);
    }
    tb1->setPosition(start);
    f->seite().schrittweite()->setValue(schritt);
    QCOMPARE(f->w->zustand().Schrittweite, schritt);
    // Confirms that moving the bar and setting the step left the direction prepared above alone.
    QCOMPARE(f->w->zustand().Aufwaerts, aufwaerts);
    QSignalSpy dargestellt(f->w.get(), &TFInter::dargestellt);
    for (int i = 0; i < lagen.size(); ++i) {
        // Cleared before each tick, so the check at the end of the loop judges a single tick and
        // not a running total.
        dargestellt.clear();
        const int alt = tb1->position();
        emit f->seite().timer()->tick();
        QCOMPARE(tb1->position(), lagen.at(i));
        QCOMPARE(f->w->zustand().Aufwaerts, richtungen.at(i));
        QCOMPARE(f->w->zustand().parameter.Polygonzahl, lagen.at(i));
        // Drawn only when the position moved.
        QCOMPARE(dargestellt.count(), alt != lagen.at(i) ? 1 : 0);
    }
}

void tst_Bedienung::simulationImTakt_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("schritt");

    // With at least 150 moves recorded per row, steps 7 and 20 cross the whole range several
    // times: 200 to 1 takes 29 moves at step 7 and 10 at step 20.
    QTest::newRow("step 1 from the minimum") << 1 << 1;
    QTest::newRow("step 7 near the top") << 198 << 7;
    QTest::newRow("step 20") << 15 << 20;
}

void tst_Bedienung::simulationImTakt()
{
    // The real timer at 1 ms, with the event loop held up on the way: the
    // simulation visits exactly the positions the turning rule gives, in order,
    // however the ticks were bunched.
    QFETCH(int, start);
    QFETCH(int, schritt);
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    auto *d2 = f->seite().simulation();
    tb1->setPosition(start);
    f->seite().schrittweite()->setValue(schritt);
    QList<int> lagen;
    // Notes the position at the moment of each signal, so ticks handled back to back still leave
    // one entry each.
    connect(tb1, &TrackBar::changed, this, [&] { lagen << tb1->position(); });

    QTest::mouseClick(d2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(lagen.size() >= 30, 5000);
    // Blocks the event loop for 40 ms, about forty ticks' worth at 1 ms, so that the ticks after
    // it come late and bunched.
    QThread::msleep(40);
    QTRY_VERIFY_WITH_TIMEOUT(lagen.size() >= 150, 5000);
    QTest::mouseClick(d2, Qt::LeftButton);
    const qsizetype gestoppt = lagen.size();
    QTest::qWait(30);
    QCOMPARE(lagen.size(), gestoppt);

    QList<int> erwartet;
    Simulationsschritt lage{start, true};
    // Replays the turning rule until it has made as many moves as were recorded. Steps without a
    // move add nothing, so a row with step 0 would not end this loop.
    while (erwartet.size() < lagen.size()) {
        const Simulationsschritt neu = NaechsteLage(lage.lage, schritt, lage.aufwaerts, 1, 200);
        if (neu.lage != lage.lage)
            erwartet << neu.lage;
        lage = neu;
    }
    QCOMPARE(lagen, erwartet);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, lagen.last());
    // The replay stops right after the last recorded move, so its direction must equal the
    // window's.
    QCOMPARE(f->w->zustand().Aufwaerts, lage.aufwaerts);
}

void tst_Bedienung::simulationZeigtNachDemStapel()
{
    // Ticks handled in one pass of the event loop: the state follows each
    // one, the thumb and the label show the last once the pass is over, and
    // the user's own key goes on from the simulation's position and shows at once.
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    auto *l7 = f->seite().wertLabel(Parameter::Polygonzahl);
    tb1->setPosition(10);
    QSignalSpy dargestellt(f->w.get(), &TFInter::dargestellt);
    // Control does not return to the event loop between these ticks. State and position go from 10
    // to 15 at once, while the thumb, read through value(), and the label stay at 10.
    for (int i = 0; i < 5; ++i)
        emit f->seite().timer()->tick();
    QCOMPARE(dargestellt.count(), 5);
    QCOMPARE(tb1->position(), 15);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, 15);
    QCOMPARE(tb1->value(), 10);
    QCOMPARE(l7->text(), QStringLiteral("10"));
    // Lets the postponed display update run, which brings the thumb and the label to 15 in one go.
    QCoreApplication::processEvents();
    QCOMPARE(tb1->value(), 15);
    QCOMPARE(l7->text(), QStringLiteral("15"));

    // Leaves the position at 17 with the display still at 15. The key must count from the
    // position: 18 is right, while 16 would mean it started from the thumb.
    emit f->seite().timer()->tick();
    emit f->seite().timer()->tick();
    tb1->setFocus();
    QTest::keyClick(tb1, Qt::Key_Right);
    QCOMPARE(tb1->position(), 18);
    QCOMPARE(tb1->value(), 18);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, 18);
    QCOMPARE(l7->text(), QStringLiteral("18"));
}

void tst_Bedienung::verzoegerung()
{
    auto *timer = f->seite().timer();
    auto *rx1 = f->seite().verzoegerung();
    rx1->setFocus();
    QTest::keyClick(rx1, Qt::Key_Up);
    QCOMPARE(rx1->value(), 2);
    // The simulation is not running, so the new delay of 2 is stored without starting the timer.
    QCOMPARE(timer->interval(), 0);
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
    QCOMPARE(timer->interval(), 2);
    // Taken over at once while running.
    klicke(rx1->knopf(), QPoint(2, 2));
    QCOMPARE(rx1->value(), 3);
    QCOMPARE(timer->interval(), 3);
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
}

void tst_Bedienung::schrittweite()
{
    auto *rx2 = f->seite().schrittweite();
    rx2->setFocus();
    QTest::keyClick(rx2, Qt::Key_Down);
    QCOMPARE(f->w->zustand().Schrittweite, 0);
    // Already at the minimum of 0, so a second key down changes nothing.
    QTest::keyClick(rx2, Qt::Key_Down);
    QCOMPARE(rx2->value(), 0);
    // Five presses more than the 20 steps from 0 to the maximum, so the last ones must be stopped
    // at the bound.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(rx2, Qt::Key_Up);
    QCOMPARE(f->w->zustand().Schrittweite, 20);
}

void tst_Bedienung::keinTimer()
{
    // Without a timer the simulation does not claim to run.
    auto *d2 = f->seite().simulation();
    // The function stands in for the system's answer to a request for a timer; returning false
    // plays a refusal without exhausting real timers.
    f->w->setzeTimerzuteilung([] { return false; });
    QTest::mouseClick(d2, Qt::LeftButton);
    // Comparing the whole list also proves that the message came exactly once.
    QCOMPARE(f->fehler, QStringList{QString::fromUtf8("Nicht genügend Taktgeber verfügbar.")});
    QCOMPARE(f->fehlertitel, QStringList{"Torlinen"});
    QVERIFY(!f->w->zustand().SimulationLaeuft);
    QCOMPARE(d2->text(), QStringLiteral("Simulation"));
    QCOMPARE(f->seite().timer()->interval(), 0);

    // Once timers are to be had again, the next click starts it.
    f->w->setzeTimerzuteilung({});
    QTest::mouseClick(d2, Qt::LeftButton);
    QVERIFY(f->w->zustand().SimulationLaeuft);
    QCOMPARE(d2->text(), QStringLiteral("Stopp"));
}

void tst_Bedienung::keinTimerBeiNeuerVerzoegerung()
{
    // The timer refused while the simulation runs and the delay changes: the
    // simulation stops and says so.
    auto *d2 = f->seite().simulation();
    QTest::mouseClick(d2, Qt::LeftButton);
    QVERIFY(f->w->zustand().SimulationLaeuft);
    f->w->setzeTimerzuteilung([] { return false; });
    auto *rx1 = f->seite().verzoegerung();
    rx1->setFocus();
    // The delay goes from 1 to 2 while the timer runs, so the timer has to be requested anew, and
    // this time it is refused.
    QTest::keyClick(rx1, Qt::Key_Up);
    QCOMPARE(f->fehler, QStringList{QString::fromUtf8("Nicht genügend Taktgeber verfügbar.")});
    QVERIFY(!f->w->zustand().SimulationLaeuft);
    QCOMPARE(d2->text(), QStringLiteral("Simulation"));
    QCOMPARE(f->seite().timer()->interval(), 0);
    QCOMPARE(rx1->value(), 2); // the user's new delay stays
}

void tst_Bedienung::verzoegerungGehalten()
{
    // The spin edit's own button held while the simulation runs: every step
    // is one change, and the timer takes each new delay at once.
    auto *rx1 = f->seite().verzoegerung();
    auto *timer = f->seite().timer();
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
    QList<int> werte;
    QList<int> intervalle;
    // Qt calls directly connected slots in the order of connection, so this one runs after the
    // window's own handler and reads the interval that handler has just set.
    connect(rx1, &QSpinBox::valueChanged, this, [&](int wert) {
        werte << wert;
        intervalle << timer->interval();
    });
    QTest::mousePress(rx1->knopf(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(werte.size() >= 4, 5000);
    QTest::mouseRelease(rx1->knopf(), Qt::LeftButton, {}, QPoint(2, 2));
    QList<int> schritte;
    // The delay starts at 1, so the values must be 2, 3, 4 and so on without a gap or a
    // repetition, however many steps the hold produced.
    for (int i = 0; i < werte.size(); ++i)
        schritte << 2 + i;
    QCOMPARE(werte, schritte);
    QCOMPARE(intervalle, werte);
    QVERIFY(f->w->zustand().SimulationLaeuft);
    QTest::mouseClick(f->seite().simulation(), Qt::LeftButton);
}

void tst_Bedienung::radAufBalken()
{
    // One notch of the wheel over a track bar is one step, as the help says,
    // whatever the desktop's scroll lines; the handler follows at every step:
    // the mirror, the label and the figure.
    QApplication::setWheelScrollLines(3);
    auto *tb1 = f->seite().balken(Parameter::Polygonzahl);
    const int vorher = tb1->position();
    QSignalSpy dargestellt(f->w.get(), &TFInter::dargestellt);
    const QPoint punkt(64, 15);
    const auto drehe = [&](QPoint winkel) {
        // The angle is given in eighths of a degree, so 120 is one notch of 15 degrees. The pixel
        // delta stays empty, as with a plain mouse wheel, and sendEvent delivers the event before
        // it returns.
        QWheelEvent rad(punkt, tb1->mapToGlobal(punkt), QPoint(), winkel, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tb1, &rad);
    };
    drehe(QPoint(0, 120));
    QCOMPARE(tb1->position(), vorher + 1);
    QCOMPARE(f->w->zustand().parameter.Polygonzahl, tb1->position());
    QCOMPARE(f->seite().wertLabel(Parameter::Polygonzahl)->text(),
             QString::number(tb1->position()));
    QCOMPARE(dargestellt.count(), 1);
    // Two notches at once are two steps, each drawn; half notches add up.
    drehe(QPoint(0, 240));
    QCOMPARE(tb1->position(), vorher + 3);
    QCOMPARE(dargestellt.count(), 3);
    // The first half notch is kept as a remainder without moving the bar; the second completes
    // -120 and takes one step down.
    drehe(QPoint(0, -60));
    QCOMPARE(tb1->position(), vorher + 3);
    drehe(QPoint(0, -60));
    QCOMPARE(tb1->position(), vorher + 2);
    // A wheel tilted right goes up, as the thumb does to the right.
    drehe(QPoint(-120, 0));
    QCOMPARE(tb1->position(), vorher + 3);
}

// QTEST_MAIN creates the application object that widgets need before the test object exists. The
// moc file is included below because a Q_OBJECT class declared in a .cpp file needs its generated
// code in the same translation unit.
QTEST_MAIN(tst_Bedienung)
#include "tst_bedienung.moc"
