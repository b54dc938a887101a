#include "shell/Hilfebild.h"

namespace {

constexpr int Zeilen = 12; // the picture's height, in lines of the help's text

} // namespace

Hilfebild::Hilfebild(Art art, QWidget *parent)
    : QWidget(parent)
    , m_art(art)
{
    setAccessibleName(art == Art::Dreieck ? QStringLiteral("Bild: Eckendreieck")
                                          : QStringLiteral("Bild: Drehung der Ecke"));
    setzeSchrift(12);
}

void Hilfebild::zeigeWerte(int ecken, int verkuerzung, int radius)
{
    setAccessibleDescription(QStringLiteral("%1 Ecken, Verkürzung %2 %, Radius %3 Bildpunkte")
                                 .arg(ecken)
                                 .arg(verkuerzung)
                                 .arg(radius));
}

void Hilfebild::setzeSchrift(int pixel)
{
    setFixedHeight(pixel * Zeilen);
}
