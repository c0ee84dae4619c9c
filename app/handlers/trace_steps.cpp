/*
 * Picks the traces and signal source that the active selector calls for and hands the form's own
 * state to the plot routines. A tick scrolls first and runs the source second; the pulse modes
 * pass through both without effect. Setting up takes the source as an argument, whereas the later
 * steps read the selectors.
 */
#include "trace_steps.h"

#include "form1.h"
#include "modes/selector_look.h"
#include "plots/plot_levels.h"
#include "plots/signal_sources.h"
#include "plots/trace_ops.h"

namespace kovarex {

using enum ElementId;

namespace {

struct RestLines {
    int input;
    int output;
};

constexpr RestLines kShaperRest{plot_level::kShaperRest, plot_level::kOutputLow};
constexpr RestLines kDividerRest{plot_level::kBottom, plot_level::kOutputLow};

void repaintBoth(TForm1& f) {
    f[PaintBox1].Repaint();
    f[PaintBox2].Repaint();
}

}  // namespace

void setUpTracesOfMode(TForm1& f, SignalSource source) {
    // Anything but Shaper gets the divider's rest lines, None included, so callers must rule None
    // out first.
    const RestLines rest = source == SignalSource::Shaper ? kShaperRest : kDividerRest;
    setUpTraces(f.InputTrace, f.OutputTrace, f[PaintBox1].width(), rest.input, rest.output);
}

void resetTracesOfMode(TForm1& f) {
    if (isActive(f, Panel5)) resetTraces(f.InputTrace, f.OutputTrace, kDividerRest.input, kDividerRest.output);
    if (isActive(f, Panel4)) resetTraces(f.InputTrace, f.OutputTrace, kShaperRest.input, kShaperRest.output);
    repaintBoth(f);
}

void scrollTracesOfMode(TForm1& f) {
    if (!isActive(f, Panel4) && !isActive(f, Panel5)) return;
    scrollTrace(f.InputTrace);
    scrollTrace(f.OutputTrace);
    repaintBoth(f);
}

void runSourceOfMode(TForm1& f) {
    if (isActive(f, Panel4)) runShaper(f.SourceTick, f.Phase, f.InputTrace, f.OutputTrace);
    if (isActive(f, Panel5)) runDivider(f.SourceTick, f.Phase, f.InputTrace, f.OutputTrace);
}

}  // namespace kovarex
