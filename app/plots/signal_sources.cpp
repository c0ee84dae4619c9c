#include "signal_sources.h"

#include <cmath>

#include "animation/phase.h"
#include "plot_levels.h"

namespace kovarex {

namespace {

constexpr int kShaperPeriod = 63;   // ticks of one sine period
constexpr int kDividerPeriod = 40;  // ticks of one square-wave period
constexpr int kRisingEdge = 21;     // divider step at which the input goes high

// Thresholds of the shaper, in plot rows (a small Y is a high input).
constexpr int kUpperThreshold = plot_level::kShaperUpperThreshold;
constexpr int kUpperPreviousAbove = plot_level::kShaperUpperPreviousAbove;
constexpr int kLowerWindowAbove = plot_level::kShaperLowerWindowAbove;
constexpr int kLowerWindowBelow = plot_level::kShaperLowerWindowBelow;

// The sine of the shaper's input: its amplitude in plot rows around the rest
// line, and the ticks to one radian.
constexpr double kShaperAmplitude = 25.0;
constexpr double kTicksPerRadian = 10.0;

// The output is high while T1 conducts (and during the transient).
int outputSample(int phase) { return inT2State(phase) ? plot_level::kOutputLow : plot_level::kOutputHigh; }

}  // namespace

int shaperSample(int sourceTick) {
    const double sine = std::sin(static_cast<double>(sourceTick) / kTicksPerRadian);
    return plot_level::kShaperRest - static_cast<int>(std::nearbyint(kShaperAmplitude * sine));
}

InputCrossing shaperCrossing(int s, int p) {
    if (s < kUpperThreshold && p > kUpperPreviousAbove && s - p < 0) return InputCrossing::UpperThreshold;
    if (s > kLowerWindowAbove && s < kLowerWindowBelow && s - p > 0) return InputCrossing::LowerThreshold;
    return InputCrossing::None;
}

InputCrossing dividerCrossing(int sourceTick) {
    return sourceTick == kRisingEdge ? InputCrossing::RisingEdge : InputCrossing::None;
}

void runShaper(int& sourceTick, int& phase, TraceArray& input, TraceArray& output) {
    sourceTick += 1;
    if (sourceTick == kShaperPeriod + 1) sourceTick = 1;
    const int s = shaperSample(sourceTick);
    input[TraceArray::kLast].y = s;
    const int p = input[TraceArray::kLast - 1].y;
    // The two windows exclude each other: a sample cannot lie above both.
    const InputCrossing crossing = shaperCrossing(s, p);
    if (crossing == InputCrossing::UpperThreshold) phase = phase::kFirstT1;
    if (crossing == InputCrossing::LowerThreshold) phase = phase::kFirstT2;
    output[TraceArray::kLast].y = outputSample(phase);
}

void runDivider(int& sourceTick, int& phase, TraceArray& input, TraceArray& output) {
    sourceTick += 1;
    if (sourceTick == kDividerPeriod + 1) sourceTick = 1;
    if (dividerCrossing(sourceTick) == InputCrossing::RisingEdge)
        phase = inT2State(phase) ? phase::kFirstT1 : phase::kFirstT2;
    input[TraceArray::kLast].y = sourceTick < kRisingEdge ? plot_level::kBottom : plot_level::kSquareHigh;
    output[TraceArray::kLast].y = outputSample(phase);
}

}  // namespace kovarex
