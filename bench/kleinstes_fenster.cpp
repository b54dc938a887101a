// The smallest Qt Widgets window of the design's size: what start-up is
// measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(1001, 690);
    fenster.show();
    return app.exec();
}
