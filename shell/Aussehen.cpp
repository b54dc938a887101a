/*
 * Puts fonts and colours straight on the widgets through QFont and QPalette. The window's styling
 * sets up the font substitution first, then the font and black text its children inherit; the
 * header replaces both with its own. The header's styling does not set up the substitution itself,
 * so where Verdana is missing it relies on an earlier call that did.
 */
#include "shell/Aussehen.h"

#include "controls/Gestaltung.h"
#include "controls/Panel.h"
#include "figure/Farben.h"

#include <QFont>

namespace {

constexpr int Kopfschrift = 16; // pixels

} // namespace

// Adds the entry only to an empty list, so repeated calls add no duplicate and an existing
// substitution stays.
void RichteSchriftersatzEin()
{
    // Verdana is rarely installed on Linux.
    if (QFont::substitutes(QStringLiteral("Verdana")).isEmpty())
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

QFont Verdana(int pixel)
{
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(pixel);
    return schrift;
}

void SetzeFarbe(QWidget &widget, QPalette::ColorRole rolle, const QColor &farbe)
{
    // Changing a copy of the current palette keeps the widget's other roles.
    QPalette palette = widget.palette();
    palette.setColor(rolle, farbe);
    widget.setPalette(palette);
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
    fenster.setFont(Verdana(Grundschrift));
    QPalette schwarz = fenster.palette();
    for (const QPalette::ColorRole rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        schwarz.setColor(rolle, Qt::black);
    fenster.setPalette(schwarz);
}

void GestalteKopf(Panel &kopf)
{
    QFont schrift = Verdana(Kopfschrift);
    schrift.setBold(true);
    schrift.setItalic(true);
    kopf.setFont(schrift);
    kopf.setColor(Seitengrau);
    SetzeFarbe(kopf, QPalette::WindowText, AlsQColor(Marineblau));
}
