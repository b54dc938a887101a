#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

// The first two polygons near one corner, in figure pixels with the centre M
// at the origin and y downwards: P0 is the corner on top (at -90°), P1 and P2
// follow clockwise on the screen; W0 = P0 + f (P1 - P0) and W1 = P1 + f (P2 - P1)
// are the corners of polygon 2 on their edges, and wVor is polygon 2's corner
// before W0 (on the edge that ends in P0). The corner triangle at P1 has the
// sides P1W0 = (1 - f) s, P1W1 = f s and W0W1 = s'.
struct Eckengeometrie {
    int ecken = 3;
    double f = 0.01;
    double radius = 0; // of polygon 1, never negative
    QPointF p0, p1, p2, w0, w1, wVor;
    double s = 0;         // side of polygon 1
    double fs = 0;        // P1W1
    double rests = 0;     // P1W0
    double s2 = 0;        // s', the side of polygon 2
    double alphaGrad = 0; // interior angle of the n-gon at P1
};

// For `ecken` corners, the shortening in percent and the start radius in
// pixels, read as Spirale() reads them (at least 3 corners, 1 to 100 %, the
// radius's size).
Eckengeometrie EckeDerFigur(int ecken, int verkuerzung, int radius);

// What a help picture shows, in the picture's own pixels: filled areas,
// lines, arcs, dots and labels, ready to draw, and the same in words.
struct Bildinhalt {
    struct Linie {
        QLineF strecke;
        QColor farbe;
        qreal breite = 1;
        bool gestrichelt = false;
    };
    struct Bogen {
        QPointF mitte;
        qreal radius = 0;
        qreal vonGrad = 0; // screen angles: 0° to the right, positive clockwise
        qreal spanneGrad = 0;
        QColor farbe;
    };
    struct Punktmarke {
        QPointF ort;
        QColor farbe;
    };
    struct Beschriftung {
        QString text; // lines split by '\n'; single letters are set in italics
        QRectF rechteck;
        QColor farbe;
    };
    QSizeF groesse;
    QList<QPolygonF> flaechen;
    QList<Linie> linien;
    QList<Bogen> boegen;
    QList<Punktmarke> punkte;
    QList<Beschriftung> beschriftungen;
    QString beschreibung; // for a screen reader, with the current numbers
};

// A live picture beside the help's text, drawn from the pupil's figure and
// scaled with the help's text size: the corner triangle of the first two
// polygons, or the turn of one corner about the centre.
class Hilfebild : public QWidget {
    Q_OBJECT

public:
    enum class Art { Dreieck, Drehung };

    explicit Hilfebild(Art art, QWidget *parent = nullptr);

    void zeigeWerte(int ecken, int verkuerzung, int radius); // draws live from these
    void setzeSchrift(int pixel);                            // scales with the help's text size

    // As wide as 25 text heights where the help is wide enough; narrower, the
    // whole picture shrinks with it, its proportions kept.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void baue();
    QSize entwurf() const;

    Art m_art;
    int m_ecken = 4;
    int m_verkuerzung = 10;
    int m_radius = 300;
    int m_schrift = 12;
    Bildinhalt m_inhalt;
};

// The picture of `art` for these values, laid out in a picture of
// `groesse` pixels with labels in `schrift`.
Bildinhalt BaueHilfebild(Hilfebild::Art art, int ecken, int verkuerzung, int radius,
                         const QFont &schrift, QSizeF groesse);

// Draws a laid-out picture with its top left corner at the painter's origin.
void ZeichneHilfebild(QPainter &maler, const Bildinhalt &inhalt, const QFont &schrift);
