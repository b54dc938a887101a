#pragma once

#include "figure/Bild.h"

#include <QImage>

// The core's picture as a QImage, to read its pixels and compare it with Qt's
// own drawing: a copy, so that it stays the picture it was whatever the view
// draws next.
inline QImage AlsQImage(const Bild &bild)
{
    if (bild.istLeer())
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(bild.daten()), bild.breite(), bild.hoehe(),
                  qsizetype(bild.breite()) * qsizetype(sizeof(Farbwert)), QImage::Format_RGB32)
        .copy();
}
