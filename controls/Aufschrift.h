#pragma once

#include <QHash>
#include <QLabel>

// A label that sizes itself to its caption whenever the caption changes. The
// size follows once the current burst of changes is over (before the next
// paint), so a caption rewritten many times in one pass of the event loop is
// measured once; and a caption it has shown before is not measured again
// (a simulation's value label comes back to the same numbers every few seconds)
// until the font, the style or the screen changes.
class Aufschrift : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)

public:
    explicit Aufschrift(QWidget *parent = nullptr);

    void setCaption(const QString &caption);

protected:
    bool event(QEvent *event) override;

private:
    void passeAn();

    bool m_anpassungAusstehend = false;
    QHash<QString, QSize> m_groessen;
};
