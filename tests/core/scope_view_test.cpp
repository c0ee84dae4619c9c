// The scope's picture, drawn by the core: its axes and labels read the values
// the model gives, its cursors stand at their times and their readout tells
// the differences, the sweep changes only its columns.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/pixel_font.h"
#include "scope/number_format.h"
#include "scope/scope_view.h"

namespace kovarex::scope {
namespace {

const circuit::Parameters kDefaults = circuit::defaultParameters();

TEST(ScopeNumbers, UnitSignAndTheLanguagesSeparator) {
    struct Case {
        double value;
        int decimals;
        std::string_view language;
        std::string_view unit;
        std::string_view expected;
    };
    for (const Case& c : {Case{1.6912, 2, "cs", "V", "1,69 V"}, Case{-3.58, 2, "de", "V", "−3,58 V"},
                          Case{-3.58, 2, "en", "V", "−3.58 V"}, Case{-0.001, 2, "pl", "V", "0,00 V"},
                          Case{14, 0, "sk", "s", "14 s"}, Case{0.5, 1, "xx", "", "0,5"}})
        EXPECT_EQ(formatNumber(c.value, c.decimals, decimalSeparator(c.language), c.unit), c.expected) << c.expected;
    EXPECT_EQ(timeUnitFor(14.4).unit, "s");
    EXPECT_EQ(timeUnitFor(70e-6).unit, "µs");
    EXPECT_DOUBLE_EQ(niceStep(1.18), 2);
    EXPECT_DOUBLE_EQ(niceStep(0.3), 0.5);
    EXPECT_EQ(decimalsFor(0.5), 1);
}

class ScopePicture : public ::testing::Test {
protected:
    static const Traces& shaper() {
        static const Traces t = tracesOf(circuit::Mode::Shaper, kDefaults, defaultInput(), kColumns);
        return t;
    }
    // The pixels `text` leaves where the picture draws it, on white.
    static Bitmap lettered(std::string_view text, Point at) {
        Bitmap b(kWidth, kHeight, palette::white);
        drawText(b, text, at, {0, 0, 0}, 1, Rect{0, 0, kWidth, kHeight});
        return b;
    }
    static bool sameIn(const Bitmap& a, const Bitmap& b, const Rect& r) {
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                if (!(a.at(x, y) == b.at(x, y))) return false;
        return true;
    }
    // Where a value lies in a channel, as its scale says.
    static int rowOf(Channel c, double v) {
        const Rect r = channelRect(c);
        const VoltScale s = scaleOf(shaper(), c);
        return static_cast<int>(std::lround(r.bottom() - 1 - (v - s.lo) / (s.hi - s.lo) * (r.height - 1)));
    }
};

TEST_F(ScopePicture, EachSampleHasItsColumnAndEachTraceLiesWhereItsScaleSays) {
    const Traces& t = shaper();
    for (size_t i = 0; i < t.times.size(); i += 50) EXPECT_EQ(columnX(t, t.times[i]), kPlotLeft + static_cast<int>(i));
    EXPECT_DOUBLE_EQ(timeAtX(t, kPlotLeft + 100), t.times[100]);
    Picture p;
    p.render(t, {0, 0}, View::Time, ",", 1);
    const Bitmap& b = p.bitmap();
    ASSERT_EQ(b.width(), kWidth);
    ASSERT_EQ(b.height(), kHeight);
    // UC1 is solid: every sample where it stays put is drawn at its row.
    const Trace& c1 = *t.trace("UC1");
    int checked = 0;
    for (size_t i = 40; i + 1 < t.times.size(); i += 37) {
        if (std::fabs(c1.volts[i] - c1.volts[i - 1]) > 0.01 || std::fabs(c1.volts[i + 1] - c1.volts[i]) > 0.01) continue;
        EXPECT_EQ(b.at(kPlotLeft + static_cast<int>(i), rowOf(Channel::Collectors, c1.volts[i])), (Rgb{220, 0, 0}))
            << t.times[i];
        ++checked;
    }
    EXPECT_GT(checked, 5);
    // The thresholds' dotted lines at their levels.
    const int up = rowOf(Channel::Input, *t.up), down = rowOf(Channel::Input, *t.down);
    int dots = 0;
    for (int x = kPlotLeft + 1; x < kPlotRight - 200; ++x)
        dots += (b.at(x, up) == Rgb{90, 90, 90}) + (b.at(x, down) == Rgb{90, 90, 90});
    EXPECT_GT(dots, 300);
}

TEST_F(ScopePicture, TheScalesSayTheirValuesWithTheirUnits) {
    const Traces& t = shaper();
    Picture p;
    p.render(t, {0, 0}, View::Time, ",", 1);
    // The collectors' top mark, left of the plot, on its row.
    const VoltScale s = scaleOf(t, Channel::Collectors);
    EXPECT_DOUBLE_EQ(s.hi, 6);
    const std::string top = formatNumber(s.hi, 0, ",", "V");
    const Rect r = channelRect(Channel::Collectors);
    const Point at{r.left - 4 - textWidth(top), r.top - 3};
    EXPECT_TRUE(sameIn(p.bitmap(), lettered(top, at), {at.x, at.y + 3, textWidth(top), kTextHeight - 6}));
    // The time axis: 10 s under its column.
    const std::string ten = "10 s";
    const Point tenAt{columnX(t, 10) - textWidth(ten) / 2, kAxisTop};
    EXPECT_TRUE(sameIn(p.bitmap(), lettered(ten, tenAt), {tenAt.x, tenAt.y, textWidth(ten), kTextHeight}));
    EXPECT_FALSE(sameIn(p.bitmap(), lettered("12 s", tenAt), {tenAt.x, tenAt.y, textWidth(ten), kTextHeight}));
}

// A threshold's label keeps 2 px of white inside the frame wherever its line
// lies, on the side asked for while it fits there, never over its line; in
// the pictures of the model's values and of a supply that lifts U+ to the
// channel's top, 3 px of white stand between the frame and a label's ink.
TEST_F(ScopePicture, TheThresholdsLabelsStandClearOfTheFrame) {
    const Rect r = channelRect(Channel::Input);
    for (int y = r.top + 1; y < r.bottom() - 1; ++y)
        for (bool above : {true, false}) {
            const int top = thresholdLabelTop(r, y, above);
            EXPECT_GE(top, r.top + 3) << y;
            EXPECT_LE(top + kTextHeight, r.bottom() - 3) << y;
            EXPECT_TRUE(top > y || top + kTextHeight <= y) << y << ": not over its line";
            const auto fits = [&](int t) { return t >= r.top + 3 && t <= r.bottom() - 3 - kTextHeight; };
            const bool fitsAbove = fits(y - kTextHeight), fitsBelow = fits(y + 1);
            if (fitsAbove && (above || !fitsBelow)) {
                EXPECT_EQ(top, y - kTextHeight) << y;
            } else if (fitsBelow) {
                EXPECT_EQ(top, y + 1) << y;
            }
        }
    circuit::Parameters high = kDefaults;
    high.ucc = 15;
    for (const circuit::Parameters& values : {kDefaults, high}) {
        const Traces t = tracesOf(circuit::Mode::Shaper, values, defaultInput(), kColumns);
        Picture p;
        p.render(t, {0, 0}, View::Time, ",", 1);
        // The labels' ink, smoothed at its edges: greys darker than the scale's lines.
        const auto ink = [&](int x, int y) {
            const Rgb c = p.bitmap().at(x, y);
            return c.r == c.g && c.g == c.b && c.r < 160;
        };
        int inked = 0;
        for (int y = r.top + 1; y < r.bottom() - 1; ++y) {
            int row = 0;
            for (int x = r.left + 1; x < r.right() - 1; ++x) row += ink(x, y);
            if (row > kColumns / 3) continue;  // a dotted line
            for (int x = r.left + 1; x < r.right() - 1; ++x) {
                if (!ink(x, y)) continue;
                ++inked;
                EXPECT_TRUE(y >= r.top + 4 && y < r.bottom() - 4 && x < r.right() - 4) << x << ", " << y << " at Ucc " << values.ucc;
            }
        }
        EXPECT_GT(inked, 50) << "both labels drawn";
    }
}

TEST_F(ScopePicture, TheCursorsStandAtTheirTimesAndTheReadoutTellsTheModelsDifferences) {
    const Traces& t = shaper();
    const Cursors c{t.times[100], t.times[400]};
    Picture p;
    p.render(t, c, View::Time, ".", 1);
    const int middle = channelRect(Channel::Bases).top + kChannelHeight / 2;
    EXPECT_EQ(p.bitmap().at(kPlotLeft + 100, middle), (Rgb{200, 120, 0}));
    EXPECT_EQ(p.bitmap().at(kPlotLeft + 400, middle), (Rgb{140, 0, 170}));
    const double dUg = sineAt(defaultInput(), t.times[400]) - sineAt(defaultInput(), t.times[100]);
    const double dOut = t.trace("Uout")->volts[400] - t.trace("Uout")->volts[100];
    const auto fixed = [](double v) { return formatNumber(v, 2, ".", ""); };
    EXPECT_EQ(readout(t, c, View::Time, "."),
              "A " + fixed(t.times[100]) + " s    B " + fixed(t.times[400]) + " s    Δt = " +
                  fixed(t.times[400] - t.times[100]) + " s    ΔUg = " + fixed(dUg) + " V    ΔUout = " + fixed(dOut) + " V");
    EXPECT_EQ(readout(t, c, View::Loop, ","), "U+ = " + formatNumber(*t.up, 2, ",", "V") + "    U− = " +
                                                  formatNumber(*t.down, 2, ",", "V") + "    ΔU = " +
                                                  formatNumber(*t.up - *t.down, 2, ",", "V"));
}

TEST_F(ScopePicture, TheSweepChangesOnlyItsColumnsAndLeavesNothingBehind) {
    Picture p;
    p.render(shaper(), {1, 2}, View::Time, ",", 2);
    const Bitmap before = p.bitmap();
    const Rect first = p.moveSweep(3.0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.width, 2);
    EXPECT_TRUE(p.moveSweep(3.0).empty()) << "the same column again changes nothing";
    for (int y = 0; y < before.height(); y += 3)
        for (int x = 0; x < before.width(); ++x)
            if (!first.contains(x, y)) {
                ASSERT_EQ(p.bitmap().at(x, y), before.at(x, y)) << x << ", " << y;
            }
    EXPECT_FALSE(p.bitmap() == before);
    p.moveSweep(0);
    p.moveSweep(kWindowSeconds);
    p.render(shaper(), {1, 2}, View::Time, ",", 2);
    EXPECT_TRUE(p.bitmap() == before);
}

}  // namespace
}  // namespace kovarex::scope
