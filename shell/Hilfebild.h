#pragma once

#include "lesson/Bildinhalt.h"

#include <QFont>
#include <QSizeF>
#include <QWidget>

// A live picture beside the help's text, drawn from the pupil's figure and
// scaled with the help's text size: the corner triangle of the first two
// polygons, or the turn of one corner about the centre.
class Hilfebild : public QWidget {
    Q_OBJECT

public:
    using Art = Bildart;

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

// The labels' measures in `schrift`, as the desktop sets them.
Schriftmass SchriftmassVon(const QFont &schrift);

// The picture of `art` for these values, laid out in a picture of
// `groesse` pixels with labels in `schrift`.
Bildinhalt BaueHilfebild(Hilfebild::Art art, int ecken, int verkuerzung, int radius,
                         const QFont &schrift, QSizeF groesse);

// Draws a laid-out picture with its top left corner at the painter's origin.
void ZeichneHilfebild(QPainter &maler, const Bildinhalt &inhalt, const QFont &schrift);
