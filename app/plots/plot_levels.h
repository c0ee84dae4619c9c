#pragma once

namespace kovarex::plot_level {

// Y values in the plot boxes (57 rows, Y downwards).
inline constexpr int kShaperRest = 28;    // centre of the sine, on the axis of the shaper's input plot
inline constexpr int kBottom = 56;        // bottom axis: low square input, low output, divider rest
inline constexpr int kSquareHigh = 5;     // high level of the divider's square input
inline constexpr int kOutputHigh = 18;    // three pixels below the dashed Ucc line of the output plot
inline constexpr int kOutputLow = kBottom;

// Where the shaper's input switches the circuit: T1 comes to conduct when the
// sine rises above row kShaperUpperThreshold (from above row
// kShaperUpperPreviousAbove), T2 when it falls into the rows strictly between
// the lower window's bounds.
inline constexpr int kShaperUpperThreshold = 11;
inline constexpr int kShaperUpperPreviousAbove = 8;
inline constexpr int kShaperLowerWindowAbove = 44;
inline constexpr int kShaperLowerWindowBelow = 47;

}  // namespace kovarex::plot_level
