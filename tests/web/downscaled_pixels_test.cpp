#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "downscaled_pixels.h"

namespace kovarex::web {
namespace {

Rgb pixelAt(const DownscaledPixels& d, int x, int y) {
    const std::uint8_t* p = d.data() + 4 * (static_cast<size_t>(y) * d.width() + x);
    EXPECT_EQ(p[3], 255);
    return {p[0], p[1], p[2]};
}

// A scene of 4 x 4 pixels: each device pixel of a 2 x 2 canvas is the mean
// of the 2 x 2 block it covers; at 3 x 3 the middle one covers a third of a
// pixel on each side of the centre lines; a uniform scene stays uniform.
TEST(DownscaledPixels, EachDevicePixelIsTheMeanOfWhatItCovers) {
    Bitmap scene(4, 4, palette::white);
    scene.set(0, 0, {0, 0, 0});
    scene.set(1, 0, {100, 0, 0});
    scene.set(0, 1, {200, 40, 0});
    scene.set(1, 1, {120, 0, 200});
    DownscaledPixels half;
    half.resize(2, 2);
    half.copy(scene, {0, 0, 2, 2});
    EXPECT_EQ(pixelAt(half, 0, 0), (Rgb{105, 10, 50}));
    EXPECT_EQ(pixelAt(half, 1, 1), palette::white);

    DownscaledPixels thirds;
    thirds.resize(3, 3);
    thirds.copy(Bitmap(4, 4, {30, 60, 90}), {0, 0, 3, 3});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelAt(thirds, x, y), (Rgb{30, 60, 90})) << x << ", " << y;
    thirds.copy(scene, {0, 0, 3, 3});
    // Device pixel (0, 0) covers scene pixels 0 and a third of 1 on each axis.
    const double w00 = 0.75 * 0.75, w01 = 0.75 * 0.25, w11 = 0.25 * 0.25;
    EXPECT_EQ(pixelAt(thirds, 0, 0).r, std::lround(w01 * 100 + w01 * 200 + w11 * 120 + w00 * 0));
}

// Recomputing the device pixels over a changed rectangle gives what
// recomputing all of them gives, and leaves the others alone.
TEST(DownscaledPixels, ARectangleRecomputedMatchesTheWhole) {
    Bitmap scene(40, 30, palette::white);
    DownscaledPixels part;
    part.resize(27, 20);
    part.copy(scene, {0, 0, 27, 20});
    for (int y = 10; y < 17; ++y)
        for (int x = 5; x < 13; ++x) scene.set(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 3});
    // The device pixels that scene pixels 5..12 x 10..16 reach at 27/40 and 20/30.
    part.copy(scene, {3, 6, 6, 6});
    DownscaledPixels whole;
    whole.resize(27, 20);
    whole.copy(scene, {0, 0, 27, 20});
    EXPECT_EQ(std::memcmp(part.data(), whole.data(), 27 * 20 * 4), 0);
}

}  // namespace
}  // namespace kovarex::web
