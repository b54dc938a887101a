#include "controls/Timer.h"

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    // The simulation runs at 1 ms; a coarse timer would stretch it.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

bool Timer::setInterval(int ms)
{
    if (ms == m_interval)
        return true;
    m_timer.stop();
    m_interval = 0;
    if (ms == 0)
        return true;
    if (ms < 0 || m_erschoepft)
        return false;
    m_timer.start(ms);
    if (!m_timer.isActive())
        return false;
    m_interval = ms;
    return true;
}
