#pragma once

#include <QLabel>

// A link within the program's own text: blue and underlined like a link in
// a browser, reached with Tab, taken with Enter, the space bar or a click,
// and announced by a screen reader as a link named by its text.
class Verweis : public QLabel {
    Q_OBJECT

public:
    explicit Verweis(const QString &titel, QWidget *parent = nullptr);

    const QString &titel() const { return m_titel; }

signals:
    void gewaehlt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_titel;
    bool m_gedrueckt = false;
};
