// The desktop's help as its reader meets it: "Auf einen Blick" in the first
// screen of the help F1 opens on a 1280 × 720 screen, the contents' links
// reached with Tab and taken with Enter or a click, which bring their
// heading into view with the keys; and the help speaks of this program
// alone: no control of the page in the browser, and every control, menu
// entry and key of the real main window named.

#include "Fensterhilfe.h"
#include "controls/PaintBox.h"
#include "controls/Ueberschrift.h"
#include "controls/Verweis.h"
#include "shell/Hilfefenster.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// The help as F1 opens it beside the real main window.
Hilfefenster *oeffneHilfe(Fenster &f)
{
    if (!f.zeige())
        return nullptr;
    QApplication::setActiveWindow(f.w.get());
    QTest::keyClick(f.w.get(), Qt::Key_F1);
    auto *hilfe = f.w->findChild<Hilfefenster *>();
    if (!hilfe || !QTest::qWaitForWindowExposed(hilfe))
        return nullptr;
    QApplication::setActiveWindow(hilfe);
    return hilfe;
}

QScrollArea *rolle(const Hilfefenster &hilfe)
{
    return hilfe.findChild<QScrollArea *>(QStringLiteral("Rolle"));
}

// Where a widget of the help's content stands in the part of it in view.
QRect imBlick(const Hilfefenster &hilfe, const QWidget &w)
{
    const QWidget *sicht = rolle(hilfe)->viewport();
    return QRect(w.mapTo(sicht, QPoint(0, 0)), w.size());
}

// Everything the help shows, as plain text, one label a line.
QString hilfetext(const Hilfefenster &hilfe)
{
    QStringList texte;
    for (const QLabel *label : hilfe.findChildren<QLabel *>())
        if (label->isVisibleTo(&hilfe))
            texte << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return texte.join(u'\n').replace(QChar::Nbsp, u' ');
}

// A key as the help writes it: "Strg+Pfeil rechts", "Umschalt+F10", "Menütaste".
QString tastenname(const QKeySequence &folge)
{
    QString name = folge.toString(QKeySequence::PortableText);
    static const std::pair<const char *, const char *> deutsch[] = {
        {"Ctrl+", "Strg+"},      {"Shift+", "Umschalt+"}, {"Right", "Pfeil rechts"},
        {"Left", "Pfeil links"}, {"Menu", "Menütaste"},   {"+-", "+Minus"},
        {"++", "+Plus"}};
    for (const auto &[aus, ein] : deutsch)
        name.replace(QString::fromUtf8(aus), QString::fromUtf8(ein));
    return name;
}

// A menu entry's name without what it says of the moment: "Schritt vor (aufwärts)".
QString eintragsname(QString text)
{
    text.remove(QChar(u'&'));
    if (const qsizetype klammer = text.indexOf(QStringLiteral(" (")); klammer > 0)
        text.truncate(klammer);
    return text;
}

} // namespace

class tst_Hilfeteile : public QObject {
    Q_OBJECT

private slots:
    void aufEinenBlickImErstenBild();
    void inhaltSpringt_data();
    void inhaltSpringt();
    void keineWorteDerSeite_data();
    void keineWorteDerSeite();
    void nenntJedesBedienelement();
};

void tst_Hilfeteile::aufEinenBlickImErstenBild()
{
    Fenster f;
    Hilfefenster *hilfe = oeffneHilfe(f);
    QVERIFY(hilfe);
    const QRect schirm = hilfe->screen()->availableGeometry();
    QCOMPARE(schirm.size(), QSize(1280, 720));
    QVERIFY(schirm.contains(hilfe->frameGeometry()));
    const auto *titel = hilfe->findChild<Ueberschrift *>(QStringLiteral("Ueberschrift1"));
    QVERIFY(titel);
    QCOMPARE(titel->text(), QStringLiteral("Auf einen Blick"));
    // Everything before the contents is in the first view, unscrolled.
    const QWidget *inhalt = hilfe->findChild<QWidget *>(QStringLiteral("Inhalt1"));
    QVERIFY(inhalt);
    QCOMPARE(rolle(*hilfe)->verticalScrollBar()->value(), 0);
    const int sicht = rolle(*hilfe)->viewport()->height();
    QVERIFY2(imBlick(*hilfe, *inhalt).top() <= sicht,
             qPrintable(QStringLiteral("Inhalt beginnt bei %1, zu sehen sind %2 Bildpunkte")
                            .arg(imBlick(*hilfe, *inhalt).top())
                            .arg(sicht)));
}

void tst_Hilfeteile::inhaltSpringt_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("mitMaus");
    QTest::addColumn<bool>("weiter"); // a control follows the heading, for Tab to go on to
    QTest::newRow("a part near the top, Enter") << "Die Tasten" << false << true;
    QTest::newRow("a step, Enter") << "Schritt 1: Quadrate" << false << true;
    QTest::newRow("the exercises, Enter") << "Probier es aus" << false << true;
    QTest::newRow("the last part, Enter") << "Werte deiner Einstellung" << false << false;
    QTest::newRow("a step, a click") << "Schritt 2: Vielecke" << true << true;
}

void tst_Hilfeteile::inhaltSpringt()
{
    QFETCH(QString, titel);
    QFETCH(bool, mitMaus);
    QFETCH(bool, weiter);
    Fenster f;
    Hilfefenster *hilfe = oeffneHilfe(f);
    QVERIFY(hilfe);
    Verweis *verweis = nullptr;
    for (Verweis *v : hilfe->findChildren<Verweis *>())
        if (v->titel() == titel)
            verweis = v;
    QVERIFY2(verweis, qPrintable(titel));
    // A screen reader hears a link named by its part.
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(verweis);
    QCOMPARE(zugang->role(), QAccessible::Link);
    QCOMPARE(zugang->text(QAccessible::Name), titel);
    if (mitMaus) {
        QTest::mouseClick(verweis, Qt::LeftButton, {}, verweis->rect().center());
    } else {
        for (int i = 0; i < 100 && QApplication::focusWidget() != verweis; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hilfe,
                            Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), verweis);
        QTest::keyClick(verweis, Qt::Key_Return);
    }
    auto *ueberschrift = qobject_cast<Ueberschrift *>(QApplication::focusWidget());
    QVERIFY2(ueberschrift, QApplication::focusWidget()
                               ? QApplication::focusWidget()->metaObject()->className()
                               : "nichts hat den Fokus");
    QCOMPARE(ueberschrift->text(), titel);
    QCOMPARE(QAccessible::queryAccessibleInterface(ueberschrift)->role(), QAccessible::Heading);
    const QRect ort = imBlick(*hilfe, *ueberschrift);
    const QRect sicht = rolle(*hilfe)->viewport()->rect();
    QVERIFY2(sicht.contains(ort), qPrintable(QStringLiteral("Überschrift bei %1 bis %2, zu sehen "
                                                            "0 bis %3")
                                                 .arg(ort.top())
                                                 .arg(ort.bottom())
                                                 .arg(sicht.height())));
    // Tab goes on from the heading, not from the contents.
    if (!weiter)
        return;
    QTest::keyClick(ueberschrift, Qt::Key_Tab);
    QWidget *danach = QApplication::focusWidget();
    QVERIFY(danach && danach != ueberschrift);
    QVERIFY(!qobject_cast<Verweis *>(danach));
    QVERIFY(danach->mapTo(hilfe, QPoint(0, 0)).y() >= ueberschrift->mapTo(hilfe, QPoint(0, 0)).y());
}

void tst_Hilfeteile::keineWorteDerSeite_data()
{
    QTest::addColumn<QString>("wort");
    for (const char *wort :
         {"Seite im Browser", "Link kopieren", "QR-Code", "PNG-Bild", "SVG-Zeichnung", "vor ▶",
          "◀ zurück", "#ohnewerte", "lädt die Seite", "heruntergeladene", "Richtung:"})
        QTest::newRow(wort) << QString::fromUtf8(wort);
}

void tst_Hilfeteile::keineWorteDerSeite()
{
    QFETCH(QString, wort);
    Hilfefenster hilfe;
    hilfe.zeigeWerte(4, 10, 300, 200, 200);
    const QString text = hilfetext(hilfe);
    QVERIFY(text.contains(QStringLiteral("Strg+Q"))); // the text is there at all
    const qsizetype ort = text.indexOf(wort);
    QVERIFY2(ort < 0, qPrintable(text.mid(std::max<qsizetype>(0, ort - 60), 120)));
}

// Taken from the real window: its figure's menu, every key its actions and
// the help's own have, the side panel's buttons, check boxes and sliders.
void tst_Hilfeteile::nenntJedesBedienelement()
{
    Fenster f;
    Hilfefenster *hilfe = oeffneHilfe(f);
    QVERIFY(hilfe);
    hilfe->zeigeWerte(4, 10, 300, 200, 200);
    const QString text = hilfetext(*hilfe);
    QStringList namen;
    const QWidget *figur = f.seite().malfeld();
    QVERIFY(figur);
    for (const QAction *a : figur->actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            namen << QStringLiteral("„%1“").arg(eintragsname(a->text()));
    QVERIFY(namen.size() >= 10);
    QList<QAction *> aktionen = f.w->findChildren<QAction *>();
    for (const QAction *a : aktionen)
        for (const QKeySequence &taste : a->shortcuts())
            namen << tastenname(taste);
    for (const QShortcut *s : hilfe->findChildren<QShortcut *>())
        if (s->key() != QKeySequence(Qt::CTRL | Qt::Key_Equal)) // Ctrl+Plus without Shift
            namen << tastenname(s->key());
    for (const QAbstractButton *knopf : f.w->findChildren<QAbstractButton *>())
        if (knopf->window() == f.w.get() && knopf->isVisible() && !knopf->text().isEmpty() &&
            (qobject_cast<const QCheckBox *>(knopf) || qobject_cast<const QPushButton *>(knopf)))
            namen << eintragsname(knopf->text());
    for (const auto p : {Parameter::Polygonzahl, Parameter::Eckenzahl, Parameter::Verkuerzung})
        namen << QAccessible::queryAccessibleInterface(f.seite().balken(p))
                     ->text(QAccessible::Name)
                     .section(u':', 0, 0);
    namen << f.seite().verzoegerung()->accessibleName()
          << f.seite().schrittweite()->accessibleName();
    namen.removeDuplicates();
    QStringList fehlen;
    QVERIFY(!namen.contains(QString()));
    for (const QString &name : namen)
        if (!text.contains(name))
            fehlen << name;
    QVERIFY2(fehlen.isEmpty(), qPrintable(QStringLiteral("nicht genannt: ") + fehlen.join(", ") +
                                          QStringLiteral(" (geprüft: ") + namen.join(", ") + ")"));
}

QTEST_MAIN(tst_Hilfeteile)
#include "tst_hilfeteile.moc"
