#pragma once

#include "ausgabe/Figurausgabe.h"
#include "ausgabe/Pixelfigur.h"
#include "controls/Fehleranzeige.h"
#include "controls/Taktgeber.h"
#include "interaction/Lektionslauf.h"
#include "lesson/Lektion.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Titelliste.h"
#include "shell/Figurexport.h"
#include "shell/Lektionsquelle.h"
#include "shell/Seitenleistenwidget.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class Fensterrahmen;
class Hilfefenster;
class PaintBox;
class QAction;
struct Figurwunsch;

// The main window: the drawing area on the left, the header strip on top and
// the side panel on the right, as the form TFInter.ui lays them out. It builds
// the form, owns the pieces and connects them: the side panel's events to the
// lesson's flow (Lektionslauf), whose answers it shows, the state to the
// figure view, the drawing area's menu to the export and the help.
//
// Its handlers carry the names of the controls they serve:
//
// clang-format off
// | Handler       | Control             | Event                  | Meaning                             |
// |---------------|---------------------|------------------------|-------------------------------------|
// | `TB1C`        | side panel, `TB1`   | `polygonzahlGeaendert` | the polygon count moved             |
// | `TB2C`        | side panel, `TB2`   | `eckenzahlGeaendert`   | the corner count moved: new start   |
// | `TB3C`        | side panel, `TB3`   | `verkuerzungGeaendert` | the shortening moved                |
// | `CBC`         | side panel, `CB2/3` | `farbeGeaendert`       | red or coloured polygons            |
// | `S2C`         | side panel, `D2`    | `simulationGeklickt`   | start or stop the simulation        |
// | `Rx1C`        | side panel, `Rx1`   | `verzoegerungGeaendert`| the delay, taken at once if running |
// | `Rx2C`        | side panel, `rx2`   | `schrittweiteGeaendert`| the simulation's step               |
// | `Timer1Timer` | `Timer1`            | `tick`                 | one step of the simulation          |
// | `S1C`         | the window          | Ctrl+Q                 | stop; close the help and the window |
// | `oeffneMenue` | the window          | Menu key, Shift+F10    | the drawing area's menu             |
// | `zuruecksetzen` | the window        | Ctrl+R, the menu       | every setting to the lesson's start |
// | `schritt`     | the window          | Ctrl+Right/Left, menu  | the simulation one step on or back  |
// | `Neuwert`     | drawing area, `P12` | `sizeChanged`          | the reset: new view, script pass    |
// | `FormCreate`  | the window          | creation, `ladeSkript` | a lesson script from the start      |
// | `Darstellung` | (the handlers), F2  | a changed figure, show | repaint, describe, `dargestellt`    |
// | `schalteBeamer`| the window, F3      | menu "Beamer"          | the projector's view on or off      |
// clang-format on
class TFInter : public QWidget {
    Q_OBJECT

public:
    // The client area of the design.
    static constexpr QSize Entwurfsgroesse{1001, 690};
    // The smallest the user can make the window. 420 high: the header, the
    // side panel's bars, the simulation's controls, the check boxes and the
    // description's heading take 350 pixels and leave the description five
    // lines. 566 wide: beside the side panel's 175, a drawing area as wide as
    // it is high (391), since the figure is drawn into a square.
    static constexpr QSize Mindestgroesse{566, 420};
    // The same with the projector's view, whose side panel is half as large
    // again (263 wide, its controls 490 high with the header): still a
    // square drawing area of 391 and five lines of the description, and
    // within a 1280 × 720 projector's screen with a title bar.
    static constexpr QSize Beamermindestgroesse{654, 620};

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override { FormDestroy(); }

    // The one way in for a lesson script: builds the window's state anew
    // from it, as at creation. The window loads the lesson's own script.
    void ladeSkript(const QStringList &skript) { FormCreate(skript); }

    // What the window shows.
    const Zustand &zustand() const { return m_lauf->zustand(); }
    const Ansicht &ansicht() const { return m_figur.ansicht(); }
    const Titelliste &titelliste() const { return m_lauf->titelliste(); }
    int hilfekontext() const { return m_seitenpanel->hilfekontext(); }
    // The picture the drawing area shows, brought up to date first.
    const QImage &Figurbild() { return m_figur.bild(figurparameter(), zustand().start); }
    // The help window, once F1 has opened it.
    Hilfefenster *hilfefenster() const { return m_hilfe; }
    Seitenleistenwidget *seitenpanel() const { return m_seitenpanel; }
    Figurexport *figurexport() const { return m_export; }

    // The drawing area's menu's "Beamer": the projector's view.
    QAction *beameraktion() const { return m_beamer; }

    // F1: opens the lesson's help, when the window carries its context.
    void zeigeHilfe();
    // Ctrl+C: the drawing area's picture on the clipboard (Figurexport).
    void kopiereFigur() { m_export->kopiereFigur(); }
    // The figure as it goes onto paper and into files, and written to `pfad`
    // (what went wrong, or empty), as Figurexport makes them.
    Figurvorlage figurvorlage() const { return m_export->figurvorlage(); }
    QString speichereFigur(const QString &pfad) const { return m_export->speichereFigur(pfad); }

    // Settings from the command line, made as a user makes them with the
    // controls, in the core's order (StelleEin): the drawing area's size, the
    // three track bars, the check boxes, black and white, and the spiral arm.
    void stelleEin(const Figurwunsch &wunsch);

    // Seams for tests, owned by the window: where its error messages go in
    // place of the message box, and whether the platform grants the
    // simulation's timer a start (an empty function restores the platform).
    void setzeFehlerausgabe(Fehleranzeige::Ausgabe ausgabe)
    {
        m_fehleranzeige.setzeAusgabe(std::move(ausgabe));
    }
    void setzeTimerzuteilung(std::function<bool()> zuteilung)
    {
        Timer1->setZuteilung(std::move(zuteilung));
    }

signals:
    // The figure changed, and the drawing area will show it.
    void dargestellt();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate(const QStringList &skript);
    void Darstellung();
    // The state's parameters with the context menu's spiral arm.
    Figurparameter figurparameter() const;

    // The side panel's handlers: each a call into the flow, then showing its answer.
    void TB1C(int lage) { zeige(m_lauf->bewege(Parameter::Polygonzahl, lage)); }
    void TB2C(int lage) { zeige(m_lauf->bewege(Parameter::Eckenzahl, lage)); }
    void TB3C(int lage) { zeige(m_lauf->bewege(Parameter::Verkuerzung, lage)); }
    void CBC(bool rot, bool farbig) { zeige(m_lauf->setzeHaken(rot, farbig)); }
    void S2C() { zeige(m_lauf->schalteSimulation()); }
    void zuruecksetzen();
    void schritt(bool vor) { zeige(m_lauf->schritt(vor)); }
    void Rx1C(int ms) { zeige(m_lauf->setzeVerzoegerung(ms)); }
    void Rx2C(int schritt) { zeige(m_lauf->setzeSchrittweite(schritt)); }
    void Timer1Timer();
    void S1C();
    // The reset that a size change of the drawing area runs.
    void Neuwert();
    // What closing the window frees; the destructor runs it.
    void FormDestroy();
    // Shows what the flow says changed.
    void zeige(const Aenderung &aenderung);

    void verbinde();
    void richteAktionenEin();
    void oeffneMenue();
    void schalteBeamer();
    // The step entries name where the polygon count goes: the simulation's direction.
    void zeigeRichtung();
    // A lesson of discovery: the value labels and the help's answers hidden.
    void verbirg(bool werte, bool antworten);
    bool starteTimer(int ms);
    void aktualisiereHilfe();

    // The form's parts the window works with; the form's widgets are owned
    // by the window as their parent.
    Panel *m_kopf;
    Panel *m_zeichenpanel;
    PaintBox *m_malfeld;
    Seitenleistenwidget *m_seitenpanel;
    Taktgeber *Timer1;
    Fensterrahmen *m_rahmen;
    Fehleranzeige m_fehleranzeige;
    std::unique_ptr<Lektionslauf> m_lauf; // made once the side panel it tells exists
    Pixelfigur m_figur;
    Figurexport *m_export = nullptr;
    Hilfefenster *m_hilfe = nullptr;
    QAction *m_spirale = nullptr;
    QAction *m_verfolgung = nullptr;
    QAction *m_beamer = nullptr;
    QAction *m_schrittVor = nullptr;
    QAction *m_schrittZurueck = nullptr;
    bool m_ohneAntworten = false;
    int m_gezeigteRichtung = -1; // what the step entries name: 1 upwards, 0 downwards
};
