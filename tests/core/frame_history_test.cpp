#include <gtest/gtest.h>

#include <vector>

#include "history/frame_history.h"

namespace kovarex::history {
namespace {

// A small frame whose pixels depend on `seed` inside the given rectangles only.
Bitmap frameWith(int seed, std::initializer_list<Rect> changed) {
    Bitmap b(70, 40, palette::white);
    for (const Rect& r : changed)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                b.set(x, y, {static_cast<std::uint8_t>(seed * 40 + x), static_cast<std::uint8_t>(y), 7});
    return b;
}

std::vector<Bitmap> played(const FrameHistory::Recording& r) {
    std::vector<Bitmap> frames;
    r.play([&](const Bitmap& f) {
        frames.push_back(f);
        return true;
    });
    return frames;
}

// What frameWith(seed, rects) differs in from frameWith(seed - 1, rectsBefore).
std::vector<Rect> both(std::initializer_list<Rect> before, std::initializer_list<Rect> now) {
    std::vector<Rect> rects(before);
    rects.insert(rects.end(), now);
    return rects;
}

TEST(FrameHistory, PlaysBackTheLastFramesInOrder) {
    FrameHistory history(3);
    std::vector<Bitmap> frames;
    for (int i = 0; i < 5; ++i) frames.push_back(frameWith(i, {{i * 10, 5, 12, 3}, {0, 30, 70, 1}}));
    EXPECT_EQ(history.frameCount(), 0u);
    EXPECT_TRUE(played(history.recording()).empty());

    const auto changedAt = [](int i) {
        return both({{(i - 1) * 10, 5, 12, 3}, {0, 30, 70, 1}}, {{i * 10, 5, 12, 3}, {0, 30, 70, 1}});
    };
    history.add(frames[0], {});
    history.add(frames[1], changedAt(1));
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{frames[0], frames[1]}));
    for (int i = 2; i < 5; ++i) history.add(frames[static_cast<size_t>(i)], changedAt(i));
    EXPECT_EQ(history.frameCount(), 3u);
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{frames[2], frames[3], frames[4]}));
}

TEST(FrameHistory, ARecordingStaysAsTakenWhileTheHistoryGoesOn) {
    FrameHistory history(2);
    const auto add = [&history](int i) { history.add(frameWith(i, {{i, i, 5, 5}}), both({{i - 1, i - 1, 5, 5}}, {{i, i, 5, 5}})); };
    for (int i = 0; i < 2; ++i) add(i);
    const FrameHistory::Recording taken = history.recording();
    const std::vector<Bitmap> before = played(taken);
    for (int i = 2; i < 6; ++i) add(i);
    EXPECT_EQ(played(taken), before);
}

// The buffers of dropped changes are written again by later frames: changes
// with more, fewer, larger and smaller patches than the one before must still
// play back exactly.
TEST(FrameHistory, LaterFramesOfOtherShapesPlayBackExactly) {
    FrameHistory history(3);
    std::vector<Rect> before;
    std::vector<Bitmap> frames;
    for (int i = 0; i < 20; ++i) {
        std::vector<Rect> now;
        for (int p = 0; p <= i % 4; ++p) now.push_back({(i * 7 + p * 13) % 60, p * 9, 1 + (i * 5 + p) % 10, 1 + i % 8});
        Bitmap frame(70, 40, palette::white);
        for (const Rect& r : now)
            for (int y = r.top; y < r.bottom(); ++y)
                for (int x = r.left; x < r.right(); ++x) frame.set(x, y, {static_cast<std::uint8_t>(i * 11), 3, 5});
        std::vector<Rect> changed = before;
        changed.insert(changed.end(), now.begin(), now.end());
        history.add(frame, changed);
        frames.push_back(std::move(frame));
        before = now;
    }
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{frames[17], frames[18], frames[19]}));
}

TEST(FrameHistory, ClearOrAFrameOfAnotherSizeStartsAnew) {
    FrameHistory history(10);
    history.add(frameWith(0, {}), {});
    history.add(frameWith(1, {{0, 0, 3, 3}}), both({}, {{0, 0, 3, 3}}));
    const Bitmap larger(140, 80);
    history.add(larger, both({}, {{0, 0, 3, 3}}));
    EXPECT_EQ(played(history.recording()), std::vector<Bitmap>{larger});
    history.clear();
    EXPECT_EQ(history.frameCount(), 0u);
    EXPECT_EQ(history.bytes(), 0u);
}

TEST(FrameHistory, KeepsOnlyThePixelsOfTheChangedRectangles) {
    FrameHistory history(100);
    for (int i = 0; i < 100; ++i)
        history.add(frameWith(i, {{i % 60, 10, 4, 4}}), both({{(i + 59) % 60, 10, 4, 4}}, {{i % 60, 10, 4, 4}}));
    const size_t wholeFrame = 70 * 40 * sizeof(Rgb);
    // The oldest frame whole and 99 changes of two 4 x 4 patches.
    EXPECT_LT(history.bytes(), wholeFrame + 99 * (2 * 16 * sizeof(Rgb) + 256));
    EXPECT_GT(history.bytes(), wholeFrame + 99 * 2 * 16 * sizeof(Rgb));
}

// A running plot changes a box of another size every tick. The history's
// buffers, written in turn, must soon stop growing: one that grew only to its
// own frame's need would go on allocating for minutes. One change of the whole
// frame (a click that redraws everything) must not make every buffer that large.
TEST(FrameHistory, BuffersSoonStopGrowingAndOneLargeChangeDoesNotGrowThemAll) {
    FrameHistory history(10);
    history.add(Bitmap(70, 40), {});
    history.add(Bitmap(70, 40), std::vector<Rect>{{0, 0, 70, 40}});
    unsigned seed = 1;
    size_t afterFourRounds = 0;
    for (int i = 2; i <= 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int side = 20 + static_cast<int>(seed >> 16) % 11;
        history.add(Bitmap(70, 40), std::vector<Rect>{{0, 0, side, side}});
        if (i == 40) afterFourRounds = history.bytes();
    }
    EXPECT_EQ(history.bytes(), afterFourRounds);
    const size_t wholeFrame = 70 * 40 * sizeof(Rgb);
    // The oldest frame whole, nine changes of at most 30 x 30 pixels and the
    // spare, each buffer at most twice that and an eighth.
    EXPECT_LT(history.bytes(), wholeFrame + 10 * (2 * 30 * 30 * sizeof(Rgb) * 9 / 8 + 256));
}

TEST(FrameHistory, RectanglesReachingOutOfTheFrameAreCutToIt) {
    FrameHistory history(3);
    const Bitmap first = frameWith(0, {});
    const Bitmap second = frameWith(1, {{60, 30, 10, 10}});
    history.add(first, {});
    history.add(second, both({{60, 30, 20, 20}, {-5, -5, 3, 3}}, {}));
    EXPECT_EQ(played(history.recording()), (std::vector<Bitmap>{first, second}));
    EXPECT_LT(history.bytes(), 70 * 40 * sizeof(Rgb) + 10 * 10 * sizeof(Rgb) + 256);
}

}  // namespace
}  // namespace kovarex::history
