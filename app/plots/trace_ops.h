#pragma once

#include "trace.h"

namespace kovarex {

// X of every point from the plot box's width, Round(i x (w - 2) / 144) with
// ties to even, and both traces flat at their rest values.
void setUpTraces(TraceArray& input, TraceArray& output, int boxWidth, int inputRest, int outputRest);

// Both traces flat at their rest values; X stays.
void resetTraces(TraceArray& input, TraceArray& output, int inputRest, int outputRest);

// Every Y moves one point to the left; point 144 keeps its value.
void scrollTrace(TraceArray& trace);

}  // namespace kovarex
