/*
 * Turns a figure into a looping GIF and saves it. KodiereAnimation draws one picture per polygon
 * count with a single Pixelfigur and passes its raw pixels to one Giffilm, whose bytes it returns.
 * SchreibeAnimation checks name, view and target first, then encodes, then writes, and it stops at
 * the first message.
 */
#include "ausgabe/Animation.h"

#include "ausgabe/Dateischreiber.h"
#include "ausgabe/Pixelfigur.h"
#include "figure/Giffilm.h"
#include "interaction/Animation.h"
#include "lesson/Zitat.h"

#include <QFile>

bool IstAnimationsname(const std::string &pfad)
{
    return Dateiendung(pfad) == "gif";
}

QByteArray KodiereAnimation(const Figurvorlage &figur, int schrittweite, int verzoegerungMs)
{
    const int breite = figur.ansicht.breite, hoehe = figur.ansicht.hoehe;
    Pixelfigur ansicht;
    ansicht.setzeGroesse(breite, hoehe);
    Giffilm film(breite, hoehe, Animationsfarben(), Ueberzeichnet(figur.parameter));
    const int hundertstel = GifHundertstel(verzoegerungMs, KuerzesteHundertstel);
    Figurparameter p = figur.parameter;
    // Only Polygonzahl changes between frames; the start polygon and Ueberzeichnet's answer stay
    // those of the full figure.
    for (int n : Animationsfolge(figur.parameter.Polygonzahl, schrittweite)) {
        p.Polygonzahl = n;
        const QImage &bild = ansicht.bild(p, figur.start);
        // The film gets a bare pointer without a row length, so the rows must lie back to back: at
        // a width of 100, exactly 400 bytes each.
        if (bild.isNull() || bild.depth() != 32 || bild.bytesPerLine() != qsizetype(breite) * 4)
            return {};
        if (!film.fuegeHinzu(reinterpret_cast<const Farbwert *>(bild.constBits()), breite, hoehe,
                             hundertstel)
                 .empty())
            return {};
    }
    const std::vector<std::uint8_t> bytes = film.datei();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

QString SchreibeAnimation(const std::string &pfad, const Figurvorlage &figur, int schrittweite,
                          int verzoegerungMs)
{
    const auto text = [](const std::string &utf8) { return QString::fromStdString(utf8); };
    // SpeichereGanz turns such a name down before it writes, so this only fetches its message.
    if (pfad.empty() || NenntOrdner(pfad))
        return text(SpeichereGanz(pfad, {}));
    if (!IstAnimationsname(pfad))
        return text(InAnfuehrung(pfad)) + QStringLiteral(": Der Name muss auf .gif enden.");
    if (figur.ansicht.breite <= 0 || figur.ansicht.hoehe <= 0)
        return QStringLiteral("Die Zeichenfläche hat keine Bildpunkte.");
    // Asked before all the frames are drawn; SpeichereGanz checks again, since the target can
    // change meanwhile.
    if (const std::string nein = PruefeZiel(pfad); !nein.empty())
        return text(nein);
    const QByteArray inhalt = KodiereAnimation(figur, schrittweite, verzoegerungMs);
    if (inhalt.isEmpty())
        return text(InAnfuehrung(pfad)) +
               QStringLiteral(": Die Animation ließ sich nicht darstellen.");
    return text(
        SpeichereGanz(pfad, std::string_view(inhalt.constData(), std::size_t(inhalt.size()))));
}

QString SchreibeAnimation(const QString &pfad, const Figurvorlage &figur, int schrittweite,
                          int verzoegerungMs)
{
    return SchreibeAnimation(QFile::encodeName(pfad).toStdString(), figur, schrittweite,
                             verzoegerungMs);
}
