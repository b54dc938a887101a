#pragma once

#include "controls/Fehleranzeige.h"
#include "figure/Polygonfolge.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Titelliste.h"
#include "shell/Zustand.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TFInter;
}
class Fensterrahmen;
class Hilfefenster;
class QAction;
class SpinButton;
class Timer;
class TrackBar;

// The main window: the drawing area on the left, the header strip on top and
// the side panel on the right, configured by the lesson script held in the
// hidden list box ListBox1. The event handlers of the controls are its
// methods; those of the parameter controls live in interaction/Bedienung.cpp.
class TFInter : public QWidget, private Seitenleiste {
    Q_OBJECT

public:
    // The client area of the design.
    static constexpr QSize Entwurfsgroesse{1001, 690};

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override;

    // Lifecycle.
    void FormCreate();
    void Neuwert();
    void FormShow();
    void FormDestroy();
    void S1C();

    // The redraw: the figure changed. Puffer is drawn anew from the state of
    // the moment it is next shown or read (Figurbild), at most once a frame
    // however often this runs.
    void Darstellung();
    // Draws the whole figure into `bild`, which has the drawing area's size.
    void Darstellungx(QImage &bild);

    // Handlers of the parameter controls and the simulation.
    void TB1C();
    void TB2C();
    void TB3C();
    void S13C();
    void S15C();
    void S17C();
    void S2C();
    void Timer1Timer();
    void Rx1C();
    void Rx2C();

    const Zustand &zustand() const { return m_z; }
    const Titelliste &titelliste() const { return m_titelliste; }
    int hilfekontext() const { return m_hilfekontext; }
    // Puffer, brought up to date first: what the drawing area shows.
    const QImage &Figurbild();

    // The help context that has a help window: the lesson's.
    static constexpr int LektionsHilfe = 153;
    // F1: opens the lesson's help, when the window carries its context.
    void zeigeHilfe();
    // Ctrl+C: puts the drawing area's picture on the clipboard (nothing
    // when the area has no pixels).
    void kopiereFigur();
    // F11: full screen, for a projector and where a window manager refuses
    // maximise; again, back to the size and state before it.
    void schalteVollbild();
    // The help window, once F1 has opened it.
    Hilfefenster *hilfefenster() const { return m_hilfe; }

    // Seams for tests, owned by the window: where its error messages go in
    // place of the message box, and whether the platform grants the
    // simulation's timer a start (an empty function restores the platform).
    void setzeFehlerausgabe(Fehleranzeige::Ausgabe ausgabe);
    void setzeTimerzuteilung(std::function<bool()> zuteilung);

signals:
    // Darstellung ran: the figure changed and the drawing area will show it.
    void dargestellt();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    // Seitenleiste: what the lesson script sets.
    void setzeSichtbar(Gruppe gruppe, bool sichtbar) override;
    void setzeHilfekontext(int nummer) override;
    void setzeMinimum(Balken balken, int wert) override;
    void setzeMaximum(Balken balken, int wert) override;
    void setzeFrequenz(Balken balken, int wert) override;
    void setzePosition(Balken balken, int wert) override;
    void setzeText(Feld feld, const QString &text) override;
    void setzeEingabegruppe(int hoehe) override;
    void setzeHaken(Kasten kasten, bool an) override;
    void leereBeschreibung() override;
    void fuegeBeschreibungAn(const QString &zeile) override;

    TrackBar *balken(Balken balken) const;
    void verbinde();
    void beschreibeFigur();
    void stoppeSimulation();
    bool starteTimer(int ms);
    bool uebernimmLage(const TrackBar *balken, int &spiegel);
    void schalteSpin(SpinButton *knopf, TrackBar *balken);
    void richteAktionenEin();
    void aktualisiereHilfe();

    std::unique_ptr<Ui::TFInter> ui;
    Timer *Timer1;
    Fehleranzeige m_fehleranzeige;
    Fensterrahmen *m_rahmen;
    std::function<bool()> m_timerzuteilung;
    Zustand m_z;
    QImage Puffer;
    bool m_pufferVeraltet = true;
    bool m_beschreibungAusstehend = false;
    Titelliste m_titelliste;
    int Titelindex = 0;
    int m_hilfekontext = 101;
    Polygonspeicher m_speicher;
    Hilfefenster *m_hilfe = nullptr;
    Qt::WindowStates m_vorVollbild;
    QRect m_rahmenVorVollbild;
};
