#include <benchmark/benchmark.h>
#include <malloc.h>

#include "desktop/classroom/classroom_menu.h"
#include "history/frame_history.h"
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
    form.click(ElementId::Panel7);
    window.syncWithForm();
    for (int i = 0; i < 20; ++i) window.tick();
}

// The memory that the last ten seconds (100 frames at 1x) hold once the
// history is full: what the history counts, and what the allocator has handed
// out for it.
void BM_HistoryMemory(benchmark::State& state) {
    TForm1 form;
    MainWindow window(form);
    startRunning(form, window, state.range(0));
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        history::FrameHistory history(ClassroomMenu::kHistoryFrames);
        for (int i = 0; i < 150; ++i) {
            window.tick();
            history.add(window.scenePicture(1));
        }
        state.counters["history_MB"] = static_cast<double>(history.bytes()) / 1e6;
        state.counters["allocated_MB"] = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
        state.counters["whole_frames_MB"] = 100.0 * 633 * 377 * 3 / 1e6;
    }
}
BENCHMARK(BM_HistoryMemory)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Iterations(1)->Unit(benchmark::kMillisecond);

// What keeping the history costs a tick: the layout picture and its changes.
void BM_RecordOneFrame(benchmark::State& state) {
    TForm1 form;
    MainWindow window(form);
    startRunning(form, window, state.range(0));
    history::FrameHistory history(ClassroomMenu::kHistoryFrames);
    for (auto _ : state) {
        state.PauseTiming();
        form.timerTick();
        window.syncWithForm();
        state.ResumeTiming();
        history.add(window.scenePicture(1));
    }
}
BENCHMARK(BM_RecordOneFrame)->Arg(0)->Arg(1)->ArgName("mode")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovarex
