#pragma once

#include "controls/Panel.h"
#include "interaction/Bedienregeln.h"
#include "lesson/Seitenleiste.h"

#include <QString>

#include <QFont>
#include <QRect>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Ui {
class Seitenleistenwidget;
}
class Aufschrift;
class FokusStil;
class Lesefeld;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SpinButton;
class SpinEdit;
class TrackBar;

// The side panel right of the drawing area, built from its own form: the
// three track bars with their spin buttons and value labels, the edit boxes,
// the simulation's group, the two colour check boxes and the description.
// The lesson sets it through Seitenleiste, each of the lesson's names mapped
// to its control in one table; the window hears through its signals what the
// user meant. It also keeps the help context number that the script sets.
class Seitenleistenwidget : public Panel, public Seitenleiste {
    Q_OBJECT

public:
    explicit Seitenleistenwidget(QWidget *parent = nullptr);
    ~Seitenleistenwidget() override;

    // The controls, for the window's wiring and for tests.
    TrackBar *balken(Balken balken) const { return m_balken[index(balken)]; }
    SpinButton *spinKnopf(Balken balken) const { return m_knopf[index(balken)]; }
    Aufschrift *wertLabel(Balken balken) const;
    QLineEdit *eingabe(int nummer) const; // 1 to 4
    SpinEdit *verzoegerungsFeld() const;
    SpinEdit *schrittweitenFeld() const;
    QPushButton *simulationsKnopf() const;
    QCheckBox *rotBox() const { return m_haken[index(Haken::Rot)]; }
    QCheckBox *farbigBox() const { return m_haken[index(Haken::Farbig)]; }
    Lesefeld *beschreibung() const;
    int hilfekontext() const { return m_hilfekontext; }

    // Shows a track bar's value in its label (UTF-8). The shortening's track
    // bar counts in percent, so a screen reader is given the label's text too.
    void zeigeWert(Balken balken, const std::string &text);
    // The button's caption: "Stopp" while the simulation runs.
    void zeigeSimulation(bool laeuft);
    // One step of the simulation: the polygon count's track bar goes to `lage`
    // and its handler runs at once, but the bar and its label show it only
    // when the burst of steps is over (zeigeSimulationswert, or the next pass of the
    // event loop). A simulation at 1 ms takes sixteen steps a frame, and each shown
    // value is work for the screen and an event for a screen reader.
    void simuliereZu(int lage);
    void zeigeSimulationswert();
    // A lesson of discovery: the value labels beside the bars hidden, their
    // places left empty, so that nothing else moves.
    void verbirgWerte(bool verborgen);

    // For a projector: every control, its text and the gaps between them
    // half as large again (text at least Beamerschrift pixels); off, the form's
    // design, pixel for pixel. The panel's width follows; the window makes room.
    void zeigeGross(bool gross);
    bool gross() const { return m_gross; }

    void setzeSichtbar(Gruppe gruppe, bool sichtbar) override;
    void setzeHilfekontext(int nummer) override { m_hilfekontext = nummer; }
    void setzeMinimum(Balken balken, int wert) override;
    void setzeMaximum(Balken balken, int wert) override;
    void setzeFrequenz(Balken balken, int wert) override;
    void setzePosition(Balken balken, int wert) override;
    void setzeText(Feld feld, const std::string &text) override;
    void setzeEingabegruppe(int hoehe) override;
    void setzeHaken(Haken haken, bool an) override;
    void leereBeschreibung() override;
    void fuegeBeschreibungAn(const std::string &zeile) override;

signals:
    // A track bar moved or was told it moved (also a step at a bound); the
    // argument is its position.
    void polygonzahlGeaendert(int lage);
    void eckenzahlGeaendert(int lage);
    void verkuerzungGeaendert(int lage);
    // A colour check box changed; both boxes' states.
    void farbeGeaendert(bool rot, bool farbig);
    void simulationGeklickt();
    void verzoegerungGeaendert(int ms);
    void schrittweiteGeaendert(int schritt);

private:
    template <typename E> static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    void zeigeWert(Balken balken, const QString &text);
    void gestalte();
    void verbinde();
    void vergroessere();
    void zeigeTeileGross(bool gross);
    void stelleEntwurfWiederHer();

    using Textfeld = std::variant<Aufschrift *, QLineEdit *, QCheckBox *>;

    std::unique_ptr<Ui::Seitenleistenwidget> ui;
    std::array<Panel *, 6> m_gruppe;
    std::array<TrackBar *, 3> m_balken;
    std::array<SpinButton *, 3> m_knopf;
    std::array<Textfeld, 16> m_feld;
    std::array<QCheckBox *, 2> m_haken;
    int m_hilfekontext = EntwurfsHilfekontext;
    // The simulation's latest value text while the label still shows an older one.
    QString m_simulationswert;
    bool m_inSimulation = false;
    bool m_simulationswertAusstehend = false;
    // The design's measures of every widget the projector's view enlarges,
    // taken when it is switched on and put back when it is switched off.
    struct Entwurfsmass {
        QWidget *widget;
        QRect geometrie;
        QSize minimum;
        QSize maximum;
        std::optional<QFont> schrift; // only where the design gives the widget its own
    };
    std::vector<Entwurfsmass> m_entwurf;
    bool m_gross = false;
    FokusStil *m_fokusstil = nullptr;
};
