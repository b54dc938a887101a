/*
 * Draws the spiral arm, a curve with a ring about each corner of its chain, over a figure already
 * painted. ZeichneSpiralbahn sets up one pen for both and sends them out as one path or piece by
 * piece.
 */
#include "ausgabe/Spiralzeichnung.h"

#include "figure/Polygonfolge.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// An empty curve is skipped, since front() needs an element; the rings are then the whole path.
// Each ellipse is a closed subpath of its own, so no line joins it to the curve.
QPainterPath Spiralpfad(const Spiralbahn &bahn)
{
    QPainterPath pfad;
    if (!bahn.kurve.empty()) {
        pfad.moveTo(bahn.kurve.front().x, bahn.kurve.front().y);
        for (std::size_t i = 1; i < bahn.kurve.size(); ++i)
            pfad.lineTo(bahn.kurve[i].x, bahn.kurve[i].y);
    }
    for (const PunktGenau &e : bahn.kette)
        pfad.addEllipse(QPointF(e.x, e.y), Markierungsradius, Markierungsradius);
    return pfad;
}

void ZeichneSpiralbahn(QPainter &maler, const Spiralbahn &bahn, Farbmodus modus,
                       double polygonbreite, bool kosmetisch, Spiralzug zug)
{
    if (bahn.kurve.empty() && bahn.kette.empty())
        return;
    const bool schwarzweiss = modus == Farbmodus::Schwarzweiss;
    QPen stift(QColor::fromRgb(schwarzweiss ? Schwarz : Spiralfarbe));
    stift.setWidthF(Spiralbreite * polygonbreite);
    stift.setCosmetic(kosmetisch);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    // Qt counts dash lengths in pen widths, so the pattern grows with the pen.
    if (schwarzweiss)
        stift.setDashPattern({Strichlaenge, Luecke});
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(stift);
    // With a brush left by the caller, the curve and the rings would be filled.
    maler.setBrush(Qt::NoBrush);
    if (zug == Spiralzug::EinPfad) {
        maler.drawPath(Spiralpfad(bahn));
    } else {
        QPolygonF kurve;
        kurve.reserve(qsizetype(bahn.kurve.size()));
        for (const PunktGenau &p : bahn.kurve)
            kurve.append(QPointF(p.x, p.y));
        maler.drawPolyline(kurve);
        for (const PunktGenau &e : bahn.kette)
            maler.drawEllipse(QPointF(e.x, e.y), Markierungsradius, Markierungsradius);
    }
    maler.restore();
}
