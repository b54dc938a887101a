#include "shell/Aussehen.h"
#include "ui_TFInter.h"

#include "controls/FokusStil.h"

#include <QFont>

namespace {

constexpr QColor Navy(0, 0, 128);
constexpr QColor Grau(240, 240, 240);

QFont verdana(int pixel)
{
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(pixel);
    return schrift;
}

void setzeFarbe(QWidget *widget, QPalette::ColorRole rolle, const QColor &farbe)
{
    QPalette palette = widget->palette();
    palette.setColor(rolle, farbe);
    widget->setPalette(palette);
}

} // namespace

void RichteSchriftersatzEin()
{
    // Verdana is rarely installed on Linux.
    if (QFont::substitutes(QStringLiteral("Verdana")).isEmpty())
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

QFont Papierschrift()
{
    RichteSchriftersatzEin();
    return QFont(QStringLiteral("Verdana"), 11);
}

void GestalteFenster(QWidget &fenster)
{
    RichteSchriftersatzEin();

    // Children take the window's font and text colour unless given their own.
    fenster.setFont(verdana(12));
    QPalette schwarz = fenster.palette();
    for (const QPalette::ColorRole rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        schwarz.setColor(rolle, Qt::black);
    fenster.setPalette(schwarz);
}

void GestalteHauptfenster(Ui::TFInter &ui)
{
    QFont kopf = verdana(16);
    kopf.setBold(true);
    kopf.setItalic(true);
    ui.P14->setFont(kopf);
    setzeFarbe(ui.P14, QPalette::WindowText, Navy);
    setzeFarbe(ui.P16, QPalette::WindowText, Navy);
    ui.L6->setFont(verdana(11));
    ui.M2->setFont(verdana(11));
    setzeFarbe(ui.M2, QPalette::Base, Grau);
    // The track bars' tick marks take the highlight's shade only by way of a
    // style sheet; on three controls it costs next to nothing.
    for (QWidget *balken : {ui.TB1, ui.TB2, ui.TB3})
        balken->setStyleSheet(QStringLiteral("color: black"));
    // The button and the check boxes show their focus however it came.
    auto *fokus = new FokusStil(ui.P17);
    for (QWidget *element : {static_cast<QWidget *>(ui.D2), static_cast<QWidget *>(ui.CB2),
                             static_cast<QWidget *>(ui.CB3)})
        element->setStyle(fokus);
}
