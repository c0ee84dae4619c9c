#pragma once

#include <vector>

#include "color.h"

namespace kovarex {

// A 24-bit RGB picture, rows top to bottom.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgb fill = palette::white)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Rgb at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, Rgb c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }
    const Rgb* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    Rgb* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

    // The colour a transparent picture skips.
    Rgb transparentKey() const { return at(0, height_ - 1); }

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace kovarex
