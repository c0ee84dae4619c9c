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

FrameHistory::Patch patchOf(const Bitmap& frame, const Rect& area) {
    FrameHistory::Patch p{area, std::vector<Rgb>(static_cast<size_t>(area.width) * area.height)};
    for (int y = 0; y < area.height; ++y)
        std::memcpy(p.pixels.data() + static_cast<size_t>(y) * area.width, frame.row(area.top + y) + area.left,
                    static_cast<size_t>(area.width) * sizeof(Rgb));
    return p;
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
        apply(*change, current);
        if (!frame(current)) return;
    }
}

void FrameHistory::clear() {
    first_ = {};
    changes_.clear();
    changeBytes_ = 0;
}

void FrameHistory::add(const Bitmap& frame, std::span<const Rect> changed) {
    if (!first_.empty() && (frame.width() != first_.width() || frame.height() != first_.height())) clear();
    if (first_.empty()) {
        first_ = frame;
        return;
    }
    const Rect whole{0, 0, frame.width(), frame.height()};
    Change patches;
    patches.reserve(changed.size());
    for (const Rect& r : changed)
        if (const Rect area = intersect(r, whole); !area.empty()) patches.push_back(patchOf(frame, area));
    auto change = std::make_shared<const Change>(std::move(patches));
    changeBytes_ += bytesOf(*change);
    changes_.push_back(std::move(change));
    while (frameCount() > capacity_) {
        apply(*changes_.front(), first_);
        changeBytes_ -= bytesOf(*changes_.front());
        changes_.pop_front();
    }
}

size_t FrameHistory::bytes() const { return bytesOf(first_) + changeBytes_; }

}  // namespace kovarex::history
