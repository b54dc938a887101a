// The help as a reader sees it: every line of text and every formula laid
// out by Qt's text engine at several text sizes, with no glyph of one line
// reaching another line or leaving the room its label gives it, and no
// formula broken inside a part that must stay whole; a spoken form for every
// formula, also inside a paragraph; the keys that change the text size and
// turn the pages; the lesson's content file with every value filled in, an
// exercise's folded answer, and a broken content file.

#include "Hilfewert.h"
#include "Kontrast.h"
#include "controls/Fliesstextfeld.h"
#include "controls/Formel.h"
#include "controls/Ueberschrift.h"
#include "figure/Spirale.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"
#include "lesson/Lektion.h"
#include "shell/Hilfefenster.h"
#include "shell/Lektionsquelle.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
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
    void antwortKnopfZeigtFokus();
    void nichtsUeberlappt_data();
    void nichtsUeberlappt();
    void formelnBrechenNurZwischenTeilen_data();
    void formelnBrechenNurZwischenTeilen();
    void gesprocheneFormeln();
    void schriftgroesseMitTasten();
    void schriftgroesseBehaeltDenAbsatz();
    void seiteWeiterBehaeltEineZeile();
    void werte_data();
    void werte();
    void jedeEinstellungLesbar();
    void inhaltGanzGefuellt();
    void aufgabeKlapptAntwort();
    void aufgabePrueftAntwort_data();
    void aufgabePrueftAntwort();
    void eigeneEinstellungGeprueft();
    void fehlerImInhalt();
    void platzNebenDemFenster_data();
    void platzNebenDemFenster();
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
    hilfe.zeigeWerte(6, 95, 300, 200, 200);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    // Every answer open, as a reader who looked at all of them has it.
    for (QAbstractButton *knopf : hilfe.findChildren<QAbstractButton *>())
        if (knopf->isCheckable() && !knopf->isChecked())
            QTest::mouseClick(knopf, Qt::LeftButton);
    QApplication::processEvents();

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
        // Running text is given the height Qt's own label lays it out to at
        // its width: none cut off, no gap below.
        if (qobject_cast<const Fliesstextfeld *>(label) && label->isVisibleTo(&hilfe))
            QVERIFY2(label->height() == label->QLabel::heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 px high, Qt lays it out to %2: ")
                                    .arg(label->height())
                                    .arg(label->QLabel::heightForWidth(label->width())) +
                                beschreibe(*label)));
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
    hilfe.zeigeWerte(4, 10, 300, 200, 200);
    const QList<Formel *> formeln = hilfe.findChildren<Formel *>();
    QVERIFY(formeln.size() >= 8);
    for (const Formel *formel : formeln) {
        QVERIFY2(!formel->accessibleName().isEmpty(), qPrintable(formel->objectName()));
        QVERIFY2(!formel->accessibleName().contains(u'<'), qPrintable(formel->objectName()));
    }
    // Exponents and indices in running text are characters where Unicode
    // has them; the rest stand where there is room for them.
    for (const QLabel *label : hilfe.findChildren<QLabel *>())
        if (!qobject_cast<const Formel *>(label) &&
            (label->text().contains(QLatin1String("<sup>")) ||
             label->text().contains(QLatin1String("<sub>"))))
            QVERIFY2(label->text().contains(QLatin1String("line-height: 150%")),
                     qPrintable(beschreibe(*label)));
    // A paragraph is heard with its formulas in words, never their signs.
    const QRegularExpression zeichen(QStringLiteral("[αφψθπ√²′·−→]|\\|"));
    int mitFormel = 0;
    for (const QLabel *label : hilfe.findChildren<QLabel *>()) {
        if (qobject_cast<const Formel *>(label) || qobject_cast<const Ueberschrift *>(label) ||
            label->text().isEmpty())
            continue;
        QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(beschreibe(*label)));
        QVERIFY2(!zeichen.match(label->accessibleName()).hasMatch(),
                 qPrintable(beschreibe(*label) + QStringLiteral(" / ") + label->accessibleName()));
        mitFormel += zeichen.match(label->text()).hasMatch() ? 1 : 0;
    }
    QVERIFY(mitFormel >= 5);
    const QLabel *tangens = nullptr;
    for (const QLabel *label : hilfe.findChildren<QLabel *>())
        if (label->accessibleName().startsWith(QStringLiteral("Gemessen oder mit dem Tangens")))
            tangens = label;
    QVERIFY(tangens);
    QVERIFY2(tangens->accessibleName().contains(
                 QStringLiteral("Gemessen oder mit dem Tangens: phi ungefähr ")),
             qPrintable(tangens->accessibleName()));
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

void tst_Hilfe::formelnBrechenNurZwischenTeilen_data()
{
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("breite");
    for (const int pixel : {Hilfefenster::KleinsteSchrift, Hilfefenster::Grundschrift, 18,
                            Hilfefenster::GroessteSchrift})
        for (const int breite : {540, 300}) {
            const QByteArray name =
                QByteArray::number(pixel) + " px, " + QByteArray::number(breite) + " wide";
            QTest::newRow(name.constData()) << pixel << breite;
        }
}

void tst_Hilfe::formelnBrechenNurZwischenTeilen()
{
    // Laid out by Qt's text engine, every line of a formula is whole parts
    // (never a bracket, a function and its argument, or an exponent cut
    // apart), and every line fits its label: what would not fit is smaller.
    QFETCH(int, pixel);
    QFETCH(int, breite);
    Hilfefenster hilfe;
    hilfe.setzeSchrift(pixel);
    hilfe.zeigeWerte(6, 95, 300, 200, 200);
    hilfe.resize(breite, 500);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    int gebrochen = 0;
    int kleiner = 0;
    for (const Formel *formel : hilfe.findChildren<Formel *>()) {
        QTextDocument dokument;
        dokument.setDocumentMargin(0);
        dokument.setDefaultFont(formel->font());
        dokument.setHtml(formel->text());
        dokument.setTextWidth(formel->contentsRect().width());
        dokument.size(); // lays it out
        QStringList zeilen;
        for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine linie = block.layout()->lineAt(i);
                QVERIFY2(linie.naturalTextWidth() <= formel->contentsRect().width() + 0.5,
                         qPrintable(beschreibe(*formel)));
                zeilen << block.text()
                              .mid(linie.textStart(), linie.textLength())
                              .remove(QChar::LineSeparator)
                              .trimmed();
            }
        // The lines, one after the other, are the parts, one after the other.
        qsizetype zeile = 0;
        QString rest = zeilen.value(0);
        for (const QString &stueck : formel->stuecke()) {
            const QString teil = QTextDocumentFragment::fromHtml(stueck).toPlainText().trimmed();
            while (rest.isEmpty() && zeile + 1 < zeilen.size())
                rest = zeilen.value(++zeile);
            QVERIFY2(rest.startsWith(teil),
                     qPrintable(QStringLiteral("„%1“ broken in „%2“: ").arg(teil, rest) +
                                beschreibe(*formel)));
            rest = rest.mid(teil.size()).trimmed();
        }
        QVERIFY2(rest.isEmpty() && zeile == zeilen.size() - 1, qPrintable(beschreibe(*formel)));
        gebrochen += zeilen.size() > 1 ? 1 : 0;
        kleiner += formel->gesetzteGroesse() < QFontInfo(formel->font()).pixelSize() ? 1 : 0;
    }
    // The large sizes in a narrow window need both.
    if (pixel == Hilfefenster::GroessteSchrift && breite == 300) {
        QVERIFY(gebrochen > 0);
        QVERIFY(kleiner > 0);
    }
    if (pixel == Hilfefenster::Grundschrift && breite == 540)
        QCOMPARE(kleiner, 0);
}

void tst_Hilfe::schriftgroesseBehaeltDenAbsatz()
{
    // The paragraph at the top of the view stays in view as the text grows
    // and shrinks.
    Hilfefenster hilfe;
    hilfe.resize(540, 400);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    auto *rolle = hilfe.findChild<QScrollArea *>(QStringLiteral("Rolle"));
    QLabel *absatz = nullptr;
    for (QLabel *label : hilfe.findChildren<QLabel *>())
        if (label->text().contains(QStringLiteral("Je kleiner")))
            absatz = label;
    QVERIFY(absatz);
    rolle->verticalScrollBar()->setValue(absatz->y());
    const auto imBlick = [&] {
        const int oben = rolle->verticalScrollBar()->value();
        return absatz->y() <= oben + rolle->viewport()->height() / 4 &&
               absatz->y() + absatz->height() > oben;
    };
    QVERIFY(imBlick());
    for (const auto &[taste, mal] :
         {std::pair{Qt::Key_Plus, 3}, std::pair{Qt::Key_Minus, 5}, std::pair{Qt::Key_0, 1}}) {
        for (int i = 0; i < mal; ++i) {
            QTest::keyClick(&hilfe, taste, Qt::ControlModifier);
            QVERIFY2(imBlick(), qPrintable(QStringLiteral("%1 px").arg(hilfe.schrift())));
        }
    }
}

void tst_Hilfe::seiteWeiterBehaeltEineZeile()
{
    // Page Down moves by less than a page: the last lines of the old page
    // are still there at the top of the new one. Page Up goes back as far.
    Hilfefenster hilfe;
    hilfe.resize(540, 400);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    auto *rolle = hilfe.findChild<QScrollArea *>(QStringLiteral("Rolle"));
    QScrollBar *leiste = rolle->verticalScrollBar();
    const int zeile = QFontMetrics(hilfe.findChild<QLabel *>("Absatz1")->font()).lineSpacing();
    const int seite = rolle->viewport()->height();
    rolle->setFocus();
    QTest::keyClick(rolle, Qt::Key_PageDown);
    const int weiter = leiste->value();
    QVERIFY(weiter > seite / 2);
    QVERIFY2(weiter <= seite - zeile, qPrintable(QString::number(weiter)));
    QTest::keyClick(rolle, Qt::Key_PageDown);
    QCOMPARE(leiste->value(), 2 * weiter);
    QTest::keyClick(rolle, Qt::Key_PageUp);
    QCOMPARE(leiste->value(), weiter);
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
    QTest::newRow("square, 0.1") << 4 << 10 << 300 << "300"
                                 << "0,9055"
                                 << "6,34°"
                                 << "6,34°, im Uhrzeigersinn"
                                 << "56,8"
                                 << "59 (gezeichnet werden höchstens 200)"
                                 << "";
    // A radius of 1 is not below one pixel; the second polygon, q = 0.91 pixels, is.
    QTest::newRow("square, 0.1, r = 1") << 4 << 10 << 1 << "1"
                                        << "0,9055"
                                        << "6,34°"
                                        << "6,34°, im Uhrzeigersinn"
                                        << "56,8"
                                        << "2 (gezeichnet werden höchstens 200)"
                                        << "";
    // q = sqrt(1 - 0.95 + 0.95²) = 0.975961, phi = atan2(0.95 sin 60°, 1 - 0.95 + 0.95 cos
    // 60°) = 57.4571°, psi = phi - 60° = -2.5429°, 360 / 2.5429 = 141.57; 300 * q^235 = 0.986.
    QTest::newRow("hexagon, 0.95") << 6 << 95 << 300 << "300"
                                   << "0,9760"
                                   << "57,46°"
                                   << "−2,54°, gegen den Uhrzeigersinn"
                                   << "141,6"
                                   << "236 (gezeichnet werden höchstens 200)"
                                   << "sieht das Auge zurück: ψ ≈ −2,54°";
    // q = sqrt(1 - 0.0198 (1 - cos 22.5°)) = 0.99924612; 300 * q^7564 = 0.99931, so 7565;
    // and q rounded to fewer places walks to another count (0.999246: 7563, 0.9992461: 7564).
    QTest::newRow("16 corners, 0.01") << 16 << 1 << 300 << "300"
                                      << "0,99924612"
                                      << "0,22°"
                                      << "0,22°, im Uhrzeigersinn"
                                      << "1640,6"
                                      << "7565 (gezeichnet werden höchstens 200)"
                                      << "";
    // The midpoints: q = cos 30° = 0.866025, half a corner = 30°; 300 * q^40 = 0.951.
    QTest::newRow("hexagon, 0.5") << 6 << 50 << 300 << "300"
                                  << "0,8660"
                                  << "30,00°"
                                  << "±30,00°, keine Drehrichtung"
                                  << "–"
                                  << "41 (gezeichnet werden höchstens 200)"
                                  << "keinen Spiralarm";
    // Each new corner is the next old one: q = 1, phi = 120°, psi = 0.
    QTest::newRow("triangle, 1") << 3 << 100 << 300 << "300"
                                 << "1"
                                 << "120°"
                                 << "0°, keine Drehung"
                                 << "–"
                                 << "keines (gezeichnet werden höchstens 200)"
                                 << "verdeckt das erste";
}

namespace {

// The help's visible labels in their order, as plain text.
QStringList sichtbareTexte(const Hilfefenster &hilfe)
{
    QStringList texte;
    for (const QLabel *label : hilfe.findChildren<QLabel *>())
        if (label->isVisibleTo(&hilfe))
            texte << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return texte;
}

} // namespace

void tst_Hilfe::werte()
{
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(int, radius);
    Hilfefenster hilfe;
    hilfe.zeigeWerte(ecken, prozent, radius, 200, 200);
    const auto wert = [&](const char *titel) { return Hilfewert(hilfe, QString::fromUtf8(titel)); };
    QTEST(wert("Radius des ersten Polygons"), "r");
    QTEST(wert("Streckfaktor je Schritt"), "q");
    QTEST(wert("Drehung einer Ecke je Schritt"), "phi");
    QTEST(wert("Drehung, die das Auge sieht"), "psi");
    QTEST(wert("Schritte für eine ganze Umdrehung"), "umdrehung");
    QTEST(wert("Polygone, bis der Radius"), "bisEinPixel");
    // The special case in a sentence after the values; an ordinary spiral has none.
    // A sentence that holds only for a turning spiral is not there at 0,5 and 1,
    // and comes back when the values change.
    const auto ganzeUmdrehung = [&] {
        return sichtbareTexte(hilfe).join(u'\n').contains(
            QStringLiteral("hat sich die Figur einmal ganz gedreht"));
    };
    const bool dreht = Spirale(ecken, prozent, radius).fall == Spiralfall::Spirale;
    QCOMPARE(ganzeUmdrehung(), dreht);
    hilfe.zeigeWerte(ecken, dreht ? 50 : 10, radius, 200, 200);
    QCOMPARE(ganzeUmdrehung(), !dreht);
    hilfe.zeigeWerte(ecken, prozent, radius, 200, 200);
    QFETCH(QString, fall);
    const QString letzter = sichtbareTexte(hilfe).constLast();
    if (fall.isEmpty())
        QVERIFY2(letzter.contains(QStringLiteral("Schritte für eine ganze Umdrehung")),
                 qPrintable(letzter));
    else
        QVERIFY2(letzter.contains(fall), qPrintable(letzter));
}

void tst_Hilfe::jedeEinstellungLesbar()
{
    // Settings across the side panel's range (the pure rule walks all of them
    // in tst_hilfewerte; here the ends, the special cases and their
    // neighbours) at radii from a window too small for a figure to the
    // largest a widget can be: every value is there, a number or words,
    // never "nan" or "inf", and no count is negative.
    const QStringList titel{QStringLiteral("Radius des ersten Polygons"),
                            QStringLiteral("Streckfaktor je Schritt"),
                            QStringLiteral("Drehung einer Ecke je Schritt"),
                            QStringLiteral("Drehung, die das Auge sieht"),
                            QStringLiteral("Polygone, bis der Radius"),
                            QStringLiteral("Schritte für eine ganze Umdrehung")};
    const QRegularExpression unzahl(QStringLiteral("\\b(nan|inf)\\b|∞|-\\d|…|\\{"),
                                    QRegularExpression::CaseInsensitiveOption);
    Hilfefenster hilfe;
    for (const int ecken : {3, 4, 5, 6, 16})
        for (const int prozent : {1, 2, 5, 10, 33, 49, 50, 51, 67, 90, 95, 99, 100})
            for (const int radius : {-30, 0, 1, 300, 8388577}) {
                hilfe.zeigeWerte(ecken, prozent, radius, 200, 200);
                const QString wo =
                    QStringLiteral("n = %1, %2 %, r = %3: ").arg(ecken).arg(prozent).arg(radius);
                for (const QString &t : titel) {
                    const QString wert = Hilfewert(hilfe, t);
                    QVERIFY2(!wert.isEmpty(), qPrintable(wo + t));
                    QVERIFY2(!unzahl.match(wert).hasMatch(), qPrintable(wo + t + u' ' + wert));
                }
            }
}

void tst_Hilfe::inhaltGanzGefuellt()
{
    // The lesson's content file reads without an error, and once the window
    // has a setting no placeholder is left, in what shows or what is heard.
    const Hilfetext text = LiesHilfetext(Lektionshilfe(), Hilfewertnamen());
    QVERIFY(text.bloecke.size() > 30);
    QStringList fehler;
    for (const Hilfefehler &f : text.fehler)
        fehler << QString::fromStdString(f.meldung);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));

    Hilfefenster hilfe;
    QVERIFY(hilfe.fehler().isEmpty());
    QVERIFY(!hilfe.findChild<QLabel *>(QStringLiteral("Hilfefehler")));
    for (const auto &[ecken, prozent] : {std::pair{4, 10}, {6, 95}, {6, 50}, {3, 100}}) {
        hilfe.zeigeWerte(ecken, prozent, 300, 200, 200);
        int werte = 0;
        for (const QLabel *label : hilfe.findChildren<QLabel *>()) {
            const QString gesehen = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            for (const QString &text : {gesehen, label->accessibleName()}) {
                QVERIFY2(!text.contains(u'{') && !text.contains(u'}'),
                         qPrintable(beschreibe(*label)));
            }
            werte += gesehen.contains(QStringLiteral("°")) ? 1 : 0;
        }
        QVERIFY(werte >= 2);
    }
}

void tst_Hilfe::aufgabeKlapptAntwort()
{
    Hilfefenster hilfe;
    hilfe.zeigeInhalt("# Probieren\n\n? Stell die Verkürzung auf 0,5. Was siehst du?\n"
                      "= Die Polygone wechseln sich ab, [[q = {q} | q gleich {q}]].\n");
    hilfe.zeigeWerte(6, 50, 300, 200, 200);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    auto *knopf = hilfe.findChild<QPushButton *>();
    QVERIFY(knopf);
    const QLabel *antwort = hilfe.findChild<QLabel *>(QStringLiteral("Antwort1"));
    QVERIFY(!antwort->isVisible());
    QCOMPARE(knopf->text(), QStringLiteral("Antwort zeigen"));

    // Reached with the Tab key and opened with the space bar, as by a keyboard user.
    for (int i = 0; i < 5 && QApplication::focusWidget() != knopf; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &hilfe,
                        Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), knopf);
    QTest::keyClick(knopf, Qt::Key_Space);
    QVERIFY(antwort->isVisible());
    QCOMPARE(knopf->text(), QStringLiteral("Antwort verbergen"));
    QCOMPARE(antwort->accessibleName(),
             QStringLiteral("Die Polygone wechseln sich ab, q gleich 0,8660."));
    QVERIFY(QTextDocumentFragment::fromHtml(antwort->text()).toPlainText().contains("0,8660"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(!antwort->isVisible());
    QCOMPARE(knopf->text(), QStringLiteral("Antwort zeigen"));
}

void tst_Hilfe::aufgabePrueftAntwort_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("mitMaus"); // "Prüfen" clicked, else Enter pressed
    QTest::addColumn<QString>("rueckmeldung");
    const QString richtig = QStringLiteral("Richtig!");
    const QString hinweisQ = QStringLiteral("Noch nicht richtig. Lies Schritt 1 noch einmal.");
    const QString zahl = QStringLiteral("Gib eine Zahl ein, zum Beispiel 12,5.");
    QTest::newRow("Komma, Enter") << 1 << "0,79" << false << richtig;
    QTest::newRow("Punkt, Prüfen") << 1 << "0.79" << true << richtig;
    QTest::newRow("daneben") << 1 << "0,7" << false << hinweisQ;
    QTest::newRow("keine Zahl") << 1 << "abc" << true << zahl;
    QTest::newRow("drei Teile") << 1 << "1,2,3" << false << zahl;
    QTest::newRow("leer") << 1 << "" << false << zahl;
    QTest::newRow("zweites Feld, Grad") << 2 << "18,4°" << false << richtig;
    QTest::newRow("zweites Feld, daneben")
        << 2 << "20" << true << QStringLiteral("Noch nicht richtig. Lies Schritt 2.");
}

// Typed into the field as a pupil does, checked by Enter or by "Prüfen":
// the feedback line says it, a screen reader is told, the answer stays folded.
void tst_Hilfe::aufgabePrueftAntwort()
{
    QFETCH(int, feld);
    QFETCH(QString, eingabe);
    QFETCH(bool, mitMaus);
    QFETCH(QString, rueckmeldung);
    Hilfefenster hilfe;
    hilfe.zeigeInhalt("# Probieren\n\n? Rechne q und φ aus.\n= [[q ≈ 0,79 | q ungefähr 0,79]]\n"
                      "> [[q | q]]: 0,79 ± 0,01 | Lies Schritt 1 noch einmal.\n"
                      "> [[φ | phi]] in Grad: 18,43 ± 0,05 | Lies Schritt 2.\n");
    hilfe.zeigeWerte(4, 25, 300, 200, 200);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    const QString name = QStringLiteral("Aufgabe1Feld%1").arg(feld);
    auto *zeile = hilfe.findChild<QLineEdit *>(name);
    auto *pruefen = hilfe.findChild<QPushButton *>(name + QStringLiteral("Pruefen"));
    auto *linie = hilfe.findChild<QLabel *>(name + QStringLiteral("Rueckmeldung"));
    QVERIFY(zeile && pruefen && linie);
    QCOMPARE(zeile->accessibleName(),
             feld == 1 ? QStringLiteral("q") : QStringLiteral("phi in Grad"));
    QVERIFY(!linie->isVisible());
    QTest::mouseClick(zeile, Qt::LeftButton, {}, zeile->rect().center());
    QTRY_VERIFY(zeile->hasFocus());
    QTest::keyClicks(zeile, eingabe);
    if (mitMaus)
        QTest::mouseClick(pruefen, Qt::LeftButton, {}, pruefen->rect().center());
    else
        QTest::keyClick(zeile, Qt::Key_Return);
    QVERIFY(linie->isVisible());
    QCOMPARE(linie->text(), rueckmeldung);
    QCOMPARE(linie->accessibleName(), rueckmeldung);
    QCOMPARE(zeile->accessibleDescription(), rueckmeldung);
    // What a screen reader asks the line and the field, which keeps the keys.
    QCOMPARE(QAccessible::queryAccessibleInterface(linie)->text(QAccessible::Name), rueckmeldung);
    QCOMPARE(QAccessible::queryAccessibleInterface(zeile)->text(QAccessible::Description),
             rueckmeldung);
    QVERIFY(zeile->hasFocus());
    QCOMPARE(zeile->text(), eingabe); // nothing typed is lost
    QVERIFY(!hilfe.findChild<QLabel *>(QStringLiteral("Antwort1"))->isVisible());
}

// "Deine Einstellung": the expected number is the one the pupil's setting
// gives; when the setting changes, the old verdict goes.
void tst_Hilfe::eigeneEinstellungGeprueft()
{
    Hilfefenster hilfe;
    hilfe.zeigeInhalt("# Probieren\n\n? Das wievielte Polygon?\n= {bisEinPixel}\n"
                      "> Nummer: {bisEinPixel} ± 0 | Lies Schritt 1 noch einmal.\n");
    hilfe.zeigeWerte(4, 10, 300, 200, 200);
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    QApplication::setActiveWindow(&hilfe);
    auto *zeile = hilfe.findChild<QLineEdit *>(QStringLiteral("Aufgabe1Feld1"));
    auto *linie = hilfe.findChild<QLabel *>(QStringLiteral("Aufgabe1Feld1Rueckmeldung"));
    QVERIFY(zeile && linie);
    const QString bei10 =
        QString::fromStdString(Hilfewerte(4, 10, 300, 200, 200).at("bisEinPixel"));
    const QString bei30 =
        QString::fromStdString(Hilfewerte(4, 30, 300, 200, 200).at("bisEinPixel"));
    QVERIFY(bei10 != bei30);
    QTest::mouseClick(zeile, Qt::LeftButton, {}, zeile->rect().center());
    QTest::keyClicks(zeile, bei10);
    QTest::keyClick(zeile, Qt::Key_Enter);
    QCOMPARE(linie->text(), QStringLiteral("Richtig!"));
    hilfe.zeigeWerte(4, 30, 300, 200, 200);
    QVERIFY(!linie->isVisible());
    QTest::keyClick(zeile, Qt::Key_Enter);
    QCOMPARE(linie->text(), QStringLiteral("Noch nicht richtig. Lies Schritt 1 noch einmal."));
    zeile->selectAll();
    QTest::keyClicks(zeile, bei30);
    QTest::keyClick(zeile, Qt::Key_Return);
    QCOMPARE(linie->text(), QStringLiteral("Richtig!"));
    // At the shortening 1 nothing shrinks: no number to check.
    hilfe.zeigeWerte(4, 100, 300, 200, 200);
    QTest::keyClick(zeile, Qt::Key_Return);
    QVERIFY(
        linie->text().startsWith(QStringLiteral("Bei deiner Einstellung gibt es hier keine Zahl")));
}

void tst_Hilfe::fehlerImInhalt()
{
    // A broken content file: every fault by its line, and the rest shown.
    Hilfefenster hilfe;
    hilfe.zeigeInhalt("# Titel\n"
                      "\n"
                      "! bild kreis\n"
                      "\n"
                      "Ein [[offenes Ende\n"
                      "\n"
                      "? Eine Frage ohne Antwort\n"
                      "\n"
                      "Ein {unbekannt} Wert und {q}.\n"
                      "\n"
                      "$ q = 1 | q gleich 1\n");
    hilfe.zeigeWerte(4, 10, 300, 200, 200);
    const QStringList fehler = hilfe.fehler();
    QCOMPARE(fehler.size(), 4);
    QVERIFY2(fehler[0].startsWith(QStringLiteral("Zeile 3: Unbekanntes Bild „kreis“")),
             qPrintable(fehler[0]));
    QVERIFY2(fehler[1].startsWith(QStringLiteral("Zeile 5: „[[“ ohne „]]“")),
             qPrintable(fehler[1]));
    QVERIFY2(fehler[2].startsWith(QStringLiteral("Zeile 7: Die Aufgabe hat keine Antwort")),
             qPrintable(fehler[2]));
    QVERIFY2(fehler[3].startsWith(QStringLiteral("Zeile 9: Unbekannter Wert „{unbekannt}“")),
             qPrintable(fehler[3]));
    const QLabel *meldung = hilfe.findChild<QLabel *>(QStringLiteral("Hilfefehler"));
    QVERIFY(meldung && meldung->text().contains(fehler[3]));
    const QStringList texte = sichtbareTexte(hilfe);
    QVERIFY(texte.contains(QStringLiteral("Titel")));
    QVERIFY(texte.contains(QStringLiteral("Ein [[offenes Ende")));
    QVERIFY(texte.contains(QStringLiteral("Eine Frage ohne Antwort")));
    QVERIFY(texte.contains(QStringLiteral("Ein {unbekannt} Wert und 0,9055.")));
    QCOMPARE(hilfe.findChildren<Formel *>().size(), 1);
}

void tst_Hilfe::platzNebenDemFenster_data()
{
    // Frames in screen pixels (a title bar of 20, borders of 1); the drawing
    // area is the main window's client area less the header and the side panel.
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QRect>("fenster");
    QTest::addColumn<QSize>("hilfe");
    QTest::addColumn<QRect>("erwartet");
    const QSize hilfe(542, 645);
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(10, 100, 1003, 715)
                                       << hilfe << QRect(1013, 100, 542, 645);
    QTest::newRow("centred, narrowed to fit on the right")
        << QRect(0, 0, 1920, 1080) << QRect(458, 182, 1003, 715) << hilfe
        << QRect(1461, 182, 459, 645);
    QTest::newRow("room on the left only") << QRect(0, 0, 1920, 1080) << QRect(900, 100, 1003, 715)
                                           << hilfe << QRect(358, 100, 542, 645);
    QTest::newRow("too little on either side: over the side panel")
        << QRect(0, 0, 1280, 900) << QRect(138, 92, 1003, 715) << hilfe << QRect(880, 92, 400, 645);
    QTest::newRow("maximised on a projector")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << hilfe << QRect(880, 0, 400, 645);
    QTest::newRow("low screen: as high as it, at its top")
        << QRect(0, 0, 1920, 600) << QRect(10, 0, 1003, 600) << hilfe << QRect(1013, 0, 542, 600);
    QTest::newRow("a panel on the left, the window low on the screen")
        << QRect(48, 0, 1872, 1080) << QRect(60, 700, 1003, 715) << hilfe
        << QRect(1063, 435, 542, 645);
    QTest::newRow("a screen narrower than the help")
        << QRect(0, 0, 360, 640) << QRect(0, 0, 360, 640) << hilfe << QRect(0, 0, 360, 640);
    QTest::newRow("second screen, room on its left")
        << QRect(1920, 0, 1920, 1080) << QRect(2800, 50, 1003, 715) << hilfe
        << QRect(2258, 50, 542, 645);
}

void tst_Hilfe::platzNebenDemFenster()
{
    QFETCH(QRect, schirm);
    QFETCH(QRect, fenster);
    QFETCH(QSize, hilfe);
    QFETCH(QRect, erwartet);
    const QRect figur = fenster.adjusted(1, 20 + 29, -1 - 175, -1);
    const QRect platz = Hilfefenster::platzNeben(fenster, figur, schirm, hilfe);
    QCOMPARE(platz, erwartet);
    // Whatever the case: on the screen, and over at most half of the drawing area.
    QVERIFY(schirm.contains(platz));
    QVERIFY(2 * platz.intersected(figur).width() <= figur.width() || schirm.width() < 400);
}

QTEST_MAIN(tst_Hilfe)
void tst_Hilfe::antwortKnopfZeigtFokus()
{
    // The answers' buttons show the side panel's ring, measured as there:
    // what the focus changes by 3:1, closed, 2 pixels wide, 3:1 against
    // every neighbour; in the picture of the button and its surroundings.
    Hilfefenster hilfe;
    hilfe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
    auto *knopf = hilfe.findChild<QPushButton *>(QStringLiteral("AntwortKnopf1"));
    auto *anderer = hilfe.findChild<QPushButton *>(QStringLiteral("AntwortKnopf2"));
    QVERIFY(knopf && anderer);
    QWidget *um = knopf->parentWidget();
    const QRect bereich = knopf->geometry().adjusted(-3, -3, 3, 3);
    const auto bild = [&] {
        return um->grab(bereich).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QApplication::setActiveWindow(&hilfe);
    anderer->setFocus();
    QTRY_VERIFY(anderer->hasFocus());
    const QImage ohne = bild();
    knopf->setFocus();
    QTRY_VERIFY(knopf->hasFocus());
    const QString fehler = Fokusringfehler(bild(), ohne, knopf->size());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

#include "tst_hilfe.moc"
