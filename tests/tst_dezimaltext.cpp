/*
 * Checks two ways of writing a double as decimal text: one with a comma, a minimum width, ties
 * away from zero and trailing zeros dropped, the other with a point, a fixed number of places and
 * ties to even. Tables of expected texts pin the signs of zero, carries, ties and extremes. The
 * text of a whole percentage is checked against a pattern built in a loop, and the fixed format
 * also against std::to_chars over many doubles. The tests share no state, so their order doesn't
 * matter.
 */
#include "figure/Dezimaltext.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

class tst_Dezimaltext : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: text_data() fills the table, then text() runs once for each
    // row.
    void text_data();
    void text();
    void verkuerzungHundertstel();
    void festkomma_data();
    void festkomma();
    void festkommaWieToChars();
};

void tst_Dezimaltext::text_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("10 %") << 0.1 << 1 << 2 << "0,1";
    QTest::newRow("5 %") << 0.05 << 1 << 2 << "0,05";
    QTest::newRow("25 %") << 0.25 << 1 << 2 << "0,25";
    QTest::newRow("50 %") << 0.5 << 1 << 2 << "0,5";
    QTest::newRow("100 %") << 1.0 << 1 << 2 << "1";
    QTest::newRow("zero") << 0.0 << 1 << 2 << "0";
    QTest::newRow("negative zero") << -0.0 << 1 << 2 << "0";
    QTest::newRow("negative zero, no decimals") << -0.0 << 1 << 0 << "0";
    QTest::newRow("negative value") << -0.25 << 1 << 2 << "-0,25";
    QTest::newRow("negative rounding to zero") << -0.001 << 1 << 2 << "0";
    // 0.125 is exact in binary, so this is a true tie; festkomma_data() expects 0.12 for the same
    // number.
    QTest::newRow("half goes away from zero") << 0.125 << 1 << 2 << "0,13";
    QTest::newRow("negative half goes away from zero") << -0.125 << 1 << 2 << "-0,13";
    QTest::newRow("carry into the units") << 0.999 << 1 << 2 << "1";
    QTest::newRow("carry into a new digit") << 99.996 << 1 << 2 << "100";
    // Dropping zeros must stop at the comma: "10,00" becomes "10", not "1".
    QTest::newRow("trailing zeros of an integer part stay") << 10.0 << 1 << 2 << "10";
    // The padding counts the zeros that are dropped afterwards.
    QTest::newRow("wider than the text") << 0.5 << 6 << 2 << "  0,5";
    QTest::newRow("wider, negative") << -2.5 << 6 << 1 << "  -2,5";
    // The minus sign goes only from an unpadded "-0": here "-0.00" is padded to six characters
    // first, and losing its decimals leaves " -0".
    QTest::newRow("wider, padded minus zero stays") << -0.001 << 6 << 2 << " -0";
    QTest::newRow("no decimals") << 2.5 << 1 << 0 << "3";
    // Without decimals there is no comma to stop at, so no zero may be dropped.
    QTest::newRow("no decimals keeps zeros") << 100.0 << 1 << 0 << "100";
    QTest::newRow("no decimals, negative") << -2.4 << 1 << 0 << "-2";
    // 0.145 is stored just below 0.145; the 17-place rounding keeps it below.
    QTest::newRow("below a half after 17 places") << 0.145 << 1 << 2 << "0,14";
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    QTest::newRow("stored just below a half") << 2.675 << 1 << 2 << "2,67";
    // Exact as a double, but beyond the range of a 64-bit integer.
    QTest::newRow("large") << 1e20 << 1 << 2 << "100000000000000000000";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << 1 << 2
        << QStringLiteral(
               "17976931348623157081452742373170435679807056752584499659891747680315726078002853876"
               "05895586327668781715404589535143824642343213268894641827684675467035375169860499105"
               "76551282076245490090389328944075868508455133942304583236903222948165808559332123348"
               "274797826204144723168738177180919299881250404026184124858368");
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << 1 << 2 << "0";
}

void tst_Dezimaltext::text()
{
    QFETCH(double, x);
    QFETCH(int, breite);
    QFETCH(int, stellen);
    QFETCH(QString, erwartet);
    QCOMPARE(QString::fromStdString(Dezimaltext(x, breite, stellen)), erwartet);
}

void tst_Dezimaltext::verkuerzungHundertstel()
{
    // Every shortening from 1 to 99 % reads "0," and its two digits, less a trailing zero.
    for (int k = 1; k <= 99; ++k) {
        QString erwartet = QStringLiteral("0,%1").arg(k, 2, 10, QLatin1Char('0'));
        // One zero at most can go, since k is never 0 here: 10 gives "0,10" and then "0,1", while
        // 5 gives "0,05" and stays.
        if (erwartet.endsWith(u'0'))
            erwartet.chop(1);
        QCOMPARE(QString::fromStdString(Verkuerzungstext(k)), erwartet);
    }
    QCOMPARE(Verkuerzungstext(100), std::string("1"));
}

void tst_Dezimaltext::festkomma_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("two places") << 12.5 << 2 << "12.50";
    QTest::newRow("the shortening") << 0.05 << 17 << "0.05000000000000000";
    // The double nearest 0.1 is about 0.10000000000000000555, so the 17th place rounds up to 1.
    QTest::newRow("a tenth, exactly") << 0.1 << 17 << "0.10000000000000001";
    QTest::newRow("no places") << 7.0 << 0 << "7";
    // 12.5 hundredths lie between 12 and 13 and go to the even 12; in the next row 37.5 go to 38.
    QTest::newRow("tie to even, down") << 0.125 << 2 << "0.12";
    QTest::newRow("tie to even, up") << 0.375 << 2 << "0.38";
    QTest::newRow("tie to even, no places, down") << 2.5 << 0 << "2";
    QTest::newRow("tie to even, no places, up") << 3.5 << 0 << "4";
    QTest::newRow("stored just below a half") << 2.675 << 2 << "2.67";
    QTest::newRow("carry through the point") << 9.999 << 2 << "10.00";
    QTest::newRow("negative carry") << -99.996 << 2 << "-100.00";
    QTest::newRow("negative zero") << -0.0 << 2 << "-0.00";
    QTest::newRow("negative, rounding to zero") << -0.001 << 2 << "-0.00";
    QTest::newRow("2^63") << 9223372036854775808.0 << 1 << "9223372036854775808.0";
    QTest::newRow("smallest subnormal, 17 places")
        << std::numeric_limits<double>::denorm_min() << 17 << "0.00000000000000000";
    QTest::newRow("more places than 17 are 17") << 0.5 << 40 << "0.50000000000000000";
    // The places are raised to 0, and 0.5 is then a tie that goes to the even 0.
    QTest::newRow("negative places are none") << 0.5 << -3 << "0";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 2 << "nan";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 2 << "-inf";
}

void tst_Dezimaltext::festkomma()
{
    QFETCH(double, x);
    QFETCH(int, stellen);
    QFETCH(QString, erwartet);
    QCOMPARE(QString::fromStdString(Festkommatext(x, stellen)), erwartet);
}

void tst_Dezimaltext::festkommaWieToChars()
{
    // Against the C++ library's exact conversion, on the doubles where a
    // writer goes wrong: every binade's edges, subnormals, ties, and random bits.
    std::vector<double> werte = {std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::min(),
                                 0.5,
                                 1.5,
                                 0.005,
                                 0.015};
    // From the smallest subnormal, 2^-1074, to the highest power of two a double holds.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        // The lower neighbour has the finer spacing of the binade below. The upward target 1e308
        // still lies above 2^1023, about 8.99e307, so the last step goes up too.
        werte.insert(werte.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), -p});
    }
    // The fixed seed draws the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 zufall(35);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = zufall();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        // Random bits can also form NaN or an infinity; festkomma_data() has rows for those.
        if (std::isfinite(x))
            werte.push_back(x);
        // Values the program writes: modest sizes with a few places.
        werte.push_back(double(zufall() % 2000000) / 1000.0 - 1000.0);
        // Eighths are exact and give ties at several lengths: 0.5 at no places, 0.25 at one, 0.125
        // at two.
        werte.push_back(double(zufall() % 100000) / 8.0);
    }
    // The longest text has 328 characters: a sign, 309 digits, the point and 17 places.
    char puffer[400];
    for (const double x : werte)
        for (int stellen = 0; stellen <= 17; ++stellen) {
            const char *ende =
                std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen)
                    .ptr;
            // std::to_chars writes no terminating zero, so the end pointer has to bound the
            // string.
            const std::string erwartet(static_cast<const char *>(puffer), ende);
            const std::string text = Festkommatext(x, stellen);
            if (text != erwartet)
                QFAIL(qPrintable(
                    QStringLiteral("%1 to %2 places: %3, not %4")
                        .arg(x, 0, 'a')
                        .arg(stellen)
                        .arg(QString::fromStdString(text), QString::fromStdString(erwartet))));
        }
}

// The tests need no application object; the moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_APPLESS_MAIN(tst_Dezimaltext)
#include "tst_dezimaltext.moc"
