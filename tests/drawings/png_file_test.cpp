// The generator's PNG writer: pictures of up to 256 colours go out as palette
// indices, others as 24-bit RGB, and either way the program decodes exactly
// the pixels that were written.

#include "png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scene/art_library.h"
#include "support/read_file.h"

namespace kovarex::drawings_test {
namespace {

namespace fs = std::filesystem;

// The PNG colour type: 3 for palette indices, 2 for RGB.
int colourType(const std::vector<unsigned char>& png) { return png.size() > 25 ? png[25] : -1; }

// A width × height picture with `colours` different colours, each pixel's
// colour from its index, repeating.
Bitmap withColours(int width, int height, int colours) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = (y * width + x) % colours;
            b.set(x, y, {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)});
        }
    return b;
}

TEST(PngFile, FewColoursAsPaletteManyAsRgbBothDecodingToWhatWasWritten) {
    const fs::path dir = fs::current_path() / "png_file_test";
    fs::create_directories(dir);
    struct Case {
        int width;
        int height;
        int colours;
        int type;
    };
    for (const Case c : {Case{40, 7, 3, 3}, Case{16, 16, 256, 3}, Case{17, 16, 257, 2}, Case{1, 1, 1, 3}}) {
        const Bitmap picture = withColours(c.width, c.height, c.colours);
        const fs::path file = dir / (std::to_string(c.colours) + ".png");
        ASSERT_TRUE(asset_gen::writeRgbPng(file, picture)) << file;
        const std::vector<unsigned char> png = test::readBytes(file);
        EXPECT_EQ(colourType(png), c.type) << c.colours << " colours";
        EXPECT_EQ(decodePng(png), picture) << c.colours << " colours";
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kovarex::drawings_test
