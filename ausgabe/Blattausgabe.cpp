/*
 * Lays out worksheets in millimetres and saves them as one PDF. KodiereArbeitsblatt opens a
 * painter on an in-memory PDF and, for each sheet, draws the task page and then the solutions page
 * through one shared Setzer. The page functions carry a running y downwards, adding the height
 * that each text reports, so whatever grows pushes the rest down. SchreibeArbeitsblatt checks the
 * name, the view and the target before any of this, and writes only a finished PDF.
 */
#include "ausgabe/Blattausgabe.h"

#include "ausgabe/Dateischreiber.h"
#include "ausgabe/Figurausgabe.h"
#include "lesson/Zitat.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr qreal TitelPt = 16;
constexpr qreal TextPt = 10.5;
constexpr qreal KleinPt = 8.5;
constexpr qreal FigurMm = 68;       // the figure's square on the worksheet
constexpr qreal FigurspalteMm = 78; // its column, wide enough for the caption
constexpr qreal ZeileMm = 8;        // between two lines to write on
constexpr qreal KastenMm = 38;      // a box for one number
constexpr int MeisteZeilen = 4;     // lines to write on per task, where the page has room
constexpr qreal AbstandMm = 3;

QString html(const Blattabsatz &absatz)
{
    QString aus;
    for (const Blattlauf &l : absatz) {
        // Escaped before the tags go round it: a text "a<b" must arrive as "a&lt;b", while the
        // tags added below have to stay markup.
        QString teil = QString::fromStdString(l.text).toHtmlEscaped();
        if (l.kursiv)
            teil = QStringLiteral("<i>") + teil + QStringLiteral("</i>");
        if (l.fett)
            teil = QStringLiteral("<b>") + teil + QStringLiteral("</b>");
        if (l.lage == Blattlauf::Lage::Hoch)
            teil = QStringLiteral("<sup>") + teil + QStringLiteral("</sup>");
        else if (l.lage == Blattlauf::Lage::Tief)
            teil = QStringLiteral("<sub>") + teil + QStringLiteral("</sub>");
        aus += teil;
    }
    return aus;
}

// Sets rich text on one page in millimetres from its top left, for a
// painter whose unit is a device pixel.
class Setzer {
public:
    // Keeps references to the painter and the writer, so both must outlive it. The font is a copy,
    // whose size text() replaces on each call.
    Setzer(QPainter &maler, QPdfWriter &pdf, const QFont &schrift, qreal breiteMm)
        : m_maler(maler)
        , m_pdf(pdf)
        , m_schrift(schrift)
        , m_breiteMm(breiteMm)
    {
    }

    // An inch is 25.4 mm, so a length of 25.4 mm gives exactly PdfAufloesung pixels. text() turns
    // heights back with the inverse.
    qreal px(qreal mm) const { return mm * PdfAufloesung / 25.4; }

    // The height in mm that `inhalt` takes at the width `breiteMm`; drawn at
    // (x, y) when `zeichnen`.
    qreal text(const QString &inhalt, qreal pt, qreal xMm, qreal yMm, qreal breiteMm,
               bool zeichnen = true)
    {
        QTextDocument dokument;
        // Set before the text is measured: point sizes then become pixels at the PDF's resolution,
        // not the screen's, and the height fits what is drawn.
        dokument.documentLayout()->setPaintDevice(&m_pdf);
        QFont f = m_schrift;
        f.setPointSizeF(pt);
        dokument.setDefaultFont(f);
        // Qt's default margin would shift the text off (x, y) and add to the height returned.
        dokument.setDocumentMargin(0);
        dokument.setHtml(inhalt);
        dokument.setTextWidth(px(breiteMm));
        const qreal hoehe = dokument.size().height() * 25.4 / PdfAufloesung;
        if (zeichnen) {
            // Without save and restore the translation would stay on the painter and move
            // everything drawn afterwards.
            m_maler.save();
            m_maler.translate(px(xMm), px(yMm));
            dokument.drawContents(&m_maler);
            m_maler.restore();
        }
        return hoehe;
    }

    void linie(qreal x1, qreal y1, qreal x2, qreal y2, qreal breiteMm = 0.2)
    {
        QPen stift(Qt::black);
        stift.setWidthF(px(breiteMm));
        m_maler.setPen(stift);
        m_maler.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    }

    void kasten(qreal x, qreal y, qreal b, qreal h)
    {
        QPen stift(Qt::black);
        stift.setWidthF(px(0.25));
        m_maler.setPen(stift);
        m_maler.setBrush(Qt::NoBrush);
        m_maler.drawRect(QRectF(px(x), px(y), px(b), px(h)));
    }

    qreal breite() const { return m_breiteMm; }
    QPainter &maler() { return m_maler; }
    const QFont &schrift() const { return m_schrift; }

private:
    QPainter &m_maler;
    QPdfWriter &m_pdf;
    QFont m_schrift;
    qreal m_breiteMm;
};

QString kopf(const Arbeitsblatt &b, const QString &titel)
{
    QString text = QStringLiteral("<b>") + titel.toHtmlEscaped() + QStringLiteral("</b>");
    if (!b.fassung.empty())
        text += QStringLiteral(" &nbsp; <b>Fassung ") +
                QString::fromStdString(b.fassung).toHtmlEscaped() + QStringLiteral("</b>");
    return text;
}

// The height one task takes on the worksheet with `zeilen` lines to write on.
qreal aufgabe(Setzer &s, const Blattaufgabe &a, qreal y, int zeilen, bool zeichnen)
{
    // Measuring and drawing share this code, so the height that blattseite plans with is the one
    // used later. With 4 lines and one field of a single-line label, a task takes its question's
    // height plus 32 + 3 + 9.5 + 3 = 47.5 mm.
    const qreal start = y;
    y += s.text(QStringLiteral("<b>Aufgabe ") + QString::number(a.nummer) +
                    QStringLiteral("</b> ") + html(a.frage),
                TextPt, 0, y, s.breite(), zeichnen);
    for (int i = 0; i < zeilen; ++i) {
        y += ZeileMm;
        if (zeichnen)
            s.linie(0, y, s.breite(), y, 0.1);
    }
    y += AbstandMm;
    for (const Blattfeld &f : a.felder) {
        const QString beschriftung = html(f.beschriftung) + QStringLiteral(" =");
        // Measured first without drawing, because the label's place depends on the row's height. A
        // 5 mm label in an 8 mm row starts 1.5 mm lower, centred beside its box; a taller label
        // stretches row and box.
        const qreal h = s.text(beschriftung, TextPt, 0, y, s.breite() - KastenMm - 4, false);
        const qreal zeile = std::max(h, ZeileMm);
        if (zeichnen) {
            s.text(beschriftung, TextPt, 0, y + (zeile - h) / 2, s.breite() - KastenMm - 4);
            s.kasten(s.breite() - KastenMm, y, KastenMm, zeile);
        }
        y += zeile + 1.5;
    }
    return y - start + AbstandMm;
}

void blattseite(Setzer &s, const Arbeitsblatt &b, const Figurvorlage &figur, qreal hoeheMm)
{
    qreal y = s.text(kopf(b, QString::fromStdString(b.titel)), TitelPt, 0, 0, s.breite()) + 3;
    // The pupil's own fields, each a line to write on.
    const qreal felder = y + 5;
    s.text(QStringLiteral("Name:"), TextPt, 0, y, 20);
    s.linie(13, felder, 88, felder);
    s.text(QStringLiteral("Klasse:"), TextPt, 92, y, 20);
    s.linie(106, felder, 128, felder);
    s.text(QStringLiteral("Datum:"), TextPt, 132, y, 20);
    s.linie(145, felder, s.breite(), felder);
    y = felder + 5;

    // The introduction runs beside the figure: its column leaves out the figure's 78 mm and a gap
    // of 5 mm.
    const qreal spalte = s.breite() - FigurspalteMm - 5;
    qreal links = y;
    for (const Blattabsatz &absatz : b.einleitung)
        links += s.text(html(absatz), TextPt, 0, links, spalte) + 2;
    const qreal pro = s.px(1);
    QFont klein = s.schrift();
    klein.setPointSizeF(KleinPt);
    ZeichneSeite(s.maler(),
                 QRectF(s.px(s.breite() - FigurspalteMm), s.px(y), s.px(FigurspalteMm),
                        s.px(FigurMm) + 10 * pro),
                 figur, klein);
    // The tasks start below whichever column reaches lower. With y at 30 the figure's area ends at
    // 108, so they start at 111; an introduction that ends at 115 moves them to 118.
    y = std::max(links, y + FigurMm + 10) + 3;

    // As many lines to write on as the page has room for.
    int zeilen = MeisteZeilen;
    // Tries 4, 3 and 2 lines and keeps the first count whose total fits; each step down frees 8 mm
    // per task, so 40 mm with five tasks. At 1 the loop ends without measuring, as every task
    // keeps at least one line.
    for (; zeilen > 1; --zeilen) {
        qreal hoehe = 0;
        for (const Blattaufgabe &a : b.aufgaben)
            hoehe += aufgabe(s, a, 0, zeilen, false);
        if (y + hoehe <= hoeheMm)
            break;
    }
    for (const Blattaufgabe &a : b.aufgaben)
        y += aufgabe(s, a, y, zeilen, true);
}

void loesungsseite(Setzer &s, const Arbeitsblatt &b)
{
    qreal y = s.text(kopf(b, QStringLiteral("Lösungen")), TitelPt, 0, 0, s.breite()) + 1;
    y += s.text(QString::fromStdString(b.titel + " – " + b.unterschrift).toHtmlEscaped(), TextPt, 0,
                y, s.breite()) +
         4;
    for (const Blattaufgabe &a : b.aufgaben) {
        // The solution carries its own formatting and goes through html(), which escapes it; the
        // answers below are plain strings and are escaped here.
        y += s.text(QStringLiteral("<b>Aufgabe ") + QString::number(a.nummer) +
                        QStringLiteral("</b> ") + html(a.loesung),
                    TextPt, 0, y, s.breite()) +
             1.5;
        for (const Blattfeld &f : a.felder)
            y += s.text(
                     QStringLiteral("&#x2192; ") + html(f.beschriftung) + QStringLiteral(" = <b>") +
                         QString::fromStdString(f.antwort).toHtmlEscaped() + QStringLiteral("</b>"),
                     TextPt, 5, y, s.breite() - 5) +
                 0.5;
        y += AbstandMm + 1;
    }
}

} // namespace

QByteArray KodiereArbeitsblatt(const std::vector<Arbeitsblatt> &blaetter, const Ansicht &ansicht,
                               const QFont &schrift)
{
    // The PDF's title comes from the first sheet, and front() needs one to exist.
    if (blaetter.empty())
        return {};
    // Buffer, writer and painter are declared in this order so that an early return destroys them
    // in reverse, each before the device it writes to.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    RichtePdfEin(pdf, QString::fromStdString(blaetter.front().titel + " – " +
                                             blaetter.front().unterschrift));
    QPainter maler;
    if (!maler.begin(&pdf))
        return {};
    const QRectF platz = pdf.pageLayout().paintRect(QPageLayout::Millimeter);
    Setzer setzer(maler, pdf, schrift, platz.width());
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        const Arbeitsblatt &b = blaetter[i];
        Figurvorlage figur;
        figur.parameter = b.parameter;
        figur.ansicht = ansicht;
        // Needs the parameters and the view set above, since the start polygon is built from the
        // corner count and the drawing area. Each sheet gets its own.
        BaueStartpolygon(figur.start, figur.parameter.Eckenzahl, figur.ansicht);
        // The painter's begin already opened the first page, so only later sheets ask for one. Two
        // sheets make four pages with three newPage calls.
        if (i > 0 && !pdf.newPage())
            return {};
        blattseite(setzer, b, figur, platz.height());
        if (!pdf.newPage())
            return {};
        loesungsseite(setzer, b);
    }
    // Ending the painter completes the PDF; the buffer's bytes are no whole file before that.
    if (!maler.end())
        return {};
    return puffer.data();
}

QString SchreibeArbeitsblatt(const std::string &pfad, const std::vector<Arbeitsblatt> &blaetter,
                             const Ansicht &ansicht, const QFont &schrift)
{
    const auto text = [](const std::string &utf8) { return QString::fromStdString(utf8); };
    // As with the GIF, SpeichereGanz answers here with its message about the name and writes
    // nothing.
    if (pfad.empty() || NenntOrdner(pfad))
        return text(SpeichereGanz(pfad, {}));
    if (Dateiendung(pfad) != "pdf")
        return text(InAnfuehrung(pfad)) +
               QStringLiteral(": Ein Arbeitsblatt ist ein PDF; der Name muss auf .pdf enden.");
    if (ansicht.breite <= 0 || ansicht.hoehe <= 0)
        return QStringLiteral("Die Zeichenfläche hat keine Bildpunkte.");
    // Spares the layout work for a target that would be refused anyway.
    if (const std::string nein = PruefeZiel(pfad); !nein.empty())
        return text(nein);
    const QByteArray inhalt = KodiereArbeitsblatt(blaetter, ansicht, schrift);
    // An empty list of sheets ends here too, so no empty file is written.
    if (inhalt.isEmpty())
        return text(InAnfuehrung(pfad)) +
               QStringLiteral(": Das Arbeitsblatt ließ sich nicht als PDF darstellen.");
    return text(
        SpeichereGanz(pfad, std::string_view(inhalt.constData(), std::size_t(inhalt.size()))));
}

QString SchreibeArbeitsblatt(const QString &pfad, const std::vector<Arbeitsblatt> &blaetter,
                             const Ansicht &ansicht, const QFont &schrift)
{
    return SchreibeArbeitsblatt(QFile::encodeName(pfad).toStdString(), blaetter, ansicht, schrift);
}
