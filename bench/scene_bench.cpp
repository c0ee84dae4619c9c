#include <benchmark/benchmark.h>

#include "form1.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {
namespace {

void BM_CompositeWholeScene(benchmark::State& state) {
    TForm1 f;
    Bitmap scene(kSceneRect.width, kSceneRect.height);
    for (auto _ : state) {
        composite(f, kSceneRect, scene);
        benchmark::DoNotOptimize(scene.row(0));
    }
    state.counters["pixels"] = kSceneRect.width * kSceneRect.height;
}
BENCHMARK(BM_CompositeWholeScene);

// One needle picture: the size of a typical invalidated rectangle.
void BM_CompositeSmallRectangle(benchmark::State& state) {
    TForm1 f;
    Bitmap scene = compositeScene(f);
    const Rect needle = f.windowRect(ElementId::Image66);
    for (auto _ : state) {
        composite(f, needle, scene);
        benchmark::DoNotOptimize(scene.row(0));
    }
    state.counters["pixels"] = needle.width * needle.height;
}
BENCHMARK(BM_CompositeSmallRectangle);

// A running tick as the window handles it: the handler, its paints, and the
// recomposition of what it invalidated. Arg 0: positive pulses; 1: the shaper.
void BM_Tick(benchmark::State& state) {
    TForm1 f;
    if (state.range(0) == 1) f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    Bitmap scene = compositeScene(f);
    for (int i = 0; i < 20; ++i) f.timerTick();
    f.processPaints();
    double pixels = 0;
    for (auto _ : state) {
        f.timerTick();
        const std::vector<Rect> dirty = coalesce(f.processPaints());
        composite(f, dirty, scene);
        for (const Rect& r : dirty) pixels += static_cast<double>(r.width) * r.height;
        benchmark::DoNotOptimize(scene.row(0));
    }
    state.counters["pixels_per_tick"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(1)->ArgName("shaper");

}  // namespace
}  // namespace kovarex
