#include "Skriptfixtures.h"

#include "interaction/Laufeinstellung.h"
#include "interaction/Lektionslauf.h"
#include "lesson/Einstellziel.h"
#include "lesson/Lektion.h"
#include "lesson/Seitenleistenstand.h"
#include "shell/Lektionsquelle.h"

#include <QTest>

#include <string>
#include <vector>

using Balken = Seitenleiste::Balken;

namespace {

// The size of the desktop's drawing area in its design.
constexpr int Breite = 826;
constexpr int Hoehe = 661;

struct Lauf {
    Seitenleistenstand anzeige;
    Lektionslauf lauf{LokaleTitelordnung(), &anzeige};
    Aenderung erstellt;
    Aenderung gross;

    explicit Lauf(const QStringList &skript = Lektionsskript())
        : erstellt(lauf.erstelle(Skriptitems(skript)))
        , gross(lauf.neueGroesse(Breite, Hoehe))
    {
    }
};

// A wish as the address writes it ("eckenzahl=6&rot"), read by the one reader.
Figurwunsch wunschAus(const QString &text)
{
    const Lektionswerte lektion = LektionswerteAus(Skriptitems(Lektionsskript()));
    Figurwunsch w;
    for (const QString &teil : text.split(u'&', Qt::SkipEmptyParts)) {
        const QStringList nw = teil.split(u'=');
        const auto e = EinstellungNamens(nw[0].toStdString());
        if (!e || !LiesEinstellung(*e, nw.value(1).toStdString(), w, lektion).empty())
            qFatal("wrong wish in a test row");
    }
    return w;
}

// The settings' calls in the order they come, in a line: "g800x600 e6 v5 p120 h01 s0 a1 k0 b0".
class Einstellprotokoll : public Einstellziel {
public:
    QStringList aufrufe;
    void setzeGroesse(Abmessung f) override
    {
        aufrufe << QStringLiteral("g%1x%2").arg(f.breite).arg(f.hoehe);
    }
    void setzeBalken(Parameter b, int lage) override
    {
        const char *name = b == Parameter::Eckenzahl     ? "e"
                           : b == Parameter::Verkuerzung ? "v"
                                                         : "p";
        aufrufe << QString::fromLatin1(name) + QString::number(lage);
    }
    void setzeHaken(bool rot, bool farbig) override
    {
        aufrufe << QStringLiteral("h%1%2").arg(int(rot)).arg(int(farbig));
    }
    void setzeSchwarzweiss(bool an) override { aufrufe << QStringLiteral("s%1").arg(int(an)); }
    void setzeSpirale(bool an) override { aufrufe << QStringLiteral("a%1").arg(int(an)); }
    void setzeVerfolgung(bool an) override { aufrufe << QStringLiteral("k%1").arg(int(an)); }
    void setzeBeamer(bool an) override { aufrufe << QStringLiteral("b%1").arg(int(an)); }
    void setzeVerborgen(bool werte, bool antworten) override
    {
        aufrufe << QStringLiteral("o%1%2").arg(int(werte)).arg(int(antworten));
    }
};

bool gleich(const Seitenleistenstand &a, const Seitenleistenstand &b)
{
    const auto bars = [](const Seitenleistenstand &p) {
        std::vector<int> aus;
        for (const auto &[balken, bar] : p.balken)
            aus.insert(aus.end(),
                       {int(balken), bar.minimum, bar.maximum, bar.frequenz, bar.position});
        return aus;
    };
    return bars(a) == bars(b) && a.text == b.text && a.sichtbar == b.sichtbar &&
           a.haken == b.haken && a.hilfe == b.hilfe && a.beschreibung == b.beschreibung &&
           a.eingabehoehe == b.eingabehoehe;
}

} // namespace

class tst_Lektionslauf : public QObject {
    Q_OBJECT

private slots:
    void erstellung();
    void neueGroesseStopptUndWiederholt();
    void bewegen_data();
    void bewegen();
    void simulationslauf();
    void verzoegerung();
    void beamer();
    void kaputtesSkript();
    void einstellfolge_data();
    void einstellfolge();
    void laufeinstellung_data();
    void laufeinstellung();
    void zuruecksetzen_data();
    void zuruecksetzen();
    void zuruecksetzenKaputt();
    void schritte_data();
    void schritte();
    void schrittHaeltSimulationAn();
};

void tst_Lektionslauf::erstellung()
{
    // The lesson's section sets what it sets for the page's reader too, and
    // the front end's panel hears all of it, as the run's record holds it.
    const Lauf l;
    QVERIFY(l.erstellt.fehler.empty());
    QVERIFY(l.gross.fehler.empty());
    QVERIFY(l.gross.figur && l.gross.titel);
    QCOMPARE(QString::fromStdU16String(l.lauf.titel()), QStringLiteral("Torlinen"));
    const Lektionswerte lektion = LektionswerteAus(Skriptitems(Lektionsskript()));
    QCOMPARE(l.lauf.zustand().parameter, lektion.start);
    for (const Parameter p : AlleParameter) {
        const auto &bar = l.lauf.leiste().balken.at(p);
        QCOMPARE((Bereich{bar.minimum, bar.maximum}), lektion.bereich(p));
        QCOMPARE(bar.position, Wert(lektion.start, p));
    }
    QVERIFY(gleich(l.lauf.leiste(), l.anzeige));
    QCOMPARE(l.lauf.zustand().Schrittweite, 1);
    QCOMPARE(l.lauf.zustand().start.StartEcken, lektion.start.Eckenzahl);
    QVERIFY(!l.lauf.zustand().Aktualisierung);
}

void tst_Lektionslauf::neueGroesseStopptUndWiederholt()
{
    Lauf l;
    (void)l.lauf.bewege(Balken::Polygonzahl, 30);
    (void)l.lauf.bewege(Balken::Eckenzahl, 7);
    QVERIFY(l.lauf.schalteSimulation().takt);
    const Startpolygon vorher = l.lauf.zustand().start;
    const Aenderung a = l.lauf.neueGroesse(Breite + 100, Hoehe + 100);
    QVERIFY(a.simulation && !a.takt);
    QVERIFY(!l.lauf.zustand().SimulationLaeuft);
    QCOMPARE(l.lauf.ansicht(), AnsichtFuer(Breite + 100, Hoehe + 100));
    // The section already applied is not applied again: the user's values
    // stay, the start polygon is built for the new view with their corners.
    QCOMPARE(l.lauf.zustand().parameter.Polygonzahl, 30);
    QCOMPARE(l.lauf.zustand().start.StartEcken, 7);
    QVERIFY(l.lauf.zustand().start.StartPunkte != vorher.StartPunkte);
    // Back at the first size, the start is the first's.
    (void)l.lauf.neueGroesse(Breite, Hoehe);
    QCOMPARE(l.lauf.zustand().start.StartPunkte, vorher.StartPunkte);
}

void tst_Lektionslauf::bewegen_data()
{
    QTest::addColumn<int>("balken");
    QTest::addColumn<int>("lage");
    QTest::addColumn<int>("wert");   // the parameter after it
    QTest::addColumn<bool>("figur"); // whether the figure changed

    QTest::newRow("polygons") << int(Balken::Polygonzahl) << 120 << 120 << true;
    QTest::newRow("past the top, clamped") << int(Balken::Polygonzahl) << 5000 << 200 << true;
    QTest::newRow("below the bottom, clamped") << int(Balken::Eckenzahl) << -4 << 3 << true;
    QTest::newRow("the same position") << int(Balken::Eckenzahl) << 4 << 4 << false;
    QTest::newRow("shortening") << int(Balken::Verkuerzung) << 50 << 50 << true;
}

void tst_Lektionslauf::bewegen()
{
    QFETCH(int, balken);
    QFETCH(int, lage);
    QFETCH(int, wert);
    QFETCH(bool, figur);
    Lauf l;
    const auto p = static_cast<Parameter>(balken);
    QCOMPARE(Wert(l.lauf.zustand().parameter, Parameter::Eckenzahl), 4);
    const Aenderung a = l.lauf.bewege(p, lage);
    QCOMPARE(a.figur, figur);
    QCOMPARE(a.wert.has_value(), figur);
    QCOMPARE(Wert(l.lauf.zustand().parameter, p), wert);
    QCOMPARE(l.lauf.leiste().balken.at(p).position, wert);
    // A corner count builds the start polygon anew with its corners.
    QCOMPARE(l.lauf.zustand().start.StartEcken, l.lauf.zustand().parameter.Eckenzahl);
    // A diagonal button's step goes from there, within the range.
    (void)l.lauf.stufe(p, -1);
    QCOMPARE(Wert(l.lauf.zustand().parameter, p),
             std::max(l.lauf.leiste().balken.at(p).minimum, wert - 1));
}

void tst_Lektionslauf::simulationslauf()
{
    Lauf l;
    // Stopped, ticks at once do nothing.
    QCOMPARE(l.lauf.simuliereSchritte(5).schritte, 0);
    (void)l.lauf.bewege(Balken::Polygonzahl, 197);
    (void)l.lauf.setzeSchrittweite(2);
    (void)l.lauf.schalteSimulation();
    const Aenderung a = l.lauf.simuliereSchritte(3);
    QCOMPARE(a.schritte, 3);
    QVERIFY(a.figur);
    // 199, 200 (turns at the top), 198.
    QCOMPARE(l.lauf.zustand().parameter.Polygonzahl, 198);
    QVERIFY(!l.lauf.zustand().Aufwaerts);
    // The timer's tick only says where the bar goes; its move applies it.
    const int ziel = l.lauf.simulationsziel();
    QCOMPARE(ziel, 196);
    QCOMPARE(l.lauf.zustand().parameter.Polygonzahl, 198);
    QVERIFY(l.lauf.bewege(Balken::Polygonzahl, ziel).figur);
    QVERIFY(l.lauf.schalteSimulation().simulation);
    QCOMPARE(l.lauf.simuliereSchritte(3).schritte, 0);
}

void tst_Lektionslauf::verzoegerung()
{
    Lauf l;
    // Stopped: kept for the start. Running: the timer takes it at once.
    QVERIFY(!l.lauf.setzeVerzoegerung(40).takt);
    QCOMPARE(l.lauf.zustand().Verzoegerung, 40);
    QVERIFY(l.lauf.schalteSimulation().takt);
    QVERIFY(l.lauf.setzeVerzoegerung(7).takt);
    const Aenderung stopp = l.lauf.schalteSimulation();
    QVERIFY(stopp.simulation && !stopp.takt);
    QVERIFY(!l.lauf.setzeVerzoegerung(9).takt);
}

void tst_Lektionslauf::kaputtesSkript()
{
    // The message comes back with the answer; the run goes on working.
    Lauf l(ohneBefehlsende());
    const std::string meldung = l.erstellt.fehler.empty() ? l.gross.fehler : l.erstellt.fehler;
    QVERIFY(meldung.starts_with("Listenindex"));
    QVERIFY(!l.lauf.zustand().Aktualisierung);
    const int vorher = l.lauf.zustand().parameter.Polygonzahl;
    const int neu =
        vorher == l.lauf.leiste().balken.at(Balken::Polygonzahl).minimum ? vorher + 1 : vorher - 1;
    QVERIFY(l.lauf.bewege(Balken::Polygonzahl, neu).figur);
    QCOMPARE(l.lauf.zustand().parameter.Polygonzahl, neu);
}

void tst_Lektionslauf::beamer()
{
    // The projector's view changes the figure and nothing else; a new size
    // and a running simulation keep it.
    Lauf l;
    const Figurparameter vorher = l.lauf.zustand().parameter;
    QVERIFY(!vorher.beamer);
    const Aenderung an = l.lauf.setzeBeamer(true);
    QVERIFY(an.figur && !an.wert && !an.simulation && !an.takt && an.fehler.empty());
    Figurparameter erwartet = vorher;
    erwartet.beamer = true;
    QCOMPARE(l.lauf.zustand().parameter, erwartet);
    QVERIFY(!l.lauf.setzeBeamer(true).figur);
    QVERIFY(l.lauf.schalteSimulation().takt);
    (void)l.lauf.simuliereSchritte(3);
    QVERIFY(l.lauf.zustand().parameter.beamer);
    (void)l.lauf.neueGroesse(Breite + 40, Hoehe);
    QVERIFY(l.lauf.zustand().parameter.beamer);
    QVERIFY(l.lauf.setzeBeamer(false).figur);
    QVERIFY(!l.lauf.zustand().parameter.beamer);
}

void tst_Lektionslauf::einstellfolge_data()
{
    QTest::addColumn<QString>("wunsch"); // what is asked for, as the address writes it
    QTest::addColumn<QStringList>("aufrufe");

    QTest::newRow("everything")
        << "groesse=800x600&polygonzahl=120&verkuerzung=0,05&eckenzahl=6&rot&farbig&schwarzweiss&"
           "spirale&verfolgung&beamer&ohnewerte&ohneantworten"
        << QStringList{"g800x600", "e6", "v5", "p120", "h11", "s1", "a1", "k1", "b1", "o11"};
    QTest::newRow("nothing: the switches off")
        << "" << QStringList{"h00", "s0", "a0", "k0", "b0", "o00"};
    QTest::newRow("the number alone")
        << "polygonzahl=3" << QStringList{"p3", "h00", "s0", "a0", "k0", "b0", "o00"};
    QTest::newRow("the projector alone")
        << "beamer" << QStringList{"h00", "s0", "a0", "k0", "b1", "o00"};
    QTest::newRow("the pursuit curves alone")
        << "verfolgung" << QStringList{"h00", "s0", "a0", "k1", "b0", "o00"};
    QTest::newRow("the answers alone")
        << "ohneantworten" << QStringList{"h00", "s0", "a0", "k0", "b0", "o01"};
}

void tst_Lektionslauf::einstellfolge()
{
    QFETCH(QString, wunsch);
    QFETCH(QStringList, aufrufe);
    Einstellprotokoll ziel;
    StelleEin(wunschAus(wunsch), ziel);
    QCOMPARE(ziel.aufrufe, aufrufe);
}

void tst_Lektionslauf::laufeinstellung_data()
{
    QTest::addColumn<QString>("wunsch");
    QTest::addColumn<bool>("mitGroesse");
    QTest::addColumn<Figurparameter>("figur"); // as the front end shows it
    QTest::addColumn<int>("radius");           // the view's, so which size the run took

    const int radius = AnsichtFuer(Breite, Hoehe).Radius;
    QTest::newRow("nothing: the lesson's start")
        << "" << true << Figurparameter{1, 4, 10, Farbmodus::Schwarz} << radius;
    Figurparameter alles{120, 6, 5, Farbmodus::Schwarzweiss};
    alles.spirale = true;
    alles.beamer = true;
    QTest::newRow("everything, the size the run's")
        << "groesse=400x300&polygonzahl=120&verkuerzung=0,05&eckenzahl=6&rot&farbig&"
           "schwarzweiss&spirale&beamer"
        << true << alles << AnsichtFuer(400, 300).Radius;
    QTest::newRow("the size the front end's") << "groesse=400x300&eckenzahl=9&rot" << false
                                              << Figurparameter{1, 9, 10, Farbmodus::Rot} << radius;
}

void tst_Lektionslauf::laufeinstellung()
{
    // A wish made on the run alone gives the figure the front end then shows,
    // the start polygon with the corners asked for.
    QFETCH(QString, wunsch);
    QFETCH(bool, mitGroesse);
    QFETCH(Figurparameter, figur);
    QFETCH(int, radius);
    Lauf l;
    Laufeinstellung ziel(l.lauf, mitGroesse);
    StelleEin(wunschAus(wunsch), ziel);
    QCOMPARE(ziel.figurparameter(), figur);
    QCOMPARE(l.lauf.zustand().start.StartEcken, figur.Eckenzahl);
    QCOMPARE(l.lauf.ansicht().Radius, radius);
    QCOMPARE(l.lauf.leiste().balken.at(Balken::Eckenzahl).position, figur.Eckenzahl);
    QVERIFY(ziel.fehler().empty());
}

void tst_Lektionslauf::zuruecksetzen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("laeuft"); // the simulation runs when Zurücksetzen comes

    QTest::newRow("the design's size") << Breite << Hoehe << false;
    QTest::newRow("during the simulation") << Breite << Hoehe << true;
    QTest::newRow("a smaller area keeps its size") << 500 << 380 << false;
}

void tst_Lektionslauf::zuruecksetzen()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(bool, laeuft);
    Lauf l;
    (void)l.lauf.neueGroesse(breite, hoehe);
    // Everything the user can move, moved.
    (void)l.lauf.bewege(Balken::Eckenzahl, 9);
    (void)l.lauf.bewege(Balken::Verkuerzung, 47);
    (void)l.lauf.bewege(Balken::Polygonzahl, 199);
    (void)l.lauf.setzeHaken(true, true);
    (void)l.lauf.setzeSchrittweite(3);
    (void)l.lauf.setzeVerzoegerung(12);
    (void)l.lauf.schritt(true); // past the top: the direction turns
    QVERIFY(!l.lauf.zustand().Aufwaerts);
    if (laeuft)
        QVERIFY(l.lauf.schalteSimulation().takt);

    const Aenderung a = l.lauf.setzeZurueck();
    QVERIFY(a.fehler.empty());
    QVERIFY(a.figur && a.simulation && !a.takt && a.zurueck && a.richtung);

    // As a fresh start at this size: the same figure, bars, texts and boxes.
    Lauf neu;
    (void)neu.lauf.neueGroesse(breite, hoehe);
    const Zustand &z = l.lauf.zustand();
    QCOMPARE(z.parameter, neu.lauf.zustand().parameter);
    QCOMPARE(z.start.StartEcken, neu.lauf.zustand().start.StartEcken);
    QCOMPARE(z.start.StartPunkte, neu.lauf.zustand().start.StartPunkte);
    QCOMPARE(l.lauf.ansicht(), AnsichtFuer(breite, hoehe));
    const auto haken = [](const Seitenleistenstand &p, Seitenleiste::Haken k) {
        const auto i = p.haken.find(k);
        return i != p.haken.end() && i->second;
    };
    for (const Seitenleistenstand *p :
         {&l.lauf.leiste(), static_cast<const Seitenleistenstand *>(&l.anzeige)}) {
        for (const Parameter b : AlleParameter) {
            const auto &bar = p->balken.at(b);
            const auto &frisch = neu.lauf.leiste().balken.at(b);
            QCOMPARE(bar.position, frisch.position);
            QCOMPARE((Bereich{bar.minimum, bar.maximum}),
                     (Bereich{frisch.minimum, frisch.maximum}));
        }
        QCOMPARE(p->text, neu.lauf.leiste().text);
        QCOMPARE(p->sichtbar, neu.lauf.leiste().sichtbar);
        QVERIFY(!haken(*p, Seitenleiste::Haken::Rot) && !haken(*p, Seitenleiste::Haken::Farbig));
    }
    QVERIFY(!z.SimulationLaeuft);
    QVERIFY(z.Aufwaerts);
    QVERIFY(!z.Aktualisierung);
    // What the script does not give stays as the user set it.
    QCOMPARE(z.Schrittweite, 3);
    QCOMPARE(z.Verzoegerung, 12);
    // The controls work on from there.
    QVERIFY(l.lauf.bewege(Balken::Polygonzahl, 20).figur);
    QCOMPARE(z.parameter.Polygonzahl, 20);
}

void tst_Lektionslauf::zuruecksetzenKaputt()
{
    // A script that breaks off: its message again, and the run goes on.
    Lauf l(ohneBefehlsende());
    const Aenderung a = l.lauf.setzeZurueck();
    QVERIFY(a.fehler.starts_with("Listenindex"));
    QVERIFY(!l.lauf.zustand().Aktualisierung);
    QVERIFY(!l.lauf.zustand().SimulationLaeuft);
}

void tst_Lektionslauf::schritte_data()
{
    QTest::addColumn<int>("lage");         // the polygon count before
    QTest::addColumn<int>("schritt");      // the simulation's step
    QTest::addColumn<QString>("folge");    // v: Schritt vor, z: Schritt zurück
    QTest::addColumn<QList<int>>("lagen"); // the polygon count after each
    QTest::addColumn<bool>("aufwaerts");   // the direction at the end

    QTest::newRow("on") << 10 << 1 << "v" << QList<int>{11} << true;
    QTest::newRow("back") << 10 << 1 << "z" << QList<int>{9} << true;
    QTest::newRow("on by the step") << 10 << 7 << "vv" << QList<int>{17, 24} << true;
    QTest::newRow("on turns at the top") << 198 << 2 << "vvv" << QList<int>{200, 198, 196} << false;
    QTest::newRow("back over the turn at the top")
        << 198 << 2 << "vvzz" << QList<int>{200, 198, 200, 198} << true;
    QTest::newRow("back to 1, then out again as the simulation came")
        << 3 << 1 << "zzzz" << QList<int>{2, 1, 2, 3} << false;
    QTest::newRow("and on from there turns at 1")
        << 2 << 1 << "zzvv" << QList<int>{1, 2, 1, 2} << true;
    QTest::newRow("back past 1 stops at 1") << 3 << 5 << "zv" << QList<int>{1, 6} << true;
    QTest::newRow("on past the top stops at the top")
        << 197 << 5 << "vv" << QList<int>{200, 195} << false;
    QTest::newRow("on at the top turns there") << 200 << 1 << "vv" << QList<int>{200, 199} << false;
    QTest::newRow("step 0 stands") << 10 << 0 << "vz" << QList<int>{10, 10} << true;
}

void tst_Lektionslauf::schritte()
{
    QFETCH(int, lage);
    QFETCH(int, schritt);
    QFETCH(QString, folge);
    QFETCH(QList<int>, lagen);
    QFETCH(bool, aufwaerts);
    // The twin goes each "on" by one tick of the real simulation.
    Lauf l;
    Lauf zwilling;
    for (Lauf *x : {&l, &zwilling}) {
        (void)x->lauf.bewege(Balken::Polygonzahl, lage);
        (void)x->lauf.setzeSchrittweite(schritt);
    }
    for (qsizetype i = 0; i < folge.size(); ++i) {
        const int vorher = l.lauf.zustand().parameter.Polygonzahl;
        const bool vor = folge[i] == u'v';
        const Aenderung a = l.lauf.schritt(vor);
        QVERIFY(a.fehler.empty());
        QVERIFY(a.richtung && !a.simulation);
        const int n = l.lauf.zustand().parameter.Polygonzahl;
        QCOMPARE(n, lagen[i]);
        QCOMPARE(a.figur, n != vorher);
        QCOMPARE(a.wert.has_value(), n != vorher);
        // The record and the front end's panel show the bar where it went.
        QCOMPARE(l.lauf.leiste().balken.at(Balken::Polygonzahl).position, n);
        QCOMPARE(l.anzeige.balken.at(Balken::Polygonzahl).position, n);
        if (vor && i == 0) {
            QVERIFY(zwilling.lauf.schalteSimulation().takt);
            QCOMPARE(zwilling.lauf.simuliereSchritte(1).schritte, 1);
            QCOMPARE(zwilling.lauf.zustand().parameter, l.lauf.zustand().parameter);
            QCOMPARE(zwilling.lauf.zustand().Aufwaerts, l.lauf.zustand().Aufwaerts);
        }
    }
    QCOMPARE(l.lauf.zustand().Aufwaerts, aufwaerts);
    QVERIFY(!l.lauf.zustand().SimulationLaeuft);
}

void tst_Lektionslauf::schrittHaeltSimulationAn()
{
    // A step while the simulation runs stops it, then steps from where it stood.
    Lauf l;
    (void)l.lauf.bewege(Balken::Polygonzahl, 50);
    QVERIFY(l.lauf.schalteSimulation().takt);
    QCOMPARE(l.lauf.simuliereSchritte(4).schritte, 4);
    const Aenderung a = l.lauf.schritt(false);
    QVERIFY(a.simulation && !a.takt && a.figur);
    QVERIFY(!l.lauf.zustand().SimulationLaeuft);
    QCOMPARE(l.lauf.zustand().parameter.Polygonzahl, 53);
    QCOMPARE(l.lauf.simuliereSchritte(3).schritte, 0);
}

QTEST_MAIN(tst_Lektionslauf)
#include "tst_lektionslauf.moc"
