#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

class QScreen;

// The largest scale the program takes from anywhere; beyond it the screen
// decides (no screen holds the window at 16 times its size).
inline constexpr int GroessteSkalierung = 16;

// A scale factor as the environment writes it: a finite number above 0, no
// larger than GroessteSkalierung; anything else is no factor.
std::optional<double> LiesFaktor(QStringView text);

// One entry of a per-screen list ("1;2" by position, "HDMI-1=2" by name).
struct Schirmfaktor {
    QString name; // empty: the entry's position among the valid ones
    double faktor = 1;
};
QList<Schirmfaktor> LiesSchirmfaktoren(QStringView text);

// The whole scale for a desktop's wish: every pixel of the figure becomes a
// whole s × s block, so fractional wishes round half up (125 % → 1,
// 150 % → 2). It is at least `mindestens` (the compositor's own scale) and at
// most the largest at which `fenster` fits into `frei` (device pixels); it
// falls back to `mindestens` where nothing fits or the wish is no number.
int GanzeSkalierung(double wunsch, QSize fenster, QSize frei, int mindestens = 1);

// What the environment asks, read and taken out of it before the application
// exists, so that Qt never applies a fractional or broken factor of its own.
struct Skalierungswunsch {
    double global = 1;           // QT_SCALE_FACTOR: multiplies every screen's
    QList<Schirmfaktor> schirme; // QT_SCREEN_SCALE_FACTORS: replaces a screen's
    bool vomDesktop = true;      // QT_ENABLE_HIGHDPI_SCALING=0 turns the desktop's off
};
Skalierungswunsch BereiteSkalierungVor();

// Gives every screen, now and when screens come and go or change size, the
// whole scale that the wish asks for and the window fits into.
class Schirmskalierung : public QObject {
    Q_OBJECT

public:
    Schirmskalierung(Skalierungswunsch wunsch, QSize fenster, QObject *parent = nullptr);

    // The scale the screen should have now, in device pixels per window pixel.
    int skalierungFuer(QScreen *schirm) const;

private:
    void merkeWunsch(QScreen *schirm);
    void richteEin(QScreen *schirm);
    double wunschFuer(QScreen *schirm, int index) const;

    Skalierungswunsch m_wunsch;
    QSize m_fenster;
    QHash<QScreen *, double> m_schirmwunsch; // the screen's own wish, read before any change
    bool m_richtetEin = false;
};
