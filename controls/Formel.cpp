#include "controls/Formel.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Smaller than this, a formula would be no easier to read than broken.
constexpr int KleinsteGroesse = 4;

// Read as text named by its spoken form, described as a formula.
class FormelZugang : public QAccessibleWidget {
public:
    explicit FormelZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QStringLiteral("Formel");
        return QAccessibleWidget::text(t);
    }
};

// One line per entry; the lines never break by themselves, and half a line
// more between them leaves room for their exponents and indices.
QString absatz(const QString &zeilen, int pixel)
{
    return QStringLiteral("<p align=\"center\" style=\"white-space: pre; line-height: 150%; "
                          "font-size: %1px\">%2</p>")
        .arg(pixel)
        .arg(zeilen);
}

} // namespace

Formel::Formel(QWidget *parent)
    : QLabel(parent)
{
    MeldeZugangAn<Formel, FormelZugang>();
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    passeRandAn();
}

void Formel::setFormel(const QString &formel)
{
    setzeStuecke({formel}, {false});
}

void Formel::setzeStuecke(const QStringList &stuecke, const QList<bool> &leerDavor)
{
    m_stuecke = stuecke;
    m_leerDavor = leerDavor;
    m_leerDavor.resize(m_stuecke.size());
    vergiss();
    setzeNeu();
}

void Formel::vergiss()
{
    m_breiten.clear();
    m_saetze.clear();
    m_hoehen.clear();
}

qreal Formel::breite(const QString &html, int pixel) const
{
    const QString schluessel = QString::number(pixel) + QLatin1Char(' ') + html;
    const auto gemessen = m_breiten.constFind(schluessel);
    if (gemessen != m_breiten.constEnd())
        return *gemessen;
    QTextDocument dokument;
    dokument.setDocumentMargin(0);
    dokument.setDefaultFont(font());
    dokument.setHtml(absatz(html, pixel));
    return m_breiten[schluessel] = dokument.idealWidth();
}

Formel::Satz Formel::setze(int verfuegbar) const
{
    const auto gesetzt = m_saetze.constFind(verfuegbar);
    if (gesetzt != m_saetze.constEnd())
        return *gesetzt;
    const int breit = verfuegbar;
    const int grund = QFontInfo(font()).pixelSize();
    verfuegbar -= contentsMargins().left() + contentsMargins().right();
    Satz satz{{}, grund};
    if (m_stuecke.isEmpty())
        return m_saetze[breit] = satz;
    // Where the whole formula fits on one line, so does each part: one
    // measurement instead of one for each part and each line tried.
    QString ganz;
    for (qsizetype i = 0; i < m_stuecke.size(); ++i)
        ganz +=
            (m_leerDavor[i] && !ganz.isEmpty() ? QStringLiteral(" ") : QString()) + m_stuecke[i];
    if (breite(ganz, satz.pixel) <= verfuegbar) {
        satz.html = absatz(ganz, satz.pixel);
        return m_saetze[breit] = satz;
    }
    // The widest part decides whether the formula must shrink.
    for (;;) {
        qreal breiteste = 0;
        for (const QString &stueck : m_stuecke)
            breiteste = std::max(breiteste, breite(stueck, satz.pixel));
        if (breiteste <= verfuegbar || satz.pixel <= KleinsteGroesse)
            break;
        satz.pixel = std::max(
            KleinsteGroesse,
            std::min(satz.pixel - 1, int(std::floor(satz.pixel * verfuegbar / breiteste))));
    }
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < m_stuecke.size(); ++i) {
        const QString mit = zeile +
                            (m_leerDavor[i] && !zeile.isEmpty() ? QStringLiteral(" ") : QString()) +
                            m_stuecke[i];
        if (!zeile.isEmpty() && breite(mit, satz.pixel) > verfuegbar) {
            zeilen << zeile;
            zeile = m_stuecke[i];
        } else {
            zeile = mit;
        }
    }
    zeilen << zeile;
    satz.html = absatz(zeilen.join(QStringLiteral("<br>")), satz.pixel);
    return m_saetze[breit] = satz;
}

int Formel::heightForWidth(int breite) const
{
    const auto gemessen = m_hoehen.constFind(breite);
    if (gemessen != m_hoehen.constEnd())
        return *gemessen;
    QTextDocument dokument;
    dokument.setDocumentMargin(0);
    dokument.setDefaultFont(font());
    dokument.setHtml(setze(breite).html);
    dokument.setTextWidth(
        std::max(1, breite - contentsMargins().left() - contentsMargins().right()));
    return m_hoehen[breite] = int(std::ceil(dokument.size().height())) + contentsMargins().top() +
                              contentsMargins().bottom();
}

QSize Formel::sizeHint() const
{
    const int breit =
        int(std::ceil(breite(m_stuecke.join(QStringLiteral(" ")), QFontInfo(font()).pixelSize()))) +
        contentsMargins().left() + contentsMargins().right();
    return {breit, heightForWidth(breit)};
}

QSize Formel::minimumSizeHint() const
{
    // It shrinks rather than forcing the window wider.
    const int schmal = fontMetrics().averageCharWidth() * 4;
    return {schmal, heightForWidth(std::max(width(), schmal))};
}

void Formel::setzeNeu()
{
    const Satz satz = setze(width());
    m_gesetzt = satz.pixel;
    if (satz.html != text())
        setText(satz.html);
    updateGeometry();
}

void Formel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    const Satz satz = setze(width());
    m_gesetzt = satz.pixel;
    if (satz.html != text()) {
        setText(satz.html);
        updateGeometry();
    }
}

void Formel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        vergiss();
        passeRandAn();
        setzeNeu();
    }
}

void Formel::passeRandAn()
{
    // Exponents are raised and indices lowered by about a third of the line
    // height, which the text layout does not count into the line.
    const int rand = fontMetrics().height() / 2;
    setContentsMargins(0, rand, 0, rand);
}
