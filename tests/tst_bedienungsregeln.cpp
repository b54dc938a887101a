// The rules of the side panel's controls, without a window: the simulation's
// turning rule and pace, the wheel's notches, the diagonal button's halves,
// the mirrors under the updating guard, the value labels.

#include "interaction/Bedienregeln.h"
#include "interaction/Bedienung.h"
#include "interaction/Simulation.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using Balken = Parameter;

// Rule functions are checked from tables of input and result, while tests of Bedienung build their
// own object, so no mirror, direction or guard carries over from one test to the next. QtTest
// pairs a slot with its table by the suffix _data, so both must be renamed together.
class tst_Bedienungsregeln : public QObject {
    Q_OBJECT

private slots:
    void naechsteLage_data();
    void naechsteLage();
    void vorigeLageMachtRueckgaengig_data();
    void vorigeLageMachtRueckgaengig();
    void radrasten_data();
    void radrasten();
    void knopfrichtung_data();
    void knopfrichtung();
    void faelligeTakte_data();
    void faelligeTakte();
    void nachgeholteTakte_data();
    void nachgeholteTakte();
    void taktUeberEineSekunde_data();
    void taktUeberEineSekunde();
    void waechterNachFehler();
    void waechterVerschachtelt();
    void spiegelUnterWaechter();
    void einWertJeParameter();
    void werttext_data();
    void werttext();
};

void tst_Bedienungsregeln::naechsteLage_data()
{
    // The first five columns are the arguments in the order NaechsteLage takes them; neu and
    // danach are the position and direction it must return.
    QTest::addColumn<int>("lage");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("aufwaerts");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("neu");
    QTest::addColumn<bool>("danach");

    QTest::newRow("up from the minimum") << 1 << 1 << true << 1 << 200 << 2 << true;
    QTest::newRow("reaching the maximum turns") << 199 << 1 << true << 1 << 200 << 200 << false;
    QTest::newRow("down from the maximum") << 200 << 1 << false << 1 << 200 << 199 << false;
    QTest::newRow("reaching the minimum turns") << 2 << 1 << false << 1 << 200 << 1 << true;
    // 198 + 7 is 205, beyond 200: the position is clamped to the bound and the direction turns,
    // just as if 200 had been hit exactly.
    QTest::newRow("step 7 past the top is clamped") << 198 << 7 << true << 1 << 200 << 200 << false;
    QTest::newRow("step 7 back down") << 200 << 7 << false << 1 << 200 << 193 << false;
    QTest::newRow("step 20 past the bottom") << 15 << 20 << false << 1 << 200 << 1 << true;
    QTest::newRow("step 0 flips at the top") << 200 << 0 << true << 1 << 200 << 200 << false;
    QTest::newRow("step 0 flips at the bottom") << 1 << 0 << false << 1 << 200 << 1 << true;
    QTest::newRow("step 0 in the middle stays") << 50 << 0 << true << 1 << 200 << 50 << true;
    // INT_MAX + 20 does not fit an int, so the rule must reach the clamped result without
    // overflowing on the way. The next row asks the same of INT_MIN - 20.
    QTest::newRow("no overflow at INT_MAX")
        << INT_MAX << 20 << true << 0 << INT_MAX << INT_MAX << false;
    QTest::newRow("no overflow at INT_MIN")
        << INT_MIN << 20 << false << INT_MIN << 0 << INT_MIN << true;
    // The position sits on both bounds at once, and still the direction turns just once. Turning
    // for each bound separately would bring it back to upwards.
    QTest::newRow("a range of one position") << 5 << 3 << true << 5 << 5 << 5 << false;
}

void tst_Bedienungsregeln::naechsteLage()
{
    QFETCH(int, lage);
    QFETCH(int, schritt);
    QFETCH(bool, aufwaerts);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, neu);
    QFETCH(bool, danach);

    const Simulationsschritt s = NaechsteLage(lage, schritt, aufwaerts, minimum, maximum);
    QCOMPARE(s.lage, neu);
    QCOMPARE(s.aufwaerts, danach);

    // Bedienung keeps the direction from tick to tick.
    Bedienung b;
    b.setzeSchrittweite(schritt);
    // A new Bedienung heads upwards and the direction follows from its ticks, so a downward row
    // needs a tick at the maximum first. The step does not matter there: going up from the
    // maximum, the position is clamped to it and the direction turns.
    if (!aufwaerts)
        (void)b.simuliereSchritte(maximum, minimum,
                                  maximum); // a simulation turns down only at the top
    QCOMPARE(b.zustand().Aufwaerts, aufwaerts);
    QCOMPARE(b.simuliereSchritte(lage, minimum, maximum), neu);
    QCOMPARE(b.zustand().Aufwaerts, danach);
}

void tst_Bedienungsregeln::vorigeLageMachtRueckgaengig_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Together the rows cover a wide range, one shorter than most of the steps tried, one without
    // room to move, and one where int arithmetic would overflow at either end.
    QTest::newRow("the lesson's polygon count") << 1 << 200;
    QTest::newRow("a short range") << 3 << 5;
    QTest::newRow("one position") << 4 << 4;
    QTest::newRow("the ints' ends") << INT_MIN << INT_MAX;
}

void tst_Bedienungsregeln::vorigeLageMachtRueckgaengig()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // Every tick that did not have to clamp is undone exactly, at the ends
    // too; one that clamped comes back inside the range. Near both ends and
    // the middle, both ways, steps 0 to 7.
    const std::int64_t mitte = (std::int64_t{minimum} + maximum) / 2;
    for (const std::int64_t anker : {std::int64_t{minimum}, mitte, std::int64_t{maximum}})
        for (std::int64_t l = anker - 8; l <= anker + 8; ++l) {
            // Skips positions outside the range, which also makes the conversion to int below
            // lossless. In a short range the three anchors overlap and some positions are tried
            // more than once.
            if (l < minimum || l > maximum)
                continue;
            const int lage = int(l);
            for (int schritt = 0; schritt <= 7; ++schritt)
                for (const bool auf : {true, false}) {
                    const Simulationsschritt n = NaechsteLage(lage, schritt, auf, minimum, maximum);
                    // Receives the position and direction after the tick, with the same step and
                    // bounds, and must return those from before it.
                    const Simulationsschritt v =
                        VorigeLage(n.lage, schritt, n.aufwaerts, minimum, maximum);
                    // Where the tick would have gone without clamping. It decides below how much
                    // can be demanded of the way back.
                    const std::int64_t roh = auf ? l + schritt : l - schritt;
                    QVERIFY(v.lage >= minimum && v.lage <= maximum);
                    // Strictly between the bounds the tick neither clamped nor turned, so it must
                    // be undone exactly, direction included.
                    if (roh > minimum && roh < maximum) {
                        QCOMPARE(v.lage, lage);
                        QCOMPARE(v.aufwaerts, auf);
                    }
                    // At an end the simulation turned: back goes out the way it came.
                    if ((roh == minimum || roh == maximum) && minimum < maximum && schritt > 0) {
                        QCOMPARE(v.lage, lage);
                        QCOMPARE(v.aufwaerts, auf);
                    }
                }
        }
}

void tst_Bedienungsregeln::radrasten_data()
{
    QTest::addColumn<double>("summe");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<double>("rest");

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    // 120 units make one notch. Whole notches become steps and what is left over is handed back,
    // to be added to the next turn of the wheel.
    QTest::newRow("nothing") << 0.0 << 0 << 0.0;
    QTest::newRow("half a notch is no step") << 60.0 << 0 << 60.0;
    QTest::newRow("just short of a notch") << 119.0 << 0 << 119.0;
    QTest::newRow("one notch") << 120.0 << 1 << 0.0;
    QTest::newRow("one notch and a bit") << 130.0 << 1 << 10.0;
    QTest::newRow("three notches") << 360.0 << 3 << 0.0;
    QTest::newRow("half a notch down") << -60.0 << 0 << -60.0;
    QTest::newRow("one notch down") << -120.0 << -1 << 0.0;
    // The division goes toward zero, so the rest keeps the sign of the sum: -250 is -2 steps and
    // -10 left over, not -3 steps and 110.
    QTest::newRow("two notches down and a bit") << -250.0 << -2 << -10.0;
    QTest::newRow("a page's fractions") << 359.5 << 2 << 119.5;
    // A sum that is not finite yields no step and a rest of 0, so it does not live on in the
    // remainder and disturb later turns.
    QTest::newRow("not a number") << nan << 0 << 0.0;
    QTest::newRow("infinitely up") << unendlich << 0 << 0.0;
    QTest::newRow("infinitely down") << -unendlich << 0 << 0.0;
}

void tst_Bedienungsregeln::radrasten()
{
    QFETCH(double, summe);
    QFETCH(int, schritte);
    QFETCH(double, rest);

    const Radschritte r = Radrasten(summe);
    QCOMPARE(r.schritte, schritte);
    QCOMPARE(r.rest, rest);
    // Nothing is lost: the steps and the rest make up the sum.
    if (std::isfinite(summe))
        QCOMPARE(r.schritte * double(EinheitenJeRaste) + r.rest, summe);
}

void tst_Bedienungsregeln::knopfrichtung_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<int>("richtung");

    // The diagonal runs from the bottom left to the top right. The result is +1 where x / breite +
    // y / hoehe is at most 1, so a point on the line counts as up: 10/20 + 10/20 is 1 and gives
    // +1, 11/20 + 10/20 gives -1.
    QTest::newRow("top left corner") << 0.0 << 0.0 << 20.0 << 20.0 << +1;
    QTest::newRow("centre, on the diagonal") << 10.0 << 10.0 << 20.0 << 20.0 << +1;
    QTest::newRow("just right of the centre") << 11.0 << 10.0 << 20.0 << 20.0 << -1;
    QTest::newRow("bottom left, on the diagonal") << 0.0 << 20.0 << 20.0 << 20.0 << +1;
    QTest::newRow("bottom right corner") << 19.0 << 19.0 << 20.0 << 20.0 << -1;
    QTest::newRow("a page's fractions on the diagonal") << 7.5 << 7.5 << 15.0 << 15.0 << +1;
    QTest::newRow("a page's fractions below it") << 7.5 << 7.6 << 15.0 << 15.0 << -1;
    QTest::newRow("wide button, on its diagonal") << 20.0 << 5.0 << 40.0 << 10.0 << +1;
    QTest::newRow("wide button, right of it") << 21.0 << 5.0 << 40.0 << 10.0 << -1;
    // Tells the real diagonal from that of a square: 9/40 + 2/10 is 0.425 and means up, whereas
    // comparing 9 + 2 with the height of 10 would say down.
    QTest::newRow("wide button, left of the square's") << 9.0 << 2.0 << 40.0 << 10.0 << +1;
}

void tst_Bedienungsregeln::knopfrichtung()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(int, richtung);

    QCOMPARE(Knopfrichtung(x, y, breite, hoehe), richtung);
}

void tst_Bedienungsregeln::faelligeTakte_data()
{
    QTest::addColumn<qint64>("vergangenNs");
    QTest::addColumn<int>("verzoegerungMs");
    QTest::addColumn<qint64>("faellig");

    constexpr qint64 ms = 1000000;
    QTest::newRow("at the start") << qint64{0} << 1 << qint64{0};
    // The count is rounded down, so a tick is due once its full delay has passed: one nanosecond
    // short of 1 ms gives 0, exactly 1 ms gives 1.
    QTest::newRow("just before the first") << ms - 1 << 1 << qint64{0};
    QTest::newRow("the first, on the dot") << ms << 1 << qint64{1};
    QTest::newRow("a second at 1 ms") << 1000 * ms << 1 << qint64{1000};
    // Ticks at 16 and 32 ms have fallen due by 35 ms; the 3 ms beyond count toward the third.
    QTest::newRow("a frame and a bit at 16 ms") << 35 * ms << 16 << qint64{2};
    QTest::newRow("a second at 50 ms") << 1000 * ms << 50 << qint64{20};
    QTest::newRow("a clock before the start") << -5 * ms << 1 << qint64{0};
    // A delay of 0 or less yields no ticks, which also keeps the division from having a zero
    // divisor.
    QTest::newRow("no delay") << 1000 * ms << 0 << qint64{0};
    QTest::newRow("a negative delay") << 1000 * ms << -3 << qint64{0};
    // The delay in nanoseconds must be formed in 64 bits: INT_MAX ms is about 2.1e15 ns, far
    // beyond an int, and fits 4294 times into the largest clock value.
    QTest::newRow("the clock's end, no overflow")
        << std::numeric_limits<qint64>::max() << INT_MAX
        << std::numeric_limits<qint64>::max() / (qint64{INT_MAX} * ms);
}

void tst_Bedienungsregeln::faelligeTakte()
{
    QFETCH(qint64, vergangenNs);
    QFETCH(int, verzoegerungMs);
    QFETCH(qint64, faellig);

    // The braces give both sides of the comparison the same type and would not compile if the
    // conversion could lose digits.
    QCOMPARE(qint64{FaelligeTakte(vergangenNs, verzoegerungMs)}, faellig);
}

void tst_Bedienungsregeln::nachgeholteTakte_data()
{
    QTest::addColumn<qint64>("faellig");
    QTest::addColumn<qint64>("geliefert");
    QTest::addColumn<qint64>("uebersprungen");
    QTest::addColumn<qint64>("jetzt");

    QTest::newRow("nothing owed") << qint64{0} << qint64{0} << qint64{0} << qint64{0};
    QTest::newRow("a few owed") << qint64{5} << qint64{0} << qint64{0} << qint64{5};
    // What is owed is faellig minus geliefert. Up to 100 ticks are handed out at once, and the
    // excess is reported as skipped: 101 owed gives 100 now and 1 skipped.
    QTest::newRow("just the cap") << qint64{100} << qint64{0} << qint64{0} << qint64{100};
    QTest::newRow("one past the cap") << qint64{101} << qint64{0} << qint64{1} << qint64{100};
    QTest::newRow("late in a long simulation")
        << qint64{1000} << qint64{950} << qint64{0} << qint64{50};
    // 1000 due less 10 delivered leaves 990 owed, split into 100 to deliver and 890 to skip.
    QTest::newRow("a long stall") << qint64{1000} << qint64{10} << qint64{890} << qint64{100};
    // More delivered than due would make the debt negative, here 3 - 5. Both results must then be
    // 0, so that no negative count reaches the caller.
    QTest::newRow("ahead of the clock") << qint64{3} << qint64{5} << qint64{0} << qint64{0};
}

void tst_Bedienungsregeln::nachgeholteTakte()
{
    QFETCH(qint64, faellig);
    QFETCH(qint64, geliefert);
    QFETCH(qint64, uebersprungen);
    QFETCH(qint64, jetzt);

    const Nachholung n = NachgeholteTakte(faellig, geliefert);
    QCOMPARE(qint64{n.uebersprungen}, uebersprungen);
    QCOMPARE(qint64{n.faellig}, jetzt);
}

void tst_Bedienungsregeln::taktUeberEineSekunde_data()
{
    QTest::addColumn<int>("verzoegerungMs");
    QTest::addColumn<int>("weckenMs"); // how often the front end wakes
    QTest::addColumn<int>("stauMs");   // how late its first wake after 500 ms comes
    QTest::addColumn<qint64>("uebersprungen");

    QTest::newRow("1 ms, woken once a frame") << 1 << 16 << 0 << qint64{0};
    QTest::newRow("20 ms, woken every 20 ms") << 20 << 20 << 0 << qint64{0};
    // The last wake before the stall is at 496 ms, the next at 512 ms plus the stall.
    QTest::newRow("1 ms, a stall just within the cap") << 1 << 16 << 84 << qint64{0};
    // The late wake comes at 512 + 85 = 597 ms, 101 ms after the one at 496 ms. At 1 ms per tick
    // that is one more than the 100 allowed.
    QTest::newRow("1 ms, a stall one past the cap") << 1 << 16 << 85 << qint64{1};
    // The wake comes at 812 ms, so 316 ticks are owed, of which 100 are delivered and 216 dropped.
    QTest::newRow("1 ms, a stall of 300 ms") << 1 << 16 << 300 << qint64{216};
    // At 496 ms 9 ticks had fallen due and at 812 ms it is 16. The 7 owed are far below the cap,
    // because the cap counts ticks and not time.
    QTest::newRow("50 ms, a stall of 300 ms") << 50 << 16 << 300 << qint64{0};
}

void tst_Bedienungsregeln::taktUeberEineSekunde()
{
    // A front end's loop over a second and the stall: wake, deliver what is
    // owed, sleep; one wake comes late.
    QFETCH(int, verzoegerungMs);
    QFETCH(int, weckenMs);
    QFETCH(int, stauMs);
    QFETCH(qint64, uebersprungen);

    constexpr qint64 ms = 1000000;
    // The end moves back by the stall, so the loop still has time to run on after the late wake.
    const qint64 ende = 1000 + stauMs;
    qint64 uhr = 0;
    bool gestaut = false;
    qint64 gezaehlt = 0;
    qint64 getan = 0;
    qint64 weg = 0;
    while (uhr < ende) {
        uhr += weckenMs;
        // The flag makes just the first wake at or after 500 ms late; without it each later one
        // would stall as well.
        if (!gestaut && uhr >= 500) {
            uhr += stauMs;
            gestaut = true;
        }
        // The last wake may overshoot, as 1008 ms does with 16 ms wakes. It is pulled back to the
        // end so that the total below matches the simulated time exactly.
        uhr = std::min(uhr, ende);
        const Nachholung n = NachgeholteTakte(FaelligeTakte(uhr * ms, verzoegerungMs), gezaehlt);
        QVERIFY(n.faellig <= HoechstensNachgeholt);
        // Skipped ticks are counted as settled too. If they were left out, the next wake would
        // find them owed again and deliver them after all.
        gezaehlt += n.uebersprungen + n.faellig;
        getan += n.faellig;
        weg += n.uebersprungen;
    }
    // Every tick of the time is delivered or dropped, none twice.
    QCOMPARE(gezaehlt, ende / verzoegerungMs);
    QCOMPARE(getan + weg, gezaehlt);
    QCOMPARE(weg, uebersprungen);
}

void tst_Bedienungsregeln::waechterNachFehler()
{
    // However the reset ends, the guard comes down, nested or not.
    Bedienung b;
    try {
        // The guard lasts as long as the object returned, so it has to be kept in a named
        // variable; a discarded result would lower it again at once.
        const auto aussen = b.hebeWaechter();
        {
            const auto innen = b.hebeWaechter();
            QVERIFY(b.zustand().Aktualisierung);
        }
        // Raised anew while the outer guard still stands, so the exception below has to unwind two
        // guards, this one first and then the outer.
        const auto wieder = b.hebeWaechter();
        throw std::runtime_error("Listenfehler");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!b.zustand().Aktualisierung);
    // An accepted change proves that the mirrors work again, not merely that the flag reads false.
    QVERIFY(b.uebernimm(Balken::Polygonzahl, 3));
}

void tst_Bedienungsregeln::waechterVerschachtelt()
{
    // The creation holds the guard across the reset, which raises its own:
    // the inner end leaves the outer guard up.
    Bedienung b;
    {
        const auto aussen = b.hebeWaechter();
        {
            const auto innen = b.hebeWaechter();
            QVERIFY(b.zustand().Aktualisierung);
        }
        QVERIFY(b.zustand().Aktualisierung);
        QVERIFY(!b.uebernimm(Balken::Eckenzahl, 6)); // still silent
        // Still the initial 0: the refused 6 was not stored for later either, so the same call
        // after the guard has ended counts as a real change.
        QCOMPARE(b.zustand().parameter.Eckenzahl, 0);
    }
    QVERIFY(!b.zustand().Aktualisierung);
    QVERIFY(b.uebernimm(Balken::Eckenzahl, 6));
}

void tst_Bedienungsregeln::spiegelUnterWaechter()
{
    Bedienung b;
    // The mirror starts at 0, so 5 is a change and the result is true. True therefore means that a
    // new value was stored and the caller has something to do.
    QVERIFY(b.uebernimm(Balken::Eckenzahl, 5));
    QCOMPARE(b.zustand().parameter.Eckenzahl, 5);
    QVERIFY(!b.uebernimm(Balken::Eckenzahl, 5)); // unchanged: nothing to do
    {
        const auto waechter = b.hebeWaechter();
        QVERIFY(!b.uebernimm(Balken::Eckenzahl, 7)); // silent, the mirror untouched
        QCOMPARE(b.zustand().parameter.Eckenzahl, 5);
    }
    QVERIFY(b.uebernimm(Balken::Verkuerzung, 25));
    QCOMPARE(b.wert(Balken::Verkuerzung), 25);
    // Left at its initial 0 by the changes to the other two parameters.
    QCOMPARE(b.zustand().parameter.Polygonzahl, 0);
}

void tst_Bedienungsregeln::einWertJeParameter()
{
    // Each parameter reaches its own field, and only it.
    for (const Parameter p : AlleParameter) {
        // A new object for each parameter, so a value written to the wrong field cannot hide
        // behind one left from the previous round.
        Bedienung b;
        QVERIFY(b.uebernimm(p, 42));
        Figurparameter erwartet;
        // For a figure that is not const, Wert returns a reference into it, so it serves to write
        // the field as well as to read it. Comparing the whole structure then shows a stray write
        // to another field.
        Wert(erwartet, p) = 42;
        QCOMPARE(b.zustand().parameter, erwartet);
        QCOMPARE(b.wert(p), 42);
    }
    Figurparameter f{1, 2, 3, Farbmodus::Rot};
    // Reading through a const reference picks the const form of Wert. The three different numbers
    // show up any mix-up between the fields.
    const Figurparameter &lesbar = f;
    QCOMPARE(Wert(lesbar, Parameter::Polygonzahl), 1);
    QCOMPARE(Wert(lesbar, Parameter::Eckenzahl), 2);
    QCOMPARE(Wert(lesbar, Parameter::Verkuerzung), 3);
}

void tst_Bedienungsregeln::werttext_data()
{
    QTest::addColumn<int>("balken");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");

    // The parameter travels through the table as an int and is cast back to its enumeration for
    // the call.
    QTest::newRow("polygons") << int(Balken::Polygonzahl) << 61 << "61";
    QTest::newRow("corners") << int(Balken::Eckenzahl) << 5 << "5";
    // The shortening is shown as a hundredth of its value with a decimal comma and without
    // trailing zeros: 10 gives 0,1 and not 0,10, 5 gives 0,05, and 100 gives a bare 1.
    QTest::newRow("10 %") << int(Balken::Verkuerzung) << 10 << "0,1";
    QTest::newRow("5 %") << int(Balken::Verkuerzung) << 5 << "0,05";
    QTest::newRow("100 %") << int(Balken::Verkuerzung) << 100 << "1";
}

void tst_Bedienungsregeln::werttext()
{
    QFETCH(int, balken);
    QFETCH(int, wert);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Werttext(Balken(balken), wert)), text);
}

// No application object is created, as none of these rules needs widgets or an event loop. A test
// added here that does need one would call for QTEST_MAIN instead.
QTEST_APPLESS_MAIN(tst_Bedienungsregeln)
#include "tst_bedienungsregeln.moc"
