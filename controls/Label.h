#pragma once

#include <QLabel>

// A label that sizes itself to its caption whenever the caption changes.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setCaption)

public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
};
