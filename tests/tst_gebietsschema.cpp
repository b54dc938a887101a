// Every kind of text the program makes from a number, written under the
// locales of its users' desktops: each must come out byte for byte as under
// the C locale, and as written by hand where a user reads it. The C library's
// locale is set as the application sets it from the environment, and Qt's
// default locale as the desktop's.

#include "ausgabe/Figurausgabe.h"
#include "figure/Bildtitel.h"
#include "figure/Dezimaltext.h"
#include "figure/Geometrie.h"
#include "figure/Svgfigur.h"
#include "interaction/Bedienung.h"
#include "lesson/Bildinhalt.h"
#include "lesson/Einstellungsleser.h"
#include "lesson/Hilfewerte.h"
#include "lesson/Werttext.h"
#include "shell/Befehlszeile.h"
#include "shell/Lektionsquelle.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <map>
#include <string>
#include <vector>

namespace {

using Texte = std::map<std::string, std::string>;

// Labels measured by a fixed advance: the layout is not what is checked
// here, only that it is the same under every locale.
Schriftmass Festschrift()
{
    Schriftmass schrift;
    schrift.pixel = 12;
    schrift.hoehe = 14;
    schrift.oberlaenge = 11;
    schrift.zeilenabstand = 15;
    schrift.breite = [](std::string_view text, bool kursiv) {
        return double(text.size()) * (kursiv ? 7.5 : 7);
    };
    return schrift;
}

Figurparameter Figur(int ecken, int verkuerzung, int polygone, Farbmodus modus = Farbmodus::Schwarz,
                     bool spirale = false)
{
    Figurparameter p;
    p.Eckenzahl = ecken;
    p.Verkuerzung = verkuerzung;
    p.Polygonzahl = polygone;
    p.farbmodus = modus;
    p.spirale = spirale;
    return p;
}

std::string Svg(const Figurparameter &p, int breite, int hoehe)
{
    const Ansicht ansicht = AnsichtFuer(breite, hoehe);
    Startpolygon start;
    BaueStartpolygon(start, p.Eckenzahl, ansicht);
    return SvgFigur(p, start, ansicht, Figurunterschrift(p));
}

// Everything the program writes from numbers, by a name for the kind and its input.
Texte AlleTexte()
{
    Texte t;
    const Lektionswerte lektion = LektionswerteAus(Skriptitems(Lektionsskript()));
    for (int k = 1; k <= 100; ++k) {
        const std::string nummer = std::to_string(k);
        const Figurparameter p = Figur(6, k, 120);
        t["Werttext " + nummer] = Werttext(Parameter::Verkuerzung, k);
        t["Verkuerzungstext " + nummer] = Verkuerzungstext(k);
        t["Figurunterschrift " + nummer] = Figurunterschrift(p);
        t["Figurdateiname " + nummer] = Figurdateiname(p);
        t["Dateivorschlag " + nummer] = Dateivorschlag(p).toStdString();
        t["Bildunterschrift " + nummer] = Bildunterschrift(p).toStdString();
        t["Figurbeschreibung " + nummer] = Figurbeschreibung(Figur(7, k, 61, Farbmodus::Rot));
    }
    t["Werttext Polygonzahl"] = Werttext(Parameter::Polygonzahl, 120);
    t["Werttext Eckenzahl"] = Werttext(Parameter::Eckenzahl, 6);
    t["Bereich Verkuerzung"] = Bereichstext(lektion, Parameter::Verkuerzung);

    // The whole files' text: the header's size in mm, the arm's coordinates.
    t["SVG Standard"] = Svg(Figur(6, 5, 120), Standardgroesse.width(), Standardgroesse.height());
    t["SVG Spirale"] = Svg(Figur(5, 37, 61, Farbmodus::Farbig, true), 613, 397);
    t["SVG Schwarzweiss"] = Svg(Figur(3, 50, 200, Farbmodus::Schwarzweiss, true), 1001, 999);

    struct Einstellungsfall {
        const char *name;
        Einstellung einstellung;
        const char *wert;
    };
    const Einstellungsfall faelle[] = {
        {"Verkuerzung zu klein", Einstellung::Verkuerzung, "0,001"},
        {"Verkuerzung zu gross", Einstellung::Verkuerzung, "1,5"},
        {"Verkuerzung keine Zahl", Einstellung::Verkuerzung, "ein Viertel"},
        {"Eckenzahl zu gross", Einstellung::Eckenzahl, "17"},
        {"Polygonzahl Bruch", Einstellung::Polygonzahl, "2,5"},
        {"Groesse zu gross", Einstellung::Groesse, "9000x10"},
        {"Groesse unlesbar", Einstellung::Groesse, "groß"},
    };
    for (const Einstellungsfall &fall : faelle) {
        Figurwunsch wunsch;
        t[std::string("Einstellung ") + fall.name] =
            LiesEinstellung(fall.einstellung, fall.wert, wunsch, lektion);
    }

    // The command line's help names the ranges; its messages echo them.
    for (const std::vector<std::string> &aufruf :
         {std::vector<std::string>{"torlinen", "--help"},
          std::vector<std::string>{"torlinen", "--verkuerzung", "7"},
          std::vector<std::string>{"torlinen", "--groesse", "0x0"}})
        t["Befehlszeile " + aufruf.back()] = LiesBefehlszeile(aufruf, "35.0", lektion).ausgabe;

    const Schriftmass schrift = Festschrift();
    for (const int ecken : {3, 4, 6, 16})
        for (const int prozent : {1, 5, 25, 37, 50, 99, 100}) {
            const std::string fall = std::to_string(ecken) + "/" + std::to_string(prozent);
            for (const auto &[name, wert] : Hilfewerte(ecken, prozent, 230, 200, 200))
                t["Hilfewert " + fall + " " + name] = wert;
            for (const Bildart art : Bildarten()) {
                const Bildinhalt bild =
                    BaueHilfebild(art, ecken, prozent, 230, schrift, {500, 280});
                const std::string vorsatz = Bildname(art) + " " + fall;
                t[vorsatz + " Beschreibung"] = bild.beschreibung;
                for (std::size_t i = 0; i < bild.beschriftungen.size(); ++i)
                    t[vorsatz + " Beschriftung " + std::to_string(i)] = bild.beschriftungen[i].text;
            }
        }
    return t;
}

// A locale named as a desktop names it, in the C library and for Qt; false
// where the C library has no such locale.
bool StelleEin(const QByteArray &name)
{
    if (!std::setlocale(LC_ALL, name.constData()))
        return false;
    QLocale::setDefault(name == "C" ? QLocale::c()
                                    : QLocale(QString::fromLatin1(name.split('.').first())));
    return true;
}

} // namespace

class tst_Gebietsschema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void texte_data();
    void texte();

private:
    Texte m_imC;
};

void tst_Gebietsschema::initTestCase()
{
    QVERIFY(StelleEin("C"));
    m_imC = AlleTexte();
}

void tst_Gebietsschema::cleanupTestCase()
{
    StelleEin("C");
}

void tst_Gebietsschema::texte_data()
{
    QTest::addColumn<QByteArray>("gebietsschema");

    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("German, Germany") << QByteArray("de_DE.UTF-8");
    QTest::newRow("German, Austria") << QByteArray("de_AT.UTF-8");
    // A point for decimals and an apostrophe for thousands.
    QTest::newRow("German, Switzerland") << QByteArray("de_CH.UTF-8");
    // Upper case of "i" is a dotted "İ".
    QTest::newRow("Turkish") << QByteArray("tr_TR.UTF-8");
    QTest::newRow("English, USA") << QByteArray("en_US.UTF-8");
}

void tst_Gebietsschema::texte()
{
    QFETCH(QByteArray, gebietsschema);
    QVERIFY2(
        StelleEin(gebietsschema),
        qPrintable("The locale " + gebietsschema +
                   " is not installed: the tests need Debian's locales-all (script/bootstrap)"));
    const Texte texte = AlleTexte();
    StelleEin("C");

    QCOMPARE(texte.size(), m_imC.size());
    for (const auto &[name, text] : m_imC) {
        const auto gefunden = texte.find(name);
        QVERIFY2(gefunden != texte.end(), name.c_str());
        QVERIFY2(gefunden->second == text,
                 qPrintable(QStringLiteral("%1: „%2“, in C „%3“")
                                .arg(QString::fromStdString(name),
                                     QString::fromStdString(gefunden->second),
                                     QString::fromStdString(text))));
    }

    // What a user reads, as written by hand.
    const std::map<std::string, std::string> vonHand = {
        {"Werttext 5", "0,05"},
        {"Werttext 25", "0,25"},
        {"Werttext 50", "0,5"},
        {"Werttext 100", "1"},
        {"Figurunterschrift 5", "Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone"},
        {"Figurunterschrift 50", "Torlinen – 6 Ecken, Verkürzung 0,5, 120 Polygone"},
        {"Dateivorschlag 5", "Torlinen-6-Ecken-0,05-120"},
        {"Figurbeschreibung 10", "61 Polygone mit 7 Ecken, Verkürzung 0,1, rot"},
        {"Bereich Verkuerzung", "0,01 bis 1"},
        {"Hilfewert 4/25 quadratQ", "0,7906"},
        {"Hilfewert 16/25 alpha", "157,5°"},
        {"Hilfewert 16/25 eineEcke", "22,5°"},
        // One arm: 0,25 · 325,27 : (1 − 0,790569) = 388,28; the beetle on the
        // hexagon two sides, 230,0 : (1 − cos 60°); at 0,01 polygon 200 keeps
        // 100 · 0,990050^398 = 1,87 % of the area.
        {"Hilfewert 4/25 armGanz", "388,3"},
        {"Hilfewert 6/25 kaefer", "460,0"},
        {"Hilfewert 4/1 flaecheLetztes", "1,9 %"},
        // s = 230 · √2 ≈ 325,3, from it f · s = 81,325 and (1 − f) · s = 243,975 at
        // f = 0,25, and s′ = √(81,3² + 244,0²) = 257,19.
        {"dreieck 4/25 Beschreibung",
         "Dreieck an einer Ecke des ersten Polygons: Seiten f · s ≈ 81,3, (1 − f) · s ≈ 244,0 und "
         "s′ ≈ 257,2 Bildpunkte, Winkel α = 90°."},
    };
    for (const auto &[name, erwartet] : vonHand) {
        const auto gefunden = texte.find(name);
        QVERIFY2(gefunden != texte.end(), name.c_str());
        QCOMPARE(QString::fromStdString(gefunden->second), QString::fromStdString(erwartet));
    }
    const std::string &svg = texte.at("SVG Standard");
    QVERIFY2(svg.find("width=\"180.00mm\" height=\"144.04mm\"") != std::string::npos,
             svg.substr(0, 400).c_str());
    for (const char *name :
         {"Einstellung Verkuerzung zu gross", "Befehlszeile --help", "Befehlszeile 7"})
        QVERIFY2(texte.at(name).find("0,01 bis 1") != std::string::npos, texte.at(name).c_str());
}

QTEST_MAIN(tst_Gebietsschema)
#include "tst_gebietsschema.moc"
