#include "shell/Hilfefenster.h"
#include "ui_Hilfefenster.h"

#include "figure/Spirale.h"

#include <QLocale>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <array>

namespace {

QString stil(int pixel)
{
    return QStringLiteral("* { font-family: \"Verdana\"; font-size: %1px; color: black; }\n"
                          "Ueberschrift { font-size: %2px; font-weight: bold; "
                          "color: rgb(0, 0, 128); margin-top: 6px; }\n"
                          "Formel { font-size: %3px; }\n"
                          "#Inhalt { background: white; }")
        .arg(pixel)
        .arg(pixel * 4 / 3)
        .arg(pixel * 7 / 6);
}

} // namespace

Hilfefenster::Hilfefenster(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Hilfefenster>())
{
    ui->setupUi(this);
    setzeSchrift(Grundschrift);
    const auto taste = [this](const QKeySequence &folge, auto handler) {
        connect(new QShortcut(folge, this), &QShortcut::activated, this, handler);
    };
    taste(QKeySequence(Qt::Key_Escape), &QWidget::close);
    // Ctrl+Plus, and Ctrl+= where plus needs the shift key.
    for (const QKeySequence &groesser :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        taste(groesser, [this] { setzeSchrift(m_schrift + Schriftschritt); });
    taste(QKeySequence(QKeySequence::ZoomOut),
          [this] { setzeSchrift(m_schrift - Schriftschritt); });
    taste(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setzeSchrift(Grundschrift); });
}

void Hilfefenster::setzeSchrift(int pixel)
{
    pixel = std::clamp(pixel, KleinsteSchrift, GroessteSchrift);
    if (pixel == m_schrift)
        return;
    m_schrift = pixel;
    setStyleSheet(stil(pixel));
}

Hilfefenster::~Hilfefenster() = default;

void Hilfefenster::oeffne()
{
    if (!m_platziert && parentWidget())
        move(parentWidget()->frameGeometry().topLeft() + QPoint(20, 50));
    m_platziert = true;
    show();
    raise();
    activateWindow();
}

void Hilfefenster::zeigeWerte(int ecken, int verkuerzung, int radius)
{
    // A sweep asks at every tick; it changes none of these.
    const std::array<int, 3> eingaben{ecken, verkuerzung, radius};
    if (eingaben == m_eingaben)
        return;
    m_eingaben = eingaben;
    const Spiralwerte w = Spirale(ecken, verkuerzung, radius);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    ui->WSchrumpfung->setText(deutsch.toString(w.schrumpfung, 'f', 4));
    ui->WDrehwinkel->setText(deutsch.toString(w.drehwinkelGrad, 'f', 2) + u'°');
    ui->WBisEinPixel->setText(w.polygoneBisEinPixel > 0 ? QString::number(w.polygoneBisEinPixel)
                                                        : QStringLiteral("nie (q = 1)"));
    ui->WUmdrehung->setText(w.schritteJeUmdrehung > 0
                                ? deutsch.toString(w.schritteJeUmdrehung, 'f', 1)
                                : QStringLiteral("keine Drehung"));
}

void Hilfefenster::hideEvent(QHideEvent *event)
{
    m_ort = pos();
    m_ortBekannt = true;
    QWidget::hideEvent(event);
}

void Hilfefenster::showEvent(QShowEvent *event)
{
    // Window managers may place a window anew each time it is mapped.
    if (m_ortBekannt && !event->spontaneous())
        move(m_ort);
    QWidget::showEvent(event);
}
