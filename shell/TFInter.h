#pragma once

#include "ausgabe/Figurausgabe.h"
#include "ausgabe/Pixelfigur.h"
#include "controls/Fehleranzeige.h"
#include "interaction/Bedienung.h"
#include "lesson/Lektion.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Titelliste.h"
#include "shell/Lektionsquelle.h"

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
struct Einstellungen;
class Seitenpanel;
class Timer;

// The main window: the drawing area on the left, the header strip on top and
// the side panel on the right, as the form TFInter.ui lays them out. It builds
// the form, owns the pieces and connects them: the side panel's controls to
// the rules in Bedienung, the state to the figure view, the lesson script to
// the side panel. Its handlers carry the names of the controls they serve.
class TFInter : public QWidget {
    Q_OBJECT

public:
    // The client area of the design.
    static constexpr QSize Entwurfsgroesse{1001, 690};
    // The smallest the user can make the window. 420 high: the header, the
    // side panel's bars, the sweep's controls, the check boxes and the
    // description's heading take 350 pixels and leave the description five
    // lines. 566 wide: beside the side panel's 175, a drawing area as wide as
    // it is high (391), since the figure is drawn into a square.
    static constexpr QSize Mindestgroesse{566, 420};
    // The help context that has a help window: the lesson's.
    static constexpr int LektionsHilfe = LektionsHilfekontext;

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override;

    // The one way in for a lesson script: builds the window's state anew
    // from it, as at creation. The window loads the lesson's own script.
    void ladeSkript(const QStringList &skript);

    // What the window shows.
    const Zustand &zustand() const { return m_bedienung.zustand(); }
    const Ansicht &ansicht() const { return m_figur.ansicht(); }
    const Titelliste &titelliste() const { return m_titelliste; }
    int hilfekontext() const;
    // The picture the drawing area shows, brought up to date first.
    const QImage &Figurbild();
    // The help window, once F1 has opened it.
    Hilfefenster *hilfefenster() const { return m_hilfe; }

    // F1: opens the lesson's help, when the window carries its context.
    void zeigeHilfe();
    // Ctrl+C: puts the drawing area's picture on the clipboard (nothing when
    // the area has no pixels).
    void kopiereFigur();
    // Ctrl+S and Ctrl+P: the platform's file and print dialogs; problems are
    // shown in the error display. A running sweep goes on.
    void speichereFigurUnter();
    void druckeFigur();

    // The figure as it goes onto paper and into files, in black and white when
    // the context menu says so, with the spiral arm when the screen shows it.
    Figurvorlage figurvorlage() const;
    // Writes it to `pfad` (PNG, SVG or PDF by the name); what went wrong, or empty.
    QString speichereFigur(const QString &pfad) const;

    // Settings from the command line, made as a user makes them with the
    // controls: the drawing area's size, the three track bars, the check
    // boxes, black and white, and the spiral arm.
    void stelleEin(const Einstellungen &einstellungen);

    // The reset that a size change of the drawing area runs, and one tick of
    // the sweep: tests run them to check a second reset and a sweep step by step.
    void Neuwert();
    void Timer1Timer();
    // What closing the window frees; the destructor runs it.
    void FormDestroy();

    // Seams for tests, owned by the window: where its error messages go in
    // place of the message box, and whether the platform grants the
    // simulation's timer a start (an empty function restores the platform).
    void setzeFehlerausgabe(Fehleranzeige::Ausgabe ausgabe);
    void setzeTimerzuteilung(std::function<bool()> zuteilung);

signals:
    // The figure changed, and the drawing area will show it.
    void dargestellt();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void FormCreate(const QStringList &skript);
    void Darstellung();
    // The state's parameters with the context menu's spiral arm.
    Figurparameter figurparameter() const;

    // The side panel's handlers.
    void TB1C();
    void TB2C();
    void TB3C();
    void Spinklick(Seitenleiste::Balken balken, int schritt);
    void CBC();
    void S2C();
    void Rx1C();
    void Rx2C();
    void S1C();

    void verbinde();
    void richteAktionenEin();
    bool uebernimm(Seitenleiste::Balken balken);
    void stoppeSimulation();
    bool starteTimer(int ms);
    void beschreibeFigur();
    void aktualisiereHilfe();

    std::unique_ptr<Ui::TFInter> ui;
    std::unique_ptr<Seitenpanel> m_seitenpanel;
    Timer *Timer1;
    Fensterrahmen *m_rahmen;
    Fehleranzeige m_fehleranzeige;
    Bedienung m_bedienung;
    Pixelfigur m_figur;
    Titelliste m_titelliste{LokaleTitelordnung()};
    Hilfefenster *m_hilfe = nullptr;
    QAction *m_schwarzweiss = nullptr;
    QAction *m_spirale = nullptr;
    QString m_letzterOrdner;
    bool m_beschreibungAusstehend = false;
};
