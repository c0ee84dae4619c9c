#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kovarex::drawings_test {

// A PNG decoded with its alpha channel (the program itself only needs RGB).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 4 bytes a pixel, rows top to bottom

    std::uint8_t alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

RgbaImage decodeRgba(std::span<const unsigned char> png);

}  // namespace kovarex::drawings_test
