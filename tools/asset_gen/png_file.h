#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "raster.h"

namespace asset_gen {

// Writes the picture as a PNG of palette indices when it has at most 256
// colours, as 24-bit RGB otherwise; false when the file cannot be written.
// The program decodes its drawings when it first shows a scale, and a byte per
// pixel inflates about three times as fast as three.
bool writeRgbPng(const std::filesystem::path& file, const Bitmap& picture);

// Writes a 32-bit RGBA PNG with one alpha value per pixel, rows top to bottom.
bool writeRgbaPng(const std::filesystem::path& file, const Bitmap& picture, const std::vector<std::uint8_t>& alpha);

}  // namespace asset_gen
