#include "shell/Hilfefenster.h"
#include "ui_Hilfefenster.h"

#include "figure/Spirale.h"

#include <QLocale>
#include <QShortcut>
#include <QShowEvent>

namespace {

void setzeText(QLabel *label, const QString &text)
{
    // A sweep asks for the values at every tick; most ticks change none.
    if (label->text() != text)
        label->setText(text);
}

} // namespace

Hilfefenster::Hilfefenster(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::Hilfefenster>())
{
    ui->setupUi(this);
    auto *schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

Hilfefenster::~Hilfefenster() = default;

void Hilfefenster::zeigeWerte(int ecken, int verkuerzung, int radius)
{
    const Spiralwerte w = Spirale(ecken, verkuerzung, radius);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    setzeText(ui->WSchrumpfung, deutsch.toString(w.schrumpfung, 'f', 4));
    setzeText(ui->WDrehwinkel, deutsch.toString(w.drehwinkelGrad, 'f', 2) + u'°');
    setzeText(ui->WBisEinPixel, w.polygoneBisEinPixel > 0 ? QString::number(w.polygoneBisEinPixel)
                                                          : QStringLiteral("nie (q = 1)"));
    setzeText(ui->WUmdrehung, w.schritteJeUmdrehung > 0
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
