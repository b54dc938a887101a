/*
 * Checks how Ganzzahl reads a 32-bit integer from text: leading blanks, then an optional sign,
 * then decimal digits or a prefix with hexadecimal ones. Text that breaks this form or exceeds the
 * range gives 0, the same result as a real zero. QTest runs lesen() once for each row of
 * lesen_data().
 */
#include "lesson/Ganzzahl.h"

#include <QTest>

class tst_Ganzzahl : public QObject {
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
};

void tst_Ganzzahl::lesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("decimal") << "153" << 153;
    QTest::newRow("leading zeros") << "0012" << 12;
    QTest::newRow("INT_MAX") << "2147483647" << 2147483647;
    // Decimal overflow gives 0; it neither wraps round nor stops at the largest value.
    QTest::newRow("one past INT_MAX") << "2147483648" << 0;
    // Written as a difference because 2147483648 does not fit an int, so the minus sign would
    // apply to a wider type.
    QTest::newRow("INT_MIN") << "-2147483648" << (-2147483647 - 1);
    QTest::newRow("one past INT_MIN") << "-2147483649" << 0;
    QTest::newRow("far too long") << "99999999999999999999" << 0;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("minus sign") << "-7" << -7;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading blanks") << "   42" << 42;
    QTest::newRow("blanks before the sign") << "  -42" << -42;
    // Blanks are skipped only at the start; behind the digits even one makes the whole text
    // invalid.
    QTest::newRow("trailing blank") << "42 " << 0;
    QTest::newRow("blank after the sign") << "- 7" << 0;
    QTest::newRow("leading tab") << "\t1" << 0;
    QTest::newRow("two signs") << "--1" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("letter after digits") << "12a" << 0;
    QTest::newRow("decimal comma") << "0,1" << 0;
    QTest::newRow("decimal point") << "1.5" << 0;
    QTest::newRow("dollar") << "$FF" << 255;
    QTest::newRow("dollar lower case") << "$ff" << 255;
    QTest::newRow("x prefix") << "x1A" << 26;
    QTest::newRow("X prefix") << "X1a" << 26;
    QTest::newRow("0x prefix") << "0x10" << 16;
    QTest::newRow("0X prefix") << "0X10" << 16;
    // Hexadecimal digits give the 32-bit pattern, so values above $7FFFFFFF come out negative
    // instead of counting as overflow.
    QTest::newRow("$FFFFFFFF is -1") << "$FFFFFFFF" << -1;
    QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << 2147483647;
    QTest::newRow("$80000000") << "$80000000" << (-2147483647 - 1);
    QTest::newRow("eight significant digits") << "$12345678" << 0x12345678;
    QTest::newRow("nine significant digits") << "$123456789" << 0;
    // The limit of eight digits counts from the first one that is not zero.
    QTest::newRow("leading hex zeros are not significant") << "$0000000012345678" << 0x12345678;
    QTest::newRow("negated hex") << "-$10" << -16;
    // Negating the pattern 80000000 modulo 2^32 gives the same pattern again, hence INT_MIN.
    QTest::newRow("negated $80000000 wraps") << "-$80000000" << (-2147483647 - 1);
    QTest::newRow("negated $FFFFFFFF") << "-$FFFFFFFF" << 1;
    QTest::newRow("plus and hex") << " +0x1f" << 31;
    QTest::newRow("dollar without digits") << "$" << 0;
    QTest::newRow("0x without digits") << "0x" << 0;
    QTest::newRow("x alone") << "x" << 0;
    QTest::newRow("hex with a bad digit") << "$1G" << 0;
    QTest::newRow("hex with trailing blank") << "$1 " << 0;
    QTest::newRow("sign after the prefix") << "0x-1" << 0;
    QTest::newRow("bracket") << "[" << 0;
    // Unicode counts this character as a decimal digit, but here it is invalid, so a general
    // Unicode digit test would not do.
    QTest::newRow("full-width digit") << QString::fromUtf8("\xEF\xBC\x91") << 0;
}

void tst_Ganzzahl::lesen()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    QCOMPARE(Ganzzahl(text.toStdU16String()), wert);
}

QTEST_APPLESS_MAIN(tst_Ganzzahl)
#include "tst_ganzzahl.moc"
