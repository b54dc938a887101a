#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// A timer driven by its interval alone: 0 means stopped; setting a different
// value stops it and, unless the value is 0, starts it anew with that period;
// setting the value it has changes nothing.
//
// It keeps its pace: tick n comes n periods after the start, measured on a
// monotonic clock. The ticks owed are delivered one after the other, each
// after the previous handler has returned, whenever the timer wakes: at its
// period, but no more often than once a display frame (MinWeckMs), so a
// period shorter than a frame brings its ticks in small batches that the
// screen shows as one picture. A handler or a paint that held the event loop
// is caught up the same way, at most the core's HoechstensNachgeholt ticks
// behind (interaction/Bedienregeln.h, which counts the ticks owed); an older
// backlog is dropped, so a slow handler cannot cause a storm.
class Taktgeber : public QObject {
    Q_OBJECT

public:
    // Asked before every start whether the platform grants a timer.
    using Zuteilung = std::function<bool()>;

    static constexpr int MinWeckMs = 16;

    explicit Taktgeber(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    // False when the timer could not be started; it is then stopped and its
    // interval is 0.
    bool setInterval(int ms);

    // Replaces the platform's answer to "is a timer to be had?"; an empty
    // function restores it. The window offers this as a seam for tests.
    void setZuteilung(Zuteilung zuteilung) { m_zuteilung = std::move(zuteilung); }

signals:
    void tick();
    // The ticks owed at one wake are delivered (not sent when a handler
    // stopped or retimed the timer on the way): what only the screen shows
    // can follow once a batch instead of once a tick.
    void eingeholt();

private:
    void faellig();

    QTimer m_timer;
    QElapsedTimer m_uhr;
    Zuteilung m_zuteilung;
    int m_interval = 0;
    qint64 m_geliefert = 0;
    quint64 m_lauf = 0;
};
