// The entry of the benchmarks that need the real window: Qt on the offscreen
// platform, so that they run without a display.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop/startup/application_setup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kovarex::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
