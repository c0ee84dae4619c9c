/*
 * Draws the traces into a bitmap at one to three device pixels per layout pixel, then moves a
 * sweep line and a note over the finished picture. Picture::render paints into a base bitmap and
 * copies it to the shown one; moveSweep puts back the touched pixels from the base before drawing
 * anew, so render has to come first. Painter's fills, straight rules and text take layout pixels
 * and its dot and line take device pixels. Scales are worked out from the traces on each render,
 * so lines, marks and thresholds in a channel agree.
 */
#include "scope_view.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "scene/pixel_font.h"

namespace kovarex::scope {

namespace {

constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kFrame{128, 128, 128};
constexpr Rgb kInk{0, 0, 0};
// The plots' blue for the input, the collector stripes' red for T1's nodes,
// black for T2's, as the schematic draws its parts.
constexpr Rgb kInputInk{0, 128, 255};
constexpr Rgb kT1Ink{220, 0, 0};
constexpr Rgb kT2Ink{0, 0, 0};
constexpr Rgb kThresholdInk{90, 90, 90};
constexpr Rgb kCursorA{200, 120, 0};
constexpr Rgb kCursorB{140, 0, 170};
constexpr Rgb kSweepInk{0, 170, 0};

Rgb inkOf(const Trace& t) { return t.transistor == 1 ? kT1Ink : t.transistor == 2 ? kT2Ink : kInputInk; }

// Whether the pattern of a line style draws its n-th pixel along the line.
bool patternOn(Line line, int n) {
    switch (line) {
        case Line::Solid: return true;
        case Line::Dashed: return n % 9 < 6;
        case Line::Dotted: return n % 4 < 2;
    }
    return true;
}

// Draws in device pixels, clipped to the bitmap.
struct Painter {
    // The painter borrows the bitmap, which has to outlive it; k is the number of device pixels to
    // a layout pixel.
    Bitmap& b;
    int k;

    // The clipping here lets the other methods run past an edge, as a thick line at the border
    // does.
    void dot(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < b.width() && y < b.height()) b.set(x, y, c);
    }
    // A layout rectangle, filled.
    void fill(const Rect& r, Rgb c) {
        for (int y = r.top * k; y < r.bottom() * k; ++y)
            for (int x = r.left * k; x < r.right() * k; ++x) dot(x, y, c);
    }
    void hline(int x0, int x1, int y, Rgb c, Line line = Line::Solid) {
        // The far end is exclusive. n counts device pixels and n / k layout pixels, so a dash has
        // the same layout length at every scale.
        for (int x = x0 * k, n = 0; x < x1 * k; ++x, ++n)
            if (patternOn(line, n / k))
                for (int d = 0; d < k; ++d) dot(x, y * k + d, c);
    }
    void vline(int x, int y0, int y1, Rgb c, Line line = Line::Solid) {
        for (int y = y0 * k, n = 0; y < y1 * k; ++y, ++n)
            if (patternOn(line, n / k))
                for (int d = 0; d < k; ++d) dot(x * k + d, y, c);
    }
    // A line between two device points, one device pixel wide but k pixels
    // thick across it, its pattern counted along the longer axis.
    void line(int x0, int y0, int x1, int y1, Rgb c, Line style, int& n) {
        // One step per device pixel along the longer axis leaves no gap on a steep line, as where
        // an output jumps within one column.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        // n belongs to the caller and runs on from segment to segment; restarted for each one, a
        // dashed trace of one-pixel segments would come out nearly solid.
        for (int s = 0; s <= steps; ++s, ++n) {
            // The end point is left to the next segment, which starts there, so the pattern does
            // not count it twice. A segment of no length still draws its one point.
            if (s == steps && steps > 0) break;
            const int x = steps ? x0 + (x1 - x0) * s / steps : x0;
            const int y = steps ? y0 + (y1 - y0) * s / steps : y0;
            if (!patternOn(style, n / k)) continue;
            // A block of k by k device pixels around the point keeps the stroke one layout pixel
            // thick.
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) dot(x + dx - k / 2, y + dy - k / 2, c);
        }
    }
    void text(std::string_view s, int x, int y, Rgb c) {
        // The position is in layout pixels, while the clip is the whole bitmap in device pixels.
        drawText(b, s, {x, y}, c, k, Rect{0, 0, b.width(), b.height()});
    }
    void textRight(std::string_view s, int right, int y, Rgb c) { text(s, right - textWidth(s), y, c); }
};

// A value's device row in a layout rectangle spanning lo (bottom) to hi (top).
int rowOf(const Rect& r, double lo, double hi, double v, int k) {
    // A scale without height puts the value in the middle instead of dividing by zero.
    const double f = hi > lo ? (v - lo) / (hi - lo) : 0.5;
    // The bottom is the last row inside the rectangle. At 1x, a channel from row 15 to 64 with a
    // scale of -6 to 6 V puts 0 V at 39.5, rounded to row 40.
    const int top = r.top * k, bottom = r.bottom() * k - 1;
    // A value outside the scale is held at the nearest edge, so it cannot run into the next
    // channel.
    return std::clamp(static_cast<int>(std::lround(bottom - f * (bottom - top))), top, bottom);
}

void drawScale(Painter& p, const Rect& r, const VoltScale& s, std::string_view separator) {
    const int decimals = decimalsFor(s.step);
    // Rounded, because the ends are whole multiples of the step only up to floating-point error.
    const int marks = static_cast<int>(std::lround((s.hi - s.lo) / s.step));
    // The ends and zero first, then the marks between them where a line of
    // text fits between the labels already there.
    std::vector<int> order{0, marks};
    // Zero goes in right after the two ends, ahead of the marks already queued. From -6 to 6 V in
    // steps of 2 the order becomes 0, 6, 3, 1, 2, 4, 5.
    for (int m = 1; m < marks; ++m)
        if (std::fabs(s.lo + m * s.step) < s.step / 2) order.insert(order.begin() + 2, m);
        else order.push_back(m);
    std::vector<int> labelled;
    for (int m : order) {
        const double v = s.lo + m * s.step;
        const int y = rowOf(r, s.lo, s.hi, v, 1);
        p.hline(r.left, r.right(), y, kGrid);
        // Centred on the mark, but at most 3 px outside the channel, so that the end labels do not
        // reach far into the gaps.
        const int top = std::clamp(y - kTextHeight / 2, r.top - 3, r.bottom() - kTextHeight + 3);
        // The mark's grid line is already drawn by now; only a label that would overlap another is
        // left out.
        if (std::any_of(labelled.begin(), labelled.end(), [&](int t) { return std::abs(t - top) < kTextHeight; }))
            continue;
        labelled.push_back(top);
        p.textRight(formatNumber(v, decimals, separator, "V"), r.left - 4, top, kInk);
    }
}

// Right and bottom are exclusive, hence the - 1: the frame lies on the rectangle's own outermost
// pixels.
void frame(Painter& p, const Rect& r) {
    p.hline(r.left, r.right(), r.top, kFrame);
    p.hline(r.left, r.right(), r.bottom() - 1, kFrame);
    p.vline(r.left, r.top, r.bottom(), kFrame);
    p.vline(r.right() - 1, r.top, r.bottom(), kFrame);
}

// The traces' names in their ink, each followed by a short stroke of its style.
void legend(Painter& p, const Rect& r, const Traces& traces, Channel channel) {
    int x = r.left;
    const int top = r.top - kTextHeight;
    for (const Trace& t : traces.traces) {
        if (t.channel != channel) continue;
        p.text(t.label, x, top, inkOf(t));
        x += textWidth(t.label) + 3;
        // 18 px hold two whole periods of the dashed pattern (6 on, 3 off), enough to tell it from
        // a solid stroke.
        p.hline(x, x + 18, top + kTextAscent / 2 + 2, inkOf(t), t.line);
        x += 30;
    }
}

void timeAxis(Painter& p, const Traces& traces, std::string_view separator) {
    const double t0 = traces.times.front(), t1 = traces.times.back();
    const TimeUnit unit = timeUnitFor(t1 - t0);
    // The division by 8 is rounded up to a nice step: a span of 10 s gives 1.25 and so marks every
    // 2 s.
    const double step = niceStep((t1 - t0) * unit.factor / 8);
    const int decimals = decimalsFor(step);
    // Starts at the first multiple of the step not before t0, so the labels are round even when
    // the window starts elsewhere. The small slack keeps a last mark that repeated adding has
    // pushed just past t1.
    for (double v = std::ceil(t0 * unit.factor / step) * step; v <= t1 * unit.factor + step * 1e-6; v += step) {
        const int x = columnX(traces, v / unit.factor);
        for (Channel c : {Channel::Input, Channel::Bases, Channel::Collectors}) {
            const Rect r = channelRect(c);
            // One pixel short at both ends, because the frames are drawn before the time axis and
            // would be broken by the grid.
            p.vline(x, r.top + 1, r.bottom() - 1, kGrid);
        }
        p.vline(x, kAxisTop - 3, kAxisTop, kFrame);
        const std::string label = formatNumber(v, decimals, separator, unit.unit);
        // Centred under the mark, except near the right edge, where the label is held 2 px inside
        // the picture.
        p.text(label, std::min(x - textWidth(label) / 2, kWidth - 2 - textWidth(label)), kAxisTop, kInk);
    }
}

void drawTimeTrace(Painter& p, const Traces& traces, const Trace& t, const VoltScale& s) {
    const Rect r = channelRect(t.channel);
    int n = 0;
    // A trace can be shorter than the time axis when the solver gave up partway; it is drawn as
    // far as it goes.
    const size_t count = std::min(t.volts.size(), traces.times.size());
    for (size_t i = 1; i < count; ++i) {
        // Sample i stands in plot column i, so the traces need one sample per column rather than a
        // lookup by time.
        const int x0 = (kPlotLeft + static_cast<int>(i) - 1) * p.k, x1 = (kPlotLeft + static_cast<int>(i)) * p.k;
        p.line(x0, rowOf(r, s.lo, s.hi, t.volts[i - 1], p.k), x1, rowOf(r, s.lo, s.hi, t.volts[i], p.k), inkOf(t),
               t.line, n);
    }
}

void thresholdLine(Painter& p, const Rect& r, const VoltScale& s, double level, std::string_view name,
                   std::string_view separator, bool above) {
    const int y = rowOf(r, s.lo, s.hi, level, 1);
    p.hline(r.left + 1, r.right() - 1, y, kThresholdInk, Line::Dotted);
    const std::string label = std::string(name) + " = " + formatNumber(level, 2, separator, "V");
    // On white, so that a trace passing behind does not hide it; clear of the frame's right line.
    const int w = textWidth(label), top = thresholdLabelTop(r, y, above);
    // The box reaches 2 px beyond the text on either side and ends two columns before the frame's
    // right line.
    p.fill({r.right() - 7 - w, top, w + 4, kTextHeight}, palette::white);
    p.textRight(label, r.right() - 5, top, kThresholdInk);
}

void cursorLine(Painter& p, const Traces& traces, double t, Rgb ink, std::string_view name) {
    // The column is clamped to the plot, so a cursor outside the window stands at its nearest
    // edge.
    const int x = columnX(traces, t);
    for (Channel c : {Channel::Input, Channel::Bases, Channel::Collectors}) {
        const Rect r = channelRect(c);
        p.vline(x, r.top + 1, r.bottom() - 1, ink);
    }
    p.text(name, x + 2, channelRect(Channel::Collectors).bottom() - kTextHeight, ink);
}

// With two inputs this is the one added first. The pointer leads into the traces and is null when
// there is no input.
const Trace* firstInput(const Traces& traces) {
    for (const Trace& t : traces.traces)
        if (t.channel == Channel::Input) return &t;
    return nullptr;
}

void renderTime(Painter& p, const Traces& traces, const Cursors& cursors, std::string_view separator) {
    // Painted from back to front: scales, frames and time grid, then the traces, then the
    // thresholds with their white boxes, and last the legends and cursors. Moving the thresholds
    // before the traces would let a trace run through their labels.
    for (Channel c : {Channel::Input, Channel::Bases, Channel::Collectors}) {
        const Rect r = channelRect(c);
        drawScale(p, r, scaleOf(traces, c), separator);
        frame(p, r);
    }
    timeAxis(p, traces, separator);
    for (const Trace& t : traces.traces) drawTimeTrace(p, traces, t, scaleOf(traces, t.channel));
    const VoltScale in = scaleOf(traces, Channel::Input);
    const Rect inRect = channelRect(Channel::Input);
    // Asking for opposite sides of the lines keeps the two labels apart when the thresholds lie
    // close together.
    if (traces.up) thresholdLine(p, inRect, in, *traces.up, "U+", separator, true);
    if (traces.down) thresholdLine(p, inRect, in, *traces.down, "U−", separator, false);
    for (Channel c : {Channel::Input, Channel::Bases, Channel::Collectors}) legend(p, channelRect(c), traces, c);
    cursorLine(p, traces, cursors.a, kCursorA, "A");
    cursorLine(p, traces, cursors.b, kCursorB, "B");
}

void renderLoop(Painter& p, const Traces& traces, std::string_view separator) {
    const Trace* in = firstInput(traces);
    const Trace* out = traces.trace("Uout");
    const Rect r = kLoopPlot;
    const VoltScale ys = scaleOf(traces, Channel::Collectors);
    VoltScale xs = scaleOf(traces, Channel::Input);
    drawScale(p, r, ys, separator);
    const int decimals = decimalsFor(xs.step);
    // The sideways counterpart of rowOf: lowest value in the first column, highest in the last,
    // anything outside held at the edge.
    const auto colOf = [&](double v, int k) {
        const double f = xs.hi > xs.lo ? (v - xs.lo) / (xs.hi - xs.lo) : 0.5;
        return std::clamp(static_cast<int>(std::lround(r.left * k + f * (r.width * k - 1))), r.left * k,
                          r.right() * k - 1);
    };
    for (double v = xs.lo; v <= xs.hi + xs.step * 1e-6; v += xs.step) {
        const int x = colOf(v, 1);
        p.vline(x, r.top + 1, r.bottom() - 1, kGrid);
        p.vline(x, r.bottom(), r.bottom() + 3, kFrame);
        const std::string label = formatNumber(v, decimals, separator, "V");
        p.text(label, std::min(x - textWidth(label) / 2, kWidth - 2 - textWidth(label)), kAxisTop, kInk);
    }
    frame(p, r);
    for (const auto& [level, name] : {std::pair{traces.up, "U+"}, std::pair{traces.down, "U−"}}) {
        // Each threshold is optional by itself; a missing one just leaves its line out.
        if (!level) continue;
        const int x = colOf(*level, 1);
        p.vline(x, r.top + 1, r.bottom() - 1, kThresholdInk, Line::Dotted);
        const std::string label = std::string(name) + " " + formatNumber(*level, 2, separator, "V");
        // Stands right of its line, but is pushed back inside the frame when the threshold lies
        // near the right edge.
        p.text(label, std::clamp(x + 3, r.left + 2, r.right() - 2 - textWidth(label)), r.top + 2, kThresholdInk);
    }
    // The axes and thresholds stay even when there is no pair of traces to plot.
    if (!in || !out) return;
    const size_t count = std::min(in->volts.size(), out->volts.size());
    int n = 0;
    // Joins the points in sample order, so the path shows the output switching at different inputs
    // on the way up and down.
    for (size_t i = 1; i < count; ++i)
        p.line(colOf(in->volts[i - 1], p.k), rowOf(r, ys.lo, ys.hi, out->volts[i - 1], p.k), colOf(in->volts[i], p.k),
               rowOf(r, ys.lo, ys.hi, out->volts[i], p.k), kT2Ink, Line::Solid, n);
    p.text("Uout", r.left + 4, r.top + 2, kT2Ink);
    const std::string across = std::string(in->label) + " →";
    p.text(across, r.right() - 4 - textWidth(across), r.bottom() - kTextHeight - 1, kT2Ink);
}

}  // namespace

int thresholdLabelTop(const Rect& channel, int lineY, bool above) {
    // The frame's lines are the channel's first and last rows; 2 px of white inside each.
    const int lowest = channel.top + 3;
    const int highest = channel.bottom() - 3 - kTextHeight;
    const auto fits = [&](int top) { return top >= lowest && top <= highest; };
    const bool fitsAbove = fits(lineY - kTextHeight);
    const bool fitsBelow = fits(lineY + 1);
    // The side asked for wins if it fits, and also if neither does. With text 10 px high in a
    // channel from 15 to 65, a line at row 20 asked for above would need top 10, under the lowest
    // 18, so the label goes below at 21.
    const bool up = above ? fitsAbove || !fitsBelow : !fitsBelow && fitsAbove;
    // Matters when neither side fits: keeping clear of the frame then goes before keeping off the
    // line.
    return std::clamp(up ? lineY - kTextHeight : lineY + 1, lowest, highest);
}

Rect channelRect(Channel channel) {
    // The enum's value is the channel's place in the stack, so reordering Channel moves the plots.
    // Value 1 starts at 15 + 65 = 80.
    const int i = static_cast<int>(channel);
    return {kPlotLeft, kChannelTop + i * (kChannelHeight + kChannelGap), kColumns, kChannelHeight};
}

VoltScale scaleOf(const Traces& traces, Channel channel) {
    // Starting from zero keeps 0 V on every scale, even when all the samples lie on one side of
    // it.
    double lo = 0, hi = 0;
    for (const Trace& t : traces.traces) {
        if (t.channel != channel) continue;
        for (double v : t.volts) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    // The thresholds count too, so that their lines show at their true height even when the input
    // never reaches them.
    if (channel == Channel::Input) {
        for (const std::optional<double>& level : {traces.up, traces.down})
            if (level) {
                lo = std::min(lo, *level);
                hi = std::max(hi, *level);
            }
    }
    // A flat trace at zero would otherwise give a range of zero and no usable step.
    if (hi - lo < 1e-3) hi = lo + 1;
    const double step = niceStep((hi - lo) / 5);
    // Rounds outward to whole steps: 0 to 12 V gives a step of 5 and a scale of 0 to 15. The 1e-9
    // keeps an end already on a mark from gaining another step through rounding error.
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step};
}

int columnX(const Traces& traces, double t) {
    // Needs at least one time, as front and back of an empty vector are undefined; render checks
    // this before it draws.
    const double t0 = traces.times.front(), t1 = traces.times.back();
    const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0;
    return kPlotLeft + std::clamp(static_cast<int>(std::lround(f * (kColumns - 1))), 0, kColumns - 1);
}

double timeAtX(const Traces& traces, int x) {
    const double t0 = traces.times.front(), t1 = traces.times.back();
    // A click left or right of the plot counts as its first or last column. Both are reachable:
    // column 0 gives t0 and column 562 gives t1.
    const int c = std::clamp(x - kPlotLeft, 0, kColumns - 1);
    return t0 + (t1 - t0) * c / (kColumns - 1);
}

std::string readout(const Traces& traces, const Cursors& cursors, View view, std::string_view separator) {
    if (view == View::Loop) {
        // The width needs both thresholds, so with either missing the line stays empty. With 1.69
        // V and -3.58 V it reads 5.27 V.
        if (!traces.up || !traces.down) return {};
        return "U+ = " + formatNumber(*traces.up, 2, separator, "V") + "    U− = " +
               formatNumber(*traces.down, 2, separator, "V") + "    ΔU = " +
               formatNumber(*traces.up - *traces.down, 2, separator, "V");
    }
    // The unit follows the whole window, not each time, so the three times can be compared
    // directly.
    const TimeUnit unit = timeUnitFor(traces.times.back() - traces.times.front());
    const auto time = [&](double t) { return formatNumber(t * unit.factor, 2, separator, unit.unit); };
    std::string s = "A " + time(cursors.a) + "    B " + time(cursors.b) + "    Δt = " + time(cursors.b - cursors.a);
    // Either pointer can be null, and its difference is then left out.
    for (const Trace* t : {firstInput(traces), traces.trace("Uout")}) {
        if (!t) continue;
        s += "    Δ" + std::string(t->label) + " = " +
             formatNumber(valueAt(traces, *t, cursors.b) - valueAt(traces, *t, cursors.a), 2, separator, "V");
    }
    return s;
}

void Picture::render(const Traces& traces, const Cursors& cursors, View view, std::string_view separator, int scale) {
    scale_ = std::clamp(scale, 1, 3);
    view_ = view;
    base_ = Bitmap(kWidth * scale_, kHeight * scale_, palette::white);
    Painter p{base_, scale_};
    // Without times the picture stays a white sheet, and the drawing helpers that read the first
    // and last time are not reached.
    if (!traces.times.empty()) {
        t0_ = traces.times.front();
        t1_ = traces.times.back();
        if (view == View::Time) renderTime(p, traces, cursors, separator);
        else renderLoop(p, traces, separator);
        p.text(readout(traces, cursors, view, separator), kPlotLeft, kReadoutTop, kInk);
    }
    // The fresh copy holds neither sweep nor note, so both records are cleared; otherwise the next
    // moveSweep could take an unchanged column or note for already drawn.
    shown_ = base_;
    sweepX_.reset();
    note_.clear();
}

Rect Picture::sweepRect(int x) const {
    // One layout column from the top of the first channel to the bottom of the last, 180 layout
    // rows, given in device pixels.
    return {x * scale_, kChannelTop * scale_, scale_, (kAxisTop - 3 - kChannelTop) * scale_};
}

Rect Picture::moveSweep(double t) {
    if (view_ != View::Time || shown_.empty()) return {};
    const double f = t1_ > t0_ ? std::clamp((t - t0_) / (t1_ - t0_), 0.0, 1.0) : 0;
    // The same rounding as columnX, from the times kept by render, so the sweep meets a cursor set
    // to the same time.
    const int x = kPlotLeft + static_cast<int>(std::lround(f * (kColumns - 1)));
    // Many ticks fall in the same column; they cost nothing and report no change.
    if (sweepX_ == x) return {};
    Rect dirty = sweepRect(x);
    if (sweepX_) {
        const Rect old = sweepRect(*sweepX_);
        // The old column comes back from the base with its grid, traces and cursors, before the
        // new line is drawn.
        for (int y = old.top; y < old.bottom(); ++y)
            for (int dx = old.left; dx < old.right(); ++dx) shown_.set(dx, y, base_.at(dx, y));
        // One rectangle has to cover both columns, so a jump back from the right edge to the left
        // reports nearly the whole plot width. Top and height are the same for both.
        const int left = std::min(old.left, dirty.left), right = std::max(old.right(), dirty.right());
        dirty = {left, dirty.top, right - left, dirty.height};
    }
    Painter p{shown_, scale_};
    for (Channel c : {Channel::Input, Channel::Bases, Channel::Collectors}) {
        const Rect r = channelRect(c);
        p.vline(x, r.top + 1, r.bottom() - 1, kSweepInk, Line::Dotted);
    }
    sweepX_ = x;
    return dirty;
}

Rect Picture::moveSweep(double t, std::string_view note) {
    if (view_ != View::Time || shown_.empty()) return {};
    // Moves the line first. The note's rows end above the first channel, so restoring them below
    // cannot erase the sweep.
    Rect dirty = moveSweep(t);
    if (note == note_) return dirty;
    // The note stands right-aligned above the first channel, clear of the
    // legends on the left.
    const auto box = [&](std::string_view s) {
        // An empty note has no width and so gives an empty box, which the loops below pass over.
        const int w = textWidth(s);
        return Rect{(kPlotRight - w) * scale_, 0, w * scale_, (kChannelTop - 1) * scale_};
    };
    const Rect old = box(note_);
    const Rect now = box(note);
    // Both boxes are restored, since a shorter new note would leave the start of a longer old one
    // standing.
    for (const Rect& r : {old, now})
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) shown_.set(x, y, base_.at(x, y));
    Painter p{shown_, scale_};
    p.textRight(note, kPlotRight, 1, kSweepInk);
    note_ = note;
    for (const Rect& r : {old, now}) {
        if (r.empty()) continue;
        // An empty rectangle must not enter the union: its zero corner would stretch the result to
        // the picture's top left.
        if (dirty.empty()) {
            dirty = r;
            continue;
        }
        const int left = std::min(dirty.left, r.left), top = std::min(dirty.top, r.top);
        const int right = std::max(dirty.right(), r.right()), bottom = std::max(dirty.bottom(), r.bottom());
        dirty = {left, top, right - left, bottom - top};
    }
    return dirty;
}

}  // namespace kovarex::scope
