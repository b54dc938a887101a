#pragma once

#include <QPlainTextEdit>

// A multi-line text to be read, not edited. A screen reader reads its whole
// text and finds none of the scroll bars the box keeps hidden.
class Lesefeld : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Lesefeld(QWidget *parent = nullptr);
};
