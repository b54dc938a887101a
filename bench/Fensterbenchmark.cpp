// The main of the benchmarks that open widgets: offscreen, unless another
// platform was asked for, on a screen that holds the window at its designed
// size, in the design's pixels.
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORLINEN_SCHIRM);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
