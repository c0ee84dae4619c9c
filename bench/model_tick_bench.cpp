#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop/classroom/classroom_menu.h"
#include "desktop/window/main_window.h"
#include "session/experiment.h"

namespace kovarex {
namespace {

// A running tick of the window as the program runs it (the classroom tools
// keeping the history, 1x), with the values shown and the experiment's panel
// open with Rb at 22 kOhm, so that the circuit model, not the drawing's own
// logic, drives the picture; or with both off, the tick the animation's
// budgets measure. bench/model_tick_budget.sh compares the two.
// First argument 0: positive pulses; 1: the shaper. Second: 1 with the values
// and the experiment, 0 without.
void BM_TickWithModel(benchmark::State& state) {
    TForm1 form;
    MainWindow window(form);
    ClassroomMenu tools(window);
    window.setManualClock(true);
    window.show();
    if (state.range(1) == 1) {
        window.choose(session::Tool::Values);
        window.choose(session::Tool::Experiment);
        window.setExperimentValue({&session::parameterDef("Rb"), 22e3});
    }
    form.click(state.range(0) == 1 ? ElementId::Panel4 : ElementId::Panel2);
    window.syncWithForm();
    form.click(ElementId::Panel7);
    window.syncWithForm();
    for (int i = 0; i < 20; ++i) window.tick();
    QApplication::processEvents();
    const session::Session& s = window.session();
    if (state.range(1) == 1 && !(s.valuesShown() && s.experimentShown() && !s.experiment().atDefaults())) {
        state.SkipWithError("the values or the experiment did not come on");
        return;
    }
    for (auto _ : state) {
        window.tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TickWithModel)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"shaper", "model"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovarex
