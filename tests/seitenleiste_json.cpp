// Prints the desktop's side panel as JSON, for the browser page's test to
// compare with what the page shows:
//  - "lektion": what the lesson's script sets, read natively from the core
//    (the script pass against the recording side panel): the groups shown
//    or hidden, each track bar's range and position, every caption;
//  - "gruppen": the real window's side panel, group by group from top to
//    bottom, each with its controls as a screen reader finds them (role,
//    name, value and range);
//  - "farben": the side panel's grey as the window paints it, and the
//    header's title colour.
// Runs offscreen; needs no display.

#include "controls/Panel.h"
#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleistenstand.h"
#include "shell/Lektionsquelle.h"
#include "shell/TFInter.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Gruppe = Seitenleiste::Gruppe;
using Feld = Seitenleiste::Feld;
using Haken = Seitenleiste::Haken;

const char *name(Gruppe g)
{
    switch (g) {
    case Gruppe::Polygonzahl:
        return "Polygonzahl";
    case Gruppe::Eckenzahl:
        return "Eckenzahl";
    case Gruppe::Verkuerzung:
        return "Verkuerzung";
    case Gruppe::Simulation:
        return "Simulation";
    case Gruppe::Eingaben:
        return "Eingaben";
    case Gruppe::Farben:
        return "Farben";
    }
    return "?";
}

const char *name(Parameter p)
{
    switch (p) {
    case Parameter::Polygonzahl:
        return "Polygonzahl";
    case Parameter::Eckenzahl:
        return "Eckenzahl";
    case Parameter::Verkuerzung:
        return "Verkuerzung";
    }
    return "?";
}

const char *name(Feld f)
{
    constexpr const char *namen[] = {
        "PolygonzahlName", "PolygonzahlWert", "EckenzahlName", "EckenzahlWert",
        "VerkuerzungName", "VerkuerzungWert", "Eingabe1Name",  "Eingabe1",
        "Eingabe2Name",    "Eingabe2",        "Eingabe3Name",  "Eingabe3",
        "Eingabe4Name",    "Eingabe4",        "RotName",       "FarbigName",
    };
    return namen[static_cast<std::size_t>(f)];
}

QJsonObject lektion()
{
    Skriptcursor cursor;
    cursor.Skript = Skriptitems(Lektionsskript());
    cursor.Abschnitt = LektionsAbschnitt;
    Figurparameter parameter;
    Seitenleistenstand leiste;
    try {
        Skriptlauf(cursor, parameter, leiste);
    } catch (const ListenFehler &) {
        // What was set before the break is what the window shows too.
    }
    QJsonObject sichtbar;
    for (const auto &[g, s] : leiste.sichtbar)
        sichtbar[QLatin1String(name(g))] = s;
    QJsonObject balken;
    for (const auto &[b, bar] : leiste.balken)
        balken[QLatin1String(name(b))] = QJsonObject{
            {"minimum", bar.minimum}, {"maximum", bar.maximum}, {"position", bar.position}};
    QJsonObject texte;
    for (const auto &[f, t] : leiste.text)
        texte[QLatin1String(name(f))] = QString::fromStdString(t);
    QJsonObject haken;
    for (const auto &[k, an] : leiste.haken)
        haken[QLatin1String(k == Haken::Rot ? "Rot" : "Farbig")] = an;
    return {{"sichtbar", sichtbar}, {"balken", balken}, {"texte", texte}, {"haken", haken}};
}

const char *rolle(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::Slider:
        return "slider";
    case QAccessible::PushButton:
        return "button";
    case QAccessible::SpinBox:
        return "spinbutton";
    case QAccessible::CheckBox:
        return "checkbox";
    default:
        return nullptr;
    }
}

struct Element {
    QPoint ort;
    QJsonObject daten;
};

// The side panel's groups from top to bottom, each with its controls in
// reading order (top to bottom, then left to right).
QJsonArray gruppen(QWidget &fenster)
{
    std::vector<std::pair<Panel *, std::vector<Element>>> liste;
    for (QWidget *w : fenster.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&fenster))
            continue;
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
        const char *r = zugang ? rolle(zugang->role()) : nullptr;
        if (!r)
            continue;
        Panel *gruppe = nullptr;
        for (QWidget *p = w->parentWidget(); p && !gruppe; p = p->parentWidget())
            gruppe = qobject_cast<Panel *>(p);
        if (!gruppe)
            continue;
        QJsonObject e{{"rolle", QLatin1String(r)}, {"name", zugang->text(QAccessible::Name)}};
        if (QAccessibleValueInterface *wert = zugang->valueInterface()) {
            e["wert"] = wert->currentValue().toInt();
            e["minimum"] = wert->minimumValue().toInt();
            e["maximum"] = wert->maximumValue().toInt();
        }
        // A track bar whose value reads otherwise than its position (the
        // shortening's "0,1") says so in its own description; the others'
        // descriptions are their tool tips.
        if (zugang->role() == QAccessible::Slider && !w->accessibleDescription().isEmpty())
            e["werttext"] = w->accessibleDescription();
        if (zugang->role() == QAccessible::CheckBox)
            e["an"] = bool(zugang->state().checked);
        auto stelle = std::find_if(liste.begin(), liste.end(),
                                   [&](const auto &g) { return g.first == gruppe; });
        if (stelle == liste.end())
            stelle = liste.insert(liste.end(), {gruppe, {}});
        stelle->second.push_back({w->mapTo(&fenster, QPoint(0, 0)), e});
    }
    const auto oben = [&](Panel *p) { return p->mapTo(&fenster, QPoint(0, 0)); };
    std::sort(liste.begin(), liste.end(),
              [&](const auto &a, const auto &b) { return oben(a.first).y() < oben(b.first).y(); });
    QJsonArray ergebnis;
    for (auto &[gruppe, elemente] : liste) {
        std::stable_sort(elemente.begin(), elemente.end(), [](const Element &a, const Element &b) {
            return a.ort.y() != b.ort.y() ? a.ort.y() < b.ort.y() : a.ort.x() < b.ort.x();
        });
        QJsonArray steuer;
        for (const Element &e : elemente)
            steuer.append(e.daten);
        ergebnis.append(steuer);
    }
    return ergebnis;
}

// The design's colours as the real window shows them, "#rrggbb".
QJsonObject farben(TFInter &fenster)
{
    const QImage leiste = fenster.seitenpanel()->grab().toImage();
    QJsonObject aus{{"leiste", leiste.pixelColor(1, 1).name()}};
    // The header: the panel along the window's whole top edge.
    for (const Panel *p : fenster.findChildren<Panel *>())
        if (p->mapTo(&fenster, QPoint(0, 0)) == QPoint(0, 0) && p->width() == fenster.width())
            aus[QStringLiteral("titel")] = p->palette().color(QPalette::WindowText).name();
    return aus;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Torlinen"));
    QAccessible::setActive(true);
    TFInter fenster;
    fenster.show();
    QApplication::processEvents();
    const QJsonObject aus{
        {"lektion", lektion()}, {"gruppen", gruppen(fenster)}, {"farben", farben(fenster)}};
    const QByteArray text = QJsonDocument(aus).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}
