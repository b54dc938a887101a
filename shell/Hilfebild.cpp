/*
 * Shows a help picture whose layout is computed apart from its painting. baue() measures the font,
 * has the picture laid out at a design size that depends on the text size alone and keeps the
 * result in m_inhalt; paintEvent() only scales and draws that. New values, another text size or
 * another font therefore have to pass through baue(). Measuring and drawing must use the same
 * font, or the labels would miss their computed places.
 */
#include "shell/Hilfebild.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The picture's size in lines of its text.
constexpr int BreiteJeSchrift = 25;
// Text of 12 pixels gives a picture of 300 by 168.
constexpr int HoeheJeSchrift = 14;

// fromRgba() keeps the alpha part, which QColor's constructor from a QRgb would ignore.
QColor farbe(Farbwert f)
{
    return QColor::fromRgba(f);
}

QPointF qt(PunktGenau p)
{
    return {p.x, p.y};
}

// False for NaN and infinity; the drawing code skips such a shape and goes on with the rest.
bool endlich(PunktGenau p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

QFont kursivVon(const QFont &schrift)
{
    QFont k = schrift;
    k.setItalic(true);
    return k;
}

class BildZugang : public QAccessibleWidget {
public:
    explicit BildZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {
    }
};

} // namespace

// The size comes from QFontInfo because QFont::pixelSize() is -1 for a font set in points. The
// width function holds copies of both metrics, so it stays usable after this call.
Schriftmass SchriftmassVon(const QFont &schrift)
{
    const QFontMetricsF gerade(schrift);
    const QFontMetricsF schraeg(kursivVon(schrift));
    Schriftmass mass;
    mass.pixel = QFontInfo(schrift).pixelSize();
    mass.hoehe = gerade.height();
    mass.oberlaenge = gerade.ascent();
    mass.zeilenabstand = gerade.lineSpacing();
    mass.breite = [gerade, schraeg](std::string_view text, bool kursiv) {
        return (kursiv ? schraeg : gerade)
            .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    };
    return mass;
}

Bildinhalt BaueHilfebild(Hilfebild::Art art, int ecken, int verkuerzung, int radius,
                         const QFont &schrift, QSizeF groesse)
{
    return BaueHilfebild(art, ecken, verkuerzung, radius, SchriftmassVon(schrift),
                         Groesse{groesse.width(), groesse.height()});
}

// Later shapes cover earlier ones: areas, lines, arcs, points, then labels. The caller's painter
// state is restored at the end.
void ZeichneHilfebild(QPainter &maler, const Bildinhalt &inhalt, const QFont &schrift)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(QRectF(0, 0, inhalt.groesse.breite, inhalt.groesse.hoehe), Qt::white);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe(Dreiecksflaeche));
    for (const auto &f : inhalt.flaechen) {
        if (!std::all_of(f.begin(), f.end(), endlich))
            continue;
        QPolygonF flaeche;
        for (const PunktGenau &p : f)
            flaeche << qt(p);
        maler.drawPolygon(flaeche);
    }
    maler.setBrush(Qt::NoBrush);
    for (const auto &l : inhalt.linien) {
        if (!endlich(l.strecke.p1) || !endlich(l.strecke.p2))
            continue;
        QPen stift(farbe(l.farbe), l.breite, Qt::SolidLine, Qt::RoundCap);
        // A dash of 6 with a pen 2 wide becomes 3. The width check prevents a division by zero.
        if (!l.striche.empty() && l.breite > 0) {
            // Qt counts a pattern in the pen's widths.
            QList<qreal> muster;
            for (const double strich : l.striche)
                muster << strich / l.breite;
            stift.setDashPattern(muster);
        }
        maler.setPen(stift);
        maler.drawLine(QLineF(qt(l.strecke.p1), qt(l.strecke.p2)));
    }
    for (const auto &b : inhalt.boegen) {
        if (!endlich(b.mitte) || !std::isfinite(b.radius) || !std::isfinite(b.spanneGrad))
            continue;
        maler.setPen(QPen(farbe(b.farbe), b.strich, Qt::SolidLine, Qt::FlatCap));
        // drawArc() wants the circle's bounding square and sixteenths of a degree: a start at 30
        // degrees becomes -480.
        const QRectF r(b.mitte.x - b.radius, b.mitte.y - b.radius, 2 * b.radius, 2 * b.radius);
        // Qt counts angles anticlockwise on the screen.
        maler.drawArc(r, int(std::lround(-b.vonGrad * 16)), int(std::lround(-b.spanneGrad * 16)));
    }
    maler.setPen(Qt::NoPen);
    for (const auto &p : inhalt.punkte) {
        if (!endlich(p.ort))
            continue;
        maler.setBrush(farbe(p.farbe));
        maler.drawEllipse(qt(p.ort), p.radius, p.radius);
    }
    const QFont schraeg = kursivVon(schrift);
    for (const auto &b : inhalt.beschriftungen) {
        maler.setPen(farbe(b.farbe));
        for (const Textzeile &zeile : b.zeilen)
            for (const Textlauf &lauf : zeile.laeufe) {
                // The point is the left end of the run on its baseline, not a top corner.
                if (!endlich({lauf.x, zeile.grundlinie}))
                    continue;
                maler.setFont(lauf.kursiv ? schraeg : schrift);
                maler.drawText(QPointF(lauf.x, zeile.grundlinie),
                               QString::fromStdString(lauf.text));
            }
    }
    maler.restore();
}

Hilfebild::Hilfebild(Art art, QWidget *parent)
    : QWidget(parent)
    , m_art(art)
{
    MeldeZugangAn<Hilfebild, BildZugang>();
    setAccessibleName(QStringLiteral("Bild: ") + QString::fromStdString(Bildkurzname(art)));
    setFocusPolicy(Qt::NoFocus);
    // The height follows from heightForWidth(), which layouts ask only if this flag is set.
    QSizePolicy groesse(QSizePolicy::Preferred, QSizePolicy::Fixed);
    groesse.setHeightForWidth(true);
    setSizePolicy(groesse);
    baue();
}

void Hilfebild::zeigeWerte(int ecken, int verkuerzung, int radius)
{
    if (ecken == m_ecken && verkuerzung == m_verkuerzung && radius == m_radius)
        return;
    m_ecken = ecken;
    m_verkuerzung = verkuerzung;
    m_radius = radius;
    baue();
}

void Hilfebild::setzeSchrift(int pixel)
{
    // The lower limit also keeps the design width, a divisor below, above zero: 0 becomes 4, a
    // width of 100.
    pixel = std::clamp(pixel, 4, 200);
    if (pixel == m_schrift)
        return;
    m_schrift = pixel;
    // The size hints depend on m_schrift, so the layout has to ask for them again.
    updateGeometry();
    baue();
}

void Hilfebild::baue()
{
    QFont schrift = font();
    schrift.setPixelSize(m_schrift);
    m_inhalt = BaueHilfebild(m_art, m_ecken, m_verkuerzung, m_radius, schrift, entwurf());
    // A screen reader hears of a change only when the words change.
    const QString beschreibung = QString::fromStdString(m_inhalt.beschreibung);
    if (accessibleDescription() != beschreibung)
        setAccessibleDescription(beschreibung);
    update();
}

QSize Hilfebild::entwurf() const
{
    return {BreiteJeSchrift * m_schrift, HoeheJeSchrift * m_schrift};
}

QSize Hilfebild::sizeHint() const
{
    return entwurf();
}

QSize Hilfebild::minimumSizeHint() const
{
    return entwurf() / 4;
}

int Hilfebild::heightForWidth(int breite) const
{
    const QSize voll = entwurf();
    // Multiplies before dividing to keep the integer result exact: at 300 by 168, a width of 150
    // gives 84. Beyond 300 the height stays 168.
    return std::min(breite, voll.width()) * voll.height() / voll.width();
}

void Hilfebild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    QFont schrift = font();
    schrift.setPixelSize(m_schrift);
    // Laid out at its designed size, shown as large as the width allows and
    // centred.
    const QSize voll = entwurf();
    const qreal faktor = std::min(1.0, qreal(width()) / voll.width());
    // Moved before scaling, so the offset counts in widget pixels: 400 wide with a 300 wide
    // picture leaves 50 on the left.
    maler.translate((width() - voll.width() * faktor) / 2, 0);
    maler.scale(faktor, faktor);
    ZeichneHilfebild(maler, m_inhalt, schrift);
}

void Hilfebild::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another font family has other text widths, so the stored layout no longer fits. The
    // picture's size stays, as it depends on m_schrift alone.
    if (event->type() == QEvent::FontChange)
        baue();
}
