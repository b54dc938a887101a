// The core's one UTF-8 decoder: every length of a valid sequence, and each
// way bytes can fail to be UTF-8, where a damaged file must still read with
// nothing valid lost.

#include "lesson/Text.h"

#include <QTest>

class tst_Text : public QObject {
    Q_OBJECT

private slots:
    void dekodiere_data();
    void dekodiere();
    void hinUndZurueck();
};

void tst_Text::dekodiere_data()
{
    QTest::addColumn<QByteArray>("utf8");
    // What Utf16 gives, as UTF-16 code units.
    QTest::addColumn<QList<int>>("einheiten");
    // The byte lengths LiesUtf8 reads, one after another.
    QTest::addColumn<QList<int>>("laengen");

    const int e = 0xFFFD;
    QTest::newRow("empty") << QByteArray() << QList<int>{} << QList<int>{};
    QTest::newRow("one byte") << QByteArray("A~") << QList<int>{'A', '~'} << QList<int>{1, 1};
    QTest::newRow("two bytes, ä") << QByteArray("\xC3\xA4") << QList<int>{0xE4} << QList<int>{2};
    QTest::newRow("three bytes, −")
        << QByteArray("\xE2\x88\x92") << QList<int>{0x2212} << QList<int>{3};
    QTest::newRow("four bytes, 𝑓")
        << QByteArray("\xF0\x9D\x91\x93") << QList<int>{0xD835, 0xDC53} << QList<int>{4};
    QTest::newRow("largest code point")
        << QByteArray("\xF4\x8F\xBF\xBF") << QList<int>{0xDBFF, 0xDFFF} << QList<int>{4};
    QTest::newRow("past U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << QList<int>{e, e, e, e} << QList<int>{1, 1, 1, 1};
    QTest::newRow("overlong slash, two bytes")
        << QByteArray("\xC0\xAF") << QList<int>{e, e} << QList<int>{1, 1};
    QTest::newRow("overlong, three bytes")
        << QByteArray("\xE0\x80\xAF") << QList<int>{e, e, e} << QList<int>{1, 1, 1};
    QTest::newRow("overlong, four bytes")
        << QByteArray("\xF0\x8F\xBF\xBF") << QList<int>{e, e, e, e} << QList<int>{1, 1, 1, 1};
    QTest::newRow("surrogate as UTF-8")
        << QByteArray("\xED\xA0\x80") << QList<int>{e, e, e} << QList<int>{1, 1, 1};
    QTest::newRow("last before the surrogates")
        << QByteArray("\xED\x9F\xBF") << QList<int>{0xD7FF} << QList<int>{3};
    // A sequence cut short keeps the character after it.
    QTest::newRow("truncated before a letter") << QByteArray("\xE2\x88"
                                                             "A")
                                               << QList<int>{e, e, 'A'} << QList<int>{1, 1, 1};
    QTest::newRow("truncated at the end")
        << QByteArray("x\xF0\x9D\x91") << QList<int>{'x', e, e, e} << QList<int>{1, 1, 1, 1};
    QTest::newRow("stray continuation bytes") << QByteArray("\x80\xBF"
                                                            "a")
                                              << QList<int>{e, e, 'a'} << QList<int>{1, 1, 1};
    QTest::newRow("never a first byte")
        << QByteArray("\xF8\xFF") << QList<int>{e, e} << QList<int>{1, 1};
    QTest::newRow("valid after broken")
        << QByteArray("\xC3\xC3\xA4") << QList<int>{e, 0xE4} << QList<int>{1, 2};
}

void tst_Text::dekodiere()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QList<int>, einheiten);
    QFETCH(QList<int>, laengen);
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));

    QList<int> gelesen;
    for (const char16_t c : Utf16(text))
        gelesen << int(c);
    QCOMPARE(gelesen, einheiten);

    QList<int> schritte;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Zeichen z = LiesUtf8(text, i);
        QVERIFY(z.laenge >= 1 && i + z.laenge <= text.size());
        schritte << int(z.laenge);
        i += z.laenge;
    }
    QCOMPARE(schritte, laengen);
}

// Valid text comes back as it was, through the script's UTF-16 and back.
void tst_Text::hinUndZurueck()
{
    const std::string text = "Verkürzung 0,1 = 10 % · φ ≈ −6,34° · 𝑓 · s′";
    QCOMPARE(Utf8(Utf16(text)), text);
}

QTEST_MAIN(tst_Text)
#include "tst_text.moc"
