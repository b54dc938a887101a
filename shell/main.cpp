#include "ausgabe/Animation.h"
#include "plattform/Anzeige.h"
#include "plattform/Skalierung.h"
#include "plattform/Wayland.h"
#include "shell/Aussehen.h"
#include "shell/Befehlszeile.h"
#include "shell/Lektionsquelle.h"
#include "shell/TFInter.h"
#include "shell/Uebersetzung.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The simulation as the window starts it: a step of one polygon, and the side
// panel's first delay (the animation shows each frame at least 20 ms).
constexpr int StartSchrittweite = 1;
constexpr int StartVerzoegerungMs = 1;

// Makes the figure file or the animation that the command line asks for,
// with no window and no display.
int speichere(int argc, char *argv[], const Figurwunsch &e, const Befehlszeile &befehl,
              const Lektionswerte &lektion)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The one line a command line answers with is ours: Qt's notes on the
    // environment (no runtime folder, no fonts configured) would come in
    // English and tell a user nothing they can act on.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext &, const QString &text) {
        if (art == QtFatalMsg)
            std::fputs(qPrintable(text + u'\n'), stderr);
    });
    WacheUeberStart(argc, argv, false, false);
    QGuiApplication app(argc, argv);
    StartGelungen();
    // Qt set the C library's locale from the environment: keep its numbers' point (a second guard).
    std::setlocale(LC_NUMERIC, "C");
    const Abmessung groesse =
        e.groesse.value_or(Abmessung{Standardgroesse.width(), Standardgroesse.height()});
    Figurvorlage figur;
    figur.ansicht = AnsichtFuer(groesse.breite, groesse.hoehe);
    // What the command line leaves open is as the window opens.
    figur.parameter = {e.polygonzahl.value_or(lektion.start.Polygonzahl),
                       e.eckenzahl.value_or(lektion.start.Eckenzahl),
                       e.verkuerzung.value_or(lektion.start.Verkuerzung),
                       FarbmodusAus(e.rot, e.farbig)};
    if (e.schwarzweiss)
        figur.parameter.farbmodus = Farbmodus::Schwarzweiss;
    figur.parameter.spirale = e.spirale;
    figur.parameter.verfolgung = e.verfolgung;
    figur.parameter.beamer = e.beamer;
    BaueStartpolygon(figur.start, figur.parameter.Eckenzahl, figur.ansicht);
    const QString fehler =
        befehl.animation.empty()
            ? SchreibeFigur(befehl.speichern, figur, Papierschrift())
            : SchreibeAnimation(befehl.animation, figur, StartSchrittweite, StartVerzoegerungMs);
    if (!fehler.isEmpty()) {
        std::fputs(("torlinen: " + fehler.toStdString() + '\n').c_str(), stderr);
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The lesson gives the command line its ranges and start values.
    const Lektionswerte lektion = LektionswerteAus(Skriptitems(Lektionsskript()));
    const Befehlszeile befehl =
        LiesBefehlszeile(std::vector<std::string>(argv, argv + argc), PROJECT_VERSION, lektion);
    if (!befehl.einstellungen) {
        std::fputs(befehl.ausgabe.c_str(), befehl.status == 0 ? stdout : stderr);
        return befehl.status;
    }
    const Figurwunsch &einstellungen = *befehl.einstellungen;

    // Before any application exists: Qt reads the scale factors when it starts.
    Skalierungswunsch skalierung = BereiteSkalierungVor();
    if (!befehl.speichern.empty() || !befehl.animation.empty())
        return speichere(argc, argv, einstellungen, befehl, lektion);

    // In a Wayland session that also offers X11, XWayland lets the window
    // manager honour this window's frame (no minimise, no drag-resizing), but
    // a compositor that scales its outputs enlarges an X11 window's pixels
    // and blurs them. So X11 where the outputs are not scaled, the
    // compositor's own protocol where they are. A platform the user chose wins.
    // A variable set to nothing names no display.
    const bool plattformWahl = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                               !qEnvironmentVariableIsEmpty("DISPLAY") &&
                               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (plattformWahl)
        qputenv("QT_QPA_PLATFORM", GroessteAusgabeskalierung() > 1 ? "wayland" : "xcb");
    // Asked only where Qt gives up: a start that succeeds pays for no check.
    WacheUeberStart(argc, argv, true, plattformWahl);
    QApplication app(argc, argv);
    StartGelungen();
    QApplication::setApplicationName(QStringLiteral("Torlinen"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.numerikon.Torlinen"));
    // Qt set the C library's locale from the environment: keep its numbers' point (a second guard).
    std::setlocale(LC_NUMERIC, "C");
    SprichDeutsch(app);
    // The design is laid out in pixels; on a screen scaled by the desktop
    // every one of them becomes a whole block of device pixels.
    const Schirmskalierung schirme(std::move(skalierung), TFInter::Entwurfsgroesse);

    TFInter FInter;
    FInter.stelleEin(einstellungen);
    FInter.show();
    // Decoding the icon loads Qt's image plugins: done once the window is on
    // its way to the screen, and the window manager takes it from there.
    QTimer::singleShot(0, &app, [] {
        QIcon symbol;
        for (const int groesse : {32, 64, 128})
            symbol.addFile(QStringLiteral(":/symbol/de.numerikon.Torlinen-%1.png").arg(groesse));
        QApplication::setWindowIcon(symbol);
    });
    return app.exec();
}
