#include "controls/Taktgeber.h"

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
    const qint64 soll = m_uhr.nsecsElapsed() / (qint64{m_interval} * 1000000);
    m_geliefert = std::max(m_geliefert, soll - MaxNachzuholen);
    const quint64 lauf = m_lauf;
    while (m_geliefert < soll) {
        ++m_geliefert;
        emit tick();
        // A handler that stopped or retimed the timer ends the catch-up at once.
        if (m_lauf != lauf)
            return;
    }
    emit eingeholt();
}
