#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QString>

// Running text in rich text (plain text where set so), wrapped at its width,
// as a QLabel shows it, but laid out only for its height at a width. A
// QLabel lays its text out three times more for its size hints, and each
// time once more to restore its width, at every change of its font: in a
// column of many paragraphs whose width is given (a scroll area's content),
// that was most of what a change of the help's text size took. Its hints are
// its width now with the height there, and at least one line; the heights
// for widths are remembered until the text or the font changes.
class Fliesstextfeld : public QLabel {
    Q_OBJECT

public:
    explicit Fliesstextfeld(QWidget *parent = nullptr);

    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The heights for the widths asked since the text or the font changed
    // (a scroll area asks for two widths, with and without its scroll bar).
    mutable QString m_text;
    mutable QFont m_schrift;
    mutable QHash<int, int> m_hoehen;
};
