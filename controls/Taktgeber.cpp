#include "controls/Taktgeber.h"

#include "interaction/Bedienregeln.h"

#include <algorithm>

Taktgeber::Taktgeber(QObject *parent)
    : QObject(parent)
{
    // The simulation runs at 1 ms; a coarse timer would stretch it.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Taktgeber::faellig);
}

bool Taktgeber::setInterval(int ms)
{
    if (ms == m_interval)
        return true;
    m_timer.stop();
    m_interval = 0;
    ++m_lauf;
    if (ms == 0)
        return true;
    if (ms < 0 || (m_zuteilung && !m_zuteilung()))
        return false;
    m_timer.start(std::max(ms, MinWeckMs));
    if (!m_timer.isActive())
        return false;
    m_interval = ms;
    m_geliefert = 0;
    m_uhr.start();
    return true;
}

void Taktgeber::faellig()
{
    // A timeout already on its way when the timer was stopped owes nothing.
    if (m_interval == 0)
        return;
    // Counted from the start: Qt's timer skips the periods that a slow
    // handler covered, and wakes at most once a frame.
    const Nachholung offen =
        NachgeholteTakte(FaelligeTakte(m_uhr.nsecsElapsed(), m_interval), m_geliefert);
    m_geliefert += offen.uebersprungen;
    const qint64 bis = m_geliefert + offen.faellig;
    const quint64 lauf = m_lauf;
    while (m_geliefert < bis) {
        ++m_geliefert;
        emit tick();
        // A handler that stopped or retimed the timer ends the catch-up at once.
        if (m_lauf != lauf)
            return;
    }
    emit eingeholt();
}
