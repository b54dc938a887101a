// The help as a reader sees it: every line of text and every formula laid
// out by Qt's text engine at several text sizes, with no glyph of one line
// reaching another line or leaving the room its label gives it; a spoken
// form for every formula; the keys that change the text size.

#include "controls/Formel.h"
#include "shell/Hilfefenster.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

struct Tinte {
    int zeile;
    QRectF rechteck; // in the label's text coordinates, y down from the first line's top
};

// The glyph runs of a label's text, line by line, as Qt lays it out at the
// label's font and width.
QList<Tinte> tinte(const QLabel &label, qreal &hoehe)
{
    QTextDocument dokument;
    dokument.setDocumentMargin(0);
    dokument.setDefaultFont(label.font());
    if (label.textFormat() == Qt::PlainText)
        dokument.setPlainText(label.text());
    else
        dokument.setHtml(label.text());
    if (label.wordWrap())
        dokument.setTextWidth(label.contentsRect().width());
    QList<Tinte> runs;
    int zeile = 0;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const QPointF ort = dokument.documentLayout()->blockBoundingRect(block).topLeft();
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i, ++zeile) {
            const QTextLine linie = layout->lineAt(i);
            for (const QGlyphRun &run : layout->glyphRuns(linie.textStart(), linie.textLength()))
                if (!run.glyphIndexes().isEmpty())
                    runs << Tinte{zeile, run.boundingRect().translated(ort + layout->position())};
        }
    }
    hoehe = dokument.size().height();
    return runs;
}

QString beschreibe(const QLabel &label)
{
    return label.objectName() + QStringLiteral(": ") + label.text().left(60);
}

} // namespace

class tst_Hilfe : public QObject {
    Q_OBJECT

private slots:
    void nichtsUeberlappt_data();
    void nichtsUeberlappt();
    void gesprocheneFormeln();
    void schriftgroesseMitTasten();
};

void tst_Hilfe::nichtsUeberlappt_data()
{
    QTest::addColumn<int>("pixel");
    QTest::newRow("design size") << Hilfefenster::Grundschrift;
    QTest::newRow("smallest") << Hilfefenster::KleinsteSchrift;
    QTest::newRow("larger") << 18;
    QTest::newRow("largest") << Hilfefenster::GroessteSchrift;
}

void tst_Hilfe::nichtsUeberlappt()
{
    QFETCH(int, pixel);
    Hilfefenster hilfe;
    hilfe.setzeSchrift(pixel);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));

    const QList<QLabel *> labels = hilfe.findChildren<QLabel *>();
    QVERIFY(labels.size() > 20);
    QWidget *inhalt = hilfe.findChild<QWidget *>(QStringLiteral("Inhalt"));
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue;
        qreal hoehe = 0;
        const QList<Tinte> runs = tinte(*label, hoehe);
        // The text fits the label, and its ink stays within the room above
        // and below that the label keeps (a formula's margins).
        const QMargins rand = label->contentsMargins();
        QVERIFY2(hoehe <= label->contentsRect().height() + 0.5, qPrintable(beschreibe(*label)));
        for (const Tinte &t : runs) {
            QVERIFY2(t.rechteck.top() >= -rand.top() - 0.5,
                     qPrintable(QStringLiteral("rises out of its label: ") + beschreibe(*label)));
            QVERIFY2(t.rechteck.bottom() <= hoehe + rand.bottom() + 0.5,
                     qPrintable(QStringLiteral("sinks out of its label: ") + beschreibe(*label)));
        }
        // No glyph of one line reaches into another.
        for (const Tinte &a : runs)
            for (const Tinte &b : runs)
                if (a.zeile < b.zeile)
                    QVERIFY2(
                        !a.rechteck.intersects(b.rechteck),
                        qPrintable(
                            QStringLiteral("lines %1 and %2 overlap: ").arg(a.zeile).arg(b.zeile) +
                            beschreibe(*label)));
    }
    // And the labels themselves lie apart from one another.
    for (const QLabel *a : labels)
        for (const QLabel *b : labels)
            if (a < b && a->isVisibleTo(&hilfe) && b->isVisibleTo(&hilfe))
                QVERIFY2(!QRect(a->mapTo(inhalt, QPoint()), a->size())
                              .intersects(QRect(b->mapTo(inhalt, QPoint()), b->size())),
                         qPrintable(beschreibe(*a) + QStringLiteral(" / ") + beschreibe(*b)));
}

void tst_Hilfe::gesprocheneFormeln()
{
    Hilfefenster hilfe;
    const QList<Formel *> formeln = hilfe.findChildren<Formel *>();
    QVERIFY(formeln.size() >= 8);
    for (const Formel *formel : formeln) {
        QVERIFY2(!formel->accessibleName().isEmpty(), qPrintable(formel->objectName()));
        QVERIFY2(!formel->accessibleName().contains(u'<'), qPrintable(formel->objectName()));
    }
    // Exponents and indices stand only in formulas, where they have room.
    for (const QLabel *label : hilfe.findChildren<QLabel *>())
        if (!qobject_cast<const Formel *>(label))
            QVERIFY2(!label->text().contains(QLatin1String("<sup>")) &&
                         !label->text().contains(QLatin1String("<sub>")),
                     qPrintable(beschreibe(*label)));
}

void tst_Hilfe::schriftgroesseMitTasten()
{
    Hilfefenster hilfe;
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    const QLabel *absatz = hilfe.findChild<QLabel *>(QStringLiteral("Absatz1"));
    const int vorher = QFontInfo(absatz->font()).pixelSize();
    QCOMPARE(vorher, Hilfefenster::Grundschrift);

    QTest::keyClick(&hilfe, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&hilfe, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(hilfe.schrift(), Hilfefenster::Grundschrift + 2 * Hilfefenster::Schriftschritt);
    QCOMPARE(QFontInfo(absatz->font()).pixelSize(), hilfe.schrift());
    QTest::keyClick(&hilfe, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(hilfe.schrift(), Hilfefenster::Grundschrift + Hilfefenster::Schriftschritt);
    // Pressed again and again, it stops at its bounds.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&hilfe, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(hilfe.schrift(), Hilfefenster::GroessteSchrift);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&hilfe, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(hilfe.schrift(), Hilfefenster::KleinsteSchrift);
    QTest::keyClick(&hilfe, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(QFontInfo(absatz->font()).pixelSize(), Hilfefenster::Grundschrift);
}

QTEST_MAIN(tst_Hilfe)
#include "tst_hilfe.moc"
