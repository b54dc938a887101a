// The handlers of the parameter controls and the simulation sweep.

#include "shell/TFInter.h"
#include "ui_TFInter.h"

#include "controls/Timer.h"
#include "figure/Dezimaltext.h"
#include "figure/Geometrie.h"

#include <algorithm>
#include <climits>

namespace {

// Positions are computed wider than int so that a script's extreme ranges cannot overflow.
int begrenzt(qint64 wert)
{
    return static_cast<int>(std::clamp<qint64>(wert, INT_MIN, INT_MAX));
}

} // namespace

bool TFInter::uebernimmLage(const TrackBar *balken, int &spiegel)
{
    // Silent while the program itself moves the bars.
    if (m_z.Aktualisierung)
        return false;
    const int alt = spiegel;
    spiegel = balken->position();
    return spiegel != alt;
}

void TFInter::TB1C()
{
    if (!uebernimmLage(ui->TB1, m_z.Polygonzahl))
        return;
    ui->L7->setCaption(QString::number(m_z.Polygonzahl));
    Darstellung();
}

void TFInter::TB2C()
{
    if (!uebernimmLage(ui->TB2, m_z.Eckenzahl))
        return;
    ui->L8->setCaption(QString::number(m_z.Eckenzahl));
    BaueStartpolygon(m_z, m_z.Eckenzahl, ui->PaintBox1->width(), ui->PaintBox1->height(),
                     m_z.Massstab);
    Darstellung();
}

void TFInter::TB3C()
{
    if (!uebernimmLage(ui->TB3, m_z.Verkuerzung))
        return;
    ui->L10->setCaption(Verkuerzungstext(m_z.Verkuerzung));
    Darstellung();
}

void TFInter::schalteSpin(SpinButton *knopf, TrackBar *balken)
{
    const SpinButton::Haelfte haelfte = knopf->gedrueckt();
    if (haelfte == SpinButton::Haelfte::Unten)
        balken->setPosition(begrenzt(qint64{balken->position()} - 1));
    if (haelfte == SpinButton::Haelfte::Oben)
        balken->setPosition(begrenzt(qint64{balken->position()} + 1));
}

void TFInter::S13C()
{
    schalteSpin(ui->s13, ui->TB1);
}
void TFInter::S15C()
{
    schalteSpin(ui->s15, ui->TB2);
}
void TFInter::S17C()
{
    schalteSpin(ui->Rx3, ui->TB3);
}

void TFInter::S2C()
{
    m_z.SimulationLaeuft = !m_z.SimulationLaeuft;
    if (!m_z.SimulationLaeuft) {
        stoppeSimulation();
        return;
    }
    if (starteTimer(ui->Rx1->value()))
        ui->D2->setText(QStringLiteral("Stopp"));
}

void TFInter::Timer1Timer()
{
    const qint64 position = ui->TB1->position();
    const qint64 p = m_z.Aufwaerts ? position + m_z.Schrittweite : position - m_z.Schrittweite;
    if (p >= ui->TB1->maximum() || p <= ui->TB1->minimum())
        m_z.Aufwaerts = !m_z.Aufwaerts;
    ui->TB1->setPosition(begrenzt(p));
}

void TFInter::Rx1C()
{
    if (Timer1->interval() == 0)
        return;
    starteTimer(ui->Rx1->value());
}

bool TFInter::starteTimer(int ms)
{
    if (Timer1->setInterval(ms))
        return true;
    // No timer to be had: the simulation does not claim to run, and says so.
    stoppeSimulation();
    m_fehleranzeige.zeige(QStringLiteral("Nicht genügend Timer verfügbar"));
    return false;
}

void TFInter::Rx2C()
{
    m_z.Schrittweite = ui->rx2->value();
}
