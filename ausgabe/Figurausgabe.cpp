/*
 * Turns one figure into a PNG, SVG or PDF file, chosen by the extension of the target name.
 * SchreibeFigur settles name, format, drawing area and target first, has KodiereFigur build the
 * whole file in memory, and only then passes the bytes to SpeichereGanz. PNG takes its pixels from
 * Pixelfigur and SVG its text from SvgFigur, while PDF runs through RichtePdfEin and ZeichneSeite,
 * which fits the vector drawing of ZeichneVektorfigur onto the page above its caption. Failure
 * travels as a value: an empty byte array from the encoder, a German text from SchreibeFigur,
 * where an empty text means success.
 */
#include "ausgabe/Figurausgabe.h"

#include "ausgabe/Dateischreiber.h"
#include "ausgabe/Pixelfigur.h"
#include "ausgabe/Spiralzeichnung.h"
#include "ausgabe/Verfolgungszeichnung.h"

#include "figure/Bildtitel.h"
#include "figure/Polygonfolge.h"
#include "figure/Spiralbahn.h"
#include "figure/Svgfigur.h"
#include "lesson/Zitat.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

namespace {

// ZeichneSeite converts this to device pixels: at 1200 an inch, 0.25 / 25.4 * 1200 gives a pen
// about 11.8 pixels wide.
constexpr qreal LinieMm = 0.25;
constexpr qreal RandMm = 15;

// The figure's square in drawing-area pixels: 400 units from the top left,
// moved right by the offset.
QRectF quadrat(const Ansicht &a)
{
    return QRectF(a.Versatz, 0, 2 * a.Mitte, 2 * a.Mitte);
}

} // namespace

std::string Dateiendung(const std::string &pfad)
{
    const std::size_t punkt = pfad.rfind('.');
    const std::size_t schraeg = pfad.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension. "x." also yields
    // an empty text, and ".png" yields "png".
    if (punkt == std::string::npos || (schraeg != std::string::npos && punkt < schraeg))
        return {};
    std::string endung = pfad.substr(punkt + 1);
    // Only A to Z are changed, so the result depends on no locale and the bytes of other
    // characters stay as they are.
    for (char &c : endung)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return endung;
}

std::optional<Dateiformat> FormatFuer(const std::string &pfad)
{
    const std::string endung = Dateiendung(pfad);
    if (endung == "png")
        return Dateiformat::Png;
    if (endung == "svg")
        return Dateiformat::Svg;
    if (endung == "pdf")
        return Dateiformat::Pdf;
    return std::nullopt;
}

QString Dateivorschlag(const Figurparameter &p)
{
    return QString::fromStdString(Figurdateiname(p));
}

QString Bildunterschrift(const Figurparameter &p)
{
    return QString::fromStdString(Figurunterschrift(p));
}

void ZeichneVektorfigur(QPainter &maler, const Figurvorlage &figur, qreal linienbreite,
                        bool kosmetisch)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.fillRect(QRectF(0, 0, figur.ansicht.breite, figur.ansicht.hoehe), Qt::white);
    maler.setBrush(Qt::NoBrush);
    // Both buffers live outside the callback so that their memory can serve one polygon after
    // another.
    Polygonspeicher speicher;
    QPolygon umriss;
    FuerJedesPolygon(figur.parameter, figur.start, figur.ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         umriss.resize(qsizetype(ecken.size()));
                         for (std::size_t j = 0; j < ecken.size(); ++j)
                             umriss[qsizetype(j)] = QPoint(ecken[j].x, ecken[j].y);
                         QPen stift(QColor::fromRgb(
                             Farbe(k, figur.parameter.farbmodus, figur.parameter.beamer)));
                         // With beamer set the outline is three times as wide, on paper about 0.75
                         // mm instead of 0.25 mm.
                         stift.setWidthF(figur.parameter.beamer ? 3 * linienbreite : linienbreite);
                         stift.setCosmetic(kosmetisch);
                         stift.setJoinStyle(Qt::MiterJoin);
                         maler.setPen(stift);
                         maler.drawPolygon(umriss);
                     });
    if (figur.parameter.spirale)
        ZeichneSpiralbahn(maler,
                          BerechneSpiralbahn(figur.parameter, figur.start, figur.ansicht.Versatz),
                          figur.parameter.farbmodus, linienbreite, kosmetisch, Spiralzug::EinPfad);
    if (figur.parameter.verfolgung)
        ZeichneVerfolgungskurven(maler, figur.parameter, figur.start, figur.ansicht, linienbreite,
                                 kosmetisch);
    maler.restore();
}

void ZeichneSeite(QPainter &maler, const QRectF &seite, const Figurvorlage &figur,
                  const QFont &schrift)
{
    const qreal proMm = maler.device()->logicalDpiX() / 25.4;
    const QFontMetricsF masse(schrift, maler.device());
    const qreal zeile = masse.height();
    // The two lines kept free below the figure hold half a line of gap, the caption, and half a
    // line of rest.
    const QRectF platz(seite.left(), seite.top(), seite.width(), seite.height() - 2 * zeile);
    const QRectF figurQuadrat = quadrat(figur.ansicht);
    // Without this check an empty square would make the scale below divide by zero.
    if (figurQuadrat.width() <= 0 || platz.height() <= 0)
        return;
    // The smaller ratio lets the square fit both ways: a 400 unit square in a space of 8000 by
    // 12000 is scaled by 20, not 30.
    const qreal massstab =
        std::min(platz.width() / figurQuadrat.width(), platz.height() / figurQuadrat.height());
    const QSizeF groesse = figurQuadrat.size() * massstab;
    // The figure and its caption together in the middle of the page.
    const qreal block = groesse.height() + 2 * zeile;
    const QPointF oben(platz.center().x() - groesse.width() / 2,
                       seite.top() + (seite.height() - block) / 2);

    maler.save();
    // The painter applies the last transformation first: a point is moved so that the square's
    // corner lies at the origin, then scaled, then shifted to its place on the page. Another order
    // would scale the offsets as well.
    maler.translate(oben);
    maler.scale(massstab, massstab);
    maler.translate(-figurQuadrat.topLeft());
    // The vector drawing fills the whole drawing area, which may be wider or higher than the
    // square; the clip keeps the rest off the page and the caption.
    maler.setClipRect(figurQuadrat);
    // The pen is cosmetic, so the scale set above does not widen it.
    ZeichneVektorfigur(maler, figur, LinieMm * proMm, true);
    maler.restore();

    maler.save();
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(
        QRectF(seite.left(), oben.y() + groesse.height() + zeile / 2, seite.width(), zeile),
        Qt::AlignHCenter | Qt::AlignTop, Bildunterschrift(figur.parameter));
    maler.restore();
}

void RichtePdfEin(QPdfWriter &pdf, const QString &titel)
{
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("Numerikon: Torlinen"));
    pdf.setResolution(PdfAufloesung);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(RandMm, RandMm, RandMm, RandMm),
                                  QPageLayout::Millimeter));
}

QByteArray KodiereFigur(Dateiformat format, const Figurvorlage &figur, const QFont &schrift)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Dateiformat::Png: {
        Pixelfigur ansicht;
        ansicht.setzeGroesse(figur.ansicht.breite, figur.ansicht.hoehe);
        // An area without pixels gives a null image, whose save fails and so ends in the empty
        // result.
        if (!ansicht.bild(figur.parameter, figur.start).save(&puffer, "PNG"))
            return {};
        break;
    }
    case Dateiformat::Svg:
        return QByteArray::fromStdString(SvgFigur(figur.parameter, figur.start, figur.ansicht,
                                                  Bildunterschrift(figur.parameter).toStdString()));
    case Dateiformat::Pdf: {
        QPdfWriter pdf(&puffer);
        RichtePdfEin(pdf, Bildunterschrift(figur.parameter));
        QPainter maler;
        if (!maler.begin(&pdf))
            return {};
        const QRect seite = pdf.pageLayout().paintRectPixels(PdfAufloesung);
        // The painter's origin already lies at the corner inside the margins. The rectangle is
        // therefore moved to (0, 0); otherwise the 15 mm, about 709 pixels, would count twice.
        ZeichneSeite(maler, QRectF(seite.translated(-seite.topLeft())), figur, schrift);
        // The PDF is completed only when painting ends, so this must come before the buffer is
        // read.
        if (!maler.end())
            return {};
        break;
    }
    }
    return puffer.data();
}

QString SchreibeFigur(const std::string &pfad, const Figurvorlage &figur, const QFont &schrift)
{
    // Used for messages only: bytes that are not valid UTF-8 are replaced in the text, while the
    // file system still gets `pfad` itself.
    const auto text = [](const std::string &utf8) { return QString::fromStdString(utf8); };
    const QString name = text(InAnfuehrung(pfad));
    // Comes before the format check, since a name such as "bilder/" has no extension and would
    // otherwise get the message about extensions.
    if (pfad.empty() || NenntOrdner(pfad))
        return text(SpeichereGanz(pfad, {}));
    const std::optional<Dateiformat> format = FormatFuer(pfad);
    if (!format)
        return name + QStringLiteral(": Der Name muss auf .png, .svg oder .pdf enden.");
    if (figur.ansicht.breite <= 0 || figur.ansicht.hoehe <= 0)
        return QStringLiteral("Die Zeichenfläche hat keine Bildpunkte.");
    // A target that will be refused is refused before a large figure has
    // been encoded in vain.
    if (const std::string nein = PruefeZiel(pfad); !nein.empty())
        return text(nein);
    // Whole in memory first: the writers of the formats do not all pass on a
    // failed write, and a file is replaced only by a complete one.
    const QByteArray inhalt = KodiereFigur(*format, figur, schrift);
    // Returning here keeps an existing file untouched when encoding fails, instead of replacing it
    // with an empty one.
    if (inhalt.isEmpty())
        return name + QStringLiteral(": Die Figur ließ sich nicht in diesem Format darstellen.");
    return text(
        SpeichereGanz(pfad, std::string_view(inhalt.constData(), std::size_t(inhalt.size()))));
}

QString SchreibeFigur(const QString &pfad, const Figurvorlage &figur, const QFont &schrift)
{
    return SchreibeFigur(QFile::encodeName(pfad).toStdString(), figur, schrift);
}
