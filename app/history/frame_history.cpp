#include "frame_history.h"

#include <algorithm>
#include <cstring>

namespace kovarex::history {

namespace {

size_t bytesOf(const FrameHistory::Change& change) {
    return sizeof(change) + change.areas.capacity() * sizeof(Rect) + change.pixels.capacity() * sizeof(Rgb);
}

size_t bytesOf(const Bitmap& b) { return static_cast<size_t>(b.width()) * b.height() * sizeof(Rgb); }

}  // namespace

void apply(const FrameHistory::Change& change, Bitmap& frame) {
    const Rgb* from = change.pixels.data();
    for (const Rect& area : change.areas)
        for (int y = 0; y < area.height; ++y, from += area.width)
            std::memcpy(frame.row(area.top + y) + area.left, from, static_cast<size_t>(area.width) * sizeof(Rgb));
}

void FrameHistory::Recording::play(const std::function<bool(const Bitmap&)>& frame) const {
    if (first.empty()) return;
    Bitmap current = first;
    if (!frame(current)) return;
    for (const auto& change : changes) {
        history::apply(*change, current);
        if (!frame(current)) return;
    }
}

void FrameHistory::clear() {
    first_ = {};
    changes_.clear();
    changeBytes_ = 0;
    largest_ = 0;
    spare_.reset();
}

void FrameHistory::add(const Bitmap& frame, std::span<const Rect> changed) {
    if (!first_.empty() && (frame.width() != first_.width() || frame.height() != first_.height())) clear();
    if (first_.empty()) {
        first_ = frame;
        return;
    }
    const Rect whole{0, 0, frame.width(), frame.height()};
    std::shared_ptr<Change> change = spare_ ? std::move(spare_) : std::make_shared<Change>();
    change->areas.clear();
    size_t pixelCount = 0;
    for (const Rect& r : changed) {
        const Rect area = intersect(r, whole);
        if (area.empty()) continue;
        change->areas.push_back(area);
        pixelCount += static_cast<size_t>(area.width) * area.height;
    }
    // The buffers are written in turn, each once every `capacity` frames. One
    // grown only to what its own frame needs would go on growing for minutes
    // while the changes vary in size from frame to frame (an allocation and
    // fresh pages each time). Grown towards the largest change so far, they
    // soon hold any frame; but never past twice what their own frame needs,
    // so that one large change (a click that redraws the whole scene) does
    // not make every buffer that large. An eighth to spare; never shrunk; the
    // areas say how much of a buffer a change uses.
    largest_ = std::max(largest_, pixelCount);
    if (change->pixels.size() < pixelCount) {
        const size_t room = std::min(largest_, 2 * pixelCount);
        change->pixels.assign(room + room / 8, Rgb{});
    }
    Rgb* to = change->pixels.data();
    for (const Rect& area : change->areas)
        for (int y = 0; y < area.height; ++y, to += area.width)
            std::memcpy(to, frame.row(area.top + y) + area.left, static_cast<size_t>(area.width) * sizeof(Rgb));
    changeBytes_ += bytesOf(*change);
    changes_.push_back(std::move(change));
    while (frameCount() > capacity_) {
        std::shared_ptr<Change>& oldest = changes_.front();
        history::apply(*oldest, first_);
        changeBytes_ -= bytesOf(*oldest);
        if (oldest.use_count() == 1) spare_ = std::move(oldest);
        changes_.pop_front();
    }
}

FrameHistory::Recording FrameHistory::recording() const {
    return {first_, std::vector<std::shared_ptr<const Change>>(changes_.begin(), changes_.end())};
}

size_t FrameHistory::bytes() const { return bytesOf(first_) + changeBytes_ + (spare_ ? bytesOf(*spare_) : 0); }

}  // namespace kovarex::history
