#include <gtest/gtest.h>

#include <algorithm>

#include "gif/gif_palette.h"

namespace kovarex::gif {
namespace {

// Every pixel of an indexed frame through the palette and back.
Bitmap expand(const IndexedFrame& f, const std::vector<Rgb>& palette, int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.set(x, y, palette[f.indices[static_cast<size_t>(y * width + x)]]);
    return b;
}

int squaredError(Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// One pixel each of 400 shades on two close ramps, then a large sky-blue area.
const Rgb kSkyBlue{166, 202, 240};
Bitmap manyShades() {
    Bitmap frame(400 + 2000, 1, kSkyBlue);
    for (int i = 0; i < 400; ++i)
        frame.set(i, 0, Rgb{static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>(i / 200 * 3), 0});
    return frame;
}

TEST(GifPalette, FewColoursAreKeptExactlyInTheOrderFirstSeen) {
    Bitmap a(4, 2, palette::white);
    a.set(1, 0, palette::red);
    a.set(2, 1, palette::blue);
    Bitmap b(4, 2, palette::black);
    b.set(0, 0, palette::red);
    FramePalettes palettes;

    const IndexedFrame first = palettes.index(a);
    EXPECT_TRUE(first.newPalette);
    EXPECT_EQ(palettes.palette(), (std::vector<Rgb>{palette::white, palette::red, palette::blue}));
    EXPECT_EQ(expand(first, palettes.palette(), 4, 2), a);

    const IndexedFrame second = palettes.index(b);
    EXPECT_TRUE(second.newPalette) << "black is new";
    EXPECT_EQ(palettes.palette(), (std::vector<Rgb>{palette::white, palette::red, palette::blue, palette::black}));
    EXPECT_EQ(expand(second, palettes.palette(), 4, 2), b);
    EXPECT_EQ(second.indices[0], first.indices[1]) << "a colour kept its index";

    const IndexedFrame third = palettes.index(a);
    EXPECT_FALSE(third.newPalette);
    EXPECT_EQ(third.indices, first.indices);
}

TEST(GifPalette, BeyondTheLimitLargeAreasStayExactAndShadesMergeWithNeighbours) {
    const Bitmap frame = manyShades();
    FramePalettes one;
    FramePalettes two;
    const IndexedFrame first = one.index(frame);
    const IndexedFrame second = two.index(frame);
    EXPECT_EQ(one.palette(), two.palette());
    EXPECT_EQ(first.indices, second.indices);
    ASSERT_EQ(one.palette().size(), kGifColours);

    const Bitmap back = expand(first, one.palette(), frame.width(), 1);
    EXPECT_EQ(back.at(1000, 0), kSkyBlue);
    int worst = 0;
    for (int i = 0; i < frame.width(); ++i) worst = std::max(worst, squaredError(back.at(i, 0), frame.at(i, 0)));
    EXPECT_LE(worst, 9) << "a shade went to a far colour";
}

TEST(GifPalette, OnlyANewColourChangesThePaletteAndEarlierColoursAreNotForgotten) {
    FramePalettes palettes;
    const Bitmap shades = manyShades();
    palettes.index(shades);
    const std::vector<Rgb> before = palettes.palette();

    // The same colours in other amounts: still areas keep their shade.
    Bitmap reshuffled = shades;
    for (int i = 0; i < 300; ++i) reshuffled.set(500 + i, 0, shades.at(i % 7, 0));
    EXPECT_FALSE(palettes.index(reshuffled).newPalette);
    EXPECT_EQ(palettes.palette(), before);

    // A new colour in a frame of its own: the sky blue of the frames before still counts.
    const Rgb olive{128, 128, 0};
    Bitmap olives(2400, 1, olive);
    olives.set(0, 0, shades.at(0, 0));
    const IndexedFrame changed = palettes.index(olives);
    EXPECT_TRUE(changed.newPalette);
    EXPECT_EQ(expand(changed, palettes.palette(), 2400, 1), olives);
    EXPECT_NE(std::ranges::find(palettes.palette(), kSkyBlue), palettes.palette().end());
}

TEST(GifPalette, ANewColourWeighsInFullHoweverManyFramesCameBefore) {
    FramePalettes palettes;
    const Bitmap shades = manyShades();
    for (int i = 0; i < 50; ++i) palettes.index(shades);
    // 100 new shades of blue, one level apart, 20 pixels each: in this frame they
    // matter more than the one-pixel shades of the frames before.
    Bitmap blues(2400, 1, kSkyBlue);
    for (int i = 0; i < 2000; ++i) blues.set(i, 0, Rgb{0, 0, static_cast<std::uint8_t>(100 + i / 20)});
    const IndexedFrame indexed = palettes.index(blues);
    ASSERT_TRUE(indexed.newPalette);
    EXPECT_EQ(expand(indexed, palettes.palette(), 2400, 1), blues);
}

}  // namespace
}  // namespace kovarex::gif
