/*
 * Checks how a lesson script, a flat list of text items, is cut from raw text, yields its sorted
 * titles, and drives the side panel and the figure parameters. The Skriptlauf tests build a Stand
 * with mitSkript, pass it in twice, as cursor and as parameters, and read the result from it and
 * from a Protokoll of the panel calls. A pass looks for the key "[27", takes the next item as the
 * mask of visible groups, runs commands up to a bare "[" and then gathers the description. A
 * script that ends too early throws ListenFehler, and what was set before that stays set.
 */
#include "Skriptfixtures.h"

#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Seitenleistenstand.h"
#include "lesson/Skript.h"
#include "lesson/Titelliste.h"
#include "shell/Lektionsquelle.h"

#include <QLocale>
#include <QTest>

#include <map>

namespace {

// Records what the script sets; the track bars keep the rules of the real ones.
using Protokoll = Seitenleistenstand;

using Feld = Seitenleiste::Feld;
using Gruppe = Seitenleiste::Gruppe;
using Balken = Seitenleiste::Balken;
using Haken = Seitenleiste::Haken;

// What the script pass reads and writes: its cursor and the figure parameters.
struct Stand : Skriptcursor, Figurparameter {};

Stand mitSkript(const QStringList &skript)
{
    Stand z;
    z.Skript = Skriptitems(skript);
    // The pass looks this number up as the item "[27", so every script handed in needs that key
    // for its commands to run; ohneSchluessel shows what happens otherwise.
    z.Abschnitt = 27;
    return z;
}

// A script whose command section is `befehle`, section 27, all groups shown.
QStringList befehlsskript(const QStringList &befehle)
{
    // The commands start at item 4, after title, key and mask. The bare "[" ends them, "D" is the
    // whole description and "[#]" closes it, so a test that finds another description knows the
    // commands ended elsewhere.
    return QStringList{"[", "T", "[27", "11111111111"} + befehle + QStringList{"[", "D", "[#]"};
}

// The recorded texts as Qt's, for comparing.
QString text(const Protokoll &p, Seitenleiste::Feld f)
{
    // at() throws for a field the script never set, so a caller that expects gaps has to ask
    // count() first, as befehle does.
    return QString::fromStdString(p.text.at(f));
}

QStringList zeilen(const std::vector<std::string> &texte)
{
    QStringList liste;
    for (const std::string &t : texte)
        liste << QString::fromStdString(t);
    return liste;
}

// Everything a pass leaves behind on the panel and in the parameters, as text.
QStringList aufzeichnung(const Protokoll &p, const Figurparameter &f)
{
    // Skriptzeile and LetzterAbschnitt are left out: extra items move the cursor, so two passes
    // with the same effect would otherwise differ here.
    QStringList a;
    for (const auto &[gruppe, sichtbar] : p.sichtbar)
        a << QStringLiteral("Gruppe %1: %2").arg(int(gruppe)).arg(sichtbar);
    for (const auto &[b, bar] : p.balken)
        a << QStringLiteral("Balken %1: %2 bis %3, Frequenz %4, Lage %5")
                 .arg(int(b))
                 .arg(bar.minimum)
                 .arg(bar.maximum)
                 .arg(bar.frequenz)
                 .arg(bar.position);
    for (const auto &[feld, t] : p.text)
        a << QStringLiteral("Feld %1: %2").arg(int(feld)).arg(QString::fromStdString(t));
    for (const auto &[haken, an] : p.haken)
        a << QStringLiteral("Haken %1: %2").arg(int(haken)).arg(an);
    // The number of calls is part of the record, so a superfluous call that sets a value already
    // there still makes two records differ.
    a << QStringLiteral("Hilfe %1, Eingaben %2, Klicks %3, Aufrufe %4")
             .arg(p.hilfe)
             .arg(p.eingabehoehe)
             .arg(p.klicks)
             .arg(p.aufrufe);
    a << zeilen(p.beschreibung);
    a << QStringLiteral("Parameter %1, %2, %3")
             .arg(f.Polygonzahl)
             .arg(f.Eckenzahl)
             .arg(f.Verkuerzung);
    return a;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: they fill the table for
// the slot of the same name, which then runs once per row. Renaming one of a pair without the
// other breaks the link.
class tst_Skript : public QObject {
    Q_OBJECT

private slots:
    void ersterLauf();
    void zweiterLauf();
    void titelliste_data();
    void titelliste();
    void maske_data();
    void maske();
    void befehle_data();
    void befehle();
    void unbekannteItems_data();
    void unbekannteItems();
    void fehlerhafteSkripte_data();
    void fehlerhafteSkripte();
    void ohneSchluessel();
    void skriptAusText_data();
    void skriptAusText();
    void lektionswerte_data();
    void lektionswerte();
};

void tst_Skript::ersterLauf()
{
    Stand z = mitSkript(Lektionsskript());
    Protokoll p;
    // The same object goes in twice, once as the cursor and once as the figure parameters, so its
    // fields can be checked together afterwards.
    Skriptlauf(z, z, p);

    QCOMPARE(z.Polygonzahl, 1);
    QCOMPARE(z.Eckenzahl, 4);
    QCOMPARE(z.Verkuerzung, 10);
    QCOMPARE(QString::fromStdU16String(z.LetzterAbschnitt), QStringLiteral("27"));
    QCOMPARE(z.Skriptzeile, 40);

    const auto bar = [&](Balken b) {
        const auto &x = p.balken[b];
        return QList<int>{x.minimum, x.maximum, x.frequenz, x.position};
    };
    QCOMPARE(bar(Balken::Polygonzahl), (QList<int>{1, 200, 10, 1}));
    QCOMPARE(bar(Balken::Eckenzahl), (QList<int>{3, 16, 1, 4}));
    QCOMPARE(bar(Balken::Verkuerzung), (QList<int>{1, 100, 20, 10}));

    QCOMPARE(text(p, Feld::PolygonzahlName), QStringLiteral("Polygonzahl"));
    QCOMPARE(text(p, Feld::PolygonzahlWert), QStringLiteral("1"));
    QCOMPARE(text(p, Feld::EckenzahlName), QStringLiteral("Eckenzahl"));
    QCOMPARE(text(p, Feld::EckenzahlWert), QStringLiteral("4"));
    QCOMPARE(text(p, Feld::VerkuerzungName), QString::fromUtf8("Verkürzung"));
    // The parameter holds percent, the label shows the factor with a decimal comma: 10 becomes
    // "0,1".
    QCOMPARE(text(p, Feld::VerkuerzungWert), QStringLiteral("0,1"));
    QCOMPARE(text(p, Feld::RotName), QStringLiteral("rote Polygone"));
    QCOMPARE(text(p, Feld::FarbigName), QStringLiteral("farbige Polygone"));
    // Exactly the eight fields compared above were written; a ninth caption set by mistake would
    // show up only here.
    QCOMPARE(p.text.size(), std::size_t(8));
    QCOMPARE(p.hilfe, 153);
    QVERIFY(p.haken.empty());
    QCOMPARE(zeilen(p.beschreibung), (QStringList{"Torlinen", " ", Beschreibungszeile}));

    const std::map<Gruppe, bool> sichtbar{{Gruppe::Polygonzahl, true}, {Gruppe::Eckenzahl, true},
                                          {Gruppe::Verkuerzung, true}, {Gruppe::Simulation, true},
                                          {Gruppe::Eingaben, false},   {Gruppe::Farben, true}};
    QCOMPARE(p.sichtbar, sichtbar);
}

void tst_Skript::zweiterLauf()
{
    Stand z = mitSkript(Lektionsskript());
    Protokoll p;
    Skriptlauf(z, z, p);
    const Stand nachErstem = z;
    Protokoll zweites;
    // Only the cursor goes back to the start; z keeps LetzterAbschnitt "27" from the first pass.
    // The section is therefore taken as already shown and no command runs again.
    z.Skriptzeile = 0;
    Skriptlauf(z, z, zweites);

    // The second record is a fresh one, so 0 calls means the pass left the panel alone altogether,
    // not that it set equal values.
    QCOMPARE(zweites.aufrufe, 0);
    QCOMPARE(z.Skriptzeile, 4); // past the key and the mask
    QCOMPARE(z.Polygonzahl, nachErstem.Polygonzahl);
    QCOMPARE(z.LetzterAbschnitt, nachErstem.LetzterAbschnitt);
}

void tst_Skript::titelliste_data()
{
    QTest::addColumn<QStringList>("skript");
    QTest::addColumn<QStringList>("titel");

    // Titles run from item 1 to the next item that begins with "[", whatever follows the bracket:
    // "[27", "[1" and "[x" all end them.
    QTest::newRow("lesson") << Lektionsskript() << QStringList{"Torlinen"};
    QTest::newRow("sorted without case") << QStringList{"[", "beta", "Alpha", "gamma", "[1"}
                                         << QStringList{"Alpha", "beta", "gamma"};
    QTest::newRow("umlauts beside their letters")
        << QStringList{"[", "Zebra", "Birne", "Äpfel", "apfel", "[1"}
        << QStringList{"apfel", "Äpfel", "Birne", "Zebra"};
    // Of titles that differ only in case one survives, here in the spelling that came first.
    QTest::newRow("duplicates ignoring case")
        << QStringList{"[", "Torlinen", "TORLINEN", "torlinen", "[1"} << QStringList{"Torlinen"};
    QTest::newRow("empty title becomes a blank") << QStringList{"[", "", "[1"} << QStringList{" "};
    QTest::newRow("no title") << QStringList{"[", "[1"} << QStringList{};
    QTest::newRow("item 0 is never a title")
        << QStringList{"Kein Titel", "A", "[x"} << QStringList{"A"};
}

void tst_Skript::titelliste()
{
    QFETCH(QStringList, skript);
    QFETCH(QStringList, titel);
    Stand z = mitSkript(skript);
    // The order is the locale's; the lesson's users read German.
    const QLocale vorher;
    // The default locale has to be German while the ordering is created and is put back right
    // after. The list must go on sorting by German rules although the default has changed by the
    // time titles are added.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Titelliste liste(LokaleTitelordnung());
    QLocale::setDefault(vorher);
    // A leftover from an earlier filling: no row expects "alt", so listeerstellen has to empty the
    // list before it adds titles.
    liste.add(u"alt");
    listeerstellen(z, liste);
    QCOMPARE(Skriptliste(liste.titel()), titel);
}

void tst_Skript::maske_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QList<bool>>("sichtbar"); // P23, P24, P21, P28, P25, P19

    QTest::newRow("lesson") << "11100101101" << QList<bool>{true, true, true, true, false, true};
    QTest::newRow("all") << "11111111111" << QList<bool>{true, true, true, true, true, true};
    QTest::newRow("none") << "00000000000" << QList<bool>{false, false, false, false, false, false};
    // Groups whose character lies past the end of the mask are hidden, not left as they were, and
    // reading a short mask raises no error.
    QTest::newRow("short mask hides the rest")
        << "0111" << QList<bool>{true, true, false, false, true, false};
    // Only "1" shows a group; "2" and "x" count as "0". Characters 4, 6 and 11 are "1" here, and
    // just P28, P25 and P19 appear.
    QTest::newRow("other characters hide")
        << "x2x1x1xxxx1" << QList<bool>{false, false, false, true, true, true};
    // An empty mask is still an item of its own, so the commands start at the same place as with a
    // full one.
    QTest::newRow("empty") << "" << QList<bool>{false, false, false, false, false, false};
}

void tst_Skript::maske()
{
    QFETCH(QString, maske);
    QFETCH(QList<bool>, sichtbar);
    // Commands and description are both empty: the "[" right after the mask ends the first, "[#]"
    // the second. Nothing but the mask can affect the panel.
    Stand z = mitSkript({"[", "T", "[27", maske, "[", "[#]"});
    Protokoll p;
    Skriptlauf(z, z, p);
    const QList<bool> ist{p.sichtbar[Gruppe::Polygonzahl], p.sichtbar[Gruppe::Eckenzahl],
                          p.sichtbar[Gruppe::Verkuerzung], p.sichtbar[Gruppe::Simulation],
                          p.sichtbar[Gruppe::Eingaben],    p.sichtbar[Gruppe::Farben]};
    QCOMPARE(ist, sichtbar);
}

void tst_Skript::befehle_data()
{
    QTest::addColumn<QStringList>("befehle");
    QTest::addColumn<QString>("l7");  // L7 afterwards ("-" when never set)
    QTest::addColumn<QString>("cb2"); // CB2's caption
    QTest::addColumn<int>("klicks");  // check box changes
    QTest::addColumn<int>("hilfe");
    QTest::addColumn<QStringList>("beschreibung");

    // The description in befehlsskript. A row that expects it also shows that the commands ended
    // at the "[" put there for them.
    const QStringList d{"D"};
    // Alone, "#C2a" clears a box that is already clear, which is no change, so 0 clicks. After
    // "#C2" it undoes a tick, which makes 2 in the next row.
    QTest::newRow("#C2a is not #C2") << QStringList{"#C2a"} << "-"
                                     << "-" << 0 << 101 << d;
    QTest::newRow("#C2 then #C2a") << QStringList{"#C2", "#C2a"} << "-"
                                   << "-" << 2 << 101 << d;
    // Neither "#h" nor "#c2" is a command. The help number stays 101, the value found wherever no
    // "#H" has run, and the "5" is passed over as well.
    QTest::newRow("case matters") << QStringList{"#h", "5", "#c2"} << "-"
                                  << "-" << 0 << 101 << d;
    QTest::newRow("unknown commands consume nothing")
        << QStringList{"#5", "Punkte zeichnen", "59", "#C1", "#U"} << "-"
        << "-" << 0 << 101 << d;
    // Had "#5" or "#C1" taken an argument, "#6" or "#H" would be lost.
    QTest::newRow("the item after an unknown command is read as a command")
        << QStringList{"#5", "#6", "Punkte", "#C1", "#H", "7"} << "-"
        << "Punkte" << 0 << 7 << d;
    // Only an item that is exactly "[" ends the commands.
    QTest::newRow("items that only begin with [ go on")
        << QStringList{"[#]", "[28", "[ ", "#H", "7"} << "-"
        << "-" << 0 << 7 << d;
    // The integer argument "[" ends the loop after this iteration.
    QTest::newRow("integer argument [ ends the commands")
        << QStringList{"#H", "[", "#H", "7"} << "-"
        << "-" << 0 << 0 << QStringList{"#H", "7"};
    // As a number "[" counts as 0. The fourth argument of "#1" is the start value, and the label
    // shows that 0.
    QTest::newRow("integer argument [ in #1") << QStringList{"#1", "9", "1", "1", "["} << "0"
                                              << "-" << 0 << 101 << QStringList{"D"};
    // A text argument "[" is a caption like any other.
    QTest::newRow("text argument [ does not end them") << QStringList{"#6", "[", "#H", "8"} << "-"
                                                       << "[" << 0 << 8 << d;
    // The help number's text becomes the item: it is then compared as a command.
    QTest::newRow("help argument read as a command") << QStringList{"#H", "#C2"} << "-"
                                                     << "-" << 1 << 0 << d;
    // "#L1" is read as the start value of "#1" and then, still the current item, runs as a
    // command: "x" becomes the name and "y" the value label, replacing what "#1" wrote there.
    QTest::newRow("position argument read as a command")
        << QStringList{"#1", "9", "1", "1", "#L1", "x", "y"} << "y"
        << "-" << 0 << 101 << d;
    // An empty caption is set like any other and differs from "-", which stands for a caption
    // never set.
    QTest::newRow("empty text argument") << QStringList{"#6", ""} << "-"
                                         << "" << 0 << 101 << d;
    // A leading "$" marks a hexadecimal number: $99 is 9 * 16 + 9 = 153.
    QTest::newRow("hex help number") << QStringList{"#H", "$99"} << "-"
                                     << "-" << 0 << 153 << d;
    // "#6" is taken as the integer, then runs as a command and takes "#H" as its caption. The "3"
    // left over is no command, so the help number stays 101.
    QTest::newRow("#1S reads its integer into the item")
        << QStringList{"#1S", "#6", "#H", "3"} << "-"
        << "#H" << 0 << 101 << d;
}

void tst_Skript::befehle()
{
    QFETCH(QStringList, befehle);
    QFETCH(QString, l7);
    QFETCH(QString, cb2);
    QFETCH(int, klicks);
    QFETCH(int, hilfe);
    QFETCH(QStringList, beschreibung);

    Stand z = mitSkript(befehlsskript(befehle));
    Protokoll p;
    try {
        Skriptlauf(z, z, p);
    } catch (const ListenFehler &f) {
        QFAIL(f.meldung().c_str());
    }
    // Asks count() before text(), whose at() would throw for a field no command has set.
    const auto wert = [&](Feld f) { return p.text.count(f) ? text(p, f) : QStringLiteral("-"); };
    QCOMPARE(wert(Feld::PolygonzahlWert), l7);
    QCOMPARE(wert(Feld::RotName), cb2);
    QCOMPARE(p.klicks, klicks);
    QCOMPARE(p.hilfe, hilfe);
    QCOMPARE(zeilen(p.beschreibung), beschreibung);
}

void tst_Skript::unbekannteItems_data()
{
    QTest::addColumn<int>("stelle"); // where in the lesson's script they go
    QTest::addColumn<QStringList>("items");

    // No entry may be a real command or a bare "[", which would change the pass. Near misses count
    // as unknown: "#1 " with its trailing blank is not "#1", and "[27" among the commands does not
    // start the section again.
    const std::pair<const char *, QStringList> zeilen[] = {
        {"the lesson's own", {"#5", "Punkte zeichnen", "59", "#C1", "#U"}},
        {"near misses", {"#h", "#c2", "#C2b", "#L4", "#1 ", " #H", "H", "#"}},
        {"empty and blank", {"", " "}},
        {"numbers and words", {"153", "-1", "Verkürzung", "Zeile"}},
        {"begin with [", {"[#]", "[27", "[28", "[ "}},
    };
    // 4: before the first command; 35: right before the "[" that ends the commands.
    for (const int stelle : {4, 35})
        for (const auto &[name, items] : zeilen)
            QTest::addRow("%s at %d", name, stelle) << stelle << items;
}

void tst_Skript::unbekannteItems()
{
    // Any item that is no command is passed over: the pass leaves the panel
    // and the parameters exactly as without it.
    QFETCH(int, stelle);
    QFETCH(QStringList, items);

    Stand ohne = mitSkript(Lektionsskript());
    Protokoll erwartet;
    Skriptlauf(ohne, ohne, erwartet);

    QStringList skript = Lektionsskript();
    // Inserting from last to first at one fixed place keeps the items in their written order.
    for (qsizetype i = items.size(); i-- > 0;)
        skript.insert(stelle, items.at(i));
    Stand mit = mitSkript(skript);
    Protokoll p;
    try {
        Skriptlauf(mit, mit, p);
    } catch (const ListenFehler &f) {
        QFAIL(f.meldung().c_str());
    }
    QCOMPARE(aufzeichnung(p, mit), aufzeichnung(erwartet, ohne));
    // Each unknown item moves the cursor by exactly one, so none of them swallowed a neighbour as
    // its argument.
    QCOMPARE(mit.Skriptzeile, ohne.Skriptzeile + items.size());
}

void tst_Skript::fehlerhafteSkripte_data()
{
    QTest::addColumn<QStringList>("skript");
    QTest::addColumn<bool>("titel"); // the error comes from listeerstellen
    QTest::addColumn<QString>("meldung");

    QTest::newRow("title section not closed")
        << ohneTitelende() << true
        << QString::fromUtf8("Listenindex überschreitet das Maximum (3)");
    QTest::newRow("command section not closed")
        << ohneBefehlsende() << false
        << QString::fromUtf8("Listenindex überschreitet das Maximum (12)");
    QTest::newRow("description not closed")
        << ohneBeschreibungsende() << false
        << QString::fromUtf8("Listenindex überschreitet das Maximum (9)");
    QTest::newRow("empty script") << QStringList{} << true
                                  << QString::fromUtf8("Listenindex überschreitet das Maximum (1)");
}

void tst_Skript::fehlerhafteSkripte()
{
    QFETCH(QStringList, skript);
    QFETCH(bool, titel);
    QFETCH(QString, meldung);

    Stand z = mitSkript(skript);
    Titelliste liste(LokaleTitelordnung());
    Protokoll p;
    try {
        listeerstellen(z, liste);
        // Getting here means the titles were read without an error, which is wrong for the rows
        // whose error belongs to listeerstellen.
        QVERIFY(!titel);
        Skriptlauf(z, z, p);
        QFAIL("no list error");
    } catch (const ListenFehler &f) {
        QCOMPARE(QString::fromStdString(f.meldung()), meldung);
    }
    if (skript == ohneBefehlsende()) {
        // What was set before the error stays set.
        QCOMPARE(z.Polygonzahl, 7);
        QCOMPARE(text(p, Feld::PolygonzahlName), QStringLiteral("Anzahl"));
        QCOMPARE(p.hilfe, 9);
    }
}

void tst_Skript::ohneSchluessel()
{
    // The leading :: picks the fixture function; inside the class the plain name would find this
    // test slot.
    Stand z = mitSkript(::ohneSchluessel());
    Protokoll p;
    Skriptlauf(z, z, p);
    QCOMPARE(p.hilfe, 101);
    // Without the key "[27" the items "#H" and "12" are not run but end up in the description, and
    // the help number stays 101.
    QCOMPARE(zeilen(p.beschreibung), (QStringList{"#H", "12"}));
    for (const auto &[gruppe, sichtbar] : p.sichtbar)
        QVERIFY(!sichtbar);
}

void tst_Skript::skriptAusText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("one item, no line break") << QByteArray("[") << QStringList{"["};
    // A line break ends an item and does not begin another: "[\nT\n" gives two items, not a third
    // empty one. An empty line in the middle does count, as the next row shows.
    QTest::newRow("final line break ends the item")
        << QByteArray("[\nT\n") << QStringList{"[", "T"};
    QTest::newRow("a blank and an empty line are items")
        << QByteArray("a\n \n\nb\n") << QStringList{"a", " ", "", "b"};
    QTest::newRow("Windows line breaks") << QByteArray("[27\r\n#1\r\n") << QStringList{"[27", "#1"};
    // The two bytes c3 bc are one "ü". The escape \xbc stops by itself because "r" is no
    // hexadecimal digit; before a letter from a to f the literal would have to be split.
    QTest::newRow("UTF-8") << QByteArray("Verk\xc3\xbcrzung") << QStringList{"Verkürzung"};
}

void tst_Skript::skriptAusText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, items);
    QCOMPARE(SkriptAusText(text), items);
}

void tst_Skript::lektionswerte_data()
{
    QTest::addColumn<QStringList>("skript");
    QTest::addColumn<QList<int>>("start");    // polygons, corners, shortening
    QTest::addColumn<QList<int>>("bereiche"); // minimum and maximum of each

    QTest::newRow("lesson") << Lektionsskript() << QList<int>{1, 4, 10}
                            << QList<int>{1, 200, 3, 16, 1, 100};
    QStringList anders = Lektionsskript();
    anders[11] = "12"; // the corner count's maximum
    anders[14] = "6";  // and start
    QTest::newRow("another corner range")
        << anders << QList<int>{1, 6, 10} << QList<int>{1, 200, 3, 12, 1, 100};
    // The parameter takes the start as written; only its track bar clamps it.
    QStringList ausserhalb = Lektionsskript();
    ausserhalb[14] = "20"; // the corner count's start, above its maximum 16
    QTest::newRow("start outside the range")
        << ausserhalb << QList<int>{1, 20, 10} << QList<int>{1, 200, 3, 16, 1, 100};
    // What the broken script set before its end stands; the rest is as a new panel.
    QTest::newRow("broken off") << ohneBefehlsende() << QList<int>{7, 0, 0}
                                << QList<int>{1, 50, 0, 10, 0, 10};
    // Without a script the starts are 0 and the ranges 0 to 10, the same values that the broken
    // script leaves for the parameters it never reached.
    QTest::newRow("empty") << QStringList{} << QList<int>{0, 0, 0}
                           << QList<int>{0, 10, 0, 10, 0, 10};
}

void tst_Skript::lektionswerte()
{
    QFETCH(QStringList, skript);
    QFETCH(QList<int>, start);
    QFETCH(QList<int>, bereiche);
    // There is no try here although two rows hold scripts that break off: LektionswerteAus has to
    // return what was read so far and not let the list error out.
    const Lektionswerte werte = LektionswerteAus(Skriptitems(skript));
    QList<int> istStart, istBereiche;
    // The order of AlleParameter has to match the table's: polygons, corners, shortening, with two
    // numbers for each in the ranges.
    for (const Parameter p : AlleParameter) {
        istStart << Wert(werte.start, p);
        istBereiche << werte.bereich(p).minimum << werte.bereich(p).maximum;
    }
    QCOMPARE(istStart, start);
    QCOMPARE(istBereiche, bereiche);
}

// No application object is created, so tests added here must not need one. The include below it
// brings in the moc output, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_APPLESS_MAIN(tst_Skript)
#include "tst_skript.moc"
