// The page's address: the command line's settings by the same names and the
// same reader; what cannot be taken is left out and named, the rest stands.

#include "shell/Lektionsquelle.h"
#include "web/Adresse.h"

#include <QTest>

namespace {

const Lektionswerte &lektion()
{
    static const Lektionswerte werte = LektionswerteAus(Skriptitems(Lektionsskript()));
    return werte;
}

// A wish as one comparable line: "p120 e6 v5 rot farbig sw spirale g800x600".
QString zeile(const Figurwunsch &w)
{
    QStringList teile;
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
    if (w.groesse)
        teile << QStringLiteral("g%1x%2").arg(w.groesse->breite).arg(w.groesse->hoehe);
    return teile.join(u' ');
}

} // namespace

class tst_Adresse : public QObject {
    Q_OBJECT

private slots:
    void liest_data();
    void liest();
    void schreibtWasErLiest();
};

void tst_Adresse::liest_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("wunsch");
    // How many parts are left out, and what the note must name, in order.
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QStringList>("ignoriert");

    QTest::newRow("none") << ""
                          << "" << 0 << QStringList{};
    QTest::newRow("only the sign") << "#"
                                   << "" << 0 << QStringList{};
    QTest::newRow("a teacher's link") << "#polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig"
                                      << "p120 e6 v5 farbig" << 0 << QStringList{};
    QTest::newRow("as a browser encodes the comma") << "#verkuerzung=0%2C05&rot"
                                                    << "v5 rot" << 0 << QStringList{};
    QTest::newRow("a point, the ranges' ends, every switch")
        << "polygonzahl=200&eckenzahl=3&verkuerzung=1&rot&farbig&schwarzweiss&spirale&groesse="
           "800x600"
        << "p200 e3 v100 rot farbig sw spirale g800x600" << 0 << QStringList{};
    QTest::newRow("empty parts are passed over") << "#&&eckenzahl=5&"
                                                 << "e5" << 0 << QStringList{};
    QTest::newRow("too few corners") << "#eckenzahl=2"
                                     << "" << 1 << QStringList{"eckenzahl=2", "3 bis 16"};
    QTest::newRow("not a number, the rest stands")
        << "#verkuerzung=abc&polygonzahl=7"
        << "p7" << 1 << QStringList{"verkuerzung=abc", "0,01 bis 1"};
    QTest::newRow("three places") << "#verkuerzung=0,055"
                                  << "" << 1 << QStringList{"verkuerzung=0,055"};
    QTest::newRow("unknown names") << "#ecken=6&rot&%3Cb%3E"
                                   << "rot" << 2 << QStringList{"ecken=6", "<b>"};
    QTest::newRow("a switch with a value") << "#farbig=ja"
                                           << "" << 1 << QStringList{"farbig=ja"};
    QTest::newRow("a value missing") << "#eckenzahl"
                                     << "" << 1 << QStringList{"eckenzahl"};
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
    QTest::newRow("a long value is named short")
        << "#eckenzahl=" + QString(100000, u'7') + "&rot"
        << "rot" << 1
        << QStringList{"eckenzahl=77777777777777777777…" + QString(29, u'7') + " („" +
                       QString(30, u'7') + u'…' + QString(29, u'7') + "“"};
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
    const QString hinweis = QString::fromStdString(Adresshinweis(a));
    QCOMPARE(hinweis.isEmpty(), anzahl == 0);
    qsizetype ab = 0;
    for (const QString &teil : ignoriert) {
        const qsizetype stelle = hinweis.indexOf(teil, ab);
        QVERIFY2(stelle >= 0, qPrintable(teil + QStringLiteral(" fehlt in: ") + hinweis));
        ab = stelle + teil.size();
    }
}

void tst_Adresse::schreibtWasErLiest()
{
    Figurwunsch w;
    w.polygonzahl = 120;
    w.eckenzahl = 6;
    w.verkuerzung = 5;
    w.farbig = true;
    w.spirale = true;
    w.groesse = Flaeche{640, 480};
    const std::string text = Adresstext(w);
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral(
                 "polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig&spirale&groesse=640x480"));
    const Adresse zurueck = LiesAdresse("#" + text, lektion());
    QCOMPARE(zeile(zurueck.wunsch), zeile(w));
    QVERIFY(zurueck.ignoriert.empty());
}

QTEST_GUILESS_MAIN(tst_Adresse)
#include "tst_adresse.moc"
