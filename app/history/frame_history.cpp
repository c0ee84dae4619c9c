#include "frame_history.h"

#include <algorithm>
#include <cstring>

namespace kovarex::history {

namespace {

// Differences are looked for in tiles of this many pixels square; the changed
// tiles of a row of tiles that touch are joined, and each group is cut down to
// the rectangle its changed pixels span. Small enough that a thin stripe along
// a long wire costs little beyond its own pixels, large enough that a frame has
// few rectangles.
constexpr int kTile = 16;

size_t bytesOf(const FrameHistory::Change& change) {
    size_t bytes = sizeof(change) + change.capacity() * sizeof(FrameHistory::Patch);
    for (const FrameHistory::Patch& p : change) bytes += p.pixels.capacity() * sizeof(Rgb);
    return bytes;
}

size_t bytesOf(const Bitmap& b) { return static_cast<size_t>(b.width()) * b.height() * sizeof(Rgb); }

// The columns [first, last] in which two rows differ, or first > last.
struct Span {
    int first = 1;
    int last = 0;
    bool empty() const { return first > last; }
    void add(const Span& s) {
        if (s.empty()) return;
        first = empty() ? s.first : std::min(first, s.first);
        last = empty() ? s.last : std::max(last, s.last);
    }
};

Span differingColumns(const Rgb* a, const Rgb* b, int from, int to) {
    if (std::memcmp(a + from, b + from, static_cast<size_t>(to - from) * sizeof(Rgb)) == 0) return {};
    Span s;
    for (int x = from; x < to; ++x)
        if (!(a[x] == b[x])) s.add({x, x});
    return s;
}

FrameHistory::Patch patchOf(const Bitmap& frame, const Rect& area) {
    FrameHistory::Patch p{area, std::vector<Rgb>(static_cast<size_t>(area.width) * area.height)};
    for (int y = 0; y < area.height; ++y)
        std::memcpy(p.pixels.data() + static_cast<size_t>(y) * area.width, frame.row(area.top + y) + area.left,
                    static_cast<size_t>(area.width) * sizeof(Rgb));
    return p;
}

}  // namespace

FrameHistory::Change differences(const Bitmap& previous, const Bitmap& next) {
    FrameHistory::Change change;
    const int width = next.width();
    const int tiles = (width + kTile - 1) / kTile;
    std::vector<Span> columns(static_cast<size_t>(tiles));
    std::vector<Span> rows(static_cast<size_t>(tiles));
    for (int bandTop = 0; bandTop < next.height(); bandTop += kTile) {
        const int bandBottom = std::min(next.height(), bandTop + kTile);
        std::fill(columns.begin(), columns.end(), Span{});
        std::fill(rows.begin(), rows.end(), Span{});
        for (int y = bandTop; y < bandBottom; ++y)
            for (int t = 0; t < tiles; ++t) {
                const Span s = differingColumns(previous.row(y), next.row(y), t * kTile, std::min(width, (t + 1) * kTile));
                if (s.empty()) continue;
                columns[static_cast<size_t>(t)].add(s);
                rows[static_cast<size_t>(t)].add({y, y});
            }
        for (int t = 0; t < tiles;) {
            if (columns[static_cast<size_t>(t)].empty()) {
                ++t;
                continue;
            }
            Span x;
            Span y;
            for (; t < tiles && !columns[static_cast<size_t>(t)].empty(); ++t) {
                x.add(columns[static_cast<size_t>(t)]);
                y.add(rows[static_cast<size_t>(t)]);
            }
            change.push_back(patchOf(next, {x.first, y.first, x.last - x.first + 1, y.last - y.first + 1}));
        }
    }
    return change;
}

void apply(const FrameHistory::Change& change, Bitmap& frame) {
    for (const FrameHistory::Patch& p : change)
        for (int y = 0; y < p.area.height; ++y)
            std::memcpy(frame.row(p.area.top + y) + p.area.left, p.pixels.data() + static_cast<size_t>(y) * p.area.width,
                        static_cast<size_t>(p.area.width) * sizeof(Rgb));
}

void FrameHistory::Recording::play(const std::function<bool(const Bitmap&)>& frame) const {
    if (first.empty()) return;
    Bitmap current = first;
    if (!frame(current)) return;
    for (const auto& change : changes) {
        apply(*change, current);
        if (!frame(current)) return;
    }
}

void FrameHistory::clear() {
    first_ = {};
    last_ = {};
    changes_.clear();
    changeBytes_ = 0;
}

void FrameHistory::add(const Bitmap& frame) {
    if (!first_.empty() && (frame.width() != last_.width() || frame.height() != last_.height())) clear();
    if (first_.empty()) {
        first_ = frame;
        last_ = frame;
        return;
    }
    auto change = std::make_shared<const Change>(differences(last_, frame));
    changeBytes_ += bytesOf(*change);
    changes_.push_back(std::move(change));
    last_ = frame;
    while (frameCount() > capacity_) {
        apply(*changes_.front(), first_);
        changeBytes_ -= bytesOf(*changes_.front());
        changes_.pop_front();
    }
}

size_t FrameHistory::bytes() const { return bytesOf(first_) + bytesOf(last_) + changeBytes_; }

}  // namespace kovarex::history
