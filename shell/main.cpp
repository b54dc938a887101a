#include "shell/TFInter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The design is laid out in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torlinen"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.numerikon.Torlinen"));

    TFInter FInter;
    FInter.show();
    return app.exec();
}
