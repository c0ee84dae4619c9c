#pragma once

#include <cstring>
#include <vector>

#include "color.h"

namespace kovarex {

// A 24-bit RGB picture, rows top to bottom.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgb fill = palette::white)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

    // Rgb's member initialisers make it a non-trivial type, which a vector
    // copies a pixel at a time; a bitmap is copied as one block of bytes.
    Bitmap(const Bitmap& other)
        : width_(other.width_), height_(other.height_), pixels_(other.pixels_.size()) {
        copyPixels(other);
    }
    Bitmap& operator=(const Bitmap& other) {
        if (this == &other) return *this;
        width_ = other.width_;
        height_ = other.height_;
        pixels_.resize(other.pixels_.size());
        copyPixels(other);
        return *this;
    }
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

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
    void copyPixels(const Bitmap& other) {
        if (!pixels_.empty()) std::memcpy(pixels_.data(), other.pixels_.data(), pixels_.size() * sizeof(Rgb));
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace kovarex
