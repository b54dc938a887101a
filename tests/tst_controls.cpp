/*
 * Drives the program's own controls the way a user does, by mouse, wheel and key, and compares
 * both the value they end on and the number of signals sent on the way. A typical test builds its
 * control on the stack, brings it to a start state and only then attaches a QSignalSpy, so that
 * the set-up is not counted. The tables in the _data methods supply start, action and expected
 * end, and the matching test decodes the action from a small string or number. Repeats, ticks and
 * stalls run in real time, so those checks use bounds rather than exact moments. Application
 * style, clipboard and application name belong to the whole process, so a test that depends on one
 * sets it first.
 */
#include "controls/Aufschrift.h"
#include "controls/Fehleranzeige.h"
#include "controls/Gestaltung.h"
#include "controls/Lesefeld.h"
#include "controls/SpinButton.h"
#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "interaction/Bedienregeln.h"
#include "shell/Seitenleistenwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <utility>

namespace {

// Where the style draws the bar's thumb, as a user aims at it (the bar's own
// margin for its focus ring moves it by a few pixels at most).
QRect daumenVon(const TrackBar &balken)
{
    // QSlider::initStyleOption is protected, so the option is filled by hand from the bar's public
    // getters. The rectangle comes from initFrom, which copies the widget's current one: resize
    // and show the bar before asking, or the result belongs to another size.
    QStyleOptionSlider option;
    option.initFrom(&balken);
    option.orientation = Qt::Horizontal;
    option.minimum = balken.minimum();
    option.maximum = balken.maximum();
    option.sliderPosition = balken.sliderPosition();
    option.sliderValue = balken.value();
    option.tickPosition = balken.tickPosition();
    option.tickInterval = balken.tickInterval();
    return balken.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                          &balken);
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a test once for each row of
// the _data slot with its name plus that suffix. A failing QCOMPARE or QVERIFY returns from the
// method at once, so anything that must be undone for later tests has to be undone before the
// first check or by a destructor.
class tst_Controls : public QObject {
    Q_OBJECT

private slots:
    void spinHaelften_data();
    void spinHaelften();
    void spinWiederholung();
    void spinAbseitsPausiert();
    void spinDoppelklick();
    void spinOhneTastatur();

    void trackGrenzen_data();
    void trackGrenzen();
    void trackAenderung();
    void trackTasten_data();
    void trackTasten();
    void trackRad_data();
    void trackRad();
    void trackDaumenLosgelassen();
    void trackDaumenlaenge();
    void trackRinne_data();
    void trackRinne();
    void trackDaumenUeberall_data();
    void trackDaumenUeberall();
    void trackSchieben_data();
    void trackSchieben();

    void spinEditSchritte_data();
    void spinEditSchritte();
    void spinEditVerweigertEingaben();
    void seitenleisteFeldspannen();

    void timerIntervall();
    void timerNachholen();
    void timerErschoepft();

    void hakenKlick();
    void labelGroesse();
    void lesefeldKopieren_data();
    void lesefeldKopieren();

    void fehlertext_data();
    void fehlertext();
};

// The points are for a button of 20 by 20 pixels, split along the diagonal from bottom left to top
// right. All rows fit the rule that x + y up to 20 is the upper half: (19, 1) adds up to 20 and
// counts as top, (19, 2) adds up to 21 and counts as bottom.
void tst_Controls::spinHaelften_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<bool>("oben");

    QTest::newRow("top left corner") << QPoint(0, 0) << true;
    QTest::newRow("centre, on the diagonal") << QPoint(10, 10) << true;
    QTest::newRow("just right of the centre") << QPoint(11, 10) << false;
    QTest::newRow("top right, on the diagonal") << QPoint(19, 1) << true;
    QTest::newRow("below the top right") << QPoint(19, 2) << false;
    QTest::newRow("bottom left, on the diagonal") << QPoint(1, 19) << true;
    QTest::newRow("right of the bottom left") << QPoint(2, 19) << false;
    QTest::newRow("bottom right corner") << QPoint(19, 19) << false;
}

void tst_Controls::spinHaelften()
{
    QFETCH(QPoint, punkt);
    QFETCH(bool, oben);

    SpinButton knopf;
    knopf.resize(20, 20);
    knopf.show();
    QSignalSpy hoch(&knopf, &SpinButton::topClick);
    QSignalSpy runter(&knopf, &SpinButton::bottomClick);
    // Starts as Keine, so a signal that never arrives fails the comparison below as surely as one
    // that reports the wrong half.
    SpinButton::Haelfte imHandler = SpinButton::Haelfte::Keine;
    // Reads the state from inside the signal handler: the half must already be marked as pressed
    // when the click is delivered, not only afterwards.
    const auto merke = [&] { imHandler = knopf.gedrueckt(); };
    connect(&knopf, &SpinButton::topClick, this, merke);
    connect(&knopf, &SpinButton::bottomClick, this, merke);

    QTest::mousePress(&knopf, Qt::LeftButton, {}, punkt);
    // Delivered at once, on the press.
    QCOMPARE(hoch.count(), oben ? 1 : 0);
    QCOMPARE(runter.count(), oben ? 0 : 1);
    QCOMPARE(imHandler, oben ? SpinButton::Haelfte::Oben : SpinButton::Haelfte::Unten);
    QTest::mouseRelease(&knopf, Qt::LeftButton, {}, punkt);
    QCOMPARE(knopf.gedrueckt(), SpinButton::Haelfte::Keine);

    // The left press above left the two counts at 1 together, so a sum still at 1 means the right
    // button stepped neither way.
    QTest::mousePress(&knopf, Qt::RightButton, {}, punkt);
    QCOMPARE(hoch.count() + runter.count(), 1);
}

void tst_Controls::spinWiederholung()
{
    // Timing is the behaviour here: the margins allow for a loaded machine.
    SpinButton knopf;
    knopf.resize(20, 20);
    knopf.show();
    QSignalSpy hoch(&knopf, &SpinButton::topClick);
    QElapsedTimer uhr;
    // Started before the press, so the measured time includes the press itself and can only come
    // out longer than the button's delay, not shorter.
    uhr.start();
    QTest::mousePress(&knopf, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(hoch.count(), 1);
    // Nothing before 400 ms: a timer never fires early, so the lower bound holds on any machine.
    QTRY_COMPARE_WITH_TIMEOUT(hoch.count(), 2, 2000);
    const qint64 erste = uhr.elapsed();
    QVERIFY2(erste >= 395, qPrintable(QString::number(erste)));
    QTRY_COMPARE_WITH_TIMEOUT(hoch.count(), 4, 2000);
    const qint64 dritte = uhr.elapsed();
    // Two more at 100 ms spacing: about 200 ms after the first repeat.
    QVERIFY2(dritte - erste >= 190, qPrintable(QString::number(dritte - erste)));
    QTest::mouseRelease(&knopf, Qt::LeftButton, {}, QPoint(3, 3));
    // The count is taken after the release and compared again 350 ms later, more than three repeat
    // intervals of 100 ms, so a timer left running would show.
    const int beimLoslassen = hoch.count();
    QTest::qWait(350);
    QCOMPARE(hoch.count(), beimLoslassen);
}

// Holding the button while the pointer strays onto the other half pauses the repeat without ending
// the press. Coming back to the pressed half lets it go on.
void tst_Controls::spinAbseitsPausiert()
{
    SpinButton knopf;
    knopf.resize(20, 20);
    knopf.show();
    QSignalSpy hoch(&knopf, &SpinButton::topClick);
    QSignalSpy runter(&knopf, &SpinButton::bottomClick);
    QTest::mousePress(&knopf, Qt::LeftButton, {}, QPoint(3, 3));
    // Onto the other half while held: no repeats, and none of the other half either.
    QMouseEvent weg(QEvent::MouseMove, QPointF(17, 17), knopf.mapToGlobal(QPointF(17, 17)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&knopf, &weg);
    // With a first repeat due after 400 ms and further ones every 100 ms, 700 ms would bring
    // several clicks if the repeat were not paused.
    QTest::qWait(700);
    QCOMPARE(hoch.count(), 1);
    QCOMPARE(runter.count(), 0);
    QMouseEvent zurueck(QEvent::MouseMove, QPointF(4, 4), knopf.mapToGlobal(QPointF(4, 4)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&knopf, &zurueck);
    QTRY_VERIFY_WITH_TIMEOUT(hoch.count() >= 2, 1000);
    QTest::mouseRelease(&knopf, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(runter.count(), 0);
}

// A quick second click must step again. Qt delivers the second press as a double click event
// instead of a press, so a button that heard only plain presses would count 1 here.
void tst_Controls::spinDoppelklick()
{
    SpinButton knopf;
    knopf.resize(20, 20);
    knopf.show();
    QVERIFY(QTest::qWaitForWindowExposed(&knopf));
    QSignalSpy runter(&knopf, &SpinButton::bottomClick);
    // Through the window system, whose second press arrives as a double click.
    QTest::mouseDClick(knopf.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(runter.count(), 2);
}

// The keys are sent straight to the widget, whether or not it has the focus, so this covers the
// key handling as well as the focus policy.
void tst_Controls::spinOhneTastatur()
{
    SpinButton knopf;
    QCOMPARE(knopf.focusPolicy(), Qt::NoFocus);
    QSignalSpy hoch(&knopf, &SpinButton::topClick);
    QTest::keyClick(&knopf, Qt::Key_Up);
    QTest::keyClick(&knopf, Qt::Key_Space);
    QCOMPARE(hoch.count(), 0);
}

// Each row is a list of calls made one after the other, since the result depends on their order: a
// bound that would cross the other one is dropped, and the later calls work with the range as it
// then stands.
void tst_Controls::trackGrenzen_data()
{
    QTest::addColumn<QString>("schritte"); // "min 3" / "max 9" / "pos 4" separated by ","
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");

    // Starts at 0 … 10, position 5.
    QTest::newRow("maximum below the minimum is ignored") << "min 4,max 3" << 4 << 10 << 5;
    QTest::newRow("minimum above the maximum is ignored") << "max 6,min 7" << 0 << 6 << 5;
    QTest::newRow("maximum equal to the minimum") << "min 5,max 5" << 5 << 5 << 5;
    QTest::newRow("new minimum pushes the position") << "min 8" << 8 << 10 << 8;
    QTest::newRow("new maximum pulls the position") << "max 2" << 0 << 2 << 2;
    QTest::newRow("position clamped above") << "pos 99" << 0 << 10 << 10;
    QTest::newRow("position clamped below") << "pos -99" << 0 << 10 << 0;
    // The position stays at 5 through all three range calls, as 5 lies in each range on the way,
    // and only the last call moves it to 1.
    QTest::newRow("script order: 0, max, min") << "min 0,max 200,min 1,pos 1" << 1 << 200 << 1;
    // The maximum of -5 comes while the minimum is still 0 and is ignored. The minimum of -9 is
    // then accepted, which leaves -9 to 10 and not -9 to -5.
    QTest::newRow("range below the old one") << "min 0,max -5,min -9" << -9 << 10 << 5;
}

void tst_Controls::trackGrenzen()
{
    QFETCH(QString, schritte);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);

    TrackBar balken;
    balken.setRange(0, 10);
    balken.setPosition(5);
    for (const QString &schritt : schritte.split(u',')) {
        const QStringList teile = schritt.split(u' ');
        const int wert = teile.at(1).toInt();
        // A word other than min or max is taken as a position, so a misspelt bound in a row moves
        // the thumb instead of failing.
        if (teile.at(0) == u"min")
            balken.setMin(wert);
        else if (teile.at(0) == u"max")
            balken.setMax(wert);
        else
            balken.setPosition(wert);
    }
    QCOMPARE(balken.minimum(), minimum);
    QCOMPARE(balken.maximum(), maximum);
    QCOMPARE(balken.position(), position);
}

void tst_Controls::trackAenderung()
{
    TrackBar balken;
    // Set before the spy exists: bringing the position into the new range may itself count as a
    // change.
    balken.setRange(1, 200);
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    balken.setPosition(7);
    QCOMPARE(geaendert.count(), 1);
    balken.setPosition(7); // the same position: no event
    QCOMPARE(geaendert.count(), 1);
    balken.setPosition(500); // clamped to 200, a change
    QCOMPARE(geaendert.count(), 2);
    balken.setPosition(300); // clamped to 200 again, no change
    QCOMPARE(geaendert.count(), 2);
    // The position is at 200, inside the range from 0 as well, so this call adds nothing and the
    // third change belongs to setMax.
    balken.setMin(0);
    balken.setMax(100); // pulls the position from 200 to 100
    QCOMPARE(geaendert.count(), 3);
    QCOMPARE(balken.position(), 100);
}

// The range is 1 to 20 with a page of 5, and both the up arrow and page up raise the value.
void tst_Controls::trackTasten_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("ende");

    QTest::newRow("right arrow") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("left arrow") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("up arrow") << 10 << int(Qt::Key_Up) << 11;
    QTest::newRow("page up") << 10 << int(Qt::Key_PageUp) << 15;
    QTest::newRow("page down") << 10 << int(Qt::Key_PageDown) << 5;
    QTest::newRow("home") << 10 << int(Qt::Key_Home) << 1;
    QTest::newRow("end") << 10 << int(Qt::Key_End) << 20;
    // A step at a bound is still a scroll notification.
    QTest::newRow("right arrow at the maximum") << 20 << int(Qt::Key_Right) << 20;
    // 3 less a page of 5 would be -2, which is clamped to the minimum of 1.
    QTest::newRow("page down near the minimum") << 3 << int(Qt::Key_PageDown) << 1;
}

void tst_Controls::trackTasten()
{
    QFETCH(int, start);
    QFETCH(int, taste);
    QFETCH(int, ende);

    TrackBar balken;
    balken.setRange(1, 20);
    balken.setPosition(start);
    balken.resize(128, 30);
    balken.show();
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    QTest::keyClick(&balken, Qt::Key(taste));
    QCOMPARE(balken.position(), ende);
    // One change for one key in every row, also where the position stays at 20. This differs from
    // setPosition, which is silent when the position does not move.
    QCOMPARE(geaendert.count(), 1);
}

// A notch is 120 units of angleDelta. The bar adds up what arrives and steps once for each full
// 120, keeping the remainder for the next event, and changed is sent once per step rather than
// once per event.
void tst_Controls::trackRad_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("drehungen"); // angleDelta x,y of each event
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("aenderungen");

    QTest::newRow("one notch up") << 10 << "0,120" << 11 << 1;
    QTest::newRow("two notches down") << 10 << "0,-240" << 8 << 2;
    QTest::newRow("three notches in one event") << 10 << "0,360" << 13 << 3;
    QTest::newRow("half notches add up") << 10 << "0,60 0,60" << 11 << 1;
    // 3 times 30 is 90, still short of a notch, so nothing moves yet.
    QTest::newRow("a touchpad's small deltas") << 10 << "0,30 0,30 0,30" << 10 << 0;
    // The sum runs 90, 0, 90 and never reaches 120. Adding up sizes without their sign would give
    // 270 and two steps.
    QTest::newRow("turned back cancels") << 10 << "0,90 0,-90 0,90" << 10 << 0;
    // 200 gives one step and leaves 80; the 40 that follows fills this up to 120 for the second
    // step.
    QTest::newRow("the rest counts on") << 10 << "0,200 0,40" << 12 << 2;
    // The horizontal axis counts with its sign reversed: -120 in x does what +120 in y does.
    QTest::newRow("tilted right steps up") << 10 << "-120,0" << 11 << 1;
    QTest::newRow("tilted left steps down") << 10 << "120,0" << 9 << 1;
    // A step at a bound is still a scroll notification, one per notch.
    QTest::newRow("at the maximum") << 20 << "0,240" << 20 << 2;
}

void tst_Controls::trackRad()
{
    QFETCH(int, start);
    QFETCH(QString, drehungen);
    QFETCH(int, ende);
    QFETCH(int, aenderungen);

    TrackBar balken;
    balken.setRange(1, 20);
    balken.setPosition(start);
    balken.resize(128, 30);
    balken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balken));
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    const QPointF punkt(64, 15);
    // Blanks separate events and a comma separates x from y, so "0,60 0,60" reaches the bar as two
    // events and tests the remainder kept between them.
    for (const QString &drehung : drehungen.split(u' ')) {
        const QStringList xy = drehung.split(u',');
        QWheelEvent rad(punkt, balken.mapToGlobal(punkt), QPoint(),
                        QPoint(xy[0].toInt(), xy[1].toInt()), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(&balken, &rad);
    }
    QCOMPARE(balken.position(), ende);
    QCOMPARE(geaendert.count(), aenderungen);
}

// Pressing and letting go of the thumb without moving it still counts as one change, although the
// position is the same before and after.
void tst_Controls::trackDaumenLosgelassen()
{
    TrackBar balken;
    balken.setRange(1, 20);
    balken.setPosition(5);
    balken.resize(128, 30);
    balken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balken));
    const QRect daumen = daumenVon(balken);
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    QTest::mousePress(&balken, Qt::LeftButton, {}, daumen.center());
    QTest::mouseRelease(&balken, Qt::LeftButton, {}, daumen.center());
    QCOMPARE(balken.position(), 5);
    QCOMPARE(geaendert.count(), 1);
}

// Pins the thumb length, steps and tick side the bar has straight from its constructor. Other
// tests here rely on the page of 5 and the single step of 1.
void tst_Controls::trackDaumenlaenge()
{
    TrackBar balken;
    QStyleOptionSlider option;
    option.initFrom(&balken);
    QCOMPARE(balken.style()->pixelMetric(QStyle::PM_SliderLength, &option, &balken), 18);
    QCOMPARE(balken.pageStep(), 5);
    QCOMPARE(balken.singleStep(), 1);
    QCOMPARE(balken.tickPosition(), QSlider::TicksBelow);
}

void tst_Controls::trackRinne_data()
{
    QTest::addColumn<QString>("stil");
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("ende");

    // Anywhere on the control's 30 pixels of height, not only on the
    // style's strip of the channel in the middle.
    for (const char *stil : {"Fusion", "Windows"})
        for (const int y : {0, 4, 10, 15, 21, 26, 29}) {
            QTest::addRow("%s, right of the thumb, y %d", stil, y) << stil << true << y << 15;
            QTest::addRow("%s, left of the thumb, y %d", stil, y) << stil << false << y << 5;
        }
}

void tst_Controls::trackRinne()
{
    // A left click in the channel pages by 5 toward the pointer, whatever
    // style is active; held, it pages on.
    QFETCH(QString, stil);
    QFETCH(bool, rechts);
    QFETCH(int, y);
    QFETCH(int, ende);

    // Kept as a name and not as a pointer, because QApplication deletes the old style when a new
    // one is set.
    const QString vorher = QApplication::style()->name();
    QApplication::setStyle(stil);
    TrackBar balken;
    // The style under test is active only while the bar is constructed. The former one comes back
    // before the first check, since a failing check leaves the method and later tests would
    // otherwise run in the wrong style.
    QApplication::setStyle(vorher);
    balken.setRange(1, 40);
    balken.setPosition(10);
    balken.resize(128, 30);
    balken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balken));
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    // At 10 in a range of 1 to 40 the thumb stands about a quarter of the way along the 128
    // pixels, so x 8 lies to its left and x 120 far to its right.
    const QPoint punkt(rechts ? 120 : 8, y);
    QTest::mousePress(&balken, Qt::LeftButton, {}, punkt);
    QCOMPARE(balken.position(), ende);
    QCOMPARE(geaendert.count(), 1);
    // Only the right side has room to show the repeat: from 15 it needs two more pages to reach
    // 25, while on the left the next page from 5 already ends at the minimum.
    if (rechts) {
        // The repeat goes on toward the pointer (timing is the behaviour: a generous wait).
        QTRY_VERIFY_WITH_TIMEOUT(balken.position() >= 25, 5000);
    }
    QTest::mouseRelease(&balken, Qt::LeftButton, {}, punkt);
}

void tst_Controls::trackDaumenUeberall_data()
{
    QTest::addColumn<int>("y");
    for (const int y : {0, 3, 15, 27, 29})
        QTest::addRow("y %d", y) << y;
}

void tst_Controls::trackDaumenUeberall()
{
    // Above or below the thumb, on the control's whole height, a press takes
    // the thumb: dragged, it follows the pointer; nothing pages.
    QFETCH(int, y);
    TrackBar balken;
    balken.setRange(1, 40);
    balken.setPosition(10);
    balken.resize(128, 30);
    balken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balken));
    const QRect daumen = daumenVon(balken);
    const QPoint von(daumen.center().x(), y);
    QTest::mousePress(&balken, Qt::LeftButton, {}, von);
    // The press alone must leave the position at 10. A page step taken by mistake would show here
    // as 5 or 15.
    QCOMPARE(balken.position(), 10);
    const QPoint nach(von.x() + 40, y);
    QTest::mouseMove(&balken, nach);
    QTest::mouseRelease(&balken, Qt::LeftButton, {}, nach);
    // The thumb of 18 pixels has about 110 pixels to travel for 39 steps, so a drag of 40 pixels
    // is worth about 14 and ends near 24. The bound of 15 leaves room for the style's margins and
    // still rules out a single page step from 10.
    QVERIFY2(balken.position() > 15, qPrintable(QString::number(balken.position())));
}

// schiebe sets the position and reports the change at once but leaves the drawn thumb for later.
// The table therefore expects two numbers: position(), which is current straight away, and
// value(), which follows on the next pass of the event loop, on zeigeLage or with the next input.
void tst_Controls::trackSchieben_data()
{
    QTest::addColumn<QList<int>>("schritte"); // positions set by schiebe, from 10
    QTest::addColumn<QString>("danach");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("gezeigt"); // what the thumb (and a screen reader) shows
    QTest::addColumn<int>("aenderungen");

    const QList<int> lauf{11, 12, 13};
    QTest::newRow("a burst, not shown yet") << lauf << "nichts" << 13 << 10 << 3;
    QTest::newRow("shown on the next pass") << lauf << "Ereignisse" << 13 << 13 << 3;
    QTest::newRow("shown when asked") << lauf << "zeigen" << 13 << 13 << 3;
    // The key has to start from the set 13 and end on 14. Starting from the thumb, still at 10,
    // would give 11 and lose the burst.
    QTest::newRow("a key goes on from the set position") << lauf << "Taste" << 14 << 14 << 4;
    QTest::newRow("a wheel notch too") << lauf << "Rad" << 14 << 14 << 4;
    // The set 13 lies above the new maximum although the shown 10 does not, so the pull down to 12
    // is a fourth change.
    QTest::newRow("a smaller maximum clamps the set position")
        << lauf << "Maximum 12" << 12 << 12 << 4;
    QTest::newRow("a screen reader's value wins") << lauf << "Wert 5" << 5 << 5 << 4;
    QTest::newRow("clamped into the range") << QList<int>{25} << "nichts" << 20 << 10 << 1;
    QTest::newRow("the same position is no change")
        << QList<int>{10} << "Ereignisse" << 10 << 10 << 0;
    // The thumb stays at 10 throughout, yet both moves are changes, since each is compared with
    // the last set position and not with the shown one.
    QTest::newRow("back where the thumb is") << QList<int>{11, 10} << "Ereignisse" << 10 << 10 << 2;
}

void tst_Controls::trackSchieben()
{
    QFETCH(QList<int>, schritte);
    QFETCH(QString, danach);
    QFETCH(int, position);
    QFETCH(int, gezeigt);
    QFETCH(int, aenderungen);

    TrackBar balken;
    balken.setRange(1, 20);
    balken.setPosition(10);
    balken.resize(128, 30);
    balken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balken));
    QSignalSpy geaendert(&balken, &TrackBar::changed);
    QList<int> gehoert; // the position each change reports
    connect(&balken, &TrackBar::changed, this, [&] { gehoert << balken.position(); });
    for (const int lage : schritte)
        balken.schiebe(lage);
    // "nichts" matches none of the branches. No event may be processed between schiebe and the
    // checks in that case, or the thumb would catch up and value() would no longer be 10.
    if (danach == u"Ereignisse") {
        QCoreApplication::processEvents();
    } else if (danach == u"zeigen") {
        balken.zeigeLage();
    } else if (danach == u"Taste") {
        QTest::keyClick(&balken, Qt::Key_Right);
    } else if (danach == u"Rad") {
        QWheelEvent rad(QPointF(64, 15), balken.mapToGlobal(QPointF(64, 15)), {}, QPoint(0, 120),
                        Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&balken, &rad);
    } else if (danach == u"Maximum 12") {
        balken.setMax(12);
    } else if (danach == u"Wert 5") {
        // Called by its base class name, so it reaches QAbstractSlider's own setValue whatever
        // TrackBar declares under that name.
        balken.QAbstractSlider::setValue(5);
    }
    QCOMPARE(balken.position(), position);
    QCOMPARE(balken.value(), gezeigt);
    QCOMPARE(geaendert.count(), aenderungen);
    // Every change was heard with the position it brought, in order.
    QList<int> erwartet;
    // Collects the clamped steps that differ from the one before, with 10 standing in while the
    // list is empty. Steps 11, 10 give 11, 10; a single step to 10 gives an empty list; 25 gives
    // 20.
    for (const int lage : schritte)
        if (erwartet.value(erwartet.size() - 1, 10) != std::clamp(lage, 1, 20))
            erwartet << std::clamp(lage, 1, 20);
    erwartet.resize(std::min<qsizetype>(erwartet.size(), aenderungen));
    // One change more than the steps account for comes from the action after them and must report
    // the final position: 11, 12, 13 and then a key expect 14 as the fourth entry.
    if (aenderungen > erwartet.size())
        erwartet << position;
    QCOMPARE(gehoert, erwartet);
}

// Unlike the track bar, the field is silent when a step at a bound changes nothing. Keys step only
// without a modifier, and the wheel uses the same notches of 120 with a remainder kept between
// events.
void tst_Controls::spinEditSchritte_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("aktion"); // top, bottom, up, down
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("ereignisse");

    QTest::newRow("button top") << 5 << "top" << 6 << 1;
    QTest::newRow("button bottom") << 5 << "bottom" << 4 << 1;
    QTest::newRow("Up key") << 5 << "up" << 6 << 1;
    QTest::newRow("Down key") << 5 << "down" << 4 << 1;
    QTest::newRow("top at the maximum") << 50 << "top" << 50 << 0;
    QTest::newRow("Down key at the minimum") << 1 << "down" << 1 << 0;
    QTest::newRow("Ctrl+Up steps nothing") << 5 << "ctrl+up" << 5 << 0;
    QTest::newRow("Shift+Down steps nothing") << 5 << "shift+down" << 5 << 0;
    QTest::newRow("Page Up steps nothing") << 5 << "pageup" << 5 << 0;
    QTest::newRow("three notches up") << 5 << "wheel 360" << 8 << 3;
    QTest::newRow("two half notches down") << 5 << "wheel -60 -60" << 4 << 1;
    QTest::newRow("a touchpad's small deltas") << 5 << "wheel 30 30 30" << 5 << 0;
    // 480 is four notches, but only the first one, from 49 to 50, changes the value.
    QTest::newRow("wheel past the maximum") << 49 << "wheel 480" << 50 << 1;
}

void tst_Controls::spinEditSchritte()
{
    QFETCH(int, start);
    QFETCH(QString, aktion);
    QFETCH(int, ende);
    QFETCH(int, ereignisse);

    SpinEdit feld;
    feld.setRange(1, 50);
    feld.setValue(start);
    feld.resize(40, 19);
    feld.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feld));
    feld.setFocus();
    QSignalSpy geaendert(&feld, &QSpinBox::valueChanged);
    SpinButton *knopf = feld.knopf();
    // At the right end, inside the room the focus ring keeps.
    QCOMPARE(knopf->geometry().right(), feld.width() - 1 - Fokusrand);
    if (aktion == u"top" || aktion == u"bottom") {
        const QPoint punkt =
            aktion == u"top" ? QPoint(1, 1) : QPoint(knopf->width() - 2, knopf->height() - 2);
        QTest::mousePress(knopf, Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(knopf, Qt::LeftButton, {}, punkt);
    } else if (aktion.startsWith(u"wheel")) {
        // Over the field, as a mouse or touchpad sends it; Ctrl held changes nothing.
        const QPoint punkt(10, 9);
        // mid(1) skips the word "wheel"; each number after it becomes an event of its own, so "-60
        // -60" tests that two halves make one step.
        for (const QString &teil : aktion.split(u' ').mid(1)) {
            QWheelEvent rad(punkt, feld.mapToGlobal(punkt), QPoint(), QPoint(0, teil.toInt()),
                            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&feld, &rad);
        }
    } else {
        const QMap<QString, QKeyCombination> tasten{
            {"up", Qt::Key_Up},
            {"down", Qt::Key_Down},
            {"ctrl+up", Qt::ControlModifier | Qt::Key_Up},
            {"shift+down", Qt::ShiftModifier | Qt::Key_Down},
            {"pageup", Qt::Key_PageUp}};
        // A word missing from the map yields a default QKeyCombination that stands for no real
        // key. A row that expects no step would then pass without testing anything, so its
        // spelling must match an entry above.
        const QKeyCombination taste = tasten.value(aktion);
        QTest::keyClick(&feld, taste.key(), taste.keyboardModifiers());
    }
    QCOMPARE(feld.value(), ende);
    QCOMPARE(geaendert.count(), ereignisse);
}

void tst_Controls::seitenleisteFeldspannen()
{
    // The side panel's number fields end where the core's ranges end (the
    // page takes the same ones), and their tool tips name those numbers.
    Seitenleistenwidget leiste;
    // Both fields are taken through the same steps, each with the core's range it has to match: a
    // step outward from either end must leave the value where it is.
    for (const auto &[feld, spanne] :
         {std::pair{leiste.verzoegerungsFeld(), Verzoegerungsspanne},
          std::pair{leiste.schrittweitenFeld(), Schrittweitenspanne}}) {
        feld->setValue(spanne.maximum);
        QTest::keyClick(feld, Qt::Key_Up);
        QCOMPARE(feld->value(), spanne.maximum);
        feld->setValue(spanne.minimum);
        QTest::keyClick(feld, Qt::Key_Down);
        QCOMPARE(feld->value(), spanne.minimum);
        // The bracket is left open on purpose of the comparison, so that the tool tip may go on
        // after the maximum. The check for a percent sign afterwards catches a placeholder that
        // was never filled in.
        const QString bereich =
            QStringLiteral("(%1 bis %2").arg(spanne.minimum).arg(spanne.maximum);
        QVERIFY2(feld->toolTip().contains(bereich), qPrintable(feld->toolTip()));
        QVERIFY2(!feld->toolTip().contains(u'%'), qPrintable(feld->toolTip()));
    }
}

// The value changes by stepping only, never by editing the text. The inputs are chosen so that the
// range cannot be what stops them: 7 typed behind the 1 would make 17, and the pasted 12 also lies
// within 0 to 20.
void tst_Controls::spinEditVerweigertEingaben()
{
    SpinEdit feld;
    feld.setRange(0, 20);
    feld.setValue(1);
    feld.resize(40, 19);
    feld.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feld));
    feld.setFocus();
    QSignalSpy geaendert(&feld, &QSpinBox::valueChanged);
    QTest::keyClicks(&feld, "7");
    QTest::keyClick(&feld, Qt::Key_Backspace);
    QTest::keyClick(&feld, Qt::Key_Delete);
    QTest::keyClick(&feld, Qt::Key_PageUp);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&feld, Qt::Key_X, Qt::ControlModifier);
    // Sent to the inner line edit itself, past the key handling of the spin box around it, so the
    // line edit has to refuse text too.
    QTest::keyClicks(feld.findChild<QLineEdit *>(), "9");
    QCOMPARE(feld.value(), 1);
    // Checked apart from the value, because a spin box can show edited text while its value is
    // still the old one.
    QCOMPARE(feld.text(), QStringLiteral("1"));
    QCOMPARE(geaendert.count(), 0);
}

// An interval of 0 stops the timer, and 120 ms of silence afterwards covers three of the former
// periods of 40 ms.
void tst_Controls::timerIntervall()
{
    Taktgeber uhr;
    QSignalSpy ticks(&uhr, &Taktgeber::tick);
    QVERIFY(uhr.setInterval(40));
    QCOMPARE(uhr.interval(), 40);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2000);
    QVERIFY(uhr.setInterval(0));
    QCOMPARE(uhr.interval(), 0);
    const int gestoppt = ticks.count();
    QTest::qWait(120);
    QCOMPARE(ticks.count(), gestoppt);

    // Ticks are counted from the start: after a handler held the event loop
    // for five periods the missed ticks follow at once, and setting the
    // interval it has does not restart that count.
    QVERIFY(uhr.setInterval(50));
    ticks.clear();
    // Blocks the event loop for 260 ms, so the ticks due at 50, 100, 150, 200 and 250 ms are all
    // missed. If the second setInterval(50) began a new count, none of them would arrive in the
    // single pass that follows.
    QThread::msleep(260);
    QVERIFY(uhr.setInterval(50));
    QCoreApplication::processEvents();
    QVERIFY2(ticks.count() >= 5, qPrintable(QString::number(ticks.count())));
    uhr.setInterval(0);
}

void tst_Controls::timerNachholen()
{
    // A long stall is not paid back in full: at most HoechstensNachgeholt ticks follow it.
    Taktgeber uhr;
    QSignalSpy ticks(&uhr, &Taktgeber::tick);
    QVERIFY(uhr.setInterval(1));
    // About 200 ticks of 1 ms fall due during this sleep, and the pass after it may deliver no
    // more than the limit.
    QThread::msleep(200);
    QCoreApplication::processEvents();
    QVERIFY(ticks.count() >= 1);
    QVERIFY2(ticks.count() <= HoechstensNachgeholt, qPrintable(QString::number(ticks.count())));

    // A handler that stops or retimes the timer ends the catch-up at once.
    for (const int neu : {0, 7}) {
        QVERIFY(uhr.setInterval(1));
        int imHandler = 0;
        const auto verbindung = connect(&uhr, &Taktgeber::tick, [&] {
            ++imHandler;
            uhr.setInterval(neu);
        });
        QThread::msleep(30);
        QCoreApplication::processEvents();
        // The handler refers to imHandler and neu, which end with this round of the loop, so the
        // connection must not outlive them.
        disconnect(verbindung);
        QCOMPARE(imHandler, 1);
        QCOMPARE(uhr.interval(), neu);
        uhr.setInterval(0);
    }
}

// With an allotment that refuses, starting fails and the interval reads 0 rather than the 5 asked
// for. Setting 0 still succeeds, as stopping needs no timer.
void tst_Controls::timerErschoepft()
{
    Taktgeber uhr;
    uhr.setZuteilung([] { return false; });
    QVERIFY(!uhr.setInterval(5));
    QCOMPARE(uhr.interval(), 0);
    QVERIFY(uhr.setInterval(0));
}

void tst_Controls::hakenKlick()
{
    // Setting a check box to a new state is a click; setting the state it has is nothing.
    QCheckBox haken;
    QSignalSpy klicks(&haken, &QCheckBox::toggled);
    haken.setChecked(false);
    QCOMPARE(klicks.count(), 0);
    haken.setChecked(true);
    QCOMPARE(klicks.count(), 1);
    haken.setChecked(true);
    QCOMPARE(klicks.count(), 1);
    haken.resize(100, 20);
    haken.show();
    // A check box reacts only where its indicator or text lies, so the point is near the left edge
    // and at half the height. The box was checked before, so this click clears it.
    QTest::mouseClick(&haken, Qt::LeftButton, {}, QPoint(8, 10));
    QCOMPARE(klicks.count(), 2);
    QVERIFY(!haken.isChecked());
}

void tst_Controls::labelGroesse()
{
    // The label fits its caption: a caption shown before gets its size
    // back, and a new font measures anew.
    QWidget fenster;
    auto *label = new Aufschrift(&fenster);
    fenster.show();
    // Sets a caption and reads the size only after a pass of the event loop, so that a resize put
    // off until then is included.
    const auto groesseFuer = [label](const QString &text) {
        label->setCaption(text);
        QCoreApplication::processEvents();
        return label->size();
    };
    const QSize eins = groesseFuer(QStringLiteral("1"));
    const QSize zweihundert = groesseFuer(QStringLiteral("200"));
    QVERIFY2(zweihundert.width() > eins.width(), qPrintable(QString::number(eins.width())));
    QCOMPARE(groesseFuer(QStringLiteral("1")), eins);
    QCOMPARE(eins, label->sizeHint());
    QFont gross = label->font();
    // QFontInfo gives the size really in use, while QFont::pixelSize is -1 for a font set in
    // points and would make the product negative.
    gross.setPixelSize(3 * QFontInfo(gross).pixelSize());
    label->setFont(gross);
    const QSize groesser = groesseFuer(QStringLiteral("1"));
    QVERIFY2(groesser.height() > eins.height(), qPrintable(QString::number(groesser.height())));
    QCOMPARE(groesser, label->sizeHint());
}

void tst_Controls::lesefeldKopieren_data()
{
    QTest::addColumn<bool>("markiert");
    QTest::addColumn<int>("fensterKopien"); // the window's own Ctrl+C
    QTest::addColumn<QString>("ablage");

    QTest::newRow("nothing selected: the window's copy") << false << 1 << "vorher";
    QTest::newRow("text selected: the box copies it") << true << 0 << "Zeile";
}

// Before Qt fires a shortcut it offers the key to the focused widget, which can claim it. The box
// may do so only while text is selected; otherwise Ctrl+C must go through to the window's action.
void tst_Controls::lesefeldKopieren()
{
    QFETCH(bool, markiert);
    QFETCH(int, fensterKopien);
    QFETCH(QString, ablage);

    QWidget fenster;
    auto *feld = new Lesefeld(&fenster);
    feld->setPlainText(QStringLiteral("Zeile"));
    auto *kopieren = new QAction(&fenster);
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setShortcutContext(Qt::WindowShortcut);
    fenster.addAction(kopieren);
    QSignalSpy kopiert(kopieren, &QAction::triggered);
    fenster.show();
    // A shortcut with window context fires only in the active window, so without this and the wait
    // below the action could not be triggered.
    QApplication::setActiveWindow(&fenster);
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    feld->setFocus();
    if (markiert)
        feld->selectAll();
    // A marker text: the action here copies nothing itself, so "vorher" is still there afterwards
    // unless the box has copied its own "Zeile" over it.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::keySequence(feld, QKeySequence::Copy);
    QCOMPARE(kopiert.count(), fensterKopien);
    QCOMPARE(QGuiApplication::clipboard()->text(), ablage);
}

// A full stop is added or not depending on the last character alone. The rows for hyphen, full
// stop and slash fit a comparison by character code: these are 0x2D, 0x2E and 0x2F, and only the
// slash, above the full stop, gets one, as letters do. An empty message stays empty.
void tst_Controls::fehlertext_data()
{
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("text");

    QTest::newRow("ends in a bracket")
        << QString::fromUtf8("Listenindex überschreitet das Maximum (40)")
        << QString::fromUtf8("Listenindex überschreitet das Maximum (40)");
    QTest::newRow("ends in a letter") << QString::fromUtf8("Nicht genügend Taktgeber verfügbar")
                                      << QString::fromUtf8("Nicht genügend Taktgeber verfügbar.");
    QTest::newRow("ends in a full stop") << "Fehler."
                                         << "Fehler.";
    QTest::newRow("ends in a slash") << "a/"
                                     << "a/.";
    QTest::newRow("ends in a hyphen") << "a-"
                                      << "a-";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Controls::fehlertext()
{
    QFETCH(QString, meldung);
    QFETCH(QString, text);
    QCOMPARE(Fehleranzeige::Text(meldung), text);

    QString titel;
    QString gezeigt;
    Fehleranzeige anzeige(nullptr);
    // Takes over the output, so that title and text land in the two variables above instead of
    // needing someone to close a message. They are declared before the object whose function
    // refers to them and so outlive it.
    anzeige.setzeAusgabe([&](const QString &t, const QString &x) {
        titel = t;
        gezeigt = x;
    });
    // Set before zeige is called, because the title is expected to be the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("Torlinen"));
    anzeige.zeige(meldung);
    QCOMPARE(titel, QStringLiteral("Torlinen"));
    QCOMPARE(gezeigt, text);
}

// Provides the QApplication that widgets, clipboard and styles need. The moc output is included
// below it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
