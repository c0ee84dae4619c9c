#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop/window/main_window.h"

namespace kovarex {
namespace {

// A running tick of the real window on Qt's offscreen platform: the handler, the
// recomposition of what it invalidated, and the widget repaint of that area.
// First argument 0: positive pulses; 1: the shaper. Second: the zoom, at which
// the scene is composited and repainted.
void BM_WindowTick(benchmark::State& state) {
    TForm1 form;
    MainWindow window(form);
    window.setManualClock(true);
    window.setZoom(static_cast<int>(state.range(1)));
    window.show();
    if (state.range(0) == 1) {
        form.click(ElementId::Panel4);
        window.syncWithForm();
    }
    form.click(ElementId::Panel7);
    window.syncWithForm();
    for (int i = 0; i < 20; ++i) window.tick();
    QApplication::processEvents();
    for (auto _ : state) {
        window.tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowTick)->ArgsProduct({{0, 1}, {1, 2}})->ArgNames({"shaper", "zoom"});

}  // namespace
}  // namespace kovarex
