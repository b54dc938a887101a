#pragma once

#include "controls/Gestaltung.h"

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

    explicit Hilfefenster(QWidget *parent = nullptr);
    ~Hilfefenster() override;

    // Shows the window in front: the first time over its parent's drawing
    // area, so that the side panel stays in sight; later where it was.
    void oeffne();

    // Shows the values for `ecken` corners, the shortening in percent and the
    // start radius in pixels; `hoechstePolygonzahl` is the most polygons the
    // side panel draws.
    void zeigeWerte(int ecken, int verkuerzung, int radius, int hoechstePolygonzahl);

    // The size of the text, in pixels, within its bounds.
    int schrift() const { return m_schrift; }
    void setzeSchrift(int pixel);

    // Shows another content text in place of the lesson's (for an author's
    // draft, and for tests); the current values stay.
    void zeigeInhalt(std::string_view hilfetext);

    // What the content text could not be read as, one German message a line.
    const QStringList &fehler() const { return m_fehler; }

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void baue(std::string_view hilfetext);
    void fuelle();

    std::unique_ptr<Ui::Hilfefenster> ui;
    // What shows a live value, refilled when the values change.
    std::vector<std::function<void(const std::map<std::string, std::string> &)>> m_fuellungen;
    std::vector<Hilfebild *> m_bilder;
    std::map<std::string, std::string> m_werte;
    QStringList m_fehler;
    std::array<int, 4> m_eingaben{-1, -1, -1, -1};
    QPoint m_ort;
    bool m_ortBekannt = false;
    bool m_platziert = false;
    int m_schrift = 0;
};
