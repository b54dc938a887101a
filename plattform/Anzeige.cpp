#include "plattform/Anzeige.h"

#include "lesson/Zitat.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>

#include <dlfcn.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>

namespace {

// What the user can do instead, the same at the end of every such line.
constexpr std::string_view Ausweg =
    " Das Fenster braucht eine grafische Sitzung; ohne Fenster schreibt "
    "„--speichern DATEI“ die Figur in eine Datei.";

std::string umgebung(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

// Qt's options as it reads them: the last one given counts.
std::string option(const std::vector<std::string> &argumente, std::string_view name)
{
    std::string wert;
    for (std::size_t i = 1; i + 1 < argumente.size(); ++i)
        if (argumente[i] == name)
            wert = argumente[i + 1];
    return wert;
}

// The folders Qt looks for platform plugins in.
std::vector<QString> pluginordner(const std::vector<std::string> &argumente)
{
    std::vector<QString> ordner;
    for (const std::string &eigener :
         {option(argumente, "-platformpluginpath"), umgebung("QT_QPA_PLATFORM_PLUGIN_PATH")})
        for (const QString &teil : QString::fromStdString(eigener).split(u':', Qt::SkipEmptyParts))
            ordner.push_back(teil);
    QStringList bibliotheken{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    bibliotheken += qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    bibliotheken +=
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    for (const QString &b : bibliotheken)
        ordner.push_back(b + QStringLiteral("/platforms"));
    return ordner;
}

// The installed platform plugins by name, in lower case as Qt compares
// names, each with its files: read from each file's metadata, without
// loading it.
using Plugins = std::map<std::string, std::vector<QString>>;
Plugins plugins(const std::vector<std::string> &argumente)
{
    Plugins namen;
    for (const QString &ordner : pluginordner(argumente)) {
        const QDir d(ordner);
        for (const QString &datei : d.entryList(QDir::Files)) {
            const QJsonObject daten = QPluginLoader(d.filePath(datei))
                                          .metaData()
                                          .value(QStringLiteral("MetaData"))
                                          .toObject();
            for (const auto schluessel : daten.value(QStringLiteral("Keys")).toArray())
                namen[schluessel.toString().toLower().toStdString()].push_back(d.filePath(datei));
        }
    }
    return namen;
}

// Why none of a platform's files loads, or empty where one does. A plugin
// that is there but needs a library that is not (Qt's X11 plugin without
// libxcb-cursor, say) makes Qt abort as a missing one does; the C library's
// English reason is reduced to the library's name. Asked of the C library
// itself: Qt keeps a file that failed once as failed, without its reason.
// Its reason in English whatever the desktop's language, so that the name
// can be found in it.
std::string ladefehler(const std::string &name, const std::vector<QString> &dateien)
{
    const std::string sprache = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    QString fehlt;
    for (const QString &datei : dateien) {
        if (void *geladen = dlopen(QFile::encodeName(datei).constData(), RTLD_LAZY | RTLD_LOCAL)) {
            dlclose(geladen);
            std::setlocale(LC_MESSAGES, sprache.c_str());
            return {};
        }
        const char *text = dlerror();
        const QString grund = QString::fromLocal8Bit(text ? text : "");
        const qsizetype ende = grund.indexOf(QLatin1String(": cannot open shared object file"));
        if (ende > 0)
            fehlt = grund.left(ende).section(QRegularExpression(QStringLiteral("[ (]")), -1);
    }
    std::setlocale(LC_MESSAGES, sprache.c_str());
    return "Die Plattform " + InAnfuehrung(name) + " ist installiert, lässt sich aber nicht laden" +
           (fehlt.isEmpty()
                ? std::string(".")
                : ": Es fehlt die Bibliothek " + InAnfuehrung(fehlt.toStdString()) + ".");
}

bool xAntwortet(const std::string &anzeige)
{
    xcb_connection_t *verbindung =
        xcb_connect(anzeige.empty() ? nullptr : anzeige.c_str(), nullptr);
    const bool da = !xcb_connection_has_error(verbindung);
    xcb_disconnect(verbindung);
    return da;
}

void schweige(const char *, va_list) {}

bool waylandAntwortet()
{
    // The library's own complaint (an English line about XDG_RUNTIME_DIR)
    // would stand beside ours.
    wl_log_set_handler_client(schweige);
    wl_display *anzeige = wl_display_connect(nullptr);
    if (!anzeige)
        return false;
    wl_display_disconnect(anzeige);
    return true;
}

std::string liste(const Plugins &namen)
{
    std::string text;
    for (const auto &[name, dateien] : namen)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Why this platform cannot start; empty where it can.
std::string grund(const std::string &name, const std::string &xAnzeige, const Plugins &vorhanden)
{
    const auto plugin = vorhanden.find(name);
    if (plugin == vorhanden.end())
        return "Die Plattform " + InAnfuehrung(name) + " ist nicht installiert (" +
               (vorhanden.empty() ? std::string("es ist gar keine installiert")
                                  : "vorhanden: " + liste(vorhanden)) +
               ").";
    if (name == "xcb" && !xAntwortet(xAnzeige))
        return xAnzeige.empty()
                   ? std::string("Für X11 ist keine Anzeige angegeben (DISPLAY ist nicht gesetzt).")
                   : "Die X11-Anzeige " + InAnfuehrung(xAnzeige) + " antwortet nicht.";
    if (name.starts_with("wayland") && !waylandAntwortet())
        return umgebung("WAYLAND_DISPLAY").empty()
                   ? std::string("Für Wayland ist keine Anzeige angegeben (WAYLAND_DISPLAY ist "
                                 "nicht gesetzt).")
                   : "Die Wayland-Anzeige " + InAnfuehrung(umgebung("WAYLAND_DISPLAY")) +
                         " antwortet nicht.";
    return ladefehler(name, plugin->second);
}

} // namespace

std::string FehlendeAnzeige(const std::vector<std::string> &argumente, bool fenster)
{
    const std::string ausweg = fenster ? std::string(Ausweg) : std::string();
    std::string gewaehlt = option(argumente, "-platform");
    std::string woher = "-platform";
    if (gewaehlt.empty()) {
        gewaehlt = umgebung("QT_QPA_PLATFORM");
        woher = "QT_QPA_PLATFORM";
    }
    std::string xAnzeige = option(argumente, "-display");
    if (xAnzeige.empty())
        xAnzeige = umgebung("DISPLAY");

    const Plugins vorhanden = plugins(argumente);
    if (gewaehlt.empty()) {
        // Qt's own choice: X11, Wayland first in a Wayland session, each
        // where a display answers.
        std::string warum;
        if (xAntwortet(xAnzeige)) {
            warum = grund("xcb", xAnzeige, vorhanden);
        } else if (waylandAntwortet()) {
            warum = grund("wayland", xAnzeige, vorhanden);
        } else if (xAnzeige.empty() && umgebung("WAYLAND_DISPLAY").empty()) {
            return "Keine Anzeige gefunden: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt." +
                   ausweg;
        } else {
            std::string welche =
                xAnzeige.empty() ? std::string() : "die X11-Anzeige " + InAnfuehrung(xAnzeige);
            if (!umgebung("WAYLAND_DISPLAY").empty())
                welche += (welche.empty() ? "" : ", ") + std::string("die Wayland-Anzeige ") +
                          InAnfuehrung(umgebung("WAYLAND_DISPLAY"));
            return "Keine Anzeige antwortet (" + welche + ")." + ausweg;
        }
        return warum.empty() ? std::string() : "Das Programm startet nicht: " + warum + ausweg;
    }

    // A list "wayland;xcb" is tried in its order; each name may carry its
    // options after a colon ("offscreen:configfile=…").
    std::string gruende;
    for (const QString &teil : QString::fromStdString(gewaehlt).split(u';', Qt::SkipEmptyParts)) {
        const std::string name = teil.section(u':', 0, 0).toLower().toStdString();
        const std::string warum = grund(name, xAnzeige, vorhanden);
        if (warum.empty())
            return {};
        gruende += (gruende.empty() ? "" : " ") + warum;
    }
    if (gruende.empty())
        gruende = "Der Plattformname ist leer.";
    return "Mit " + woher + " " + InAnfuehrung(gewaehlt) +
           " startet das Programm nicht: " + gruende + ausweg;
}

namespace {

// A message Qt gave while the application was being made, kept whole: its
// context's strings may not outlive the call.
struct Zurueckgehalten {
    QtMsgType art;
    QByteArray datei, funktion, kategorie;
    int zeile;
    QString text;
};

struct Wache {
    std::mutex schutz;
    std::vector<std::string> argumente;
    bool fenster = true;
    bool selbstGewaehlt = false;
    QtMessageHandler vorher = nullptr;
    std::vector<Zurueckgehalten> meldungen;
};

Wache &wache()
{
    static Wache w;
    return w;
}

// The line for a start Qt gave up on: what the user's environment lacks;
// else what the one Qt was given lacks; else, where both look sound (a
// display that went away meanwhile), that the platform did not start.
std::string diagnose(const Wache &w)
{
    std::string fehlt;
    if (w.selbstGewaehlt) {
        const QByteArray wahl = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        fehlt = FehlendeAnzeige(w.argumente, w.fenster);
        qputenv("QT_QPA_PLATFORM", wahl);
    }
    if (fehlt.empty())
        fehlt = FehlendeAnzeige(w.argumente, w.fenster);
    if (fehlt.empty())
        fehlt = "Das Programm startet nicht: Die grafische Plattform lässt sich nicht starten." +
                (w.fenster ? std::string(Ausweg) : std::string());
    return fehlt;
}

void halteZurueck(QtMsgType art, const QMessageLogContext &kontext, const QString &text)
{
    Wache &w = wache();
    if (art != QtFatalMsg) {
        const std::lock_guard sperre(w.schutz);
        w.meldungen.push_back({art, QByteArray(kontext.file), QByteArray(kontext.function),
                               QByteArray(kontext.category), kontext.line, text});
        return;
    }
    // Qt would abort next; what it held back (the plugin's English
    // complaints) says nothing the line does not say better.
    const std::string zeile = "torlinen: " + diagnose(w) + '\n';
    std::fputs(zeile.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(2);
}

// libwayland writes its complaints (no runtime folder, no compositor) to
// standard error itself; through Qt's handler they wait with Qt's own.
__attribute__((format(printf, 1, 0))) void anQt(const char *format, va_list argumente)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, argumente);
    QString zeile = QString::fromLocal8Bit(text);
    while (zeile.endsWith(u'\n'))
        zeile.chop(1);
    QMessageLogger(nullptr, 0, nullptr, "wayland").warning().noquote() << zeile;
}

} // namespace

void WacheUeberStart(int argc, char *argv[], bool fenster, bool selbstGewaehlt)
{
    Wache &w = wache();
    w.argumente.assign(argv, argv + argc);
    w.fenster = fenster;
    w.selbstGewaehlt = selbstGewaehlt;
    wl_log_set_handler_client(anQt);
    w.vorher = qInstallMessageHandler(halteZurueck);
}

void StartGelungen()
{
    Wache &w = wache();
    qInstallMessageHandler(w.vorher);
    std::vector<Zurueckgehalten> meldungen;
    {
        const std::lock_guard sperre(w.schutz);
        meldungen.swap(w.meldungen);
    }
    for (const Zurueckgehalten &m : meldungen) {
        const auto zeiger = [](const QByteArray &b) {
            return b.isNull() ? nullptr : b.constData();
        };
        const QMessageLogContext kontext(zeiger(m.datei), m.zeile, zeiger(m.funktion),
                                         zeiger(m.kategorie));
        w.vorher(m.art, kontext, m.text);
    }
}
