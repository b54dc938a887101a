#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>

// The relative luminance of an sRGB colour, 0 for black to 1 for white, as
// the contrast ratio of the accessibility guidelines defines it.
inline double Leuchtdichte(QRgb farbe)
{
    const auto linear = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
           0.0722 * linear(qBlue(farbe));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
inline double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is wrong with a focus ring, or an empty text: `mit` and `ohne` are
// the same part of the screen with and without the focus on a control of
// `groesse`. The ring is what the focus changed by 3:1 or more; it must run
// round the control (its whole height, half its width or more), be closed
// and 2 pixels wide, and stand 3:1 or more against every pixel touching it,
// inside and outside.
inline QString Fokusringfehler(const QImage &mit, const QImage &ohne, QSize groesse)
{
    if (mit.size() != ohne.size())
        return QStringLiteral("the two pictures differ in size");
    QImage ring(mit.size(), QImage::Format_Mono);
    ring.fill(0);
    QRect umriss;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (Kontrast(mit.pixel(x, y), ohne.pixel(x, y)) >= 3) {
                ring.setPixel(x, y, 1);
                umriss |= QRect(x, y, 1, 1);
            }
    if (umriss.isEmpty())
        return QStringLiteral("nothing changed by 3:1 with the focus");
    if (umriss.height() < groesse.height() - 2 || umriss.width() < groesse.width() / 2)
        return QStringLiteral("the ring spans only %1 × %2 of %3 × %4")
            .arg(umriss.width())
            .arg(umriss.height())
            .arg(groesse.width())
            .arg(groesse.height());
    const QRect innen = umriss.adjusted(2, 2, -2, -2);
    int luecken = 0;
    double schwaechster = 21;
    QPoint wo;
    for (int y = umriss.top(); y <= umriss.bottom(); ++y)
        for (int x = umriss.left(); x <= umriss.right(); ++x) {
            if (innen.contains(x, y))
                continue;
            if (!ring.pixelIndex(x, y)) {
                ++luecken;
                continue;
            }
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = QPoint(x, y) + d;
                if (!mit.valid(n) || ring.pixelIndex(n.x(), n.y()))
                    continue;
                const double k = Kontrast(mit.pixel(x, y), mit.pixel(n));
                if (k < schwaechster) {
                    schwaechster = k;
                    wo = n;
                }
            }
        }
    if (luecken > 0)
        return QStringLiteral("%1 pixels of the ring's 2-pixel border are missing").arg(luecken);
    if (schwaechster < 3)
        return QStringLiteral("%1:1 against its neighbour at (%2, %3)")
            .arg(schwaechster, 0, 'f', 2)
            .arg(wo.x())
            .arg(wo.y());
    return {};
}
