#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <functional>

#include "desktop/classroom/classroom_menu.h"
#include "desktop/window/main_window.h"

namespace kovarex {
namespace {

// Arg: 0 positive pulses, 1 shaper, 2 divider (the plots change most per tick).
ElementId selectorFor(int64_t mode) {
    return mode == 1 ? ElementId::Panel4 : mode == 2 ? ElementId::Panel5 : ElementId::Panel2;
}

void startRunning(TForm1& form, MainWindow& window, int64_t mode) {
    window.setManualClock(true);
    window.show();
    form.click(selectorFor(mode));
    window.syncWithForm();
    form.click(ElementId::Panel7);
    window.syncWithForm();
    for (int i = 0; i < 20; ++i) window.tick();
}

// The memory that the last ten seconds (100 frames at 1x) hold once the
// history is full: what the history counts, and what the allocator has handed
// out for it.
void BM_HistoryMemory(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        MainWindow window(form);
        const size_t before = mallinfo2().uordblks;
        ClassroomMenu tools(window);
        startRunning(form, window, state.range(0));
        for (int i = 0; i < 150; ++i) window.tick();
        state.counters["history_MB"] = static_cast<double>(tools.history().bytes()) / 1e6;
        state.counters["allocated_MB"] = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
        state.counters["whole_frames_MB"] = 100.0 * 633 * 377 * 3 / 1e6;
    }
}
BENCHMARK(BM_HistoryMemory)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Iterations(1)->Unit(benchmark::kMillisecond);

// A running tick of the window with the classroom tools keeping the history:
// the handler, the repaint of what it invalidated and the recording of the
// frame, in the window `arrange` set up. The mode as above.
void tickWithHistory(benchmark::State& state, const std::function<void(MainWindow&)>& arrange) {
    TForm1 form;
    MainWindow window(form);
    ClassroomMenu tools(window);
    arrange(window);
    startRunning(form, window, state.range(0));
    QApplication::processEvents();
    for (auto _ : state) {
        window.tick();
        QApplication::processEvents();
    }
    state.counters["zoom"] = window.shownZoom();
}

// Second argument the whole zoom.
void BM_TickWithHistory(benchmark::State& state) {
    tickWithHistory(state, [&state](MainWindow& w) { w.setZoom(static_cast<int>(state.range(1))); });
}
BENCHMARK(BM_TickWithHistory)->ArgsProduct({{0, 1}, {1, 2}})->ArgNames({"mode", "zoom"})->Unit(benchmark::kMicrosecond);

// With the explanation below the scene, which the kept picture includes.
void BM_TickWithHistoryExplained(benchmark::State& state) {
    tickWithHistory(state, [](MainWindow& w) { w.setExplanationShown(true); });
}
BENCHMARK(BM_TickWithHistoryExplained)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// Fitted into a window of 1500 x 900, as a maximised window or full screen
// shows it: a fractional zoom, the picture kept at the next whole scale.
void BM_TickWithHistoryFitted(benchmark::State& state) {
    tickWithHistory(state, [](MainWindow& w) {
        w.resize(1500, 900);
        w.fitToWindow();
    });
}
BENCHMARK(BM_TickWithHistoryFitted)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovarex
