#pragma once

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class Hilfefenster;
}

// The lesson's help: how to use the side panel, why the spirals appear, and
// the spiral's values for the current settings. A window of its own beside
// the main window, not modal; Escape closes it, and it opens again where it
// was.
class Hilfefenster : public QWidget {
    Q_OBJECT

public:
    explicit Hilfefenster(QWidget *parent = nullptr);
    ~Hilfefenster() override;

    // Shows the window in front: the first time over its parent's drawing
    // area, so that the side panel stays in sight; later where it was.
    void oeffne();

    // Shows the values for `ecken` corners, the shortening in percent and the
    // start radius in pixels.
    void zeigeWerte(int ecken, int verkuerzung, int radius);

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Hilfefenster> ui;
    std::array<int, 3> m_eingaben{-1, -1, -1};
    QPoint m_ort;
    bool m_ortBekannt = false;
    bool m_platziert = false;
};
