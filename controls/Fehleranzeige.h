#pragma once

#include <QString>

#include <functional>

class QWidget;

// The error display for errors that reach the event loop: a modal message box
// with an error icon and an OK button over its window, titled with the
// application's name. Each window owns one.
class Fehleranzeige {
public:
    using Ausgabe = std::function<void(const QString &titel, const QString &text)>;

    explicit Fehleranzeige(QWidget *fenster);

    // The text as shown: a full stop is added when its last character sorts above ".".
    static QString Text(const QString &meldung);

    void zeige(const QString &meldung) const;

    // Sends the title and text to `ausgabe` in place of the message box, for
    // tests that must not block; an empty function brings the box back.
    void setzeAusgabe(Ausgabe ausgabe) { m_ausgabe = std::move(ausgabe); }

private:
    QWidget *m_fenster;
    Ausgabe m_ausgabe;
};
