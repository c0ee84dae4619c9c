// The needles stand inside their meters' circles on opaque white rectangles.
// At 2x and 3x no needle may cut into its meter's ring: in every needle
// position the animation shows, idle and running, the ring looks exactly as
// it does with no needle shown.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Meter {
    const char* name;
    Block circle;  // the ring's outer edges, window pixels
    std::array<ElementId, 5> needles;
};

const Meter kMeters[] = {
    {"left",
     {127, 168, 161, 202},
     {ElementId::Image64, ElementId::Image65, ElementId::Image66, ElementId::Image67, ElementId::Image68}},
    {"right",
     {532, 573, 160, 201},
     {ElementId::Image69, ElementId::Image70, ElementId::Image71, ElementId::Image72, ElementId::Image73}},
};

// The ring's stroke is a little under 1.5 layout pixels wide; the band takes in
// its anti-aliased edges and half a pixel of white on either side.
constexpr double kBandInside = 2.5;
constexpr double kBandOutside = 0.5;

class MeterRing : public ::testing::TestWithParam<int> {
protected:
    // Redraws the meter's box at scale k, with the needles as the form has them,
    // or with every needle hidden.
    void drawMeter(TForm1& form, const Meter& m, bool needles, Bitmap& scene) const {
        std::array<bool, 5> shown{};
        for (size_t i = 0; i < m.needles.size(); ++i) {
            shown[i] = form[m.needles[i]].visible();
            if (!needles) form[m.needles[i]].setVisible(false);
        }
        composite(form, boxOf(m), scene, k_);
        for (size_t i = 0; i < m.needles.size(); ++i) form[m.needles[i]].setVisible(shown[i]);
    }

    static Rect boxOf(const Meter& m) {
        return {m.circle.x0, m.circle.y0, m.circle.x1 - m.circle.x0 + 1, m.circle.y1 - m.circle.y0 + 1};
    }

    // Compares the band around the ring with the needles shown and hidden.
    void expectWholeRings(TForm1& form, const std::string& state) {
        for (const Meter& m : kMeters) {
            for (ElementId id : m.needles)
                if (form[id].visible()) seen_.insert(id);
            drawMeter(form, m, true, with_);
            drawMeter(form, m, false, without_);
            const double cx = (m.circle.x0 + m.circle.x1 + 1) / 2.0;
            const double cy = (m.circle.y0 + m.circle.y1 + 1) / 2.0;
            const double radius = (m.circle.x1 - m.circle.x0 + 1) / 2.0;
            const Block box = at(m.circle, k_);
            int ink = 0;
            int cut = 0;
            std::string first;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x) {
                    const double d = std::hypot((x + 0.5) / k_ - cx, (y + 0.5) / k_ - cy);
                    if (d < radius - kBandInside || d > radius + kBandOutside) continue;
                    ink += without_.at(x, y) == palette::white ? 0 : 1;
                    if (with_.at(x, y) == without_.at(x, y)) continue;
                    if (cut++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
                }
            EXPECT_GE(ink, 100 * k_) << m.name << " meter: the band misses the ring";
            EXPECT_EQ(cut, 0) << m.name << " meter, " << state << ": " << cut << " ring pixels cut, first at "
                              << first;
        }
    }

    const int k_ = GetParam();
    Bitmap with_{scaled(kSceneRect, k_).width, scaled(kSceneRect, k_).height};
    Bitmap without_{scaled(kSceneRect, k_).width, scaled(kSceneRect, k_).height};
    std::set<ElementId> seen_;
};

TEST_P(MeterRing, NoNeedleCutsIntoItsRing) {
    TForm1 form;
    expectWholeRings(form, "at start");
    form.Panel7Click();  // START
    for (int tick = 1; tick <= 14; ++tick) {
        form.cas();
        expectWholeRings(form, "tick " + std::to_string(tick));
    }
    form.Button3Click();  // into the T2 state
    form.cas();
    expectWholeRings(form, "T2 state");
    form.Panel7Click();  // STOP
    expectWholeRings(form, "after STOP");

    // Every picture the animation shows was looked at (Image67 and Image72
    // never are).
    const std::set<ElementId> used{ElementId::Image64, ElementId::Image65, ElementId::Image66, ElementId::Image68,
                                   ElementId::Image69, ElementId::Image70, ElementId::Image71, ElementId::Image73};
    EXPECT_EQ(seen_, used);
}

INSTANTIATE_TEST_SUITE_P(FineScales, MeterRing, ::testing::Values(2, 3),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
