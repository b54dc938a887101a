// The built program where no windowing system can be had: one German line on
// standard error and status 2, never Qt's English abort; and where one can,
// on X11, Wayland and offscreen, it still starts.

#include "Meldung.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the program was started into, with no display of any kind unless a
// row adds one; the runtime folder is empty, so that no compositor's socket
// is found by accident.
QProcessEnvironment ohneAnzeige(const QString &laufzeitordner)
{
    // Starting from the whole system environment keeps PATH, the library paths and the locale as
    // the caller has them; only what could point to a display or platform is taken out below.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM_PLUGIN_PATH goes too, because a value inherited from the caller would change
    // which platforms Qt finds and so the text of the refusals.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM_PLUGIN_PATH"})
        umgebung.remove(QString::fromLatin1(name));
    // This replaces the session's own runtime folder. A row can still override it, as setze runs
    // after this function.
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeitordner);
    return umgebung;
}

// "NAME=wert" pairs onto an environment.
void setze(QProcessEnvironment &umgebung, const QStringList &paare)
{
    // Only the first equals sign splits a pair: "QT_QPA_PLATFORM=xyz:groesse=3" gives the value
    // "xyz:groesse=3". "DISPLAY=" gives an empty value, so the variable is set but holds nothing,
    // which is not the same as removing it.
    for (const QString &paar : paare)
        umgebung.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
}

// An X display number nobody serves: Xvfb's own free choice, then ended.
QString freieAnzeige()
{
    // No server is started here. A number counts as free when it has neither a socket nor a lock
    // file, so with X180 taken and nothing for 181 the result is ":181".
    for (int n = 180; n < 400; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":399");
}

} // namespace

// Qt Test runs each slot once for every row of the slot named alike with _data. Both tests start
// the built program as a child process in an environment made by ohneAnzeige: the first waits for
// it to end, the second for it to keep running.
class tst_Anzeige : public QObject {
    Q_OBJECT

private slots:
    void keineAnzeige_data();
    void keineAnzeige();
    void startetMitAnzeige_data();
    void startetMitAnzeige();
};

void tst_Anzeige::keineAnzeige_data()
{
    // The pairs in this column are laid over the emptied environment by setze. Names and types of
    // the columns must match the QFETCH calls in keineAnzeige.
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QStringList>("argumente");
    // This is a part the error line must contain, not the whole line, so a row can leave out what
    // differs between machines.
    QTest::addColumn<QString>("meldung");

    // Chosen once for all rows, so that the number given to the program and the number expected in
    // its message are the same.
    const QString niemand = freieAnzeige();
    const QString fenster = QStringLiteral(
        "Das Fenster braucht eine grafische Sitzung; ohne Fenster schreibt „--speichern DATEI“");
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{}
        << "Keine Anzeige gefunden: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt. " + fenster;
    // A variable that is set but empty must count as not set, hence the same message as in the row
    // above.
    QTest::newRow("both set to nothing")
        << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << QStringList{}
        << "Keine Anzeige gefunden: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt. " + fenster;
    QTest::newRow("an X display nobody serves")
        << QStringList{"DISPLAY=" + niemand} << QStringList{}
        << "Keine Anzeige antwortet (die X11-Anzeige „" + niemand + "“)";
    // DISPLAY stays unset here, so the number can reach the message only through the argument.
    QTest::newRow("-display nobody serves")
        << QStringList{} << QStringList{"-display", niemand} << "„" + niemand + "“";
    QTest::newRow("a compositor that is not there")
        << QStringList{"WAYLAND_DISPLAY=weg"} << QStringList{}
        << "Keine Anzeige antwortet (die Wayland-Anzeige „weg“)";
    // The fullest expectation of the table: it fixes the prefix, the order of the two displays
    // (X11 first) and the closing hint.
    QTest::newRow("an X display and a compositor, neither there")
        << QStringList{"DISPLAY=" + niemand, "WAYLAND_DISPLAY=weg"} << QStringList{}
        << "torlinen: Keine Anzeige antwortet (die X11-Anzeige „" + niemand +
               "“, die Wayland-Anzeige „weg“). " + fenster;
    // libwayland complains in English where the runtime folder is not set.
    QTest::newRow("both, and no runtime folder")
        << QStringList{"DISPLAY=" + niemand, "WAYLAND_DISPLAY=weg", "XDG_RUNTIME_DIR="}
        << QStringList{} << "Keine Anzeige antwortet (die X11-Anzeige";
    // Qt's Wayland plugin meets the same complaint itself, after the check.
    QTest::newRow("wayland chosen, no runtime folder")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=weg", "XDG_RUNTIME_DIR="}
        << QStringList{}
        << "Mit QT_QPA_PLATFORM „wayland“ startet das Programm nicht: Die Wayland-Anzeige „weg“ "
           "antwortet nicht.";
    // The expected text stops after "vorhanden: " because the list that follows depends on the
    // plugins installed with Qt.
    QTest::newRow("-platform of no plugin")
        << QStringList{} << QStringList{"-platform", "xyz"}
        << "Mit -platform „xyz“ startet das Programm nicht: Die Plattform „xyz“ ist nicht "
           "installiert (vorhanden: ";
    // The unknown platform must be reported rather than the dead display, and options after
    // -platform must not get in the way.
    QTest::newRow("-platform of no plugin, with a display")
        << QStringList{"DISPLAY=" + niemand} << QStringList{"-platform", "xyz", "--eckenzahl", "5"}
        << "Die Plattform „xyz“ ist nicht installiert";
    // The message quotes the whole value, with the parameters after the colon, not just the
    // platform's name.
    QTest::newRow("QT_QPA_PLATFORM of no plugin")
        << QStringList{"QT_QPA_PLATFORM=xyz:groesse=3"} << QStringList{}
        << "Mit QT_QPA_PLATFORM „xyz:groesse=3“ startet das Programm nicht";
    // offscreen needs no display and would start, so a refusal that names xyz shows that the
    // argument was the one used.
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"-platform", "xyz"}
        << "Die Plattform „xyz“ ist nicht installiert";
    QTest::newRow("xcb chosen, no display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{}
        << "Für X11 ist keine Anzeige angegeben (DISPLAY ist nicht gesetzt).";
    QTest::newRow("wayland chosen, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{}
        << "Für Wayland ist keine Anzeige angegeben (WAYLAND_DISPLAY ist nicht gesetzt).";
    // Each entry of the list gets its own reason, in the order of the list: first Wayland without
    // a name, then the X11 display that does not answer.
    QTest::newRow("a list of two, neither there")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=" + niemand} << QStringList{}
        << "Für Wayland ist keine Anzeige angegeben (WAYLAND_DISPLAY ist nicht gesetzt). Die "
           "X11-Anzeige „" +
               niemand + "“ antwortet nicht.";
    // TORLINEN_KAPUTT must be a string literal, since it is joined to the literal before it at
    // compile time. The plugin is found there but cannot be loaded, which needs another message
    // than a plugin that is not installed.
    QTest::newRow("a plugin that needs a missing library")
        << QStringList{"QT_QPA_PLATFORM=kaputt", "QT_QPA_PLATFORM_PLUGIN_PATH=" TORLINEN_KAPUTT}
        << QStringList{}
        << "Mit QT_QPA_PLATFORM „kaputt“ startet das Programm nicht: Die Plattform „kaputt“ ist "
           "installiert, lässt sich aber nicht laden: Es fehlt die Bibliothek "
           "„libtorlinen_fehlt.so“.";
    QTest::newRow("the same by -platformpluginpath")
        << QStringList{}
        << QStringList{"-platformpluginpath", TORLINEN_KAPUTT, "-platform", "kaputt"}
        << "Es fehlt die Bibliothek „libtorlinen_fehlt.so“.";
    // The line break must appear as a visible sign; a real one would also break the rule of one
    // line that keineAnzeige checks.
    QTest::newRow("a platform name with a line break, shown")
        << QStringList{} << QStringList{"-platform", "x\ny"} << "„x␤y“ ist nicht installiert";
    // keineAnzeige replaces $T with a temporary folder, which has to be empty afterwards. This is
    // also the row in which the hint about the window must be absent.
    QTest::newRow("saving a file, -platform of no plugin")
        << QStringList{} << QStringList{"-platform", "xyz", "--speichern", "$T/figur.png"}
        << "Die Plattform „xyz“ ist nicht installiert";
}

void tst_Anzeige::keineAnzeige()
{
    QFETCH(QStringList, umgebung);
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    // Two folders, so that whatever lands in the runtime folder cannot disturb the check at the
    // end that the output folder is empty.
    QTemporaryDir laufzeit;
    QTemporaryDir ordner;
    QVERIFY(laufzeit.isValid() && ordner.isValid());
    QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u = ohneAnzeige(laufzeit.path());
    // This has to follow ohneAnzeige: rows such as "XDG_RUNTIME_DIR=" override what it has just
    // set.
    setze(u, umgebung);
    for (QString &a : argumente)
        a.replace(QLatin1String("$T"), ordner.path());

    QProcess p;
    p.setProcessEnvironment(u);
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente);
    // False if the program could not be started, and also if it is still running after 20 seconds,
    // for example because it opened a window instead of refusing.
    QVERIFY2(p.waitForFinished(20000), "the program neither started nor ended");
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash. Qt's own abort would show
    // up here as CrashExit.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit); // not aborted
    QCOMPARE(p.exitCode(), 2);
    // One line break, and that at the very end, means exactly one line; any extra output from Qt
    // or libwayland on standard error fails here.
    QVERIFY2(fehler.startsWith(QStringLiteral("torlinen: ")) && fehler.count(u'\n') == 1 &&
                 fehler.endsWith(u'\n'),
             qPrintable(fehler));
    QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
    // An empty result passes; otherwise the comparison prints the text that came back.
    QCOMPARE(Formfehler(fehler), QString());
    qInfo("%s", qPrintable(fehler.trimmed()));
    QVERIFY(p.readAllStandardOutput().isEmpty());
    // The way out without a window is named only where a window was asked for.
    QCOMPARE(fehler.contains(QStringLiteral("Das Fenster braucht")),
             !argumente.contains(QStringLiteral("--speichern")));
    // Nothing is written where the platform was refused.
    QVERIFY(QDir(ordner.path()).isEmpty());
}

void tst_Anzeige::startetMitAnzeige_data()
{
    // The value steers startetMitAnzeige by its beginning: "x11" starts Xvfb, "offscreen" needs no
    // server, and anything else starts weston.
    QTest::addColumn<QString>("art");
    QTest::newRow("X11 by DISPLAY") << "x11";
    QTest::newRow("X11 by -display") << "x11-option";
    // What Qt says while it starts is held back, not lost.
    QTest::newRow("X11, with Qt's notes") << "x11-notizen";
    QTest::newRow("offscreen by QT_QPA_PLATFORM") << "offscreen";
    QTest::newRow("offscreen by -platform") << "offscreen-option";
    QTest::newRow("Wayland by QT_QPA_PLATFORM") << "wayland";
    QTest::newRow("Wayland, the only display there") << "wayland-allein";
}

void tst_Anzeige::startetMitAnzeige()
{
    // Where a platform can be had, the check lets the window open: the
    // program is still running, showing it, when the test ends it.
    QFETCH(QString, art);
    // Declared before the server so that it is destroyed after it: when a check returns early, the
    // server is ended before its runtime folder is deleted.
    QTemporaryDir laufzeit;
    QVERIFY(laufzeit.isValid());
    QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u = ohneAnzeige(laufzeit.path());
    QStringList argumente;
    QProcess server;
    // The server gets a copy of the environment as it is now. Later additions to u reach only the
    // program under test, while both share the same runtime folder.
    server.setProcessEnvironment(u);
    // False both for a program that is not installed and for one that fails to start, so the
    // caller can report it in its own words.
    const auto warteAufServer = [&](const QString &programm, const QStringList &a) {
        if (QStandardPaths::findExecutable(programm).isEmpty())
            return false;
        server.start(programm, a);
        return server.waitForStarted();
    };
    if (art.startsWith(QLatin1String("x11"))) {
        // With -displayfd 1 Xvfb picks a free display number itself and writes it to standard
        // output once it is ready for clients, so no number has to be guessed.
        QVERIFY2(warteAufServer(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                                         "1280x900x24", "-nolisten", "tcp"}),
                 "Xvfb is missing; script/bootstrap installs it");
        // Waits for a complete line, so that half a number is never read. "99" and a line break
        // become ":99".
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
        const QString anzeige = u':' + QString::fromLatin1(server.readLine()).trimmed();
        if (art == QLatin1String("x11-notizen"))
            u.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.xcb.debug=true"));
        // For x11-option DISPLAY stays unset, so the window can open only if -display is honoured.
        if (art != QLatin1String("x11-option"))
            u.insert(QStringLiteral("DISPLAY"), anzeige);
        else
            argumente << QStringLiteral("-display") << anzeige;
    } else if (art.startsWith(QLatin1String("offscreen"))) {
        if (art == QLatin1String("offscreen"))
            u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            argumente << QStringLiteral("-platform") << QStringLiteral("offscreen");
    } else {
        QVERIFY2(
            warteAufServer(QStringLiteral("weston"), {"--backend=headless-backend.so",
                                                      "--socket=torlinen-test", "--idle-time=0"}),
            "weston is missing; script/bootstrap installs it");
        // weston creates its socket in XDG_RUNTIME_DIR, which is this folder; the file's
        // appearance is the sign that clients can be started.
        const QString socket = laufzeit.filePath(QStringLiteral("torlinen-test"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);
        u.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("torlinen-test"));
        // wayland-allein leaves QT_QPA_PLATFORM unset, so the platform has to follow from
        // WAYLAND_DISPLAY alone.
        if (art == QLatin1String("wayland"))
            u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    }

    QProcess p;
    p.setProcessEnvironment(u);
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente);
    QVERIFY(p.waitForStarted());
    // Generous: the check and Qt's start take well under a second; a refusal
    // or an abort ends the program at once.
    const bool geendet = p.waitForFinished(3000);
    // Read before the kill, and both processes are ended before the first check, because a failing
    // check returns at once. The program goes first, so that it does not lose its display while it
    // is still running.
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    p.kill();
    p.waitForFinished();
    server.kill();
    server.waitForFinished();
    // Running into the timeout is the success here, so each passing row takes the full three
    // seconds.
    QVERIFY2(!geendet,
             qPrintable(QStringLiteral("ended with %1: %2").arg(p.exitCode()).arg(fehler)));
    // The program's own refusals begin with this prefix, as keineAnzeige demands, so none may
    // appear when a display is there.
    QVERIFY2(!fehler.contains(QLatin1String("torlinen:")), qPrintable(fehler));
    if (art == QLatin1String("x11-notizen"))
        QVERIFY2(fehler.contains(QLatin1String("qt.qpa.xcb: Has MIT-SHM")), qPrintable(fehler));
}

// The test itself needs no display, since this main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(tst_Anzeige)
#include "tst_anzeige.moc"
