#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scene/bitmap.h"
#include "scene/geometry.h"
#include "traces.h"

namespace kovarex::scope {

// The scope's own picture, below the program, as wide as the scene: three
// stacked channels over one time axis, or the hysteresis loop.
enum class View { Time, Loop };

// Its layout at 1x, in layout pixels.
inline constexpr int kWidth = 633;
inline constexpr int kHeight = 232;
inline constexpr int kPlotLeft = 60;
inline constexpr int kPlotRight = 623;  // one past the last column
inline constexpr int kColumns = kPlotRight - kPlotLeft;
// Each channel's legend stands in the gap above it.
inline constexpr int kChannelTop = 15;
inline constexpr int kChannelHeight = 50;
inline constexpr int kChannelGap = 15;
inline constexpr int kAxisTop = kChannelTop + 3 * kChannelHeight + 2 * kChannelGap + 3;
inline constexpr int kReadoutTop = kAxisTop + 17;
// The loop's plot: Uout up, Uin across.
inline constexpr Rect kLoopPlot{kPlotLeft, kChannelTop, kColumns, 3 * kChannelHeight + 2 * kChannelGap};

// The two cursors, in s on the time axis.
struct Cursors {
    double a = 0;
    double b = 0;
    bool operator==(const Cursors&) const = default;
};

// A channel's volt scale: its lowest and highest marks, and their step.
struct VoltScale {
    double lo;
    double hi;
    double step;
};

VoltScale scaleOf(const Traces& traces, Channel channel);
Rect channelRect(Channel channel);
// The top of a threshold's label beside its dotted line at row `lineY` of a
// channel: on the side asked for (above the line or below it) where the
// label fits there, else on the other; never on the line, and always 2 px
// clear of the channel's frame, so that the frame stays whole around it.
int thresholdLabelTop(const Rect& channel, int lineY, bool above);

// Where a time lies across the plot (layout x of its column) and back.
int columnX(const Traces& traces, double t);
double timeAtX(const Traces& traces, int x);

// What the readout line says: each cursor's time, their difference, and the
// differences of the input and of Uout between them; in the loop, the
// thresholds and the width of the hysteresis.
std::string readout(const Traces& traces, const Cursors& cursors, View view, std::string_view separator);

// The scope's picture at `scale` (1 to 3), as a cache for the sweep that the
// ticks move: only the sweep's old and new columns change afterwards.
class Picture {
public:
    void render(const Traces& traces, const Cursors& cursors, View view, std::string_view separator, int scale);
    // Puts the sweep (the animation's time now) at `t` seconds; returns the
    // device rectangle that changed, empty when nothing did.
    Rect moveSweep(double t);
    // The same, with a note at the top right of the plot (a slow switch's
    // time at the frame shown); the note's place is written too when it changed.
    Rect moveSweep(double t, std::string_view note);

    const Bitmap& bitmap() const { return shown_; }
    int scale() const { return scale_; }

private:
    Rect sweepRect(int x) const;

    Bitmap base_;
    Bitmap shown_;
    int scale_ = 1;
    View view_ = View::Time;
    std::optional<int> sweepX_;
    std::string note_;
    double t0_ = 0;
    double t1_ = 1;
};

}  // namespace kovarex::scope
