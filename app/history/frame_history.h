#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex::history {

// The frames the window showed most recently, oldest first, at most `capacity`
// of them. Only the oldest frame is kept whole; each later one is kept as the
// rectangles in which it differs from the frame before, so that a hundred frames
// of a running animation take a small part of what a hundred pictures would.
class FrameHistory {
public:
    // Rectangles of pixels that replace those of the frame before.
    struct Patch {
        Rect area;
        std::vector<Rgb> pixels;  // area.width * area.height, rows top to bottom
    };
    using Change = std::vector<Patch>;

    // What is needed to play the frames back later, also on another thread: it
    // shares the changes, which are never modified once recorded.
    struct Recording {
        Bitmap first;
        std::vector<std::shared_ptr<const Change>> changes;

        size_t frameCount() const { return first.empty() ? 0 : changes.size() + 1; }
        // Calls `frame` with every frame, oldest first, until it returns false.
        void play(const std::function<bool(const Bitmap&)>& frame) const;
    };

    explicit FrameHistory(size_t capacity) : capacity_(capacity) {}

    void clear();
    // Adds the newest frame; the oldest one goes once there are more than the
    // capacity. A frame of another size than the others starts the history anew.
    void add(const Bitmap& frame);

    size_t frameCount() const { return first_.empty() ? 0 : changes_.size() + 1; }
    // The memory held for the frames: the oldest and the newest whole, and the
    // changes in between.
    size_t bytes() const;

    Recording recording() const { return {first_, {changes_.begin(), changes_.end()}}; }

private:
    size_t capacity_;
    Bitmap first_;
    Bitmap last_;
    std::deque<std::shared_ptr<const Change>> changes_;
    size_t changeBytes_ = 0;
};

// The rectangles in which `next` differs from `previous` (both of one size),
// with `next`'s pixels.
FrameHistory::Change differences(const Bitmap& previous, const Bitmap& next);

// Writes a change over the frame it was taken against.
void apply(const FrameHistory::Change& change, Bitmap& frame);

}  // namespace kovarex::history
