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
#include <QRegularExpression>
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
    void werte_data();
    void werte();
    void jedeEinstellungLesbar();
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
    // Values with the longest texts: a count beyond the side panel, a turn backwards.
    hilfe.zeigeWerte(6, 95, 300, 200);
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

void tst_Hilfe::werte_data()
{
    QTest::addColumn<int>("ecken");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("psi");
    QTest::addColumn<QString>("umdrehung");
    QTest::addColumn<QString>("bisEinPixel");
    QTest::addColumn<QString>("fall");

    // q = sqrt(0.1² + 0.9²) = 0.905539, phi = atan(0.1 / 0.9) = 6.3402°, 360 / phi = 56.78;
    // 300 * q^58 = 0.950, 300 * q^57 = 1.049: polygon 59; 0.9055 walks as far.
    QTest::newRow("square, 0.1") << 4 << 10 << 300 << "300 Bildpunkte"
                                 << "0,9055"
                                 << "6,34°"
                                 << "6,34°, im Uhrzeigersinn"
                                 << "56,8"
                                 << "59"
                                 << "im Uhrzeigersinn zur Mitte";
    // A radius of 1 is not below one pixel; the second polygon, q = 0.91 pixels, is.
    QTest::newRow("square, 0.1, r = 1") << 4 << 10 << 1 << "1 Bildpunkt"
                                        << "0,9055"
                                        << "6,34°"
                                        << "6,34°, im Uhrzeigersinn"
                                        << "56,8"
                                        << "2"
                                        << "im Uhrzeigersinn zur Mitte";
    // q = sqrt(1 - 0.95 + 0.95²) = 0.975961, phi = atan2(0.95 sin 60°, 1 - 0.95 + 0.95 cos
    // 60°) = 57.4571°, psi = phi - 60° = -2.5429°, 360 / 2.5429 = 141.57; 300 * q^235 = 0.986.
    QTest::newRow("hexagon, 0.95") << 6 << 95 << 300 << "300 Bildpunkte"
                                   << "0,9760"
                                   << "57,46°"
                                   << "−2,54°, gegen den Uhrzeigersinn"
                                   << "141,6"
                                   << "236 – mehr, als das Seitenpanel zeichnen kann (höchstens "
                                      "200)."
                                   << "ψ = −2,54° zurück";
    // q = sqrt(1 - 0.0198 (1 - cos 22.5°)) = 0.99924612; 300 * q^7564 = 0.99931, so 7565;
    // and q rounded to fewer places walks to another count (0.999246: 7563, 0.9992461: 7564).
    QTest::newRow("16 corners, 0.01")
        << 16 << 1 << 300 << "300 Bildpunkte"
        << "0,99924612"
        << "0,22°"
        << "0,22°, im Uhrzeigersinn"
        << "1640,6"
        << "7565 – mehr, als das Seitenpanel zeichnen kann (höchstens 200)."
        << "im Uhrzeigersinn zur Mitte";
    // The midpoints: q = cos 30° = 0.866025, half a corner = 30°; 300 * q^40 = 0.951.
    QTest::newRow("hexagon, 0.5") << 6 << 50 << 300 << "300 Bildpunkte"
                                  << "0,8660"
                                  << "30,00°"
                                  << "±30,00°, keine Drehrichtung"
                                  << "keine: Die Polygone wechseln sich ab."
                                  << "41"
                                  << "keine Spirale";
    // Each new corner is the next old one: q = 1, phi = 120°, psi = 0.
    QTest::newRow("triangle, 1") << 3 << 100 << 300 << "300 Bildpunkte"
                                 << "1"
                                 << "120,00°"
                                 << "0,00°, keine Drehung"
                                 << "keine: Die Figur dreht sich nicht."
                                 << "nie: Mit q = 1 bleibt der Radius gleich."
                                 << "verdeckt das erste";
}

void tst_Hilfe::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, radius);
    Hilfefenster hilfe;
    hilfe.zeigeWerte(ecken, prozent, radius, 200);
    const auto wert = [&](const char *name) { return hilfe.findChild<QLabel *>(name)->text(); };
    QTEST(wert("WRadius"), "r");
    QTEST(wert("WSchrumpfung"), "q");
    QTEST(wert("WDrehwinkel"), "phi");
    QTEST(wert("WDrehung"), "psi");
    QTEST(wert("WUmdrehung"), "umdrehung");
    QTEST(wert("WBisEinPixel"), "bisEinPixel");
    QFETCH(QString, fall);
    QVERIFY2(wert("WFall").contains(fall), qPrintable(wert("WFall")));
}

void tst_Hilfe::jedeEinstellungLesbar()
{
    // Every setting of the side panel at radii from a window too small for a
    // figure to the largest a widget can be: every value is there, a number
    // or words, never "nan" or "inf", and no count is negative.
    const QStringList namen{QStringLiteral("WRadius"),     QStringLiteral("WSchrumpfung"),
                            QStringLiteral("WDrehwinkel"), QStringLiteral("WDrehung"),
                            QStringLiteral("WUmdrehung"),  QStringLiteral("WBisEinPixel"),
                            QStringLiteral("WFall")};
    const QRegularExpression unzahl(QStringLiteral("\\b(nan|inf)\\b|∞|-\\d"),
                                    QRegularExpression::CaseInsensitiveOption);
    Hilfefenster hilfe;
    QList<const QLabel *> labels;
    for (const QString &name : namen)
        labels << hilfe.findChild<QLabel *>(name);
    for (int ecken = 3; ecken <= 16; ++ecken)
        for (int prozent = 1; prozent <= 100; ++prozent)
            for (const int radius : {-30, 0, 1, 300, 8388577}) {
                hilfe.zeigeWerte(ecken, prozent, radius, 200);
                for (const QLabel *label : labels) {
                    const QString wo = QStringLiteral("n = %1, %2 %, r = %3: ")
                                           .arg(ecken)
                                           .arg(prozent)
                                           .arg(radius) +
                                       label->objectName() + u' ' + label->text();
                    QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(wo));
                    QVERIFY2(!unzahl.match(label->text()).hasMatch(), qPrintable(wo));
                }
            }
}

QTEST_MAIN(tst_Hilfe)
#include "tst_hilfe.moc"
