#include "frame_history.h"

#include <cstring>

namespace kovarex::history {

namespace {

size_t bytesOf(const FrameHistory::Change& change) {
    size_t bytes = sizeof(change) + change.capacity() * sizeof(FrameHistory::Patch);
    for (const FrameHistory::Patch& p : change) bytes += p.pixels.capacity() * sizeof(Rgb);
    return bytes;
}

size_t bytesOf(const Bitmap& b) { return static_cast<size_t>(b.width()) * b.height() * sizeof(Rgb); }

void copyPatch(const Bitmap& frame, const Rect& area, FrameHistory::Patch& p) {
    p.area = area;
    p.pixels.resize(static_cast<size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
        std::memcpy(p.pixels.data() + static_cast<size_t>(y) * area.width, frame.row(area.top + y) + area.left,
                    static_cast<size_t>(area.width) * sizeof(Rgb));
}

}  // namespace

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
        history::apply(*change, current);
        if (!frame(current)) return;
    }
}

void FrameHistory::clear() {
    first_ = {};
    changes_.clear();
    changeBytes_ = 0;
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
    size_t count = 0;
    for (const Rect& r : changed) {
        const Rect area = intersect(r, whole);
        if (area.empty()) continue;
        if (count == change->size()) change->emplace_back();
        copyPatch(frame, area, (*change)[count++]);
    }
    change->resize(count);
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
