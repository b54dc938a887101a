#pragma once

#include <QLabel>

// A label that sizes itself to its caption whenever the caption changes. The
// size follows once the current burst of changes is over (before the next
// paint), so a caption rewritten many times in one pass of the event loop is
// measured once.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)

public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);

private:
    void passeAn();

    bool m_anpassungAusstehend = false;
};
