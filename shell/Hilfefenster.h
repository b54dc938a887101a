#pragma once

#include "controls/Gestaltung.h"
#include "lesson/Hilfetext.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class Hilfefenster;
}
class Hilfebild;
class QLabel;

// The lesson's help: how to use the side panel, why the spirals appear, and
// the spiral's values for the current settings. Its content is the lesson's
// content file (Lektionshilfe()), rendered block by block. A window of its
// own beside the main window and above it, not modal; Escape closes it, and
// it opens again where it was. Ctrl+Plus and Ctrl+Minus make its text larger
// and smaller, Ctrl+0 gives it its first size again.
class Hilfefenster : public QWidget {
    Q_OBJECT

public:
    static constexpr int Grundschrift = ::Grundschrift; // pixels, as the main window's
    static constexpr int KleinsteSchrift = 8;
    static constexpr int GroessteSchrift = 32;
    static constexpr int Schriftschritt = 2;

    // Without answers (a lesson of discovery), an exercise shows its question
    // alone, with no button to reveal what the pupils are to find.
    explicit Hilfefenster(QWidget *parent = nullptr, bool ohneAntworten = false);
    ~Hilfefenster() override;

    // The narrowest frame the help is given to fit beside the main window.
    static constexpr int MindestRahmenbreite = 400;

    // Shows the window in front and gives it the keys: the first time beside
    // its parent's window (platzNeben, away from the drawing area `figur`),
    // later where it was.
    void oeffne(const QWidget *figur);

    // Where the help's frame of `groesse` goes the first time, in screen
    // pixels: beside the main window's frame `hauptfenster` on the right,
    // else on the left, where the available `schirm` has room for it (made
    // narrower down to MindestRahmenbreite to fit); where it has not, at the
    // screen's right edge over the side panel, covering as little of the
    // drawing area `figur` as it can. Its top is the main window's, within
    // the screen.
    static QRect platzNeben(const QRect &hauptfenster, const QRect &figur, const QRect &schirm,
                            const QSize &groesse);

    // Shows the values for `ecken` corners, the shortening in percent and the
    // start radius in pixels; `polygonzahl` is how many the pupil draws,
    // `hoechstePolygonzahl` the most the side panel draws.
    void zeigeWerte(int ecken, int verkuerzung, int radius, int polygonzahl,
                    int hoechstePolygonzahl);

    // The size of the text, in pixels, within its bounds.
    int schrift() const { return m_schrift; }
    void setzeSchrift(int pixel);

    // Shows another content text in place of the lesson's (for an author's
    // draft, and for tests); the current values stay.
    void zeigeInhalt(std::string_view hilfetext);

    // Scrolls the heading with the anchor `anker` to the top and gives it
    // the keys, as a link of the contents does; false if there is none.
    bool springe(const QString &anker);

    // What the content text could not be read as, one German message a line.
    const QStringList &fehler() const { return m_fehler; }

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The content's widgets, one block after another, named by kind and number.
    void baue(std::string_view hilfetext);
    void leere();
    void zeigeFehler(const std::vector<Hilfefehler> &fehler);
    void fuegeAn(const Hilfeblock &block, int nummer);
    void fuegeFormelAn(const Hilfeblock &block, int nummer);
    void fuegeVerzeichnisAn(const Hilfeblock &block, int nummer);
    void fuegeBildAn(const Hilfeblock &block, int nummer);
    void fuegeAufgabeAn(const Hilfeblock &block, int nummer);
    // The field `feld` (counted from 1) of exercise `nummer`: its label, the
    // line to type in, "Prüfen" and the line the core's checker answers in.
    QWidget *antwortfeld(const Antwortzeile &zeile, int nummer, int feld, QWidget *aufgabe);
    // Running text in `label` after `davor`: its rich text and what a screen
    // reader hears (formulas by their spoken forms), refilled with the values
    // where it shows any; hidden while empty where `leerVerborgen`.
    void setzeFliesstext(QLabel *label, const Fliesstext &text, const QString &davor,
                         bool leerVerborgen = false);
    void fuelle();

    std::unique_ptr<Ui::Hilfefenster> ui;
    // What shows a live value, refilled when the values change.
    std::vector<std::function<void(const std::map<std::string, std::string> &)>> m_fuellungen;
    std::vector<Hilfebild *> m_bilder;
    std::map<std::string, std::string> m_werte;
    QStringList m_fehler;
    std::array<int, 5> m_eingaben{-1, -1, -1, -1, -1};
    QPoint m_ort;
    bool m_ortBekannt = false;
    bool m_platziert = false;
    int m_schrift = 0;
    bool m_ohneAntworten = false;
};
