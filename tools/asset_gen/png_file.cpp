#include "png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace asset_gen {

bool writeRgbPng(const std::filesystem::path& file, const Bitmap& picture) {
    static_assert(sizeof(Rgb) == 3);
    return stbi_write_png(file.c_str(), picture.width(), picture.height(), 3, picture.row(0), picture.width() * 3) != 0;
}

bool writeRgbaPng(const std::filesystem::path& file, const Bitmap& picture, const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(alpha.size() * 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, alpha[static_cast<size_t>(y) * picture.width() + x]});
        }
    return stbi_write_png(file.c_str(), picture.width(), picture.height(), 4, rgba.data(), picture.width() * 4) != 0;
}

}  // namespace asset_gen
