#pragma once

#include "trace.h"

namespace kovarex {

// The shaper's input sample for a step 1 to 63: 28 - Round(25 x sin(step / 10)),
// a sine around the rest line; a small Y is a high input.
int shaperSample(int sourceTick);

// One step of the shaper: the next sine sample, the Schmitt-trigger thresholds
// that may set Phase, and the output sample.
void runShaper(int& sourceTick, int& phase, TraceArray& input, TraceArray& output);

// One step of the divider: a square input that toggles the flip-flop on its
// rising edge, and the output sample.
void runDivider(int& sourceTick, int& phase, TraceArray& input, TraceArray& output);

}  // namespace kovarex
