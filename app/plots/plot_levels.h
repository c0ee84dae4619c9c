#pragma once

namespace kovarex::plot_level {

// Y values in the plot boxes (57 rows, Y downwards).
inline constexpr int kShaperRest = 28;    // centre of the sine, on the axis of the shaper's input plot
inline constexpr int kBottom = 56;        // bottom axis: low square input, low output, divider rest
inline constexpr int kSquareHigh = 5;     // high level of the divider's square input
inline constexpr int kOutputHigh = 18;    // three pixels below the dashed Ucc line of the output plot
inline constexpr int kOutputLow = kBottom;

}  // namespace kovarex::plot_level
