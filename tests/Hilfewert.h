#pragma once

#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

// What the help shows after a title in its list of values ("Verkleinerung je
// Schritt q: 0,9055" gives "0,9055" for the title "Verkleinerung je
// Schritt"), read as the user sees it; empty if no such line is shown.
inline QString Hilfewert(const QWidget &hilfe, const QString &titel)
{
    for (const QLabel *label : hilfe.findChildren<QLabel *>()) {
        // Titles are plain words in the rich text too: most labels are passed
        // over before their text is laid out.
        if (!label->text().contains(titel))
            continue;
        QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (text.startsWith(u'•'))
            text = text.mid(1).trimmed();
        if (label->isVisibleTo(&hilfe) && text.startsWith(titel) && text.contains(u':'))
            return text.section(QStringLiteral(": "), 1).trimmed();
    }
    return {};
}
