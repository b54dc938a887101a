// The smallest Qt Widgets window of the design's size: what start-up is
// measured against. Built a second time with one label on it, which shows
// what the first text alone costs (fontconfig, Qt's font database, a font).

#include <QApplication>
#include <QWidget>
#ifdef MIT_TEXT
#include <QLabel>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(1001, 690);
#ifdef MIT_TEXT
    QLabel text(QStringLiteral("Polygonzahl"), &fenster);
    text.move(8, 8);
#endif
    fenster.show();
    return app.exec();
}
