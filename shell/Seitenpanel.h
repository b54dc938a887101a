#pragma once

#include "lesson/Seitenleiste.h"

#include <QString>

#include <array>
#include <string>
#include <variant>

namespace Ui {
class TFInter;
}
class Label;
class Panel;
class QCheckBox;
class QLineEdit;
class SpinButton;
class TrackBar;

// The side panel of the main window as the lesson sees it: each name of the
// lesson mapped to its control in the form, in one table. The script pass
// sets the panel through it, and the window's handlers find their controls
// here. It also keeps the help context number that the script sets.
class Seitenpanel : public Seitenleiste {
public:
    // The form's help context number until the script sets the lesson's.
    static constexpr int EntwurfsHilfekontext = 101;

    explicit Seitenpanel(Ui::TFInter &ui);

    TrackBar *balken(Balken balken) const { return m_balken[index(balken)]; }
    SpinButton *knopf(Balken balken) const { return m_knopf[index(balken)]; }
    // Shows a track bar's value in its label (UTF-8). The shortening's track
    // bar counts in percent, so a screen reader is given the label's text too.
    void zeigeWert(Balken balken, const std::string &text);
    int hilfekontext() const { return m_hilfekontext; }

    void setzeSichtbar(Gruppe gruppe, bool sichtbar) override;
    void setzeHilfekontext(int nummer) override { m_hilfekontext = nummer; }
    void setzeMinimum(Balken balken, int wert) override;
    void setzeMaximum(Balken balken, int wert) override;
    void setzeFrequenz(Balken balken, int wert) override;
    void setzePosition(Balken balken, int wert) override;
    void setzeText(Feld feld, const std::string &text) override;
    void setzeEingabegruppe(int hoehe) override;
    void setzeHaken(Kasten kasten, bool an) override;
    void leereBeschreibung() override;
    void fuegeBeschreibungAn(const std::string &zeile) override;

private:
    template <typename E> static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    void zeigeWert(Balken balken, const QString &text);

    using Textfeld = std::variant<Label *, QLineEdit *, QCheckBox *>;

    Ui::TFInter &ui;
    std::array<Panel *, 6> m_gruppe;
    std::array<TrackBar *, 3> m_balken;
    std::array<SpinButton *, 3> m_knopf;
    std::array<Textfeld, 16> m_feld;
    std::array<QCheckBox *, 2> m_kasten;
    int m_hilfekontext = EntwurfsHilfekontext;
};
