#pragma once

#include <QString>

#include <functional>

class QWidget;

// The error display for errors that reach the event loop: a modal message box
// with an error icon and an OK button, titled with the application's name.
class Fehleranzeige {
public:
    using Anzeige = std::function<void(const QString &titel, const QString &text)>;

    // The text as shown: a full stop is added when its last character sorts above ".".
    static QString Text(const QString &meldung);

    static void zeige(QWidget *eltern, const QString &meldung);

    // Replaces the message box, for tests that must not block; an empty
    // function brings the message box back.
    static void setzeAnzeige(Anzeige anzeige);

private:
    static Anzeige &anzeige();
};
