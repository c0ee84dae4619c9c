/*
 * Checks that frames stored as differences come back pixel for pixel, and that storing them so
 * saves memory. Frames are drawn by frameWith(), added to a FrameHistory and read back through a
 * Recording with played(), then compared with the originals. The differences() and apply() pair is
 * also tested directly, without a history around it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "history/frame_history.h"

namespace kovarex::history {
namespace {

// A small frame whose pixels depend on `seed` inside the given rectangles only.
Bitmap frameWith(int seed, std::initializer_list<Rect> changed) {
    // The size is no multiple of 16 either way, so the tiles at the right and bottom edges are cut
    // short. The first colour value moves by 40 with each seed, and the cast wraps it past 255.
    Bitmap b(70, 40, palette::white);
    for (const Rect& r : changed)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                b.set(x, y, {static_cast<std::uint8_t>(seed * 40 + x), static_cast<std::uint8_t>(y), 7});
    return b;
}

// Keeps a copy of each frame, so the result doesn't depend on the bitmap play() hands to the
// callback.
std::vector<Bitmap> played(const FrameHistory::Recording& r) {
    std::vector<Bitmap> frames;
    r.play([&](const Bitmap& f) {
        frames.push_back(f);
        return true;
    });
    return frames;
}

size_t patchPixels(const FrameHistory::Change& c) {
    size_t n = 0;
    for (const auto& p : c) n += p.pixels.size();
    return n;
}

// The limits are the areas of tight patches: a line of 60 x 2 gives 120. In the last case the
// right column takes 1 x 16 in each of the two upper rows of tiles, and the bottom row 70 x 8,
// together 592.
TEST(FrameDifferences, CoverEveryChangedPixelAndLittleElse) {
    struct Case {
        const char* what;
        std::vector<Rect> changed;
        size_t maxPixels;  // what the patches may hold at most
    };
    for (const Case& c : {
             Case{"nothing", {}, 0},
             Case{"one pixel", {{33, 17, 1, 1}}, 1},
             Case{"a thin line across tiles", {{2, 20, 60, 2}}, 120},
             Case{"a tall thin line", {{50, 0, 3, 40}}, 120},
             Case{"two far corners", {{0, 0, 2, 2}, {68, 38, 2, 2}}, 8},
             // The last row of tiles is one run from the left edge to the right.
             Case{"the right and bottom edge", {{69, 0, 1, 40}, {0, 39, 70, 1}}, 2 * 16 + 70 * 8},
         }) {
        const Bitmap before(70, 40, palette::white);
        Bitmap after(70, 40, palette::white);
        for (const Rect& r : c.changed)
            for (int y = r.top; y < r.bottom(); ++y)
                for (int x = r.left; x < r.right(); ++x) after.set(x, y, {1, 2, 3});
        const FrameHistory::Change change = differences(before, after);
        EXPECT_LE(patchPixels(change), c.maxPixels) << c.what;
        // The two checks need each other: an empty change would pass the limit, and a copy of the
        // whole frame would pass this comparison.
        Bitmap replayed = before;
        apply(change, replayed);
        EXPECT_EQ(replayed, after) << c.what;
    }
}

TEST(FrameHistory, PlaysBackTheLastFramesInOrder) {
    FrameHistory history(3);
    std::vector<Bitmap> frames;
    // The upper rectangle moves by 10 and is 12 wide, so each step must also turn pixels of the
    // previous frame back to white.
    for (int i = 0; i < 5; ++i) frames.push_back(frameWith(i, {{i * 10, 5, 12, 3}, {0, 30, 70, 1}}));
    EXPECT_EQ(history.frameCount(), 0u);
    EXPECT_TRUE(played(history.recording()).empty());

    history.add(frames[0]);
    history.add(frames[1]);
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{frames[0], frames[1]}));
    for (int i = 2; i < 5; ++i) history.add(frames[static_cast<size_t>(i)]);
    EXPECT_EQ(history.frameCount(), 3u);
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{frames[2], frames[3], frames[4]}));
}

TEST(FrameHistory, ARecordingStaysAsTakenWhileTheHistoryGoesOn) {
    FrameHistory history(2);
    for (int i = 0; i < 2; ++i) history.add(frameWith(i, {{i, i, 5, 5}}));
    const FrameHistory::Recording taken = history.recording();
    const std::vector<Bitmap> before = played(taken);
    // Four more frames push both recorded ones out of a history that holds two.
    for (int i = 2; i < 6; ++i) history.add(frameWith(i, {{i, i, 5, 5}}));
    EXPECT_EQ(played(taken), before);
}

TEST(FrameHistory, ClearOrAFrameOfAnotherSizeStartsAnew) {
    FrameHistory history(10);
    history.add(frameWith(0, {}));
    history.add(frameWith(1, {{0, 0, 3, 3}}));
    const Bitmap larger(140, 80);
    // Only three of ten places are used, so the earlier frames go because of the new size, not for
    // lack of room.
    history.add(larger);
    EXPECT_EQ(played(history.recording()), std::vector<Bitmap>{larger});
    history.clear();
    EXPECT_EQ(history.frameCount(), 0u);
    EXPECT_EQ(history.bytes(), 0u);
}

TEST(FrameHistory, KeepsChangesNotWholeFrames) {
    FrameHistory history(100);
    // The remainder keeps the square inside the frame: its right edge reaches 63 of 70 at most.
    for (int i = 0; i < 100; ++i) history.add(frameWith(i, {{i % 60, 10, 4, 4}}));
    const size_t wholeFrame = 70 * 40 * sizeof(Rgb);
    // Two whole frames (the oldest and the newest) and 99 small changes.
    EXPECT_LT(history.bytes(), 2 * wholeFrame + 99 * 1024);
    EXPECT_GT(history.bytes(), 2 * wholeFrame);
}

}  // namespace
}  // namespace kovarex::history
