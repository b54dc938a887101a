#include "controls/Fliesstextfeld.h"

#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

Fliesstextfeld::Fliesstextfeld(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
}

int Fliesstextfeld::heightForWidth(int breite) const
{
    if (text() != m_text || font() != m_schrift) {
        m_text = text();
        m_schrift = font();
        m_hoehen.clear();
    }
    const auto gemessen = m_hoehen.constFind(breite);
    if (gemessen != m_hoehen.constEnd())
        return *gemessen;
    // Plain text QLabel measures without a document, and as cheaply.
    if (textFormat() == Qt::PlainText)
        return m_hoehen[breite] = QLabel::heightForWidth(breite);
    // Laid out as QLabel lays out its text (no margin around it, its
    // alignment, wrapped at words), in a document of its own: QLabel's own
    // would be laid out twice, at the width and back at the width it had.
    const QMargins rand = contentsMargins();
    const int einzug = std::max(0, indent()) + 2 * margin();
    QTextDocument dokument;
    dokument.setDocumentMargin(0);
    dokument.setDefaultFont(font());
    QTextOption satz(alignment());
    satz.setWrapMode(QTextOption::WordWrap);
    dokument.setDefaultTextOption(satz);
    dokument.setHtml(text());
    dokument.setTextWidth(std::max(0, breite - rand.left() - rand.right() - einzug));
    const int hoehe =
        int(std::ceil(dokument.size().height())) + rand.top() + rand.bottom() + 2 * margin();
    return m_hoehen[breite] = hoehe;
}

QSize Fliesstextfeld::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

QSize Fliesstextfeld::minimumSizeHint() const
{
    // A layout with heights for widths takes the height from heightForWidth;
    // a minimum of more than one line would only leave room below the text.
    const QMargins rand = contentsMargins();
    return {fontMetrics().averageCharWidth() * 4 + rand.left() + rand.right(),
            std::min(fontMetrics().height() + rand.top() + rand.bottom(), sizeHint().height())};
}
