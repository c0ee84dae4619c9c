// The scope's cost per tick against today's two plots' repaint: while the
// shaper runs, each tick paints both plot boxes anew and composites them, and
// with the scope shown the session's scope moves its sweep. Besides, the
// scope's whole picture, drawn when it is shown or its values change.
#include <benchmark/benchmark.h>

#include "form1.h"
#include "scene/compositor.h"
#include "session/scope_session.h"

namespace kovarex {
namespace {

void BM_PlotsRepaint(benchmark::State& state) {
    TForm1 form;
    form.click(ElementId::Panel4);
    form.click(ElementId::Panel7);
    for (int i = 0; i < 30; ++i) form.timerTick();
    Bitmap scene = compositeScene(form);
    const Rect plots[] = {definitionOf(ElementId::PaintBox1).bounds, definitionOf(ElementId::PaintBox2).bounds};
    for (auto _ : state) {
        // A paint box's strokes are kept until it is painted anew.
        form[ElementId::PaintBox1].canvas().clear();
        form[ElementId::PaintBox2].canvas().clear();
        form.PaintBox1Paint();
        form.PaintBox2Paint();
        for (const Rect& r : plots) composite(form, r, scene);
        benchmark::DoNotOptimize(scene.row(0));
    }
}
BENCHMARK(BM_PlotsRepaint);

void BM_ScopeTick(benchmark::State& state) {
    session::ScopeSession scope;
    scope.show(scope::View::Time);
    const circuit::Parameters parameters = circuit::defaultParameters();
    const scope::Input input = scope::defaultInput();
    scope.update(circuit::Mode::Shaper, parameters, input, false, "cs", 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scope.update(circuit::Mode::Shaper, parameters, input, true, "cs", 1));
    }
}
BENCHMARK(BM_ScopeTick);

void BM_ScopePicture(benchmark::State& state) {
    const scope::Traces traces =
        scope::tracesOf(circuit::Mode::Shaper, circuit::defaultParameters(), scope::defaultInput(), scope::kColumns);
    scope::Picture picture;
    for (auto _ : state) {
        picture.render(traces, {2, 7}, scope::View::Time, ",", 1);
        benchmark::DoNotOptimize(picture.bitmap().row(0));
    }
}
BENCHMARK(BM_ScopePicture)->Unit(benchmark::kMillisecond);

void BM_ScopeTraces(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(scope::tracesOf(circuit::Mode::Shaper, circuit::defaultParameters(),
                                                 scope::defaultInput(), scope::kColumns));
}
BENCHMARK(BM_ScopeTraces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kovarex

BENCHMARK_MAIN();
