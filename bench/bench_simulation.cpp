// The real window offscreen: how long it takes to show its first picture, and
// the simulation's pace on the heaviest figure (1 ms delay, step 1, 16
// corners, 1 %) over a few seconds of simulating. Both report the process's
// peak resident memory.

#include "shell/TFInter.h"

#include "controls/SpinEdit.h"
#include "controls/TrackBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int Sekunden = 3;

// Counts the paints of the drawing area: what reaches the screen.
class Bildzaehler : public QObject {
public:
    quint64 anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

double spitzenspeicherKiB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return double(nutzung.ru_maxrss);
}

// From constructing the window (form, lesson script, start polygon) to the
// first paint of its drawing area.
void ersterBild(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        TFInter fenster;
        Bildzaehler bilder;
        fenster.findChild<QWidget *>(QStringLiteral("PaintBox1"))->installEventFilter(&bilder);
        fenster.show();
        while (bilder.anzahl == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(uhr.nsecsElapsed() / 1e9);
    }
    state.counters["peak_rss_kib"] = spitzenspeicherKiB();
}

void ticksPerSecond(benchmark::State &state)
{
    TFInter fenster;
    fenster.show();
    QCoreApplication::processEvents();
    fenster.findChild<TrackBar *>(QStringLiteral("TB2"))->setPosition(16);
    fenster.findChild<TrackBar *>(QStringLiteral("TB3"))->setPosition(1);
    fenster.findChild<SpinEdit *>(QStringLiteral("Rx1"))->setValue(1);
    fenster.findChild<SpinEdit *>(QStringLiteral("rx2"))->setValue(1);
    auto *tb1 = fenster.findChild<TrackBar *>(QStringLiteral("TB1"));
    auto *d2 = fenster.findChild<QPushButton *>(QStringLiteral("D2"));

    quint64 ticks = 0;
    QObject::connect(tb1, &TrackBar::changed, [&] { ++ticks; });
    Bildzaehler bilder;
    fenster.findChild<QWidget *>(QStringLiteral("PaintBox1"))->installEventFilter(&bilder);
    double sekunden = 0;
    quint64 zeichnungen = 0;
    QObject::connect(&fenster, &TFInter::dargestellt, [&] { ++zeichnungen; });
    for (auto _ : state) {
        ticks = 0;
        bilder.anzahl = 0;
        d2->click();
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < Sekunden * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        d2->click();
        sekunden += uhr.elapsed() / 1000.0;
        state.SetIterationTime(uhr.elapsed() / 1000.0);
    }
    state.counters["ticks_per_second"] = double(ticks) / (sekunden / state.iterations());
    state.counters["redraws_per_second"] = double(zeichnungen) / sekunden;
    state.counters["frames_per_second"] = double(bilder.anzahl) / sekunden;
    state.counters["peak_rss_kib"] = spitzenspeicherKiB();
}

} // namespace

BENCHMARK(ersterBild)
    ->Name("startup/first_picture")
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(ticksPerSecond)
    ->Name("simulation/ticks_per_second")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
