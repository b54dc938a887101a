#pragma once

#include "Englisch.h"

#include <QRegularExpression>
#include <QString>

// What is wrong with the form of a one-line German message of the program
// ("torlinen: …"), or an empty text: a sentence that a reader can take in at
// once. The rules are those of German punctuation a proofreader checks by
// eye, apart from what the quoted user's text holds.
inline QString Formfehler(const QString &zeile)
{
    if (!zeile.startsWith(QStringLiteral("torlinen: ")) || !zeile.endsWith(u'\n') ||
        zeile.count(u'\n') != 1)
        return QStringLiteral("not one line \"torlinen: …\"");
    const QString text = zeile.mid(10).chopped(1);
    if (!text.endsWith(u'.'))
        return QStringLiteral("no full stop at the end");
    if (!(text.front().isUpper() || text.startsWith(u'-') || text.startsWith(u'„')))
        return QStringLiteral("starts with neither a capital, an option nor a quotation");
    // The message's own words: each quotation „…“ taken out.
    QString eigene;
    bool imZitat = false;
    for (const QChar c : text) {
        if (c == u'„') {
            if (imZitat)
                return QStringLiteral("a quotation opened twice");
            imZitat = true;
            eigene += u'„';
        } else if (c == u'“') {
            if (!imZitat)
                return QStringLiteral("a quotation closed that was not opened");
            imZitat = false;
            eigene += u'“';
        } else if (!imZitat) {
            eigene += c;
        }
    }
    if (imZitat)
        return QStringLiteral("a quotation left open");
    // A space before a full stop, but not before a file name's ending (".png").
    static const QRegularExpression leerVorPunkt(QStringLiteral(" \\.(?!\\w)"));
    if (eigene.contains(leerVorPunkt))
        return QStringLiteral("\" .\" in the message's words");
    for (const char *falsch : {"  ", " ,", " ;", " :", "..", ",,", ";;", "( ", " )"})
        if (eigene.contains(QLatin1String(falsch)))
            return QStringLiteral("\"%1\" in the message's words").arg(QLatin1String(falsch));
    // After a colon the message goes on with a whole sentence, its capital
    // first, or names a quotation or an option; only a list in parentheses
    // ("(vorhanden: a, b)") starts small.
    int klammern = 0;
    for (qsizetype i = 0; i + 2 < eigene.size(); ++i) {
        klammern += eigene[i] == u'(' ? 1 : eigene[i] == u')' ? -1 : 0;
        const QChar danach = eigene[i + 2];
        if (klammern == 0 && eigene[i] == u':' && eigene[i + 1] == u' ' &&
            !(danach.isUpper() || danach == u'„' || danach == u'-'))
            return QStringLiteral("a small letter after a colon");
    }
    // "auf" asks for the accusative: "auf einen Ordner", "auf ein Gerät",
    // "auf eine Pipe", for the nouns the program's messages use.
    static const QRegularExpression aufArtikel(QStringLiteral("\\bauf (einen|eine|ein) (\\w+)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (auto treffer = aufArtikel.globalMatch(eigene); treffer.hasNext();) {
        const auto t = treffer.next();
        static const QStringList maennlich{"Ordner", "Socket", "Verweis",  "Datenträger",
                                           "Namen",  "Teil",   "Benutzer", "Pfad"};
        static const QStringList saechlich{"Gerät", "Terminal", "Programm", "Laufwerk"};
        static const QStringList weiblich{"Pipe", "Datei", "Verknüpfung", "Gruppe"};
        const QString nomen = t.captured(2);
        const QString soll = maennlich.contains(nomen)   ? QStringLiteral("einen")
                             : saechlich.contains(nomen) ? QStringLiteral("ein")
                             : weiblich.contains(nomen)  ? QStringLiteral("eine")
                                                         : t.captured(1);
        if (t.captured(1) != soll)
            return QStringLiteral("\"%1\" where \"auf\" asks for \"auf %2 %3\"")
                .arg(t.captured(0), soll, nomen);
    }
    if (const QString wort = EnglischesWort(eigene); !wort.isEmpty())
        return QStringLiteral("the English word \"%1\"").arg(wort);
    return {};
}
