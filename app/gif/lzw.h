#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kovarex::gif {

// Appends a GIF image's data: the minimum code size, then `indices` compressed
// by LZW in sub-blocks of at most 255 bytes, then the empty block that ends
// them. Every index must be below 2^minCodeSize, which lies in 2 to 8.
void appendImageData(std::span<const std::uint8_t> indices, int minCodeSize, std::vector<std::uint8_t>& out);

}  // namespace kovarex::gif
