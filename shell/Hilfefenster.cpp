#include "shell/Hilfefenster.h"
#include "ui_Hilfefenster.h"

#include "figure/Dezimaltext.h"
#include "figure/Spirale.h"

#include <QLocale>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>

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

void Hilfefenster::zeigeWerte(int ecken, int verkuerzung, int radius, int hoechstePolygonzahl)
{
    // A sweep asks at every tick; it changes none of these.
    const std::array<int, 4> eingaben{ecken, verkuerzung, radius, hoechstePolygonzahl};
    if (eingaben == m_eingaben)
        return;
    m_eingaben = eingaben;
    const Spiralwerte w = Spirale(ecken, verkuerzung, radius);
    QLocale deutsch(QLocale::German, QLocale::Germany);
    // As the counts: 7565, not 7.565.
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto grad = [&](double winkel) {
        return (winkel < 0 ? QStringLiteral("−") : QString()) +
               deutsch.toString(std::fabs(winkel), 'f', 2) + u'°';
    };
    const QString eineEcke =
        QString::fromStdString(Dezimaltext(360.0 / std::max(ecken, 3), 1, 2)) + u'°';

    ui->WRadius->setText(w.radius == 1 ? QStringLiteral("1 Bildpunkt")
                                       : QStringLiteral("%1 Bildpunkte").arg(w.radius));
    ui->WSchrumpfung->setText(deutsch.toString(w.schrumpfung, 'f', w.schrumpfungStellen));
    ui->WDrehwinkel->setText(grad(w.drehwinkelGrad));
    switch (w.fall) {
    case Spiralfall::Spirale:
        ui->WDrehung->setText(grad(w.sichtbareDrehungGrad) + QStringLiteral(", ") + w.drehsinn);
        ui->WUmdrehung->setText(deutsch.toString(w.schritteJeUmdrehung, 'f', 1));
        ui->WFall->setText(
            w.sichtbareDrehungGrad > 0
                ? QStringLiteral("Die Arme der Spiralen winden sich im Uhrzeigersinn zur Mitte.")
                : QStringLiteral("Die Arme der Spiralen winden sich gegen den Uhrzeigersinn zur "
                                 "Mitte. Jede Ecke dreht sich zwar um φ = %1 im Uhrzeigersinn, "
                                 "doch das ist fast eine ganze Ecke (%2); das Auge sieht die "
                                 "kleine Drehung ψ = %3 zurück.")
                      .arg(grad(w.drehwinkelGrad), eineEcke, grad(w.sichtbareDrehungGrad)));
        break;
    case Spiralfall::Wechselnd:
        ui->WDrehung->setText(QStringLiteral("±") + grad(w.sichtbareDrehungGrad) +
                              QStringLiteral(", ") + w.drehsinn);
        ui->WUmdrehung->setText(QStringLiteral("keine: Die Polygone wechseln sich ab."));
        ui->WFall->setText(
            QStringLiteral("Bei der Verkürzung 0,5 entsteht keine Spirale: Jedes Polygon ist "
                           "gegen das vorige um eine halbe Ecke (%1) gedreht, nach links so weit "
                           "wie nach rechts. Jedes zweite Polygon liegt wieder wie das erste, die "
                           "Polygone wechseln sich also ab.")
                .arg(grad(w.sichtbareDrehungGrad)));
        break;
    case Spiralfall::Stillstand:
        ui->WDrehung->setText(grad(w.sichtbareDrehungGrad) + QStringLiteral(", ") + w.drehsinn);
        ui->WUmdrehung->setText(QStringLiteral("keine: Die Figur dreht sich nicht."));
        ui->WFall->setText(QStringLiteral(
            "Bei der Verkürzung 1 liegt jede neue Ecke genau auf der nächsten alten Ecke: "
            "Jedes Polygon ist das erste, du siehst ein einziges stilles Polygon. Das zuletzt "
            "gezeichnete liegt obenauf und verdeckt das erste, darum siehst du seine Farbe "
            "und nicht das Blau des ersten."));
        break;
    }
    if (w.polygoneBisEinPixel <= 0)
        ui->WBisEinPixel->setText(QStringLiteral("nie: Mit q = 1 bleibt der Radius gleich."));
    else if (w.polygoneBisEinPixel > hoechstePolygonzahl)
        ui->WBisEinPixel->setText(
            QStringLiteral("%1 – mehr, als das Seitenpanel zeichnen kann (höchstens %2).")
                .arg(w.polygoneBisEinPixel)
                .arg(hoechstePolygonzahl));
    else
        ui->WBisEinPixel->setText(QString::number(w.polygoneBisEinPixel));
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
