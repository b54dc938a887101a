#pragma once

#include "figure/Polygonfolge.h"
#include "lesson/Seitenleiste.h"
#include "shell/Zustand.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class TFInter;
}
class Panel;
class SpinButton;
class Timer;
class Titelliste;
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

    // The redraw: brings Puffer up to the drawing area's size, draws the
    // figure into it and has the paint box show it.
    void Darstellung();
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

    Zustand &zustand() { return m_z; }
    const Zustand &zustand() const { return m_z; }
    const QImage *puffer() const { return Puffer.get(); }
    const Titelliste *titelliste() const { return m_titelliste.get(); }
    int hilfekontext() const { return m_hilfekontext; }
    // How often the figure has been drawn into Puffer.
    quint64 zeichnungen() const { return m_zeichnungen; }

protected:
    void showEvent(QShowEvent *event) override;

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
    void zeichnePuffer();
    void beschreibeFigur();
    void PaintBox1Paint();
    void stoppeSimulation();
    void schalteSpin(SpinButton *knopf, TrackBar *balken);

    std::unique_ptr<Ui::TFInter> ui;
    Timer *Timer1;
    Zustand m_z;
    std::unique_ptr<QImage> Puffer;
    std::unique_ptr<Titelliste> m_titelliste;
    int Titelindex = 0;
    int m_hilfekontext = 101;
    Polygonspeicher m_speicher;
    quint64 m_zeichnungen = 0;
};
