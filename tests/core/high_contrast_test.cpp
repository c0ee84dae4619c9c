// The high-contrast look: inks that hold 3:1 against the white scene, base
// stripes told from collector stripes by their pattern, and the look carried
// from the teacher's tool and a lesson into every composite.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "scene/art_library.h"
#include "scene/compositor.h"
#include "session/session.h"

namespace kovarex {
namespace {

TEST(HighContrast, TheLuminanceFormulaGivesWcagsKnownRatios) {
    EXPECT_DOUBLE_EQ(contrastRatio(palette::black, palette::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(palette::white, palette::white), 1.0);
    EXPECT_NEAR(contrastRatio(Rgb{118, 118, 118}, palette::white), 4.54, 0.01);
    // Why the look exists: the usual highlight is all but invisible on white.
    EXPECT_LT(contrastRatio(palette::lightYellow, palette::white), 1.2);
}

// A scene with every kind of meaningful graphic shown: both highlights, both
// needles, stripes of both currents, the crossings and the shaper's curves.
TForm1& everythingShown(TForm1& f) {
    f.click(ElementId::Panel4);
    for (ElementId id : {ElementId::Image17, ElementId::Image22, ElementId::Image1, ElementId::Image10,
                         ElementId::Image11, ElementId::Image12, ElementId::Image8, ElementId::Image9})
        f[id].setVisible(true);
    f[ElementId::Image10].setTop(60);  // beside Image1, not over it
    f.takeChanges();
    return f;
}

class HighContrastScene : public ::testing::TestWithParam<int> {};

// Every colour drawn in the high-contrast look on the stripes, the
// highlights' formerly yellow pixels, the needles and the plot curves holds
// 3:1 against the white scene (a dotted stripe's gaps are the scene itself).
TEST_P(HighContrastScene, EveryInkOfTheCircuitHoldsThreeToOneAgainstWhite) {
    const int k = GetParam();
    TForm1 f;
    everythingShown(f);
    const Bitmap usual = compositeScene(f, k);
    SceneLook look;
    look.highContrast = true;
    f.setLook(look);
    const Bitmap contrast = compositeScene(f, k);
    std::set<std::tuple<int, int, int>> inks;
    const auto collect = [&](ElementId id, auto meaningful) {
        const Rect r = scaled(f.windowRect(id), k);
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                if (const Rgb c = contrast.at(x, y); meaningful(usual.at(x, y)) && !(c == palette::white))
                    inks.insert({c.r, c.g, c.b});
    };
    const auto notWhite = [](Rgb c) { return !(c == palette::white); };
    const auto yellowish = [](Rgb c) { return c.r == c.g && c.b < c.r && c.r >= 128; };
    for (ElementId id : {ElementId::Image1, ElementId::Image10, ElementId::Image11, ElementId::Image12})
        collect(id, notWhite);
    // A crossing's cuts show the scene beneath, which is not its ink.
    for (ElementId id : {ElementId::Image8, ElementId::Image9}) f[id].setVisible(false);
    const Bitmap beneath = compositeScene(f, k);
    for (ElementId id : {ElementId::Image8, ElementId::Image9}) {
        f[id].setVisible(true);
        const Rect r = scaled(f.windowRect(id), k);
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                if (const Rgb c = contrast.at(x, y); usual.at(x, y) == palette::blue && !(c == beneath.at(x, y)))
                    inks.insert({c.r, c.g, c.b});
    }
    for (ElementId id : {ElementId::Image17, ElementId::Image22}) collect(id, yellowish);
    const auto red = [](Rgb c) { return c == palette::red; };
    for (ElementId id : {ElementId::Image64, ElementId::Image73}) collect(id, red);
    const auto curve = [](Rgb c) { return c == rgbOf(NamedColor::clBlue); };
    for (ElementId id : {ElementId::PaintBox1, ElementId::PaintBox2}) collect(id, curve);
    ASSERT_GE(inks.size(), 5u);
    for (const auto& [r, g, b] : inks) {
        const Rgb c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
        EXPECT_GE(contrastRatio(c, palette::white), 3.0) << r << "," << g << "," << b << " at " << k << "x";
    }
    EXPECT_TRUE(inks.contains({palette::highContrast::outline.r, palette::highContrast::outline.g,
                               palette::highContrast::outline.b}))
        << "the highlight has its dark outline";
}

// Along a wire, which pixels of the first `thickness` rows or columns (what a
// wire as thick as that shows) are coloured.
std::vector<bool> profile(const Bitmap& b, bool horizontal, int thickness) {
    std::vector<bool> out;
    const int along = horizontal ? b.width() : b.height();
    for (int i = 0; i < std::min(along, 64 * 3); ++i)
        for (int j = 0; j < thickness; ++j)
            out.push_back(!((horizontal ? b.at(i, j) : b.at(j, i)) == palette::white));
    return out;
}

TEST_P(HighContrastScene, BaseStripesDifferFromCollectorStripesInPatternAtEveryThickness) {
    const int k = GetParam();
    for (const auto& [red, blue, horizontal] : {std::tuple{Art::StripesRedHorizontal, Art::StripesBlueHorizontal, true},
                                                std::tuple{Art::StripesRedVertical, Art::StripesBlueVertical, false}}) {
        for (int thickness = 1; thickness <= 4; ++thickness) {
            const int across = thickness * k;
            EXPECT_NE(profile(highContrastBitmapOf(red, k), horizontal, across),
                      profile(highContrastBitmapOf(blue, k), horizontal, across))
                << thickness << " at " << k << "x";
            // The usual look tells them apart by colour alone, as it always has.
            EXPECT_EQ(profile(bitmapOf(red, k), horizontal, across), profile(bitmapOf(blue, k), horizontal, across));
        }
        EXPECT_EQ(&highContrastBitmapOf(red, k), &bitmapOf(red, k)) << "the collector stripes stay solid red";
    }
}

// The look changes the whole scene, so a shell that redraws the invalidated
// rectangles shows it, and off again gives back the usual picture exactly.
TEST_P(HighContrastScene, TheToolRedrawsTheWholeSceneAndOffGivesBackTheUsualPicture) {
    const int k = GetParam();
    TForm1 f;
    session::Session s(f);
    everythingShown(f);
    Bitmap shown = compositeScene(f, k);
    const Bitmap usual = shown;
    for (bool on : {true, false}) {
        const session::ChangeRecord record = s.choose(session::Tool::HighContrast);
        EXPECT_EQ(s.highContrast(), on);
        EXPECT_EQ(s.tool(session::Tool::HighContrast).checked, on);
        EXPECT_TRUE(record.has(session::Topic::Tools));
        for (const Rect& r : record.form.dirty) composite(f, r, shown, k);
        EXPECT_EQ(shown, compositeScene(f, k));
        EXPECT_EQ(shown == usual, !on);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HighContrastScene, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

TEST(HighContrast, ALessonOpensItAndTheLinkOfThePresentSettingCarriesIt) {
    TForm1 f;
    session::Session s(f);
    s.openLesson({.mode = ElementId::Panel4, .contrast = true});
    EXPECT_TRUE(s.highContrast());
    EXPECT_EQ(session::lessonQuery(s.currentLesson()), "mode=shaper&zoom=1&lang=cs&contrast=1");
    s.openLesson({.mode = ElementId::Panel5});
    EXPECT_TRUE(s.highContrast()) << "a lesson without the key leaves the look as the teacher chose it";
}

}  // namespace
}  // namespace kovarex
