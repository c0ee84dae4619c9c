// The scene at 2x and 3x is the 1x scene drawn with finer pixels: averaged over
// each k x k block (a box filter down to 1x) it lies close to the 1x scene, in
// every state that the program shows: at start, in each mode idle and running,
// with the needles, highlights, stripes, crossings and plots.
//
// The measure is the absolute difference of each colour channel (0 to 255)
// between the box-filtered scene and the 1x scene:
// - its mean over the whole scene stays within kMeanBound: the pictures agree
//   everywhere but at the anti-aliased edges, which the finer pixels redraw;
// - its mean over any 16 x 16 tile stays within kTileBound: a drawing misplaced
//   by a pixel, a missing label or a wrong colour shows up locally even where the
//   whole-scene mean hides it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "modes/mode_table.h"
#include "scaling/scaled_scene.h"
#include "scene/dirty_region.h"
#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

// Measured: whole-scene means up to about 0.11 and tile means up to about 10
// (the shaper's and divider's curves, whose 2k-pixel pen steps along finer
// lines). The upright needle moved by one layout pixel makes a tile mean of 21;
// a missing label or a wrong colour makes more.
constexpr double kMeanBound = 0.5;
constexpr double kTileBound = 15.0;
constexpr int kTile = 16;

// A state of the program: the selector clicked (the positive-pulse one is
// already active), then START and this many ticks, or no START at all.
struct State {
    const char* name;
    ElementId selector;
    int ticks;  // -1: not started
};

constexpr int kIdle = -1;

const State kStates[] = {
    {"Start", ElementId::Panel2, kIdle},
    {"PositivePulsesTransient", ElementId::Panel2, 3},
    {"PositivePulsesRunning", ElementId::Panel2, 30},
    {"NegativePulsesIdle", ElementId::Panel3, kIdle},
    {"NegativePulsesRunning", ElementId::Panel3, 17},
    {"SingleInputIdle", ElementId::Panel6, kIdle},
    {"SingleInputRunning", ElementId::Panel6, 21},
    {"CommonInputIdle", ElementId::Panel8, kIdle},
    {"CommonInputRunning", ElementId::Panel8, 26},
    {"ShaperIdle", ElementId::Panel4, kIdle},
    {"ShaperRunning", ElementId::Panel4, 47},
    {"DividerIdle", ElementId::Panel5, kIdle},
    {"DividerRunning", ElementId::Panel5, 35},
};
// The start, and each of the six modes idle (the positive-pulse one is the start) and running.
static_assert(std::size(kStates) == 2 * std::size(kSelectors) + 1);

void enter(TForm1& form, const State& s) {
    form.click(s.selector);
    if (s.ticks == kIdle) return;
    form.click(ElementId::Panel7);
    for (int i = 0; i < s.ticks; ++i) form.timerTick();
}

// The mean of each k x k block, rounded.
Bitmap boxFiltered(const Bitmap& fine, int k) {
    Bitmap coarse(fine.width() / k, fine.height() / k);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const Rgb c = fine.at(x * k + dx, y * k + dy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            const int n = k * k;
            coarse.set(x, y,
                       {static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                        static_cast<std::uint8_t>((b + n / 2) / n)});
        }
    return coarse;
}

// The mean absolute channel difference over a rectangle of two same-sized bitmaps.
double meanDifference(const Bitmap& a, const Bitmap& b, const Rect& r) {
    long sum = 0;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) {
            const Rgb p = a.at(x, y);
            const Rgb q = b.at(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return static_cast<double>(sum) / (3.0 * r.width * r.height);
}

class ScaledScene : public ::testing::TestWithParam<std::tuple<State, int>> {};

TEST_P(ScaledScene, BoxFilteredDownLiesCloseToTheOneTimesScene) {
    const auto& [state, k] = GetParam();
    TForm1 form;
    enter(form, state);
    form.takeChanges();
    const Bitmap reference = compositeScene(form);
    const Bitmap fine = compositeScene(form, k);
    ASSERT_EQ(fine.width(), reference.width() * k);
    ASSERT_EQ(fine.height(), reference.height() * k);
    const Bitmap filtered = boxFiltered(fine, k);

    const double mean = meanDifference(filtered, reference, kSceneRect);
    EXPECT_LE(mean, kMeanBound);
    double worstTile = 0;
    Rect worst;
    for (int top = 0; top < kSceneRect.height; top += kTile)
        for (int left = 0; left < kSceneRect.width; left += kTile) {
            const Rect tile = intersect({left, top, kTile, kTile}, kSceneRect);
            const double d = meanDifference(filtered, reference, tile);
            if (d > worstTile) {
                worstTile = d;
                worst = tile;
            }
        }
    EXPECT_LE(worstTile, kTileBound) << "tile at " << worst.left << ", " << worst.top;
    RecordProperty("mean", std::to_string(mean));
    RecordProperty("worst_tile", std::to_string(worstTile));
}

INSTANTIATE_TEST_SUITE_P(States, ScaledScene,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::Values(2, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

// The pixels of a rectangle of a bitmap, row by row.
std::vector<Rgb> pixelsOf(const Bitmap& b, const Rect& r) {
    std::vector<Rgb> out;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) out.push_back(b.at(x, y));
    return out;
}

// The layout pixels whose blocks at scale k hold a pixel that differs, as one box.
Rect changedLayoutBox(const std::vector<Rgb>& before, const Bitmap& after, const Rect& device, int k) {
    int x0 = kSceneRect.right();
    int x1 = -1;
    int y0 = kSceneRect.bottom();
    int y1 = -1;
    size_t i = 0;
    for (int y = device.top; y < device.bottom(); ++y)
        for (int x = device.left; x < device.right(); ++x, ++i) {
            if (after.at(x, y) == before[i]) continue;
            x0 = std::min(x0, x / k);
            x1 = std::max(x1, x / k);
            y0 = std::min(y0, y / k);
            y1 = std::max(y1, y / k);
        }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A redraw of a large area reports the layout box around the pixels that came
// out different: the plot boxes are invalidated whole on every tick while their
// traces move by a few pixels. What the shells copy, repaint and record is that
// box, so it must hold every changed pixel; an area redrawn twice changes
// nothing the second time. A small area (the stripes' strips) is reported whole.
class RedrawReport : public ::testing::TestWithParam<std::tuple<ElementId, int>> {};

TEST_P(RedrawReport, IsTheBoxAroundThePixelsThatChanged) {
    const auto& [selector, k] = GetParam();
    TForm1 form;
    form.click(selector);
    form.click(ElementId::Panel7);
    form.takeChanges();
    kovarex::ScaledScene scene(form, k);
    int narrowed = 0;
    for (int tick = 0; tick < 12; ++tick) {
        form.timerTick();
        for (const Rect& r : coalesce(form.takeChanges().dirty)) {
            const Rect layout = intersect(r, kSceneRect);
            const Rect device = scaled(layout, k);
            const std::vector<Rgb> before = pixelsOf(scene.pixels(), device);
            const Rect reported = scene.redraw(r);
            const Rect expected = changedLayoutBox(before, scene.pixels(), device, k);
            const bool small = layout.width * layout.height < kovarex::ScaledScene::kNarrowedArea;
            EXPECT_EQ(reported, small ? layout : expected)
                << "tick " << tick << ", area " << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
            if (small) continue;
            if (expected.width * expected.height < layout.width * layout.height) ++narrowed;
            EXPECT_TRUE(scene.redraw(r).empty());
        }
    }
    EXPECT_GT(narrowed, 0);
    EXPECT_TRUE(scene.pixels() == compositeScene(form, k));
}

INSTANTIATE_TEST_SUITE_P(RunningModes, RedrawReport,
                         ::testing::Combine(::testing::Values(ElementId::Panel2, ElementId::Panel4, ElementId::Panel5),
                                            ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::string(definitionOf(std::get<0>(info.param)).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kovarex::drawings_test
