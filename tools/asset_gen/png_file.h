#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "raster.h"

namespace asset_gen {

// Writes a 24-bit RGB PNG; false when the file cannot be written.
bool writeRgbPng(const std::filesystem::path& file, const Bitmap& picture);

// Writes a 32-bit RGBA PNG with one alpha value per pixel, rows top to bottom.
bool writeRgbaPng(const std::filesystem::path& file, const Bitmap& picture, const std::vector<std::uint8_t>& alpha);

}  // namespace asset_gen
