// The command line: the side panel's ranges, the shortening with a comma or
// a point, the drawing area's size within its limit, a file name's bytes as
// given, and a one-line German error with status 2 for everything else.

#include "Englisch.h"
#include "Meldung.h"
#include "Programmlektion.h"
#include "shell/Befehlszeile.h"
#include "shell/Lektionsquelle.h"

#include <QProcess>
#include <QTest>

namespace {

// Puts a program name in front of the arguments, since LiesBefehlszeile is given the whole list
// with that name at index 0. The arguments pass through QString and come out as UTF-8, so a test
// that needs raw bytes, such as nameAlsBytes, builds its list by hand.
std::vector<std::string> aufruf(const QStringList &argumente)
{
    std::vector<std::string> liste{"torlinen"};
    for (const QString &a : argumente)
        liste.push_back(a.toStdString());
    return liste;
}

// Decodes the output as UTF-8, which replaces invalid bytes without a word. Checks on the exact
// bytes therefore compare b.ausgabe itself, as wiedergabe does at its end.
QString ausgabe(const Befehlszeile &b)
{
    return QString::fromStdString(b.ausgabe);
}

// The value as the settings took it, in the table's words: "p5", "v50",
// "g800x600"; empty where nothing was taken.
QString genommen(const Figurwunsch &e)
{
    // The first value present wins, so a wish with two settings would show just one of them. That
    // suffices for leerraum, which gives a single option per call.
    if (e.polygonzahl)
        return QStringLiteral("p%1").arg(*e.polygonzahl);
    if (e.eckenzahl)
        return QStringLiteral("e%1").arg(*e.eckenzahl);
    if (e.verkuerzung)
        return QStringLiteral("v%1").arg(*e.verkuerzung);
    if (e.groesse)
        return QStringLiteral("g%1x%2").arg(e.groesse->breite).arg(e.groesse->hoehe);
    return {};
}

// What the one error line quotes of the value it refuses: the text between
// "--option „" and the "“" before the reason.
QString zitiert(const QString &zeile, const QString &option)
{
    // The search starts at the first opening quote after the option and ends at the last “
    // followed by a colon and a blank, so a value that contains quotes itself is still taken
    // whole. Quotes inside the reason, as in „0,05“., are followed by a point and do not match.
    const QString vor = option + QStringLiteral(" „");
    const qsizetype anfang = zeile.indexOf(vor);
    const qsizetype ende = zeile.lastIndexOf(QStringLiteral("“: "));
    // An empty value is a valid quote: for "--polygonzahl „“: " the end lies exactly at anfang +
    // vor.size() and the result is "". Anything less means that one of the two marks is absent,
    // and the placeholder then makes the comparison fail with a readable text.
    if (anfang < 0 || ende < anfang + vor.size())
        return QStringLiteral("<kein Zitat>");
    return zeile.mid(anfang + vor.size(), ende - anfang - vor.size());
}

// Characters as a reader counts them, not UTF-16 units.
qsizetype zeichenzahl(const QString &text)
{
    // A character beyond the BMP takes two QChars, so size() alone would count U+1F600 as 2; as
    // UCS-4 it counts as 1.
    return text.toUcs4().size();
}

} // namespace

// Qt Test calls the private slots as tests and runs a slot once for each row that its _data slot
// of the same name has added. All tests but programm call LiesBefehlszeile in this process;
// programm starts the built executable.
class tst_Befehlszeile : public QObject {
    Q_OBJECT

private slots:
    void gueltig_data();
    void gueltig();
    void ungueltig_data();
    void ungueltig();
    void hilfeUndVersion();
    void jedeEinstellung();
    void nameAlsBytes();
    void spirale();
    void bereicheDerLektion();
    void leerraum_data();
    void leerraum();
    void langeWerte_data();
    void langeWerte();
    void wiedergabe_data();
    void wiedergabe();
    void programm_data();
    void programm();
};

void tst_Befehlszeile::gueltig_data()
{
    // Each row must stream its values in the order and with the types of these columns, and
    // gueltig fetches them by the same names. A new column needs a value in every row below.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("polygone");  // -1: not given
    QTest::addColumn<int>("ecken");     // -1: not given
    QTest::addColumn<int>("prozent");   // -1: not given
    QTest::addColumn<QSize>("groesse"); // empty: not given
    QTest::addColumn<QString>("datei");

    // A call without arguments is a success with nothing set, not an error.
    QTest::newRow("nothing") << QStringList{} << -1 << -1 << -1 << QSize() << "";
    // The shortening is written as a fraction and kept in whole percent: "0,05" becomes 5.
    QTest::newRow("a worksheet's figure")
        << QStringList{"--polygonzahl", "120",  "--eckenzahl", "6",
                       "--verkuerzung", "0,05", "--speichern", "blatt.pdf"}
        << 120 << 6 << 5 << QSize() << "blatt.pdf";
    QTest::newRow("decimal point")
        << QStringList{"--verkuerzung=0.5"} << -1 << -1 << 50 << QSize() << "";
    // A single decimal place means tenths: "0,1" is 10 percent, not 1.
    QTest::newRow("one place") << QStringList{"--verkuerzung", "0,1"} << -1 << -1 << 10 << QSize()
                               << "";
    QTest::newRow("whole shortening")
        << QStringList{"--verkuerzung", "1"} << -1 << -1 << 100 << QSize() << "";
    // Ends of a range belong to it: 200 is the most polygons, 3 the fewest corners and 0,01 the
    // least shortening, kept as 1 percent. The values just outside, such as 2 and 17 corners, are
    // in ungueltig_data.
    QTest::newRow("the ranges' ends")
        << QStringList{"--polygonzahl", "200", "--eckenzahl", "3", "--verkuerzung", "0,01"} << 200
        << 3 << 1 << QSize() << "";
    QTest::newRow("size") << QStringList{"--groesse", "1920x1080"} << -1 << -1 << -1
                          << QSize(1920, 1080) << "";
    QTest::newRow("size with a capital X")
        << QStringList{"--groesse", "826X661"} << -1 << -1 << -1 << QSize(826, 661) << "";
    // The times sign takes two bytes in UTF-8, unlike x and X, so the separator cannot be handled
    // as one char.
    QTest::newRow("size with a times sign")
        << QStringList{"--groesse=826×661"} << -1 << -1 << -1 << QSize(826, 661) << "";
    // Leading zeros do not make a number octal or too long: "+007" is 7, and "000.05" is 5
    // percent.
    QTest::newRow("a plus and leading zeros")
        << QStringList{"--polygonzahl", "+007", "--verkuerzung", "000.05"} << 7 << -1 << 5
        << QSize() << "";
    // The limit of 8192 holds for each side by itself and is still allowed.
    QTest::newRow("largest side") << QStringList{"--groesse", "8192x100"} << -1 << -1 << -1
                                  << QSize(8192, 100) << "";
    QTest::newRow("values after an equals sign")
        << QStringList{"--polygonzahl=7", "--eckenzahl=5", "--speichern=a b.svg"} << 7 << 5 << -1
        << QSize() << "a b.svg";
    // The word after --speichern is its value whatever it starts with; it must not be read as an
    // option of its own.
    QTest::newRow("a file name that starts with a dash")
        << QStringList{"--speichern", "-figur.png"} << -1 << -1 << -1 << QSize() << "-figur.png";
    // These options are passed over together with their values, so that neither "-platform" nor
    // "offscreen" is refused as unknown or as an argument too many. Other words with a single
    // dash, such as "-eckenzahl", are still refused.
    QTest::newRow("Qt's own options are Qt's")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--eckenzahl", "5"} << -1 << 5
        << -1 << QSize() << "";
}

void tst_Befehlszeile::gueltig()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, polygone);
    QFETCH(int, ecken);
    QFETCH(int, prozent);
    QFETCH(QSize, groesse);
    QFETCH(QString, datei);
    const Befehlszeile b = LiesBefehlszeile(aufruf(argumente), "1.0.0", lektion());
    // A failed QVERIFY2 leaves the test function, so the dereference below is reached just when
    // there are settings; the program's own message explains a failure.
    QVERIFY2(b.einstellungen, qPrintable(ausgabe(b)));
    const Figurwunsch &e = *b.einstellungen;
    // The fallback -1 matches the rows' mark for "not given", which no allowed value can equal. A
    // setting that was filled in without being asked for would therefore show up here.
    QCOMPARE(e.polygonzahl.value_or(-1), polygone);
    QCOMPARE(e.eckenzahl.value_or(-1), ecken);
    QCOMPARE(e.verkuerzung.value_or(-1), prozent);
    // A default QSize is -1 by -1, so an absent size cannot be confused with a size that was read.
    QCOMPARE(e.groesse ? QSize(e.groesse->breite, e.groesse->hoehe) : QSize(), groesse);
    QCOMPARE(QString::fromStdString(b.speichern), datei);
}

void tst_Befehlszeile::ungueltig_data()
{
    QTest::addColumn<QStringList>("argumente");
    // A fragment of the expected line, not the whole of it: ungueltig looks for it anywhere after
    // the fixed start, so a row names just the part that tells its reason from the others.
    QTest::addColumn<QString>("meldung");

    QTest::newRow("two corners") << QStringList{"--eckenzahl", "2"} << "--eckenzahl „2“";
    QTest::newRow("17 corners") << QStringList{"--eckenzahl", "17"} << "3 bis 16";
    QTest::newRow("no polygon") << QStringList{"--polygonzahl", "0"} << "1 bis 200";
    QTest::newRow("polygons not a number") << QStringList{"--polygonzahl", "viele"} << "viele";
    QTest::newRow("shortening 1,5") << QStringList{"--verkuerzung", "1,5"} << "0,01 bis 1";
    QTest::newRow("shortening 0") << QStringList{"--verkuerzung", "0"} << "0,01 bis 1";
    // 0,055 lies inside the range, but it is refused for its third decimal place instead of being
    // rounded to 5 or 6 percent.
    QTest::newRow("three places") << QStringList{"--verkuerzung", "0,055"} << "zwei";
    QTest::newRow("negative") << QStringList{"--verkuerzung", "-0,1"} << "0,01 bis 1";
    // Read as a width of 0 and a height of 10, not as the hexadecimal number 16; the width is what
    // falls below the range.
    QTest::newRow("size 0x10") << QStringList{"--groesse", "0x10"} << "1 bis 8192";
    QTest::newRow("a huge size") << QStringList{"--groesse", "100000x100000"} << "8192";
    QTest::newRow("size without x") << QStringList{"--groesse", "800"} << "Breite und Höhe";
    QTest::newRow("an unknown option") << QStringList{"--bunt"} << "Unbekannte Option „--bunt“";
    QTest::newRow("a single dash")
        << QStringList{"-eckenzahl", "5"} << "Unbekannte Option „-eckenzahl“";
    QTest::newRow("an argument too many") << QStringList{"blatt.png"} << "„blatt.png“";
    QTest::newRow("a value missing")
        << QStringList{"--eckenzahl"} << "--eckenzahl braucht einen Wert: --eckenzahl N";
    // A repeated option is an error even with a good value each time; the last one does not
    // silently win.
    QTest::newRow("an option twice") << QStringList{"--eckenzahl", "5", "--eckenzahl", "6"}
                                     << "--eckenzahl ist zweimal angegeben";
    QTest::newRow("a switch twice")
        << QStringList{"--rot", "--rot"} << "--rot ist zweimal angegeben";
    // The form with "=" and the form with a separate word count as the same option, so mixing them
    // does not hide the repetition.
    QTest::newRow("the file twice") << QStringList{"--speichern=a.png", "--speichern", "b.png"}
                                    << "--speichern ist zweimal angegeben";
    QTest::newRow("a value to a switch")
        << QStringList{"--rot=ja"} << "--rot ist ein Schalter ohne Wert";
    QTest::newRow("a value to the projector's view")
        << QStringList{"--beamer=xyz"} << "--beamer ist ein Schalter ohne Wert";
    QTest::newRow("a value to hiding the values")
        << QStringList{"--ohnewerte=xyz"} << "--ohnewerte ist ein Schalter ohne Wert";
    QTest::newRow("an empty file name")
        << QStringList{"--speichern", ""} << "--speichern braucht einen Dateinamen";
    // The slash at the end is enough for the refusal, and the name is quoted with it.
    QTest::newRow("a folder for a file") << QStringList{"--speichern", "blatt.png/"}
                                         << "--speichern „blatt.png/“: Das ist ein Ordner";
    // An equals sign with nothing after it gives an empty value, which is refused and quoted as
    // such. That differs from the row without any value, where the message says that one is
    // needed.
    QTest::newRow("an empty number") << QStringList{"--polygonzahl="} << "--polygonzahl „“";
    QTest::newRow("a number with a tail") << QStringList{"--polygonzahl", "12a"} << "„12a“";
    // Twenty nines exceed even 64 bits. The answer must be the usual range message, not a number
    // that has wrapped round into the range.
    QTest::newRow("a number too long for int")
        << QStringList{"--polygonzahl", "99999999999999999999"} << "1 bis 200";
}

void tst_Befehlszeile::ungueltig()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Befehlszeile b = LiesBefehlszeile(aufruf(argumente), "1.0.0", lektion());
    QVERIFY(!b.einstellungen);
    QCOMPARE(b.status, 2);
    QVERIFY2(ausgabe(b).startsWith(QStringLiteral("torlinen: ")) && ausgabe(b).contains(meldung),
             qPrintable(ausgabe(b)));
    // One line, German, in the form of a sentence; shown for a reader of the log.
    QCOMPARE(Formfehler(ausgabe(b)), QString());
    qInfo("%s", qPrintable(ausgabe(b).trimmed()));
}

void tst_Befehlszeile::hilfeUndVersion()
{
    const Befehlszeile hilfe = LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", lektion());
    QVERIFY(!hilfe.einstellungen);
    // Help and errors both come without settings, so a caller has to look at the status to tell
    // them apart: 0 here, 2 for a refusal.
    QCOMPARE(hilfe.status, 0);
    for (const char *option : {"--polygonzahl", "--eckenzahl", "--verkuerzung", "--rot", "--farbig",
                               "--schwarzweiss", "--spirale", "--groesse", "--speichern"})
        QVERIFY2(ausgabe(hilfe).contains(QLatin1String(option)), option);
    QVERIFY(ausgabe(hilfe).startsWith(QStringLiteral("Aufruf: torlinen [OPTIONEN]\n")));
    QVERIFY(ausgabe(hilfe).contains(QStringLiteral("\nOptionen:\n")));
    // The short form must give the same text to the byte. It is one of the few words with a single
    // dash that are accepted.
    QCOMPARE(LiesBefehlszeile({"torlinen", "-h"}, "1.0.0", lektion()).ausgabe, hilfe.ausgabe);
    QCOMPARE(EnglischesWort(ausgabe(hilfe)), QString());
    // Readable in a terminal of 80 columns.
    for (const QString &zeile : ausgabe(hilfe).split(u'\n'))
        QVERIFY2(zeichenzahl(zeile) <= 80, qPrintable(zeile));
    const Befehlszeile version = LiesBefehlszeile({"torlinen", "--version"}, "1.0.0", lektion());
    QCOMPARE(version.status, 0);
    // The number is the string handed in as the second argument, and the output includes the
    // newline at its end.
    QCOMPARE(version.ausgabe, std::string("torlinen 1.0.0\n"));
}

void tst_Befehlszeile::jedeEinstellung()
{
    // Every setting the core knows is an option, listed in the help, taking a
    // value exactly when the core reads one.
    const QString hilfe = ausgabe(LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", lektion()));
    // A fixed count makes a new or removed setting fail here, so that whoever changes the list
    // also looks at the tests. The loop alone would pass over a setting missing from the list.
    QCOMPARE(AlleEinstellungen().size(), std::size_t(12));
    for (const Einstellung e : AlleEinstellungen()) {
        const std::string option = "--" + std::string(Einstellungsname(e));
        // In the help an option is indented by two blanks. One blank follows the name when a
        // value's placeholder comes next, and two when the description follows at once, so the
        // lookup also tells a switch from an option with a value.
        QVERIFY2(
            hilfe.contains(QString::fromStdString("  " + option + (NimmtWert(e) ? " " : "  "))),
            option.c_str());
        // With the option as the last word there is nothing left to take as its value, so one that
        // needs a value must say so. A switch must be accepted entirely by itself, which means
        // that none may depend on another option.
        const Befehlszeile allein = LiesBefehlszeile({"torlinen", option}, "1.0.0", lektion());
        if (NimmtWert(e)) {
            QCOMPARE(allein.status, 2);
            QVERIFY2(allein.ausgabe.find(option + " braucht einen Wert") != std::string::npos,
                     allein.ausgabe.c_str());
        } else {
            QVERIFY2(allein.einstellungen, allein.ausgabe.c_str());
        }
    }
}

void tst_Befehlszeile::nameAlsBytes()
{
    // A name that is no UTF-8 reaches the file system byte for byte.
    const std::string name = "bad\xff\xfename.png";
    // The list is written out here because the detour through QString in aufruf would replace the
    // bytes FF and FE before the reader saw them.
    const Befehlszeile b = LiesBefehlszeile({"torlinen", "--speichern", name}, "1.0.0", lektion());
    QVERIFY(b.einstellungen);
    // Compared as std::string for the same reason: decoded, two different broken names could look
    // equal.
    QCOMPARE(b.speichern, name);
}

void tst_Befehlszeile::spirale()
{
    // A switch: off unless given, on when given, and it takes no value.
    QVERIFY(!LiesBefehlszeile({"torlinen"}, "1.0.0", lektion()).einstellungen->spirale);
    // Another option follows the switch on purpose: if --spirale took the next word as its value,
    // "6" would be left over and the call refused.
    const Befehlszeile an =
        LiesBefehlszeile({"torlinen", "--spirale", "--eckenzahl", "6"}, "1.0.0", lektion());
    QVERIFY(an.einstellungen && an.einstellungen->spirale);
    const Befehlszeile wert = LiesBefehlszeile({"torlinen", "--spirale=ja"}, "1.0.0", lektion());
    QCOMPARE(wert.status, 2);
    QVERIFY(wert.ausgabe.find("--spirale ist ein Schalter ohne Wert") != std::string::npos);
}

void tst_Befehlszeile::bereicheDerLektion()
{
    // A lesson with other ranges: the command line, its messages and its help follow it.
    QStringList skript = Lektionsskript();
    // The positions 11 and 17 depend on the order of lines in Lektionsskript; if a line is added
    // before them, both numbers must move along. The entries are text, as everywhere in the
    // script.
    skript[11] = "12"; // the corner count's maximum
    skript[17] = "50"; // the shortening's maximum, in percent
    // Goes through the same reading steps as a script would, so the changed limits come from the
    // lesson and not from values set by hand.
    const Lektionswerte anders = LektionswerteAus(Skriptitems(skript));

    const Befehlszeile hilfe = LiesBefehlszeile({"torlinen", "--help"}, "1.0.0", anders);
    QVERIFY2(ausgabe(hilfe).contains(QString::fromUtf8("Ecken jedes Polygons, 3 bis 12.")),
             qPrintable(ausgabe(hilfe)));
    // The script's 50 percent must appear in the user's notation, as the fraction 0,5 with a
    // comma.
    QVERIFY(ausgabe(hilfe).contains(QString::fromUtf8("Verkürzung, 0,01 bis 0,5 (")));
    QVERIFY(ausgabe(hilfe).contains(QString::fromUtf8("Zahl der Polygone, 1 bis 200.")));

    // 12 is the new maximum and still allowed; 13, just below, is the first number refused.
    const Befehlszeile zwoelf =
        LiesBefehlszeile({"torlinen", "--eckenzahl", "12"}, "1.0.0", anders);
    QVERIFY(zwoelf.einstellungen);
    QCOMPARE(zwoelf.einstellungen->eckenzahl, std::optional<int>(12));
    const Befehlszeile dreizehn =
        LiesBefehlszeile({"torlinen", "--eckenzahl", "13"}, "1.0.0", anders);
    QVERIFY(!dreizehn.einstellungen);
    QVERIFY2(ausgabe(dreizehn).contains(QStringLiteral("3 bis 12")), qPrintable(ausgabe(dreizehn)));
    // 0,6 is 60 percent, over this lesson's 50 but within the usual range up to 1.
    const Befehlszeile halb =
        LiesBefehlszeile({"torlinen", "--verkuerzung", "0,6"}, "1.0.0", anders);
    QVERIFY(!halb.einstellungen);
    QVERIFY2(ausgabe(halb).contains(QStringLiteral("0,01 bis 0,5")), qPrintable(ausgabe(halb)));
    // The program's own lesson takes both.
    QVERIFY(LiesBefehlszeile({"torlinen", "--eckenzahl", "13", "--verkuerzung", "0,6"}, "1.0.0",
                             lektion())
                .einstellungen);
}

void tst_Befehlszeile::leerraum_data()
{
    // One rule for every option's value: spaces and tabs around it are passed
    // over; any other control character, anywhere, and a blank inside refuse it.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<QString>("erwartet"); // empty: refused

    // One spelling of a value, the same with a blank in it, and the result in the words of
    // genommen. The blank sits at a different kind of place each time: between digits, after the
    // sign, or beside the comma, the point or the times sign.
    struct Option {
        const char *name;
        QByteArray wert;
        QByteArray innen; // the same value with a blank inside
        const char *genommen;
    };
    const Option optionen[] = {
        {"--polygonzahl", "5", "1 5", "p5"},
        {"--eckenzahl", "+7", "+ 7", "e7"},
        {"--verkuerzung", "0,5", "0, 5", "v50"},
        {"--verkuerzung", "0.05", "0 .05", "v5"},
        {"--groesse", "800x600", "800 x600", "g800x600"},
        {"--groesse", "800×600", "800× 600", "g800x600"},
    };
    // What is put before and after a good value, and whether the value is still taken with it.
    struct Rand {
        const char *name;
        QByteArray vor, nach;
        bool genommen;
    };
    // The no-break space is given as its two UTF-8 bytes and is refused, as it is neither a space
    // nor a tab. The NUL needs the constructor with a length, because a plain string literal would
    // end before it and test nothing.
    const Rand raender[] = {
        {"as given", "", "", true},
        {"a space before", " ", "", true},
        {"spaces after", "", "   ", true},
        {"tabs around", "\t", "\t\t", true},
        {"spaces and tabs mixed", " \t ", "\t \t", true},
        {"a newline after", "", "\n", false},
        {"a newline before", "\n", "", false},
        {"a carriage return after", "", "\r", false},
        {"a vertical tab before", "\v", "", false},
        {"a form feed after", "", "\f", false},
        {"an escape after", "", "\x1b", false},
        {"a NUL after", "", QByteArray(1, '\0'), false},
        {"a no-break space before", "\xc2\xa0", "", false},
        {"a newline among spaces", "  ", "\n  ", false},
    };
    // Every value meets every edge: 6 values with 14 edges and 2 rows for the inside give 96 rows,
    // and "only blanks" makes 97.
    for (const Option &o : optionen) {
        for (const Rand &r : raender)
            QTest::addRow("%s %s, %s", o.name, o.wert.constData(), r.name)
                << o.name << r.vor + o.wert + r.nach
                << (r.genommen ? QString::fromLatin1(o.genommen) : QString());
        QTest::addRow("%s %s, a blank inside", o.name, o.wert.constData())
            << o.name << o.innen << QString();
        // The newline goes behind the first character: "800x600" becomes "8\n00x600". For the
        // one-character value "5" it lands at the end and repeats the newline after the value.
        QTest::addRow("%s %s, a newline inside", o.name, o.wert.constData())
            << o.name << o.wert.left(1) + "\n" + o.wert.mid(1) << QString();
    }
    // Passing over the blanks leaves nothing, and nothing is not a number.
    QTest::newRow("only blanks") << "--polygonzahl" << QByteArray(" \t ") << QString();
}

void tst_Befehlszeile::leerraum()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, wert);
    QFETCH(QString, erwartet);
    // The option's value both as a word of its own and after "=".
    for (const std::vector<std::string> &argumente :
         {std::vector<std::string>{"torlinen", option.toStdString(), wert.toStdString()},
          std::vector<std::string>{"torlinen",
                                   (option + u'=').toStdString() + wert.toStdString()}}) {
        const Befehlszeile b = LiesBefehlszeile(argumente, "1.0.0", lektion());
        if (erwartet.isEmpty()) {
            QVERIFY2(!b.einstellungen, qPrintable(genommen(*b.einstellungen)));
            QCOMPARE(b.status, 2);
            // Holds for values with a newline in them too: it must be quoted as a symbol and not
            // break the line.
            QCOMPARE(ausgabe(b).count(u'\n'), 1);
            QVERIFY2(
                ausgabe(b).startsWith(QStringLiteral("torlinen: ") + option + QStringLiteral(" „")),
                qPrintable(ausgabe(b)));
            // What cannot be seen is shown: no control character but the line's end.
            for (const QChar c : ausgabe(b).chopped(1))
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(ausgabe(b)));
        } else {
            QVERIFY2(b.einstellungen, qPrintable(ausgabe(b)));
            QCOMPARE(genommen(*b.einstellungen), erwartet);
        }
    }
}

void tst_Befehlszeile::langeWerte_data()
{
    // Values far longer than anyone types, as a script or a paste may hand
    // them: refused with the usual line, which quotes them short.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<QString>("meldung");

    // 1 << 20 is 1048576 characters, enough to exhaust the stack of a reader that recurses once
    // per character, or to make one that rescans for each character very slow.
    constexpr int Megabyte = 1 << 20;
    const QByteArray leer(Megabyte, ' ');
    const QByteArray tabs(Megabyte, '\t');
    const QByteArray einsen(Megabyte, '1');
    const QByteArray nullen(Megabyte, '0');
    struct Option {
        const char *name;
        const char *gut; // a value the option takes
        const char *meldung;
    };
    const Option optionen[] = {
        {"--polygonzahl", "5", "Erlaubt sind ganze Zahlen von 1 bis 200."},
        {"--eckenzahl", "6", "Erlaubt sind ganze Zahlen von 3 bis 16."},
        {"--verkuerzung", "0,5",
         "Erlaubt sind Zahlen von 0,01 bis 1 mit höchstens zwei "
         "Nachkommastellen, etwa „0,05“."},
        {"--groesse", "800x600",
         "Erlaubt sind Breite und Höhe von je 1 bis 8192 "
         "Bildpunkten, etwa „800x600“."},
    };
    // Seven rows per option, each of which must end in that option's usual reason. Zeros alone
    // stay a value of 0 however many there are, or for --groesse a text without a separator; ones
    // alone overflow any integer type.
    for (const Option &o : optionen) {
        const QByteArray gut(o.gut);
        const QString meldung = QString::fromUtf8(o.meldung);
        QTest::addRow("%s: a megabyte of spaces", o.name) << o.name << leer << meldung;
        QTest::addRow("%s: a megabyte of tabs", o.name) << o.name << tabs << meldung;
        QTest::addRow("%s: a megabyte of ones", o.name) << o.name << einsen << meldung;
        QTest::addRow("%s: a megabyte of zeros", o.name) << o.name << nullen << meldung;
        // The value between the blanks is good, so the reader has to go through all 30000 of them
        // and on to the "x" before it can refuse.
        QTest::addRow("%s: 30000 spaces, a good value, a tail", o.name)
            << o.name << QByteArray(30000, ' ') + gut + "x" << meldung;
        QTest::addRow("%s: a good value, a megabyte of x", o.name)
            << o.name << gut + QByteArray(Megabyte, 'x') << meldung;
        QTest::addRow("%s: a megabyte of newlines", o.name)
            << o.name << QByteArray(Megabyte, '\n') << meldung;
    }
    // Both sides overflow, with a separator in the right place, so the refusal must come from the
    // numbers and not from the form.
    QTest::newRow("--groesse: a megabyte of digits each side")
        << "--groesse" << einsen + "x" + einsen
        << QString::fromUtf8("Erlaubt sind Breite und Höhe von je 1 bis 8192");
}

void tst_Befehlszeile::langeWerte()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, wert);
    QFETCH(QString, meldung);
    const Befehlszeile b = LiesBefehlszeile({"torlinen", option.toStdString(), wert.toStdString()},
                                            "1.0.0", lektion());
    QVERIFY(!b.einstellungen);
    QCOMPARE(b.status, 2);
    QCOMPARE(ausgabe(b).count(u'\n'), 1);
    QVERIFY2(ausgabe(b).contains(meldung), qPrintable(ausgabe(b)));
    QCOMPARE(Formfehler(ausgabe(b)), QString());
    const QString zitat = zitiert(ausgabe(b), option);
    // A shortened quote is exactly 30 characters from the beginning, the ellipsis and 29 from the
    // end. Newlines and tabs keep to this as well, since each is shown as one symbol.
    QCOMPARE(zeichenzahl(zitat), 60);
    QVERIFY2(zitat.contains(u'…'), qPrintable(zitat));
}

void tst_Befehlszeile::wiedergabe_data()
{
    // How a refused value is shown in its line: whole up to 60 characters,
    // longer with its beginning and its end around "…"; what cannot be seen
    // or would break the line as a symbol; what is no UTF-8 as "�".
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<QString>("zitat");

    const QByteArray sechzig = QByteArray("abcdefghij").repeated(6);
    QTest::newRow("a word") << QByteArray("viele") << "viele";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("sixty characters, whole") << sechzig << QString::fromLatin1(sechzig);
    // 61 characters are one too many. The first 30 and the last 29 stay and the ellipsis replaces
    // the 2 between them, so the result is 60 characters long again.
    QTest::newRow("sixty-one: beginning, an ellipsis, end")
        << sechzig + "K"
        << "abcdefghijabcdefghijabcdefghij…cdefghijabcdefghijabcdefghijK";
    // The beginning is "Anfang" with 24 dashes, making 30; the end is 25 dashes with "Ende",
    // making 29.
    QTest::newRow("a hundred thousand")
        << QByteArray("Anfang") + QByteArray(100000, '-') + "Ende"
        << "Anfang------------------------…-------------------------Ende";
    // These are 120 bytes but 60 characters, so the value is still shown whole; counting bytes
    // would shorten it.
    QTest::newRow("sixty umlauts count as sixty characters")
        << QByteArray("ä").repeated(60) << QString(60, u'ä');
    QTest::newRow("sixty-one umlauts")
        << QByteArray("ä").repeated(61) << QString(30, u'ä') + u'…' + QString(29, u'ä');
    // Each of these takes four bytes in UTF-8 and two UTF-16 units. The cut must fall between
    // whole characters, or half a character would be left beside the ellipsis.
    QTest::newRow("a character beyond the BMP")
        << QByteArray("\xf0\x9f\x98\x80").repeated(61)
        << QString::fromUtf8(QByteArray("\xf0\x9f\x98\x80").repeated(30) + "…" +
                             QByteArray("\xf0\x9f\x98\x80").repeated(29));
    QTest::newRow("a newline") << QByteArray("5\n") << "5␤";
    // For reading, the blanks around the 2 are passed over and the 2 is refused as too few
    // corners. The quote still shows the value as it was given, with the space kept and the tab as
    // a symbol.
    QTest::newRow("blanks as given") << QByteArray(" \t2 ") << " ␉2 ";
    QTest::newRow("a carriage return") << QByteArray("2\r") << "2␍";
    // The explicit length 2 keeps the NUL in the value; without it the array would end after the
    // "2".
    QTest::newRow("NUL") << QByteArray("2\0", 2) << "2␀";
    QTest::newRow("a terminal's colour") << QByteArray("\x1b[31m2") << "␛[31m2";
    QTest::newRow("DEL") << QByteArray("2\x7f") << "2␡";
    QTest::newRow("a stray byte") << QByteArray("2\xff") << "2�";
    QTest::newRow("a sequence cut off") << QByteArray("2\xc3") << "2�";
    // Invalid sequences give one mark per byte: two here, three for the surrogate and four for the
    // value beyond U+10FFFF.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "��";
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << "���";
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "����";
    // Valid UTF-8 this time: the two bytes are the one character U+0085, so one mark stands for
    // both. The line separator and the right-to-left override are treated alike, being three bytes
    // and one mark each.
    QTest::newRow("a C1 control") << QByteArray("2\xc2\x85") << "2�";
    QTest::newRow("a line separator") << QByteArray("2\xe2\x80\xa8") << "2�";
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow
    // it: "\xae21" would be read as a single, too large number.
    QTest::newRow("a right-to-left override") << QByteArray("\xe2\x80\xae"
                                                            "21")
                                              << "�21";
    QTest::newRow("German letters and quotes stay")
        << QByteArray("Größe „x“") << QString::fromUtf8("Größe „x“");
    QTest::newRow("sixty newlines and one more")
        << QByteArray(61, '\n') << QString(30, u'␤') + u'…' + QString(29, u'␤');
}

void tst_Befehlszeile::wiedergabe()
{
    QFETCH(QByteArray, wert);
    QFETCH(QString, zitat);
    // --eckenzahl serves for all rows because it refuses each of these values: the 2 is below the
    // range, the 5 has a newline after it, and the rest are no numbers.
    const Befehlszeile b =
        LiesBefehlszeile({"torlinen", "--eckenzahl", wert.toStdString()}, "1.0.0", lektion());
    QVERIFY(!b.einstellungen);
    QCOMPARE(ausgabe(b).count(u'\n'), 1);
    QCOMPARE(zitiert(ausgabe(b), QStringLiteral("--eckenzahl")), zitat);
    // The line itself is UTF-8 whatever came in.
    QCOMPARE(QString::fromUtf8(b.ausgabe).toUtf8(), QByteArray::fromStdString(b.ausgabe));
}

void tst_Befehlszeile::programm_data()
{
    // The built program with values as long as one argument may be (the
    // kernel takes up to 128 KiB each): it answers with its one line, where
    // the reader it had before overflowed its stack.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    // 120000 characters of one byte each stay below the limit of 131072 bytes; a longer argument
    // would keep the program from starting at all.
    const QString leer(120000, u' ');
    // The quote keeps 30 spaces at the front. Its 29 characters at the end are 25 spaces and the
    // four of "0,5x".
    QTest::newRow("spaces before a shortening")
        << QStringList{"--verkuerzung", QString(30000, u' ') + "0,5x"}
        << "--verkuerzung „" + QString(30, u' ') + u'…' + QString(25, u' ') + "0,5x“: Erlaubt sind";
    QTest::newRow("spaces for a size") << QStringList{"--groesse", leer} << "--groesse „";
    QTest::newRow("tabs for a number") << QStringList{"--polygonzahl", QString(120000, u'\t')}
                                       << "--polygonzahl „" + QString(30, u'␉') + u'…';
    // An unknown option's name is quoted too and may be just as long; the limit on the line's
    // length in programm covers this case.
    QTest::newRow("a long option name")
        << QStringList{"--" + QString(120000, u'a')} << "Unbekannte Option „--aaaa";
}

void tst_Befehlszeile::programm()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    QProcess p;
    // TORLINEN_PROGRAMM must be defined by the build as a string literal with the path of the
    // executable, as QStringLiteral works on literals alone.
    p.start(QStringLiteral(TORLINEN_PROGRAMM), argumente);
    // Waits at most 20 seconds. It also returns false when the program could not be started, so a
    // wrong path fails here and not in the checks on the output.
    QVERIFY(p.waitForFinished(20000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash; a stack overflow would show
    // up here as CrashExit.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(fehler.count(u'\n'), 1);
    QVERIFY2(fehler.startsWith(QStringLiteral("torlinen: ") + meldung), qPrintable(fehler));
    // The whole line is measured, with the program's name, the quote and the reason. 400
    // characters leave room for these but not for a value of 120000 repeated in full.
    QVERIFY2(zeichenzahl(fehler) < 400, qPrintable(fehler));
}

// Runs the tests with a QCoreApplication, so this process needs no display. The moc file is
// included below because a class with Q_OBJECT that is defined in a .cpp file needs its generated
// code in the same translation unit.
QTEST_GUILESS_MAIN(tst_Befehlszeile)
#include "tst_befehlszeile.moc"
