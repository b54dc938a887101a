#pragma once

#include <QObject>
#include <QTimer>

// A timer driven by its interval alone: 0 means stopped; setting a different
// value stops it and, unless the value is 0, starts it anew with that period;
// setting the value it has changes nothing.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    // False when the platform could not start the timer; it is then stopped
    // and its interval is 0.
    bool setInterval(int ms);

    // For tests of the failure path: the platform refuses to start timers.
    void setErschoepft(bool erschoepft) { m_erschoepft = erschoepft; }

signals:
    void tick();

private:
    QTimer m_timer;
    int m_interval = 0;
    bool m_erschoepft = false;
};
