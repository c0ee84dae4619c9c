#include "trace_ops.h"

#include <cmath>
#include <cstdint>

namespace kovarex {

namespace {

// The curve's last point stands this far left of the box's width, so that X
// spans 1 to 144 in a box 146 wide.
constexpr int kRightInset = 2;

}  // namespace

void setUpTraces(TraceArray& input, TraceArray& output, int boxWidth, int inputRest, int outputRest) {
    for (int i = TraceArray::kFirst; i <= TraceArray::kLast; ++i) {
        const std::int32_t product = i * (boxWidth - kRightInset);
        // nearbyint rounds half to even in the default rounding mode.
        const int x = static_cast<int>(std::nearbyint(static_cast<double>(product) / TraceArray::kLast));
        input[i].x = x;
        output[i].x = x;
    }
    resetTraces(input, output, inputRest, outputRest);
}

void resetTraces(TraceArray& input, TraceArray& output, int inputRest, int outputRest) {
    for (int i = TraceArray::kFirst; i <= TraceArray::kLast; ++i) {
        input[i].y = inputRest;
        output[i].y = outputRest;
    }
}

void scrollTrace(TraceArray& trace) {
    for (int i = TraceArray::kFirst; i < TraceArray::kLast; ++i) trace[i].y = trace[i + 1].y;
}

}  // namespace kovarex
