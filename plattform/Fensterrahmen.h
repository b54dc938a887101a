#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

// The frame of a main window with a single border: it can be moved,
// maximised and closed, but neither minimised nor resized by dragging its
// border, as far as the window manager allows, in that order of importance.
// On X11 this is asked through the Motif hints; window managers such as
// openbox allow no maximise without the resize function, so where the window
// manager offers no maximise, the hints add it (and a window already marked
// maximised is asked to maximise again, which such a window manager refused
// while the hints lacked it). Once the window manager has framed the window,
// the whole frame is centred on the screen's available area; a screen too
// small for it gets the window maximised. A window brought
// back from maximised or full screen keeps its title bar on the screen and as
// much of itself as fits, wherever the window manager puts it. Elsewhere the
// window keeps the platform's frame and is centred by its client area.
// Moved to a screen of another scale, the window keeps its size in window
// pixels (X11 would keep the device pixels and shrink or swell it).
class Fensterrahmen : public QObject {
    Q_OBJECT

public:
    // How long to wait for a window manager to frame the window.
    static constexpr int WarteMs = 3000;
    static constexpr int TaktMs = 50;
    // How long a window brought back from maximised is watched while the
    // window manager places it.
    static constexpr int HaltenMs = 1000;

    explicit Fensterrahmen(QWidget *fenster);

    // From the window's show event: before the window is mapped.
    void richteEin();

    // Full screen, for a projector and where a window manager refuses
    // maximise; again, back to the size and state before it.
    void schalteVollbild();

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void pruefe();
    void halteAufSchirm();
    void setzeHinweise(bool mitGroesse);
    void platziere(bool rahmenBekannt);
    void schirmGewechselt();

    QWidget *m_fenster;
    QTimer m_takt;
    QTimer m_halten;
    int m_gewartet = 0;
    int m_gehalten = 0;
    bool m_aktionenGeprueft = false;
    bool m_platziert = false;
    bool m_platzierenVorbei = false;
    QMargins m_platziertMit;
    Qt::WindowStates m_vorVollbild;
    QRect m_rahmenVorVollbild;
    QSize m_groesse;        // the normal window's, in window pixels
    qreal m_skalierung = 0; // the scale m_groesse was taken at
    bool m_schirmVerbunden = false;
    bool m_zieheUm = false; // until the size is put right after a change of scale
};
