#include <benchmark/benchmark.h>

#include "form1.h"
#include "scaling/scaled_scene.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {
namespace {

// Arg: the scale.
void BM_CompositeWholeScene(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    TForm1 f;
    Bitmap scene = compositeScene(f, k);
    for (auto _ : state) {
        composite(f, kSceneRect, scene, k);
        benchmark::DoNotOptimize(scene.row(0));
    }
    state.counters["pixels"] = scene.width() * scene.height();
}
BENCHMARK(BM_CompositeWholeScene)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3);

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

// A running tick as the window and the page handle it: the handler, its paints,
// and the recomposition of what it invalidated (with the comparison that finds
// what came out different in a large area), at a scale. Args: 0 positive pulses or
// 1 the shaper; the scale. At scale k a tick recomposites k x k times the pixels.
void BM_Tick(benchmark::State& state) {
    const int k = static_cast<int>(state.range(1));
    TForm1 f;
    if (state.range(0) == 1) f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    ScaledScene scene(f, k);
    for (int i = 0; i < 20; ++i) f.timerTick();
    f.takeChanges();
    double pixels = 0;
    for (auto _ : state) {
        f.timerTick();
        const std::vector<Rect> dirty = coalesce(f.takeChanges().dirty);
        for (const Rect& r : dirty) scene.redraw(r);
        for (const Rect& r : dirty) pixels += static_cast<double>(r.width) * r.height * k * k;
        benchmark::DoNotOptimize(scene.pixels().row(0));
    }
    state.counters["pixels_per_tick"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tick)->ArgNames({"shaper", "scale"})->ArgsProduct({{0, 1}, {1, 2, 3}});

}  // namespace
}  // namespace kovarex
