#pragma once

#include "controls/Aufschrift.h"
#include "controls/Lesefeld.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/SpinButton.h"
#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "lesson/Seitenleiste.h"
#include "shell/Seitenleistenwidget.h"
#include "shell/TFInter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

// The main window's controls as the tests reach them: by what they are for
// (the parameter a track bar sets, the colour a check box chooses), never by
// their names in the form. The side panel's controls come from its own typed
// accessors; this is the one place that knows the names of the rest, so that
// a new layout changes this file and no test.
class Seitenzugriff {
public:
    using Haken = Seitenleiste::Haken;
    using Gruppe = Seitenleiste::Gruppe;

    // The controls a user reaches with the mouse, the keys or a finger, for
    // tests that run through several of them from a table.
    enum class Element {
        PolygonzahlBalken,
        EckenzahlBalken,
        VerkuerzungBalken,
        PolygonzahlKnopf,
        EckenzahlKnopf,
        VerkuerzungKnopf,
        Verzoegerung,
        Schrittweite,
        Simulation,
        Rot,
        Farbig,
        Beschreibung,
        Malfeld,
    };

    explicit Seitenzugriff(const TFInter &fenster)
        : m_fenster(fenster)
    {
    }

    // Each parameter's track bar, its spin button, and the labels with its
    // name and its value.
    TrackBar *balken(Parameter p) const { return panel().balken(p); }
    SpinButton *spinKnopf(Parameter p) const { return panel().spinKnopf(p); }
    Aufschrift *namensLabel(Parameter p) const
    {
        return kind<Aufschrift>(nachParameter(p, "L2", "L3", "L9"));
    }
    Aufschrift *wertLabel(Parameter p) const { return panel().wertLabel(p); }

    // The simulation: its button, the delay and the step, and the label above both.
    QPushButton *simulation() const { return panel().simulationsKnopf(); }
    SpinEdit *verzoegerung() const { return panel().verzoegerungsFeld(); }
    SpinEdit *schrittweite() const { return panel().schrittweitenFeld(); }
    Aufschrift *simulationsLabel() const { return kind<Aufschrift>("L6"); }

    QCheckBox *haken(Haken k) const
    {
        return k == Haken::Rot ? panel().rotBox() : panel().farbigBox();
    }

    // The four edit boxes (1 to 4) and their names.
    QLineEdit *eingabe(int nummer) const
    {
        if (nummer < 1 || nummer > 4)
            qFatal("no edit box %d", nummer);
        return panel().eingabe(nummer);
    }
    Aufschrift *eingabeName(int nummer) const
    {
        return kind<Aufschrift>(nachNummer(nummer, {"L4", "L5", "L19", "L13"}));
    }

    // The side panel's groups, top to bottom: the gap above the first bar,
    // the groups the panel mask shows or hides, and the description's group
    // with its heading and its text.
    Panel *obererAbstand() const { return kind<Panel>("P22"); }
    Panel *gruppe(Gruppe g) const
    {
        constexpr const char *namen[] = {"P23", "P24", "P21", "P28", "P25", "P19"};
        return kind<Panel>(namen[static_cast<int>(g)]);
    }
    Panel *beschreibungsgruppe() const { return kind<Panel>("P30"); }
    Panel *beschreibungskopf() const { return kind<Panel>("P16"); }
    Lesefeld *beschreibung() const { return panel().beschreibung(); }

    // The window's parts: the header strip, the side panel, the drawing
    // area's panel and the paint box in it, and the simulation's timer.
    Panel *kopfzeile() const { return kind<Panel>("P14"); }
    Panel *seitenleiste() const { return &panel(); }
    Panel *zeichenpanel() const { return kind<Panel>("P12"); }
    PaintBox *malfeld() const { return kind<PaintBox>("PaintBox1"); }
    Taktgeber *timer() const { return kind<Taktgeber>("Timer1"); }

    // What a test reports an element as: a row's name, a failure's subject.
    static const char *wort(Element e)
    {
        constexpr const char *woerter[] = {"polygon count's track bar",
                                           "corner count's track bar",
                                           "shortening's track bar",
                                           "polygon count's spin button",
                                           "corner count's spin button",
                                           "shortening's spin button",
                                           "delay",
                                           "step",
                                           "simulation button",
                                           "red polygons",
                                           "coloured polygons",
                                           "description",
                                           "drawing area"};
        static_assert(std::size(woerter) == static_cast<std::size_t>(Element::Malfeld) + 1,
                      "one word for every element");
        return woerter[static_cast<int>(e)];
    }

    QWidget *element(Element e) const
    {
        switch (e) {
        case Element::PolygonzahlBalken:
            return balken(Parameter::Polygonzahl);
        case Element::EckenzahlBalken:
            return balken(Parameter::Eckenzahl);
        case Element::VerkuerzungBalken:
            return balken(Parameter::Verkuerzung);
        case Element::PolygonzahlKnopf:
            return spinKnopf(Parameter::Polygonzahl);
        case Element::EckenzahlKnopf:
            return spinKnopf(Parameter::Eckenzahl);
        case Element::VerkuerzungKnopf:
            return spinKnopf(Parameter::Verkuerzung);
        case Element::Verzoegerung:
            return verzoegerung();
        case Element::Schrittweite:
            return schrittweite();
        case Element::Simulation:
            return simulation();
        case Element::Rot:
            return haken(Haken::Rot);
        case Element::Farbig:
            return haken(Haken::Farbig);
        case Element::Beschreibung:
            return beschreibung();
        case Element::Malfeld:
            return malfeld();
        }
        qFatal("no such element %d", static_cast<int>(e));
    }

private:
    static const char *nachParameter(Parameter p, const char *polygonzahl, const char *eckenzahl,
                                     const char *verkuerzung)
    {
        return p == Parameter::Polygonzahl ? polygonzahl
               : p == Parameter::Eckenzahl ? eckenzahl
                                           : verkuerzung;
    }

    static const char *nachNummer(int nummer, std::initializer_list<const char *> namen)
    {
        if (nummer < 1 || nummer > int(namen.size()))
            qFatal("no edit box %d", nummer);
        return namen.begin()[nummer - 1];
    }

    // A missing control is a broken form, not a failed check: the test
    // program stops and says which.
    template <typename T> T *kind(const char *name) const
    {
        T *gefunden = m_fenster.findChild<T *>(QString::fromLatin1(name));
        if (!gefunden)
            qFatal("no control %s", name);
        return gefunden;
    }

    // The side panel's own accessors where it has them; the rest of the
    // window by the names in its forms.
    Seitenleistenwidget &panel() const
    {
        if (!m_fenster.seitenpanel())
            qFatal("no side panel");
        return *m_fenster.seitenpanel();
    }

    const TFInter &m_fenster;
};
