#pragma once

#include "Seitenzugriff.h"

#include "shell/TFInter.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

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

// Chooses `text` from the drawing area's context menu, opened by a right
// click at real coordinates; the entry is clicked inside the menu's own loop.
inline bool waehleImMenue(Fenster &f, const QString &text)
{
    QWidget *flaeche = f.seite().malfeld();
    QAction *ziel = nullptr;
    for (QAction *aktion : flaeche->actions())
        if (aktion->text() == text)
            ziel = aktion;
    if (!ziel)
        return false;
    bool geklickt = false;
    QTimer schauen;
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menue || geklickt || !menue->actions().contains(ziel))
            return;
        geklickt = true;
        const QPoint punkt = menue->actionGeometry(ziel).center();
        QTest::mouseMove(menue, punkt);
        QTest::mouseClick(menue, Qt::LeftButton, {}, punkt);
    });
    schauen.start(20);
    QTest::mouseClick(f.w->windowHandle(), Qt::RightButton, {},
                      flaeche->mapTo(f.w.get(), QPoint(200, 150)));
    return QTest::qWaitFor([&] { return geklickt && !QApplication::activePopupWidget(); });
}

// One tick of a user at the open file dialog: the first takes the name it
// suggests into `vorschlag` and types `pfad` over it, as a user types; the
// next press Return until the dialog has taken it (a slow machine's
// completer may take the first one). Nothing while no file dialog is open.
inline void bedieneDateidialog(const QString &pfad, QString &vorschlag)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (vorschlag.isEmpty()) {
        vorschlag = name->text();
        name->selectAll();
        QTest::keyClicks(name, pfad);
        return;
    }
    if (QWidget *vorschlaege = QApplication::activePopupWidget())
        vorschlaege->close();
    if (name->text() == pfad)
        QTest::keyClick(name, Qt::Key_Return);
}
