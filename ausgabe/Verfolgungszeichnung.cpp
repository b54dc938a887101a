/*
 * Draws the core's pursuit curves as open polylines, all with one pen whose colour and width
 * follow from the figure's parameters.
 */
#include "ausgabe/Verfolgungszeichnung.h"

#include "figure/Farben.h"
#include "figure/Verfolgungskurve.h"

#include <QPainter>
#include <QPolygonF>

void ZeichneVerfolgungskurven(QPainter &maler, const Figurparameter &parameter,
                              const Startpolygon &start, const Ansicht &ansicht,
                              double polygonbreite, bool kosmetisch)
{
    const auto kurven = Verfolgungskurven(start, parameter.Eckenzahl, ansicht);
    // Leaves before save(), so with no curves the painter stays untouched.
    if (kurven.empty())
        return;
    const bool schwarzweiss = parameter.farbmodus == Farbmodus::Schwarzweiss;
    QPen stift(QColor::fromRgb(schwarzweiss ? Verfolgungsgrau : Verfolgungsfarbe));
    stift.setWidthF((parameter.beamer ? VerfolgungsbreiteBeamer : Verfolgungsbreite) *
                    polygonbreite);
    // A cosmetic pen keeps its width under the painter's transformation; otherwise the width
    // scales with it.
    stift.setCosmetic(kosmetisch);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    QPolygonF linie;
    for (const auto &kurve : kurven) {
        // The buffer is shared by the curves; without emptying it, each would also draw its
        // predecessors' points.
        linie.clear();
        linie.reserve(qsizetype(kurve.size()));
        for (const PunktGenau &p : kurve)
            linie.append(QPointF(p.x, p.y));
        maler.drawPolyline(linie);
    }
    maler.restore();
}
