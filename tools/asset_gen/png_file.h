#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "raster.h"

namespace asset_gen {

// Writes the picture as a PNG of palette indices when it has at most 256
// colours, as 24-bit RGB otherwise; false when the file cannot be written.
// The drawings travel inside the program and the browser edition, and with a
// byte per pixel their files are half the size.
bool writeRgbPng(const std::filesystem::path& file, const Bitmap& picture);

// Writes a 32-bit RGBA PNG with one alpha value per pixel, rows top to bottom.
bool writeRgbaPng(const std::filesystem::path& file, const Bitmap& picture, const std::vector<std::uint8_t>& alpha);

}  // namespace asset_gen
