/*
 * Checks that frames reduced to a palette, and frames written as a GIF, come back as they should.
 * indexFrames takes all the frames at once and returns one shared palette with a list of indices
 * for each frame. The palette tests undo this with expand; the writer test hands the result to
 * GifWriter and decodes the file with readGif. With few colours the comparison is exact, with more
 * than kGifColours a small error is allowed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "enlarge.h"
#include "gif_palette.h"
#include "gif_reader.h"
#include "gif_writer.h"

namespace kovarex::scenario {
namespace {

// Every pixel of `b` through the palette and back.
Bitmap expand(const IndexedFrames& f, size_t n) {
    Bitmap b(f.width, f.height);
    // Indices run row by row: in a frame 4 pixels wide, pixel (1, 1) is entry 5.
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) b.set(x, y, f.palette[f.frames[n][static_cast<size_t>(y * f.width + x)]]);
    return b;
}

TEST(GifPalette, FewColoursAreKeptExactlyInTheOrderFirstSeen) {
    Bitmap a(4, 2, palette::white);
    a.set(1, 0, palette::red);
    a.set(2, 1, palette::blue);
    Bitmap b(4, 2, palette::black);
    b.set(0, 0, palette::red);
    const std::vector<Bitmap> frames{a, b};
    const IndexedFrames indexed = indexFrames(frames);
    // Frame a gives white, red and blue in reading order; frame b adds only black, as its red is
    // already there.
    EXPECT_EQ(indexed.palette, (std::vector<Rgb>{palette::white, palette::red, palette::blue, palette::black}));
    ASSERT_EQ(indexed.frames.size(), 2u);
    EXPECT_EQ(expand(indexed, 0), a);
    EXPECT_EQ(expand(indexed, 1), b);
}

int squaredError(Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

TEST(GifPalette, BeyondTheLimitLargeAreasStayExactAndShadesMergeWithNeighbours) {
    // A large sky-blue area after 400 one-pixel shades on two close ramps.
    const Rgb skyBlue{166, 202, 240};
    Bitmap frame(400 + 2000, 1, skyBlue);
    // Pixel 50 becomes (50, 0, 0) and pixel 250 becomes (50, 3, 0). With the sky blue that makes
    // 401 colours.
    for (int i = 0; i < 400; ++i)
        frame.set(i, 0, Rgb{static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>(i / 200 * 3), 0});
    const std::vector<Bitmap> frames{frame};
    const IndexedFrames first = indexFrames(frames);
    // The same input is indexed again to show that the choice of merged shades is repeatable.
    const IndexedFrames second = indexFrames(frames);
    EXPECT_EQ(first.palette, second.palette);
    EXPECT_EQ(first.frames, second.frames);
    ASSERT_EQ(first.palette.size(), kGifColours);

    const Bitmap back = expand(first, 0);
    EXPECT_EQ(back.at(1000, 0), skyBlue);
    int worst = 0;
    for (int i = 0; i < frame.width(); ++i) worst = std::max(worst, squaredError(back.at(i, 0), frame.at(i, 0)));
    // 9 is the squared gap of 3 green levels between the ramps, so a shade may cross to its twin
    // or move up to 3 levels along its own ramp.
    EXPECT_LE(worst, 9) << "a shade went to a far colour";
}

TEST(GifWriter, WritesALoopingAnimationThatDecodesToTheFramesEnlarged) {
    Bitmap a(3, 2, palette::white);
    a.set(0, 0, palette::red);
    Bitmap b(3, 2, palette::lightYellow);
    b.set(2, 1, palette::blue);
    const std::vector<Bitmap> frames{a, b, a};
    const std::string path = ::testing::TempDir() + "kovarex_gif_writer_test.gif";
    std::string error;
    auto gif = GifWriter::create(path, error);
    ASSERT_NE(gif, nullptr) << error;
    // The 2 enlarges 3 by 2 pixels to 6 by 4, and the 10 comes back as the delay of each frame.
    EXPECT_EQ(gif->write(indexFrames(frames), 2, 10), "");

    const test::DecodedGif decoded = test::readGif(path);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.width, 6);
    EXPECT_EQ(decoded.height, 4);
    EXPECT_TRUE(decoded.loopsForever);
    EXPECT_EQ(decoded.delays, (std::vector<int>{10, 10, 10}));
    ASSERT_EQ(decoded.frames.size(), 3u);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(decoded.frames[i], enlarge(frames[i], 2)) << i;
}

TEST(GifWriter, UnwritablePathIsRefusedAtOnce) {
    std::string error;
    // The failure comes from create itself, before any frame is handed over: a null result, with
    // the reason in error.
    EXPECT_EQ(GifWriter::create("/nonexistent-directory/a.gif", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kovarex::scenario
