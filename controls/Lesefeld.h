#pragma once

#include <QPlainTextEdit>

// A multi-line text to be read, not edited. A screen reader reads its whole
// text and finds none of the scroll bars the box keeps hidden. Ctrl+C copies
// the selected text; with nothing selected the key is left to the window's
// own shortcut.
class Lesefeld : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Lesefeld(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
