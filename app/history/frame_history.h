#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex::history {

// The frames the window showed most recently, oldest first, at most `capacity`
// of them. Only the oldest frame is kept whole; each later one is kept as the
// rectangles the caller says it changed, with their pixels, so that a hundred
// frames of a running animation take a small part of what a hundred pictures
// would. The caller knows those rectangles already (the form reports what it
// invalidated), so no frame is ever compared with the one before, and only the
// pixels inside them are read.
class FrameHistory {
public:
    // Rectangles of pixels that replace those of the frame before. The pixels
    // of all of them lie in one buffer, area after area, each row by row: a
    // buffer written again by a later frame then needs to grow only when that
    // frame changed more pixels in all, not whenever one of its rectangles is
    // larger than the one written there before.
    struct Change {
        std::vector<Rect> areas;
        std::vector<Rgb> pixels;  // at least the areas' pixels; any beyond them unused
    };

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
    // Adds the newest frame, which differs from the one added before only inside
    // `changed` (rectangles of the frame; overlaps cost only memory); the oldest
    // one goes once there are more than the capacity. The first frame and a
    // frame of another size than the others start the history anew.
    void add(const Bitmap& frame, std::span<const Rect> changed);

    size_t frameCount() const { return first_.empty() ? 0 : changes_.size() + 1; }
    // The memory held for the frames: the oldest whole, the changes after it
    // and the buffers kept for the next change.
    size_t bytes() const;

    Recording recording() const;

private:
    size_t capacity_;
    Bitmap first_;
    std::deque<std::shared_ptr<Change>> changes_;
    size_t changeBytes_ = 0;
    // The last change dropped from the front, when no recording shares it: the
    // next frame is written into its buffers, so a full history allocates
    // nothing on a tick.
    std::shared_ptr<Change> spare_;
    size_t largest_ = 0;  // pixels of the largest change since the history started
};

// Writes a change over the frame it was taken against.
void apply(const FrameHistory::Change& change, Bitmap& frame);

}  // namespace kovarex::history
