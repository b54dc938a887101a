// The help's text size by its keys: one Ctrl+Plus, from the key event to the
// help laid out anew and painted, in the window's first size: from the
// first text size at the top of the text and scrolled to the middle (where
// the paragraph at the top is kept in view), and from a large one. Each step
// up is followed, untimed, by one down, so that every run starts alike.

#include "shell/Hilfefenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Everything the key set off, laid out and on the window's backing store.
void ausgelegt(Hilfefenster &hilfe)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hilfe.repaint();
    QCoreApplication::processEvents();
}

void ctrlPlus(benchmark::State &state)
{
    const int schrift = int(state.range(0));
    const bool mitte = state.range(1) != 0;
    Hilfefenster hilfe;
    hilfe.show();
    if (!QTest::qWaitForWindowExposed(&hilfe)) {
        state.SkipWithError("the help was not shown");
        return;
    }
    QApplication::setActiveWindow(&hilfe);
    hilfe.setzeSchrift(schrift);
    ausgelegt(hilfe);
    if (mitte) {
        QScrollBar *leiste =
            hilfe.findChild<QScrollArea *>(QStringLiteral("Rolle"))->verticalScrollBar();
        leiste->setValue(leiste->maximum() / 2);
        ausgelegt(hilfe);
    }
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(&hilfe, Qt::Key_Plus, Qt::ControlModifier);
        ausgelegt(hilfe);
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        if (hilfe.schrift() != schrift + Hilfefenster::Schriftschritt) {
            state.SkipWithError("Ctrl+Plus did not change the text size");
            return;
        }
        QTest::keyClick(&hilfe, Qt::Key_Minus, Qt::ControlModifier);
        ausgelegt(hilfe);
    }
}

} // namespace

BENCHMARK(ctrlPlus)
    ->Name("help/ctrl_plus")
    ->ArgNames({"px", "middle"})
    ->Args({Hilfefenster::Grundschrift, 0})
    ->Args({Hilfefenster::Grundschrift, 1})
    ->Args({24, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
