#pragma once

#include <QLabel>

// A formula set apart, centred, in rich text with exponents and indices. It
// keeps room above and below its lines, so that a raised exponent or a
// lowered index never reaches the text around it; where the window is too
// narrow it breaks at a space onto lines with room between them. A screen
// reader reads its spoken form (the accessible name) instead of the flattened
// characters, and hears that it is a formula.
class Formel : public QLabel {
    Q_OBJECT
    // The form sets it by this name.
    Q_PROPERTY(QString formel READ formel WRITE setFormel)

public:
    explicit Formel(QWidget *parent = nullptr);

    QString formel() const { return m_formel; }
    void setFormel(const QString &formel);

protected:
    void changeEvent(QEvent *event) override;

private:
    void passeRandAn();

    QString m_formel;
};
