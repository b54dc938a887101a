// The built program on a virtual X display: its window, its frame and what it shows.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString ausfuehren(const QString &programm, const QStringList &argumente, const QString &anzeige)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_Programm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fenster();

private:
    QProcess m_xvfb;
    QProcess m_programm;
    QString m_anzeige;
};

void tst_Programm::initTestCase()
{
    for (const char *werkzeug : {"Xvfb", "xdotool", "xwininfo", "xprop", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing; script/bootstrap installs it")
                                 .arg(QLatin1String(werkzeug))));
    }
    // Xvfb picks a free display and tells its number on the given descriptor.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp"});
    QVERIFY(m_xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
    m_anzeige = u':' + QString::fromLatin1(m_xvfb.readLine()).trimmed();

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), m_anzeige);
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_programm.setProcessEnvironment(umgebung);
    m_programm.start(QStringLiteral(TORLINEN_PROGRAMM), {});
    QVERIFY(m_programm.waitForStarted());
}

void tst_Programm::cleanupTestCase()
{
    m_programm.terminate();
    if (!m_programm.waitForFinished(5000))
        m_programm.kill();
    m_xvfb.terminate();
    m_xvfb.waitForFinished(5000);
}

void tst_Programm::fenster()
{
    QString fenster;
    QElapsedTimer uhr;
    uhr.start();
    while (fenster.isEmpty() && uhr.elapsed() < 20000) {
        if (m_programm.state() == QProcess::NotRunning)
            QFAIL(qPrintable(QStringLiteral("the program ended early:\n") +
                             QString::fromLocal8Bit(m_programm.readAllStandardError())));
        fenster = ausfuehren("xdotool", {"search", "--name", "^Numerikon: Torlinen$"}, m_anzeige);
        if (fenster.isEmpty())
            QTest::qWait(200);
    }
    QVERIFY2(!fenster.isEmpty(), "no window named \"Numerikon: Torlinen\"");
    fenster = fenster.split(u'\n').first();

    const QString info = ausfuehren("xwininfo", {"-id", fenster}, m_anzeige);
    QVERIFY2(info.contains(QStringLiteral("Width: 1001")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Height: 690")), qPrintable(info));

    // Move, maximise and close; neither resize nor minimise.
    const QString rahmen = ausfuehren("xprop", {"-id", fenster, "_MOTIF_WM_HINTS"}, m_anzeige);
    QVERIFY2(rahmen.endsWith(QStringLiteral("= 0x3, 0x34, 0x5a, 0x0, 0x0")), qPrintable(rahmen));

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fenster.png"));
    QImage bild;
    // The first paint may still be on its way.
    QTRY_VERIFY_WITH_TIMEOUT((ausfuehren("import", {"-window", fenster, datei}, m_anzeige),
                              bild.load(datei) && bild.pixel(381, 27 + 31) == qRgb(0, 0, 255)),
                             20000);
    QCOMPARE(bild.size(), QSize(1001, 690));
    QCOMPARE(bild.pixel(5, 5), qRgb(240, 240, 240));      // header strip
    QCOMPARE(bild.pixel(996, 650), qRgb(240, 240, 240));  // side panel margin
    QCOMPARE(bild.pixel(830, 30), qRgb(240, 240, 240));   // side panel top
    QCOMPARE(bild.pixel(20, 100), qRgb(255, 255, 255));   // drawing area
    QCOMPARE(bild.pixel(681, 27 + 331), qRgb(0, 0, 255)); // right corner of the square
}

QTEST_GUILESS_MAIN(tst_Programm)
#include "tst_programm.moc"
