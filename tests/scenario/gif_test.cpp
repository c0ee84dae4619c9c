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
    EXPECT_EQ(indexed.palette, (std::vector<Rgb>{palette::white, palette::red, palette::blue, palette::black}));
    ASSERT_EQ(indexed.frames.size(), 2u);
    EXPECT_EQ(expand(indexed, 0), a);
    EXPECT_EQ(expand(indexed, 1), b);
}

TEST(GifPalette, BeyondTheLimitTheFrequentColoursStayAndTheRareTakeTheNearest) {
    // 300 distinct greys: 0..199 cover two pixels each, 200..299 one pixel each.
    Bitmap frame(500, 1);
    int x = 0;
    for (int v = 0; v < 300; ++v)
        for (int copies = v < 200 ? 2 : 1; copies > 0; --copies) {
            const auto grey = static_cast<std::uint8_t>(v < 256 ? v : v - 256);
            frame.set(x++, 0, Rgb{grey, grey, static_cast<std::uint8_t>(v < 256 ? 0 : 100)});
        }
    const std::vector<Bitmap> frames{frame};
    const IndexedFrames first = indexFrames(frames);
    const IndexedFrames second = indexFrames(frames);
    EXPECT_EQ(first.palette, second.palette);
    EXPECT_EQ(first.frames, second.frames);
    ASSERT_EQ(first.palette.size(), kGifColours);
    const Bitmap back = expand(first, 0);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(back.at(i, 0), frame.at(i, 0)) << "frequent colour at " << i;
    int exact = 0;
    for (int i = 0; i < frame.width(); ++i) exact += back.at(i, 0) == frame.at(i, 0);
    EXPECT_EQ(exact, 400 + 56);
}

TEST(GifPalette, PreferredColoursStayExactEvenWhenRare) {
    // 299 colours on two pixels each, then one preferred colour on one pixel.
    Bitmap frame(599, 1);
    for (int v = 0; v < 299; ++v) {
        const Rgb c{static_cast<std::uint8_t>(v % 256), static_cast<std::uint8_t>(v / 256), 7};
        frame.set(2 * v, 0, c);
        frame.set(2 * v + 1, 0, c);
    }
    const Rgb rare{200, 10, 90};
    frame.set(598, 0, rare);
    Bitmap scene(1, 1, rare);
    PreferredColours preferred;
    preferred.add(scene);
    const std::vector<Bitmap> frames{frame};
    EXPECT_NE(expand(indexFrames(frames), 0).at(598, 0), rare) << "without preference the rare colour goes";
    EXPECT_EQ(expand(indexFrames(frames, preferred), 0).at(598, 0), rare);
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
    EXPECT_EQ(GifWriter::create("/nonexistent-directory/a.gif", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kovarex::scenario
