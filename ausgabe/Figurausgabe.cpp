#include "ausgabe/Figurausgabe.h"

#include "figure/Dezimaltext.h"
#include "figure/Figuransicht.h"
#include "figure/Polygonfolge.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr qreal LinieMm = 0.25;
constexpr qreal RandMm = 15;
constexpr int PdfAufloesung = 1200;

// The figure's square in drawing-area pixels: 400 units from the top left,
// moved right by the offset.
QRectF quadrat(const Ansicht &a)
{
    return QRectF(a.Versatz, 0, 2 * a.Mitte, 2 * a.Mitte);
}

} // namespace

std::optional<Dateiformat> FormatFuer(const QString &pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == u"png")
        return Dateiformat::Png;
    if (endung == u"svg")
        return Dateiformat::Svg;
    if (endung == u"pdf")
        return Dateiformat::Pdf;
    return std::nullopt;
}

QString Bildunterschrift(const Figurparameter &p)
{
    return QStringLiteral("Torlinen – %1 Ecken, Verkürzung %2, %3 Polygone")
        .arg(p.Eckenzahl)
        .arg(Verkuerzungstext(p.Verkuerzung))
        .arg(p.Polygonzahl);
}

void ZeichneVektorfigur(QPainter &maler, const Figurvorlage &figur, qreal linienbreite,
                        bool kosmetisch)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.fillRect(QRectF(0, 0, figur.ansicht.breite, figur.ansicht.hoehe), Qt::white);
    maler.setBrush(Qt::NoBrush);
    Polygonspeicher speicher;
    QPolygon umriss;
    FuerJedesPolygon(figur.parameter, figur.start, figur.ansicht.Versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         umriss.resize(qsizetype(ecken.size()));
                         for (std::size_t j = 0; j < ecken.size(); ++j)
                             umriss[qsizetype(j)] = QPoint(ecken[j].x, ecken[j].y);
                         QPen stift(QColor::fromRgb(Farbe(k, figur.parameter.farbmodus)));
                         stift.setWidthF(linienbreite);
                         stift.setCosmetic(kosmetisch);
                         stift.setJoinStyle(Qt::MiterJoin);
                         maler.setPen(stift);
                         maler.drawPolygon(umriss);
                     });
    maler.restore();
}

void ZeichneSeite(QPainter &maler, const QRectF &seite, const Figurvorlage &figur,
                  const QFont &schrift)
{
    const qreal proMm = maler.device()->logicalDpiX() / 25.4;
    const QFontMetricsF masse(schrift, maler.device());
    const qreal zeile = masse.height();
    const QRectF platz(seite.left(), seite.top(), seite.width(), seite.height() - 2 * zeile);
    const QRectF figurQuadrat = quadrat(figur.ansicht);
    if (figurQuadrat.width() <= 0 || platz.height() <= 0)
        return;
    const qreal massstab =
        std::min(platz.width() / figurQuadrat.width(), platz.height() / figurQuadrat.height());
    const QSizeF groesse = figurQuadrat.size() * massstab;
    // The figure and its caption together in the middle of the page.
    const qreal block = groesse.height() + 2 * zeile;
    const QPointF oben(platz.center().x() - groesse.width() / 2,
                       seite.top() + (seite.height() - block) / 2);

    maler.save();
    maler.translate(oben);
    maler.scale(massstab, massstab);
    maler.translate(-figurQuadrat.topLeft());
    maler.setClipRect(figurQuadrat);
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

QString SchreibeFigur(const QString &pfad, const Figurvorlage &figur, const QFont &schrift)
{
    const QFileInfo ziel(pfad);
    if (ziel.isDir())
        return QStringLiteral("„%1“ ist ein Ordner.").arg(pfad);
    const std::optional<Dateiformat> format = FormatFuer(pfad);
    if (!format)
        return QStringLiteral("„%1“: Der Name muss auf .png, .svg oder .pdf enden.")
            .arg(ziel.fileName());
    const QFileInfo ordner(ziel.absolutePath());
    if (!ordner.isDir())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner.filePath());
    if (!ordner.isWritable() || (ziel.exists() && !ziel.isWritable()))
        return QStringLiteral("„%1“ darf nicht geschrieben werden.").arg(pfad);
    if (figur.ansicht.breite <= 0 || figur.ansicht.hoehe <= 0)
        return QStringLiteral("Die Zeichenfläche hat keine Bildpunkte.");

    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return QStringLiteral("„%1“ kann nicht geschrieben werden: %2")
            .arg(pfad, datei.errorString());
    bool gut = true;
    switch (*format) {
    case Dateiformat::Png: {
        Figuransicht ansicht;
        ansicht.setzeGroesse(figur.ansicht.breite, figur.ansicht.hoehe);
        // Encoded in memory first: a disk that fills up then fails our write,
        // not libpng's, which would leave the encoder's buffers behind.
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        gut = ansicht.bild(figur.parameter, figur.start).save(&puffer, "PNG") &&
              datei.write(puffer.data()) == puffer.data().size();
        break;
    }
    case Dateiformat::Svg: {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(QSize(figur.ansicht.breite, figur.ansicht.hoehe));
        svg.setViewBox(QRect(0, 0, figur.ansicht.breite, figur.ansicht.hoehe));
        svg.setTitle(Bildunterschrift(figur.parameter));
        svg.setDescription(QStringLiteral("Numerikon: Torlinen"));
        QPainter maler;
        gut = maler.begin(&svg);
        if (gut) {
            // One drawing-area pixel wide: a hairline on paper, and no
            // attribute that plain SVG 1.1 lacks.
            ZeichneVektorfigur(maler, figur, 1, false);
            gut = maler.end();
        }
        // Nothing in it needs more than SVG 1.1, which is what it says it is.
        QByteArray text = puffer.data();
        text.replace(R"(version="1.2" baseProfile="tiny")", R"(version="1.1")");
        text.replace(R"(vector-effect="none" )", "");
        gut = gut && datei.write(text) == text.size();
        break;
    }
    case Dateiformat::Pdf: {
        // In memory first, like the others: the PDF writer does not pass on
        // a failed write, so a full disk would leave a cut-off file.
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&puffer);
            pdf.setTitle(Bildunterschrift(figur.parameter));
            pdf.setCreator(QStringLiteral("Numerikon: Torlinen"));
            pdf.setResolution(PdfAufloesung);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(RandMm, RandMm, RandMm, RandMm),
                                          QPageLayout::Millimeter));
            QPainter maler;
            gut = maler.begin(&pdf);
            if (gut) {
                const QRect seite = pdf.pageLayout().paintRectPixels(PdfAufloesung);
                ZeichneSeite(maler, QRectF(seite.translated(-seite.topLeft())), figur, schrift);
                gut = maler.end();
            }
        }
        gut = gut && datei.write(puffer.data()) == puffer.data().size();
        break;
    }
    }
    if (!gut || datei.error() != QFileDevice::NoError) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return QStringLiteral("„%1“ konnte nicht geschrieben werden: %2").arg(pfad, grund);
    }
    if (!datei.commit())
        return QStringLiteral("„%1“ konnte nicht geschrieben werden: %2")
            .arg(pfad, datei.errorString());
    return {};
}
