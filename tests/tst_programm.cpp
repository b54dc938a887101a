// The built program on a virtual X display: its window, its frame and what it shows.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ausgabe(const QString &programm, const QStringList &argumente, const QString &anzeige)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    if (!p.waitForFinished(20000))
        return {};
    return p.readAllStandardOutput();
}

QString ausfuehren(const QString &programm, const QStringList &argumente, const QString &anzeige)
{
    return QString::fromLocal8Bit(ausgabe(programm, argumente, anzeige)).trimmed();
}

// Pixel for pixel, whatever colour space the PNG files declare.
bool gleichePixel(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

class tst_Programm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fenster();
    void zwischenablage();

private:
    QProcess m_xvfb;
    QProcess m_programm;
    QString m_anzeige;
    QString m_fenster;
};

void tst_Programm::initTestCase()
{
    for (const char *werkzeug : {"Xvfb", "xdotool", "xwininfo", "xprop", "import", "xclip"}) {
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
    m_fenster = fenster;
}

void tst_Programm::zwischenablage()
{
    // Ctrl+C, as a user presses it, puts the drawing area's exact picture on
    // the X clipboard; another program reads it back as PNG.
    QVERIFY(!m_fenster.isEmpty());
    ausfuehren("xdotool", {"windowfocus", "--sync", m_fenster}, m_anzeige);
    // Three polygons in changing colours first, with keys and a click.
    ausfuehren("xdotool", {"key", "--window", m_fenster, "Right", "Right"}, m_anzeige);
    ausfuehren("xdotool", {"mousemove", "--window", m_fenster, "848", "290", "click", "1"},
               m_anzeige);
    ausfuehren("xdotool", {"key", "--window", m_fenster, "ctrl+c"}, m_anzeige);

    QImage kopie;
    QTRY_VERIFY_WITH_TIMEOUT(
        kopie.loadFromData(
            ausgabe("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}, m_anzeige),
            "PNG"),
        10000);
    QCOMPARE(kopie.size(), QSize(826, 661));

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fenster.png"));
    const QImage soll = kopie.convertToFormat(QImage::Format_RGB32);
    QImage flaeche;
    // The screen may show the last change a frame later.
    QTRY_VERIFY_WITH_TIMEOUT(
        (ausfuehren("import", {"-window", m_fenster, datei}, m_anzeige),
         flaeche = QImage(datei).copy(0, 27, 826, 661).convertToFormat(QImage::Format_RGB32),
         gleichePixel(flaeche, soll)),
        10000);
    // Not just the start square: the copy shows the three coloured polygons.
    QVERIFY(kopie.pixel(381, 31) == qRgb(0, 0, 255));
    int farbig = 0;
    for (int y = 0; y < kopie.height(); ++y)
        for (int x = 0; x < kopie.width(); ++x)
            farbig +=
                kopie.pixel(x, y) != qRgb(255, 255, 255) && kopie.pixel(x, y) != qRgb(0, 0, 255);
    QVERIFY(farbig > 1000);
}

QTEST_GUILESS_MAIN(tst_Programm)
#include "tst_programm.moc"
