#include "shell/TFInter.h"
#include "shell/Uebersetzung.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

int main(int argc, char *argv[])
{
    // The design is laid out in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A Wayland compositor cannot be asked for this window's frame (no
    // minimise, no drag-resizing); through XWayland the window manager can.
    // A platform the user chose wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torlinen"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.numerikon.Torlinen"));
    LadeQtUebersetzung(app, QLocale::system());

    TFInter FInter;
    FInter.show();
    // Decoding the icon loads Qt's image plugins: done once the window is on
    // its way to the screen, and the window manager takes it from there.
    QTimer::singleShot(0, &app, [] {
        QIcon symbol;
        for (const int groesse : {32, 64, 128})
            symbol.addFile(QStringLiteral(":/symbol/de.numerikon.Torlinen-%1.png").arg(groesse));
        QApplication::setWindowIcon(symbol);
    });
    return app.exec();
}
