// The rules of the side panel's controls, without a window: the sweep's
// turning rule, the mirrors under the updating guard, the value labels.

#include "interaction/Bedienung.h"
#include "interaction/Schwenk.h"

#include <QTest>

#include <climits>
#include <stdexcept>

using Balken = Parameter;

// Qt Test runs the private slots in order and feeds each test from the slot of the same name with
// _data, where there is one. Tests that need a Bedienung build a fresh one, so no direction, guard
// or mirrored value carries over from one row or test to the next.
class tst_Bedienungsregeln : public QObject {
    Q_OBJECT

private slots:
    void naechsteLage_data();
    void naechsteLage();
    void waechterNachFehler();
    void waechterVerschachtelt();
    void spiegelUnterWaechter();
    void einWertJeParameter();
    void werttext_data();
    void werttext();
};

// The first five columns are the arguments of NaechsteLage in order; neu and danach are the
// position and direction it must return.
void tst_Bedienungsregeln::naechsteLage_data()
{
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
    // 198 + 7 would be 205, so the sweep lands on 200 exactly and turns there.
    QTest::newRow("step 7 past the top is clamped") << 198 << 7 << true << 1 << 200 << 200 << false;
    QTest::newRow("step 7 back down") << 200 << 7 << false << 1 << 200 << 193 << false;
    QTest::newRow("step 20 past the bottom") << 15 << 20 << false << 1 << 200 << 1 << true;
    // With step 0 the position can't move, but standing at the end it is heading for still counts
    // as reaching it, so the direction flips.
    QTest::newRow("step 0 flips at the top") << 200 << 0 << true << 1 << 200 << 200 << false;
    QTest::newRow("step 0 flips at the bottom") << 1 << 0 << false << 1 << 200 << 1 << true;
    QTest::newRow("step 0 in the middle stays") << 50 << 0 << true << 1 << 200 << 50 << true;
    // INT_MAX + 20 doesn't fit an int, and signed overflow is undefined, so the clamp can't rest
    // on a plain int sum.
    QTest::newRow("no overflow at INT_MAX")
        << INT_MAX << 20 << true << 0 << INT_MAX << INT_MAX << false;
    QTest::newRow("no overflow at INT_MIN")
        << INT_MIN << 20 << false << INT_MIN << 0 << INT_MIN << true;
    // Minimum and maximum coincide: the position stays at 5 and the direction still turns.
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

    const Schwenkschritt s = NaechsteLage(lage, schritt, aufwaerts, minimum, maximum);
    QCOMPARE(s.lage, neu);
    QCOMPARE(s.aufwaerts, danach);

    // Bedienung keeps the direction from tick to tick.
    Bedienung b;
    b.setzeSchrittweite(schritt);
    // A fresh Bedienung sweeps upwards, so rows that go down first need a turn. Calling schwenke
    // at the maximum gives one for any step, 0 included; the returned position is of no interest
    // here.
    if (!aufwaerts)
        (void)b.schwenke(maximum, minimum, maximum); // a sweep turns down only at the top
    QCOMPARE(b.zustand().Aufwaerts, aufwaerts);
    // schwenke returns the new position and stores the new direction in the object, so the
    // direction is checked after this call.
    QCOMPARE(b.schwenke(lage, minimum, maximum), neu);
    QCOMPARE(b.zustand().Aufwaerts, danach);
}

void tst_Bedienungsregeln::waechterNachFehler()
{
    // However the reset ends, the guard comes down, nested or not.
    Bedienung b;
    try {
        // The guard lasts as long as the returned object, so it needs a name; a discarded
        // temporary would end at once.
        const auto aussen = b.hebeWaechter();
        {
            const auto innen = b.hebeWaechter();
            QVERIFY(b.zustand().Aktualisierung);
        }
        // Raised after an inner guard has already ended, so the throw has to unwind two live
        // guards, this one and aussen, before the handler runs.
        const auto wieder = b.hebeWaechter();
        throw std::runtime_error("Listenfehler");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!b.zustand().Aktualisierung);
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
        // 6 differs from the stored 0, so the refusal can come only from the outer guard.
        QVERIFY(!b.uebernimm(Balken::Eckenzahl, 6)); // still silent
        QCOMPARE(b.zustand().parameter.Eckenzahl, 0);
    }
    QVERIFY(!b.zustand().Aktualisierung);
    // The refused 6 was never stored; it therefore still counts as a change and is accepted now.
    QVERIFY(b.uebernimm(Balken::Eckenzahl, 6));
}

// uebernimm returns true only when it takes over a new value; an unchanged value and a raised
// guard both give false.
void tst_Bedienungsregeln::spiegelUnterWaechter()
{
    Bedienung b;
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
    QCOMPARE(b.zustand().parameter.Polygonzahl, 0);
}

void tst_Bedienungsregeln::einWertJeParameter()
{
    // Each parameter reaches its own field, and only it.
    for (const Parameter p : AlleParameter) {
        Bedienung b;
        QVERIFY(b.uebernimm(p, 42));
        // Starts out equal to the parameters of a fresh Bedienung, so comparing the whole
        // structure also catches a write to a wrong field.
        Figurparameter erwartet;
        Wert(erwartet, p) = 42;
        QCOMPARE(b.zustand().parameter, erwartet);
        QCOMPARE(b.wert(p), 42);
    }
    // Three different values, so that a mix-up of two fields would show in the const reads below.
    Figurparameter f{1, 2, 3, Farbmodus::Rot};
    const Figurparameter &lesbar = f;
    QCOMPARE(Wert(lesbar, Parameter::Polygonzahl), 1);
    QCOMPARE(Wert(lesbar, Parameter::Eckenzahl), 2);
    QCOMPARE(Wert(lesbar, Parameter::Verkuerzung), 3);
}

// The parameter travels through the table as an int and is cast back in werttext.
void tst_Bedienungsregeln::werttext_data()
{
    QTest::addColumn<int>("balken");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");

    QTest::newRow("polygons") << int(Balken::Polygonzahl) << 61 << "61";
    QTest::newRow("corners") << int(Balken::Eckenzahl) << 5 << "5";
    // The shortening is held in whole percent and shown as a fraction with a comma: 10 becomes 0,1
    // without a trailing zero, 5 becomes 0,05.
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

// No application object is created, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(tst_Bedienungsregeln)
#include "tst_bedienungsregeln.moc"
