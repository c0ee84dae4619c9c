#pragma once

#include "trace.h"

namespace kovarex {

// The shaper's input sample for a step 1 to 63: 28 - Round(25 x sin(step / 10)),
// a sine around the rest line; a small Y is a high input.
int shaperSample(int sourceTick);

// What the input signal did on a step of its source: crossed one of the
// shaper's thresholds, or rose at the divider's input.
enum class InputCrossing { None, UpperThreshold, LowerThreshold, RisingEdge };

// The shaper's thresholds for a new sample and the one before it: the upper
// one only while the sine falls in rows (rises in voltage) from above row 8,
// the lower one only inside its window and while the sine drops.
InputCrossing shaperCrossing(int sample, int previous);

// The divider's input rises on one step of its period.
InputCrossing dividerCrossing(int sourceTick);

// One step of the shaper: the next sine sample, the Schmitt-trigger thresholds
// that may set Phase, and the output sample.
void runShaper(int& sourceTick, int& phase, TraceArray& input, TraceArray& output);

// One step of the divider: a square input that toggles the flip-flop on its
// rising edge, and the output sample.
void runDivider(int& sourceTick, int& phase, TraceArray& input, TraceArray& output);

}  // namespace kovarex
