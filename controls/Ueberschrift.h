#pragma once

#include <QLabel>

// A label that a screen reader announces as a heading, named by its text.
class Ueberschrift : public QLabel {
    Q_OBJECT

public:
    explicit Ueberschrift(QWidget *parent = nullptr);
};
