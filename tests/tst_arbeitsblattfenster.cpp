// The worksheet from the window: "Arbeitsblatt …" in the drawing area's menu
// asks for the number of versions, then for the PDF's name, as a user
// answers them with the keys; the file holds the window's setting's sheets.

#include "Fensterhilfe.h"
#include "Seitenzugriff.h"

#include "lesson/Arbeitsblatt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString ausgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class tst_ArbeitsblattFenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ueberMenue();
    void abgebrochen();
};

void tst_ArbeitsblattFenster::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void tst_ArbeitsblattFenster::ueberMenue()
{
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Eckenzahl)->setPosition(6);
    f.seite().balken(Parameter::Polygonzahl)->setPosition(40);
    QTRY_COMPARE(f.w->zustand().parameter.Eckenzahl, 6);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("blatt"));
    QString vorschlag;
    bool gefragt = false;
    QTimer bediener;
    // Typed as a user types; Return again on each tick until the dialog has
    // taken it (a slow machine's completer may take the first one).
    connect(&bediener, &QTimer::timeout, this, [&] {
        QWidget *offen = QApplication::activeModalWidget();
        if (auto *frage = qobject_cast<QInputDialog *>(offen)) {
            auto *zahl = frage->findChild<QSpinBox *>();
            if (!gefragt) {
                gefragt = true;
                zahl->selectAll();
                QTest::keyClicks(zahl, QStringLiteral("2"));
            }
            if (zahl->value() == 2)
                QTest::keyClick(zahl, Qt::Key_Return);
            return;
        }
        bedieneDateidialog(pfad, vorschlag);
    });
    bediener.start(50);
    QVERIFY(waehleImMenue(f, QStringLiteral("Arbeitsblatt …")));
    QTRY_VERIFY(gefragt && !vorschlag.isEmpty() && !QApplication::activeModalWidget());
    bediener.stop();
    QVERIFY2(f.fehler.isEmpty(), qPrintable(f.fehler.join(u'\n')));
    QCOMPARE(vorschlag, QStringLiteral("Arbeitsblatt-Torlinen-6-Ecken-0,1-40.pdf"));

    const QString datei = pfad + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(datei));
    const QStringList seiten = ausgabe(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")})
                                   .split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 4);
    // The window's setting on version A, another shortening on B, each with its answers.
    const std::vector<Arbeitsblatt> blaetter = BaueArbeitsblaetter(
        Arbeitsblattquelle(), f.w->zustand().parameter, 2, f.w->ansicht().Radius, 200);
    for (int i = 0; i < 2; ++i) {
        const Arbeitsblatt &b = blaetter[std::size_t(i)];
        const QString blatt = seiten[2 * i].simplified();
        const QString loesung = seiten[2 * i + 1].simplified();
        QVERIFY2(blatt.contains(QStringLiteral("Fassung %1").arg(QChar(u'A' + i))),
                 qPrintable(blatt));
        QVERIFY2(blatt.contains(QString::fromStdString(b.unterschrift)), qPrintable(blatt));
        QVERIFY(loesung.startsWith(QStringLiteral("Lösungen")));
        QVERIFY2(loesung.contains(QStringLiteral("q = ") +
                                  QString::fromStdString(b.aufgaben[2].felder[0].antwort)),
                 qPrintable(loesung));
    }
    QVERIFY(seiten[0].contains(QStringLiteral("Torlinen – 6 Ecken, Verkürzung 0,1, 40 Polygone")));
}

void tst_ArbeitsblattFenster::abgebrochen()
{
    // Esc in the first dialog: no file dialog, no file, no message.
    Fenster f;
    QVERIFY(f.zeige());
    bool gefragt = false;
    bool dateidialog = false;
    QTimer bediener;
    connect(&bediener, &QTimer::timeout, this, [&] {
        QWidget *offen = QApplication::activeModalWidget();
        dateidialog = dateidialog || qobject_cast<QFileDialog *>(offen);
        if (auto *frage = qobject_cast<QInputDialog *>(offen)) {
            gefragt = true;
            QTest::keyClick(frage->findChild<QSpinBox *>(), Qt::Key_Escape);
        }
    });
    bediener.start(50);
    QVERIFY(waehleImMenue(f, QStringLiteral("Arbeitsblatt …")));
    QTRY_VERIFY(gefragt && !QApplication::activeModalWidget());
    bediener.stop();
    QVERIFY(!dateidialog);
    QVERIFY(f.fehler.isEmpty());
}

QTEST_MAIN(tst_ArbeitsblattFenster)
#include "tst_arbeitsblattfenster.moc"
