#pragma once

#include "Seitenzugriff.h"

#include "shell/TFInter.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <memory>

// A main window for a test, with the error display caught instead of shown.
class Fenster {
public:
    Fenster()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Torlinen"));
        w = std::make_unique<TFInter>();
        w->setzeFehlerausgabe([this](const QString &titel, const QString &text) {
            fehlertitel << titel;
            fehler << text;
        });
    }

    // Shows the window and waits until it is on the screen; a window that
    // never gets there is reported, and the caller's QVERIFY stops its test.
    [[nodiscard]] bool zeige()
    {
        w->show();
        if (QTest::qWaitForWindowExposed(w.get()))
            return true;
        qWarning("the main window was not exposed on the screen");
        return false;
    }

    // Builds the window's state anew from `skript`.
    void mitSkript(const QStringList &skript) { w->ladeSkript(skript); }

    // The window's controls, reached by what they are for.
    Seitenzugriff seite() const { return Seitenzugriff(*w); }

    std::unique_ptr<TFInter> w;
    QStringList fehler;
    QStringList fehlertitel;
};
