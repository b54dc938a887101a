#pragma once

#include <QHash>
#include <QLabel>
#include <QList>
#include <QStringList>

// A formula set apart, centred, in rich text with exponents and indices. It
// keeps room above and below its lines, so that a raised exponent or a
// lowered index never reaches the text around it. It comes in parts that
// never break (brackets, a function and its argument, an exponent stay
// whole); where the width is too small for the whole formula it breaks
// between parts, and where even one part does not fit, it sets the whole
// formula smaller instead. A screen reader reads its spoken form (the
// accessible name) instead of the flattened characters, and hears that it is
// a formula.
class Formel : public QLabel {
    Q_OBJECT
    // The form sets it by this name.
    Q_PROPERTY(QString formel READ formel WRITE setFormel)

public:
    explicit Formel(QWidget *parent = nullptr);

    // The whole formula in rich text, as one part.
    QString formel() const { return m_stuecke.join(QString()); }
    void setFormel(const QString &formel);

    // The parts in rich text; `leerDavor` says for each whether a blank
    // stands before it when it does not begin a line.
    void setzeStuecke(const QStringList &stuecke, const QList<bool> &leerDavor);
    const QStringList &stuecke() const { return m_stuecke; }

    // The text size the formula is set in now, in pixels: smaller than its
    // font where it had to shrink.
    int gesetzteGroesse() const { return m_gesetzt; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Satz {
        QString html;
        int pixel = 0;
    };
    Satz setze(int breite) const;
    qreal breite(const QString &html, int pixel) const;
    void passeRandAn();
    void setzeNeu();
    void vergiss();

    QStringList m_stuecke;
    QList<bool> m_leerDavor;
    int m_gesetzt = 0;
    // What was measured for the parts and the font as they are: each width
    // of a piece of rich text at a size, each setting and height for a
    // width. The layout asks for the same widths again and again, and each
    // measurement lays out a document of its own.
    mutable QHash<QString, qreal> m_breiten;
    mutable QHash<int, Satz> m_saetze;
    mutable QHash<int, int> m_hoehen;
};
