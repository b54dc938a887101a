// The page's address: the command line's settings by the same names and the
// same reader; what cannot be taken is left out and named, the rest stands.

#include "Programmlektion.h"
#include "web/Adresse.h"

#include <QTest>

namespace {

// A wish as one comparable line: "p120 e6 v5 rot farbig sw spirale g800x600".
QString zeile(const Figurwunsch &w)
{
    // The parts go in a fixed order whatever the order in the address, so an expected line must
    // follow it too: switches after the three numbers, the size after "beamer", "ow" and "oa"
    // last.
    QStringList teile;
    // The test is on whether a number is set, not on its value, so a 0 that was taken would still
    // show as "p0" and not pass for an absent one.
    const auto zahl = [&](const char *vor, const std::optional<int> &z) {
        if (z)
            teile << QString::fromLatin1(vor) + QString::number(*z);
    };
    zahl("p", w.polygonzahl);
    zahl("e", w.eckenzahl);
    zahl("v", w.verkuerzung);
    if (w.rot)
        teile << QStringLiteral("rot");
    if (w.farbig)
        teile << QStringLiteral("farbig");
    if (w.schwarzweiss)
        teile << QStringLiteral("sw");
    if (w.spirale)
        teile << QStringLiteral("spirale");
    if (w.beamer)
        teile << QStringLiteral("beamer");
    if (w.groesse)
        teile << QStringLiteral("g%1x%2").arg(w.groesse->breite).arg(w.groesse->hoehe);
    if (w.ohneWerte)
        teile << QStringLiteral("ow");
    if (w.ohneAntworten)
        teile << QStringLiteral("oa");
    // A wish with nothing set gives "", which is what the rows expect where no part of the address
    // was taken.
    return teile.join(u' ');
}

// The reverse of zeile(), for the wish a page showed.
Figurwunsch wunschAus(const QString &zeile)
{
    // A part that matches no branch is passed over without complaint, so a typing error in a row's
    // "bisher" quietly yields a wish without that setting.
    Figurwunsch w;
    for (const QString &teil : zeile.split(u' ', Qt::SkipEmptyParts)) {
        // Read before the kind of part is known: for words such as "rot" and for "g400x300" the
        // conversion fails and gives 0, which those branches do not use. For "p50" it gives 50.
        const int zahl = teil.mid(1).toInt();
        if (teil == u"rot")
            w.rot = true;
        else if (teil == u"farbig")
            w.farbig = true;
        else if (teil == u"sw")
            w.schwarzweiss = true;
        else if (teil == u"spirale")
            w.spirale = true;
        else if (teil == u"beamer")
            w.beamer = true;
        else if (teil == u"ow")
            w.ohneWerte = true;
        else if (teil == u"oa")
            w.ohneAntworten = true;
        else if (teil.startsWith(u'p'))
            w.polygonzahl = zahl;
        else if (teil.startsWith(u'e'))
            w.eckenzahl = zahl;
        else if (teil.startsWith(u'v'))
            w.verkuerzung = zahl;
        else if (teil.startsWith(u'g'))
            w.groesse = Abmessung{teil.mid(1).section(u'x', 0, 0).toInt(),
                                  teil.mid(1).section(u'x', 1, 1).toInt()};
    }
    return w;
}

// Why the reader refuses a value, in its own words (its own test checks them).
QString warum(Einstellung einstellung, const char *wert)
{
    // The wish is a throwaway that the reader needs as its target; what counts here is the message
    // it returns. Rows built with it follow a change in the reader's wording by themselves.
    Figurwunsch w;
    return QString::fromStdString(LiesEinstellung(einstellung, wert, w, lektion()));
}

// These are the fixed pieces of the note that ganz() compares word for word. Bleibt and Start
// begin with a blank because they are joined straight onto the full stop of the sentence before.
const QString Nicht = QStringLiteral("Aus der Adresse nicht übernommen: ");
const QString Bleibt = QStringLiteral(" Es bleibt, was die Seite zeigte: ");
const QString Start = QStringLiteral(" Es gilt der Startwert der Lektion: ");

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the table for the
// test of the same name. liest() checks the reading alone, ganz() what the page ends up with after
// merging the address with what it showed before, and schreibtWasErLiest() the way back from a
// wish to an address.
class tst_Adresse : public QObject {
    Q_OBJECT

private slots:
    void liest_data();
    void liest();
    void schreibtWasErLiest();
    void ganz_data();
    void ganz();
};

void tst_Adresse::liest_data()
{
    // QFETCH finds columns by these names and types, so a rename here must be repeated in liest().
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("wunsch");
    // How many parts are left out, and what the note must name, in order.
    QTest::addColumn<int>("anzahl");
    // One omitted part may have several strings here, for instance its name and the range quoted
    // in the reason, so the list's length need not equal "anzahl".
    QTest::addColumn<QStringList>("ignoriert");

    QTest::newRow("none") << ""
                          << "" << 0 << QStringList{};
    QTest::newRow("only the sign") << "#"
                                   << "" << 0 << QStringList{};
    QTest::newRow("a teacher's link") << "#polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig"
                                      << "p120 e6 v5 farbig" << 0 << QStringList{};
    // The part is decoded before its value is read: "0%2C05" becomes "0,05", which is kept in
    // hundredths as v5.
    QTest::newRow("as a browser encodes the comma") << "#verkuerzung=0%2C05&rot"
                                                    << "v5 rot" << 0 << QStringList{};
    // There is no leading "#" here: the reader takes the fragment with or without it. The
    // shortening 1 is a hundred hundredths, hence v100.
    QTest::newRow("a point, the ranges' ends, every switch")
        << "polygonzahl=200&eckenzahl=3&verkuerzung=1&rot&farbig&schwarzweiss&spirale&beamer&"
           "groesse=800x600"
        << "p200 e3 v100 rot farbig sw spirale beamer g800x600" << 0 << QStringList{};
    QTest::newRow("a lesson of discovery") << "#eckenzahl=6&ohnewerte&ohneantworten"
                                           << "e6 ow oa" << 0 << QStringList{};
    QTest::newRow("hiding takes no value")
        << "#ohnewerte=xyz&ohneantworten"
        << "oa" << 1 << QStringList{"ohnewerte=xyz (nimmt keinen Wert)"};
    // An empty part is no error, so the count stays 0 and no note appears.
    QTest::newRow("empty parts are passed over") << "#&&eckenzahl=5&"
                                                 << "e5" << 0 << QStringList{};
    QTest::newRow("too few corners") << "#eckenzahl=2"
                                     << "" << 1 << QStringList{"eckenzahl=2", "3 bis 16"};
    QTest::newRow("not a number, the rest stands")
        << "#verkuerzung=abc&polygonzahl=7"
        << "p7" << 1 << QStringList{"verkuerzung=abc", "0,01 bis 1"};
    // 0,055 would be five and a half hundredths, which the whole number kept for the shortening
    // cannot hold; it is refused, not rounded.
    QTest::newRow("three places") << "#verkuerzung=0,055"
                                  << "" << 1 << QStringList{"verkuerzung=0,055"};
    // The note shows an unknown name decoded, so "%3Cb%3E" is expected as "<b>".
    QTest::newRow("unknown names") << "#ecken=6&rot&%3Cb%3E"
                                   << "rot" << 2 << QStringList{"ecken=6", "<b>"};
    QTest::newRow("a switch with a value") << "#farbig=ja"
                                           << "" << 1 << QStringList{"farbig=ja"};
    QTest::newRow("a value missing") << "#eckenzahl"
                                     << "" << 1 << QStringList{"eckenzahl"};
    // The second value is in range and still refused: the repetition is what counts, not the
    // value.
    QTest::newRow("twice: the first stands") << "#eckenzahl=5&eckenzahl=7"
                                             << "e5" << 1 << QStringList{"eckenzahl=7"};
    QTest::newRow("a size beyond the limit")
        << "#groesse=9000x10&polygonzahl=0"
        << "" << 2 << QStringList{"groesse=9000x10", "polygonzahl=0"};
    // The command line's one rule for blanks: spaces and tabs around a value
    // pass, any other control character is refused and shown as a symbol.
    QTest::newRow("spaces and tabs around values")
        << "#polygonzahl=%205%09&verkuerzung=0,5%20%20&groesse=%09800x600"
        << "p5 v50 g800x600" << 0 << QStringList{};
    QTest::newRow("a newline after a value")
        << "#polygonzahl=5%0A&verkuerzung=0,5%0D%0A&eckenzahl=6"
        << "e6" << 2 << QStringList{"polygonzahl=5␤", "„5␤“", "verkuerzung=0,5␍␤"};
    // A quoted text is cut to 60 characters: its first 30, the ellipsis, its last 29. For the
    // whole part, "eckenzahl=" takes ten of the first 30, which leaves 20 sevens; the reason
    // quotes the value alone, so there all 30 are sevens.
    QTest::newRow("a long value is named short")
        << "#eckenzahl=" + QString(100000, u'7') + "&rot"
        << "rot" << 1
        << QStringList{"eckenzahl=77777777777777777777…" + QString(29, u'7') + " („" +
                       QString(30, u'7') + u'…' + QString(29, u'7') + "“"};
    // "%ZZ" and "%3" are not complete escapes, so they are kept letter for letter and then refused
    // as numbers.
    QTest::newRow("a broken escape stays as written")
        << "#polygonzahl=%ZZ&eckenzahl=%3"
        << "" << 2 << QStringList{"polygonzahl=%ZZ", "eckenzahl=%3"};
}

void tst_Adresse::liest()
{
    QFETCH(QString, fragment);
    QFETCH(QString, wunsch);
    QFETCH(int, anzahl);
    QFETCH(QStringList, ignoriert);
    const Adresse a = LiesAdresse(fragment.toStdString(), lektion());
    QCOMPARE(zeile(a.wunsch), wunsch);
    QCOMPARE(int(a.ignoriert.size()), anzahl);
    // Built as on opening, with an empty wish as what the page showed before; this test looks for
    // pieces of the note, and ganz() checks its full wording.
    const QString hinweis =
        QString::fromStdString(Adresshinweis(a, GanzerWunsch(a, {}, lektion()), true));
    // A note must appear exactly when something was left out, in both directions.
    QCOMPARE(hinweis.isEmpty(), anzahl == 0);
    // The search goes on behind the last find, so the strings must stand in the note in the row's
    // order and without overlapping. "3 bis 16" counts only after "eckenzahl=2".
    qsizetype ab = 0;
    for (const QString &teil : ignoriert) {
        const qsizetype stelle = hinweis.indexOf(teil, ab);
        QVERIFY2(stelle >= 0, qPrintable(teil + QStringLiteral(" fehlt in: ") + hinweis));
        ab = stelle + teil.size();
    }
}

void tst_Adresse::schreibtWasErLiest()
{
    // The red, black-and-white and projector switches stay unset, so that the text also shows that
    // such settings are not written.
    Figurwunsch w;
    w.polygonzahl = 120;
    w.eckenzahl = 6;
    // In hundredths: 5 must come out as "0,05", with the comma unescaped.
    w.verkuerzung = 5;
    w.farbig = true;
    w.spirale = true;
    w.groesse = Abmessung{640, 480};
    w.ohneWerte = true;
    w.ohneAntworten = true;
    const std::string text = Adresstext(w);
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig&spirale&groesse="
                            "640x480&ohnewerte&ohneantworten"));
    // Adresstext() gives the text without the "#", so it is put in front here as a browser's
    // address would have it.
    const Adresse zurueck = LiesAdresse("#" + text, lektion());
    QCOMPARE(zeile(zurueck.wunsch), zeile(w));
    QVERIFY(zurueck.ignoriert.empty());
}

void tst_Adresse::ganz_data()
{
    // What the page showed ("" on opening), the whole figure after the
    // address, and the note word for word. The lesson starts at p1 e4 v10.
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<QString>("ganz");
    QTest::addColumn<QString>("hinweis");

    // An address replaces the whole figure: what it does not mention goes back to the lesson's
    // start, switches go off and the size is dropped.
    QTest::newRow("only the sign: the lesson's start") << "#"
                                                       << "p50 e7 v20 rot spirale g400x300"
                                                       << "p1 e4 v10"
                                                       << "";
    QTest::newRow("what is left out takes the start") << "#eckenzahl=6&farbig"
                                                      << "p50 e7 v20 rot sw g400x300"
                                                      << "p1 e6 v10 farbig"
                                                      << "";
    // The refused setting alone keeps its shown value, 50. The corners are not mentioned and fall
    // back from 7 to 4, and red goes off.
    QTest::newRow("a bad number keeps what was shown")
        << "#polygonzahl=abc"
        << "p50 e7 v10 rot"
        << "p50 e4 v10"
        << Nicht + "polygonzahl=abc (" + warum(Einstellung::Polygonzahl, "abc") + ")." + Bleibt +
               "Polygonzahl 50.";
    QTest::newRow("out of range keeps what was shown")
        << "#eckenzahl=99"
        << "p50 e7 v10 rot"
        << "p1 e7 v10"
        << Nicht + "eckenzahl=99 (" + warum(Einstellung::Eckenzahl, "99") + ")." + Bleibt +
               "Eckenzahl 7.";
    // The empty "bisher" makes ganz() treat this as the page's opening, so the note names the
    // start value and not something shown before.
    QTest::newRow("on opening the start is kept")
        << "#polygonzahl=abc&eckenzahl=7"
        << ""
        << "p1 e7 v10"
        << Nicht + "polygonzahl=abc (" + warum(Einstellung::Polygonzahl, "abc") + ")." + Start +
               "Polygonzahl 1.";
    QTest::newRow("on opening two starts are kept")
        << "#polygonzahl=abc&eckenzahl=2"
        << ""
        << "p1 e4 v10"
        << Nicht + "polygonzahl=abc (" + warum(Einstellung::Polygonzahl, "abc") +
               "); eckenzahl=2 (" + warum(Einstellung::Eckenzahl, "2") +
               "). Es gelten die Startwerte der Lektion: Polygonzahl 1, Eckenzahl 4.";
    // The refused part leaves the switch as it was, on in this row; it neither turns it on nor
    // off.
    QTest::newRow("a switch with a value keeps its state")
        << "#farbig=ja&rot"
        << "p50 e7 v10 farbig"
        << "p1 e4 v10 rot farbig"
        << Nicht + "farbig=ja (nimmt keinen Wert)." + Bleibt + "farbige Polygone an.";
    QTest::newRow("a bad switch of discovery keeps its state")
        << "#ohnewerte=xyz"
        << "p50 e7 v10 ow oa"
        << "p1 e4 v10 ow"
        << Nicht + "ohnewerte=xyz (nimmt keinen Wert)." + Bleibt + "Werte verbergen an.";
    // The kept values are listed in the order of the refused parts, and in the reader's notation:
    // v9 is named as 0,09.
    QTest::newRow("several refused, in the address's order")
        << "#verkuerzung=0&eckenzahl=2&spirale=1"
        << "p9 e9 v9 spirale"
        << "p1 e9 v9 spirale"
        << Nicht + "verkuerzung=0 (" + warum(Einstellung::Verkuerzung, "0") + "); eckenzahl=2 (" +
               warum(Einstellung::Eckenzahl, "2") + "); spirale=1 (nimmt keinen Wert)." + Bleibt +
               "Verkürzung 0,09, Eckenzahl 9, Spirale zeigen an.";
    QTest::newRow("the projector's switch with a value keeps the view")
        << "#beamer=xyz&eckenzahl=6"
        << "p5 e5 v5 beamer"
        << "p1 e6 v10 beamer" << Nicht + "beamer=xyz (nimmt keinen Wert)." + Bleibt + "Beamer an.";
    QTest::newRow("the projector's switch left out: off") << "#eckenzahl=6"
                                                          << "p5 e5 v5 beamer"
                                                          << "p1 e6 v10"
                                                          << "";
    QTest::newRow("a bad size keeps the size")
        << "#groesse=abc"
        << "p5 e5 v5 g400x300"
        << "p1 e4 v10 g400x300"
        << Nicht + "groesse=abc (" + warum(Einstellung::Groesse, "abc") + ")." + Bleibt +
               "Größe 400 × 300.";
    // The shown wish has no size to keep, so the result has none either and the note speaks of the
    // window's size instead of numbers.
    QTest::newRow("a bad size where the window gave it")
        << "#groesse"
        << "p5 e5 v5"
        << "p1 e4 v10"
        << Nicht + "groesse (braucht einen Wert: groesse=…)." + Bleibt + "Größe des Fensters.";
    // The repeated part is reported as a repetition although "abc" is no number either. Nothing is
    // said to be kept, since the first eckenzahl was taken.
    QTest::newRow("unknown and twice keep nothing")
        << "#foo&eckenzahl=5&eckenzahl=abc"
        << "p9 e9 v9"
        << "p1 e5 v10" << Nicht + "foo (unbekannt); eckenzahl=abc (steht zweimal da).";
    QTest::newRow("four parts are named")
        << "#a&b&c&d"
        << "p9 e9 v9"
        << "p1 e4 v10" << Nicht + "a (unbekannt); b (unbekannt); c (unbekannt); d (unbekannt).";
    // Up to four parts are named in full; from five on, three are named and the rest counted, here
    // 5 − 3 = 2.
    QTest::newRow("five parts: three named, two counted")
        << "#a&b&c&d&e"
        << "p9 e9 v9"
        << "p1 e4 v10"
        << Nicht + "a (unbekannt); b (unbekannt); c (unbekannt) … und 2 weitere Teile.";
    // Even a refused first part makes the later ones repetitions. Three are named and 400 − 3 =
    // 397 counted, and the kept switch is mentioned once, not once per part.
    QTest::newRow("a switch with a value, 400 times")
        << "#" + QString("rot=&").repeated(400) << "p9 e9 v9"
        << "p1 e4 v10"
        << Nicht +
               "rot= (nimmt keinen Wert); rot= (steht zweimal da); rot= (steht zweimal da) "
               "… und 397 weitere Teile." +
               Bleibt + "rote Polygone aus.";
    // Its beginning and its end, as every message quotes a long text.
    QTest::newRow("a long part is shortened to 60 characters")
        << "#" + QString(1000, u'x') + "y"
        << "p9 e9 v9"
        << "p1 e4 v10" << Nicht + QString(30, u'x') + "…" + QString(28, u'x') + "y (unbekannt).";
    // "ä" takes two bytes in UTF-8, so a cut by bytes could split a letter. Counted in characters,
    // 61 is one too many and becomes 30 + ellipsis + 29.
    QTest::newRow("shortened between letters, not within one")
        << "#" + QString(61, u'ä') << "p9 e9 v9"
        << "p1 e4 v10" << Nicht + QString(30, u'ä') + "…" + QString(29, u'ä') + " (unbekannt).";
    // 60 letters are 120 bytes, which shows that the limit counts characters and that exactly 60
    // still fit.
    QTest::newRow("60 characters stay whole")
        << "#" + QString(60, u'ä') << "p9 e9 v9"
        << "p1 e4 v10" << Nicht + QString(60, u'ä') + " (unbekannt).";
}

void tst_Adresse::ganz()
{
    QFETCH(QString, fragment);
    QFETCH(QString, bisher);
    QFETCH(QString, ganz);
    QFETCH(QString, hinweis);
    const Adresse a = LiesAdresse(fragment.toStdString(), lektion());
    // The opening is not a column of its own: an empty "bisher" stands for it, so a row cannot
    // describe a page that showed a wish with nothing set.
    const bool beimOeffnen = bisher.isEmpty();
    // The merged wish comes first because the note is made from it: the values it says are kept
    // are those of the finished figure.
    const Figurwunsch w = GanzerWunsch(a, wunschAus(bisher), lektion());
    QCOMPARE(zeile(w), ganz);
    QCOMPARE(QString::fromStdString(Adresshinweis(a, w, beimOeffnen)), hinweis);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Adresse)
#include "tst_adresse.moc"
