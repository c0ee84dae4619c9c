#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace asset_gen {

// The application icon at one size: the picture and one alpha value per pixel,
// rows top to bottom.
struct Icon {
    Bitmap picture;
    std::vector<std::uint8_t> alpha;
};

// The sizes that desktops look up in the icon theme. All come from one drawing
// made on a 32-pixel grid. The 32-pixel icon is the window's; it and the smaller
// ones are crisp, in a few colours with an all-or-nothing mask. The larger ones
// are anti-aliased, their edges partly transparent.
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};
inline constexpr int kWindowIconSize = 32;

Icon drawIcon(int size);

// Where each size is written, relative to the assets folder: the window's icon
// beside the scene's bitmaps, the others in a folder of their own, which the
// program does not embed.
std::string iconFile(int size);

}  // namespace asset_gen
