#include "shell/Befehlszeile.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

constexpr int MinPolygone = 1, MaxPolygone = 200;
constexpr int MinEcken = 3, MaxEcken = 16;

Befehlszeile fehler(const QString &text)
{
    return {std::nullopt, QStringLiteral("torlinen: ") + text + u'\n', 2};
}

std::optional<int> ganzeZahl(const QString &text, int von, int bis)
{
    bool zahl = false;
    const int wert = text.trimmed().toInt(&zahl);
    if (!zahl || wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

// "0,05", "0.05", "1": a fraction of at most two places, as percent.
std::optional<int> verkuerzung(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)(?:[.,](\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch treffer = form.match(text);
    if (!treffer.hasMatch() || treffer.captured(1).size() > 3)
        return std::nullopt;
    const int ganz = treffer.captured(1).toInt();
    const int teil = treffer.captured(2).leftJustified(2, u'0').toInt();
    const int prozent = ganz * 100 + teil;
    if (prozent < 1 || prozent > 100)
        return std::nullopt;
    return prozent;
}

// Qt's own options (-platform, -style, …) are Qt's business: they are left
// out here, and the application object takes them.
QStringList ohneQtOptionen(const QStringList &argumente)
{
    static const QStringList mitWert{
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
        "-display",     "-geometry",           "-name",          "-title"};
    static const QStringList ohneWert{"-reverse", "-widgetcount", "-sync", "-nograb", "-dograb"};
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &a = argumente.at(i);
        if (i > 0 && mitWert.contains(a)) {
            ++i;
            continue;
        }
        if (i > 0 && (ohneWert.contains(a) || a.startsWith(QLatin1String("-qmljsdebugger="))))
            continue;
        rest << a;
    }
    return rest;
}

} // namespace

Befehlszeile LiesBefehlszeile(const QStringList &argumente, const QString &version)
{
    QCommandLineParser leser;
    leser.setApplicationDescription(
        QStringLiteral("Numerikon: Torlinen – verschachtelte Polygone, die Spiralen bilden.\n"
                       "Ohne --speichern öffnet sich das Fenster mit diesen Einstellungen."));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption fassung({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version."));
    const QCommandLineOption polygone(QStringLiteral("polygonzahl"),
                                      QStringLiteral("Zahl der Polygone, 1 bis 200."),
                                      QStringLiteral("K"));
    const QCommandLineOption ecken(QStringLiteral("eckenzahl"),
                                   QStringLiteral("Ecken jedes Polygons, 3 bis 16."),
                                   QStringLiteral("N"));
    const QCommandLineOption anteil(QStringLiteral("verkuerzung"),
                                    QStringLiteral("Verkürzung, 0,01 bis 1 (Komma oder Punkt)."),
                                    QStringLiteral("F"));
    const QCommandLineOption rot(QStringLiteral("rot"), QStringLiteral("rote Polygone"));
    const QCommandLineOption farbig(QStringLiteral("farbig"), QStringLiteral("farbige Polygone"));
    const QCommandLineOption schwarzweiss(
        QStringLiteral("schwarzweiss"),
        QStringLiteral("Alle Polygone schwarz, beim Speichern und Drucken."));
    const QCommandLineOption groesse(
        QStringLiteral("groesse"),
        QStringLiteral("Größe der Zeichenfläche in Bildpunkten, Standard 826x661."),
        QStringLiteral("BREITExHOEHE"));
    const QCommandLineOption speichern(
        QStringLiteral("speichern"),
        QStringLiteral("Schreibt die Figur in DATEI (.png, .svg oder .pdf), ohne Fenster."),
        QStringLiteral("DATEI"));
    leser.addOptions(
        {hilfe, fassung, polygone, ecken, anteil, rot, farbig, schwarzweiss, groesse, speichern});

    if (!leser.parse(ohneQtOptionen(argumente))) {
        if (!leser.unknownOptionNames().isEmpty())
            return fehler(QStringLiteral("unbekannte Option „%1“ (--help zeigt alle)")
                              .arg(leser.unknownOptionNames().constFirst()));
        return fehler(QStringLiteral("ungültiger Aufruf: %1").arg(leser.errorText()));
    }
    if (leser.isSet(hilfe))
        return {
            std::nullopt,
            leser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("torlinen")),
            0};
    if (leser.isSet(fassung))
        return {std::nullopt, QStringLiteral("torlinen %1\n").arg(version), 0};
    if (!leser.positionalArguments().isEmpty())
        return fehler(QStringLiteral("unerwartetes Argument „%1“")
                          .arg(leser.positionalArguments().constFirst()));

    Einstellungen e;
    if (leser.isSet(polygone) &&
        !(e.polygonzahl = ganzeZahl(leser.value(polygone), MinPolygone, MaxPolygone)))
        return fehler(QStringLiteral("--polygonzahl „%1“: eine ganze Zahl von 1 bis 200, bitte")
                          .arg(leser.value(polygone)));
    if (leser.isSet(ecken) && !(e.eckenzahl = ganzeZahl(leser.value(ecken), MinEcken, MaxEcken)))
        return fehler(QStringLiteral("--eckenzahl „%1“: eine ganze Zahl von 3 bis 16, bitte")
                          .arg(leser.value(ecken)));
    if (leser.isSet(anteil) && !(e.verkuerzung = verkuerzung(leser.value(anteil))))
        return fehler(
            QStringLiteral("--verkuerzung „%1“: eine Zahl von 0,01 bis 1 mit höchstens zwei "
                           "Nachkommastellen, bitte")
                .arg(leser.value(anteil)));
    if (leser.isSet(groesse)) {
        static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,9})[xX×](\\d{1,9})\\s*$"));
        const QRegularExpressionMatch treffer = form.match(leser.value(groesse));
        const qint64 breite = treffer.hasMatch() ? treffer.captured(1).toLongLong() : 0;
        const qint64 hoehe = treffer.hasMatch() ? treffer.captured(2).toLongLong() : 0;
        if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite ||
            breite * hoehe > GroessteFlaeche)
            return fehler(QStringLiteral("--groesse „%1“: BREITExHOEHE, jede Seite 1 bis %2 "
                                         "Bildpunkte, bitte")
                              .arg(leser.value(groesse))
                              .arg(GroessteSeite));
        e.groesse = QSize(int(breite), int(hoehe));
    }
    e.rot = leser.isSet(rot);
    e.farbig = leser.isSet(farbig);
    e.schwarzweiss = leser.isSet(schwarzweiss);
    e.speichern = leser.value(speichern);
    if (leser.isSet(speichern) && e.speichern.isEmpty())
        return fehler(QStringLiteral("--speichern braucht einen Dateinamen"));
    return {e, {}, 0};
}
