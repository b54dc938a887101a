// The handlers of the parameter controls and the simulation sweep.

#include "shell/TFInter.h"
#include "ui_TFInter.h"

#include "controls/Fehleranzeige.h"
#include "controls/Timer.h"
#include "figure/Geometrie.h"
#include "interaction/Dezimaltext.h"

#include <algorithm>
#include <climits>

namespace {

// Positions are computed wider than int so that a script's extreme ranges cannot overflow.
int begrenzt(qint64 wert)
{
    return static_cast<int>(std::clamp<qint64>(wert, INT_MIN, INT_MAX));
}

} // namespace

void TFInter::TB1C()
{
    if (m_z.Aktualisierung)
        return;
    const int alt = m_z.Polygonzahl;
    m_z.Polygonzahl = ui->TB1->position();
    if (m_z.Polygonzahl == alt)
        return;
    ui->L7->setCaption(QString::number(m_z.Polygonzahl));
    Darstellung();
}

void TFInter::TB2C()
{
    if (m_z.Aktualisierung)
        return;
    const int alt = m_z.Eckenzahl;
    m_z.Eckenzahl = ui->TB2->position();
    if (m_z.Eckenzahl == alt)
        return;
    ui->L8->setCaption(QString::number(m_z.Eckenzahl));
    BaueStartpolygon(m_z, m_z.Eckenzahl, ui->PaintBox1->width(), ui->PaintBox1->height());
    Darstellung();
}

void TFInter::TB3C()
{
    if (m_z.Aktualisierung)
        return;
    const int alt = m_z.Verkuerzung;
    m_z.Verkuerzung = ui->TB3->position();
    if (m_z.Verkuerzung == alt)
        return;
    const auto anteil = static_cast<double>(static_cast<long double>(m_z.Verkuerzung) / 100);
    ui->L10->setCaption(Dezimaltext(anteil, 1, 2));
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
    if (!Timer1->setInterval(ui->Rx1->value())) {
        // No timer to be had: the simulation did not start, and says so.
        stoppeSimulation();
        Fehleranzeige::zeige(this, QStringLiteral("Nicht genügend Timer verfügbar"));
        return;
    }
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
    if (!Timer1->setInterval(ui->Rx1->value())) {
        stoppeSimulation();
        Fehleranzeige::zeige(this, QStringLiteral("Nicht genügend Timer verfügbar"));
    }
}

void TFInter::Rx2C()
{
    m_z.Schrittweite = ui->rx2->value();
}
