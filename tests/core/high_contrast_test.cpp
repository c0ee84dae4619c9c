// The high-contrast look: inks that hold 3:1 against the white scene, base
// stripes told from collector stripes by their pattern, and the look carried
// from the teacher's tool and a lesson into every composite.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "scene/art_library.h"
#include "scene/compositor.h"
#include "scope/scope_view.h"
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

// Colours counted, the most frequent first.
std::vector<std::pair<int, Rgb>> counted(const std::vector<Rgb>& pixels) {
    std::map<std::tuple<int, int, int>, int> count;
    for (const Rgb& c : pixels) ++count[{c.r, c.g, c.b}];
    std::vector<std::pair<int, Rgb>> out;
    for (const auto& [c, n] : count)
        out.push_back({n, Rgb{static_cast<std::uint8_t>(std::get<0>(c)), static_cast<std::uint8_t>(std::get<1>(c)),
                              static_cast<std::uint8_t>(std::get<2>(c))}});
    std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return a.first > b.first; });
    return out;
}

std::vector<std::pair<int, Rgb>> coloursIn(const Bitmap& b, const Rect& r) {
    std::vector<Rgb> pixels;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) pixels.push_back(b.at(x, y));
    return counted(pixels);
}

// A glyph's or a line's blended edge: `c` lies between one of `inks` and one
// of `grounds`, channel by channel, at one blend. An edge is no ink of its
// own; WCAG measures the ink it blends.
bool blendedEdge(Rgb c, const std::vector<Rgb>& inks, const std::vector<Rgb>& grounds) {
    for (const Rgb& ink : inks)
        for (const Rgb& ground : grounds) {
            if (c == ink || c == ground) continue;
            const int spans[] = {ink.r - ground.r, ink.g - ground.g, ink.b - ground.b};
            const int offs[] = {c.r - ground.r, c.g - ground.g, c.b - ground.b};
            const int widest = static_cast<int>(std::ranges::max_element(spans, {}, [](int v) { return std::abs(v); }) - spans);
            if (spans[widest] == 0) continue;
            const double a = static_cast<double>(offs[widest]) / spans[widest];
            if (a <= 0 || a >= 1) continue;
            bool on = true;
            for (int i = 0; i < 3; ++i) on = on && std::abs(offs[i] - a * spans[i]) <= 2.5;
            if (on) return true;
        }
    return false;
}

// The inks among `colours`: what is neither a ground nor the blended edge
// over a ground of a colour further from it. A grey ink is told from black's
// edges by nothing but its place, so among greys only the darkest counts.
std::vector<Rgb> inksOf(const std::vector<std::pair<int, Rgb>>& colours, const std::vector<Rgb>& grounds) {
    std::vector<Rgb> all;
    for (const auto& [n, c] : colours)
        if (std::ranges::find(grounds, c) == grounds.end()) all.push_back(c);
    std::vector<Rgb> inks;
    for (const Rgb& c : all)
        if (!blendedEdge(c, all, grounds)) inks.push_back(c);
    return inks;
}

std::string named(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// The drawings the values and the logic view add, in the high-contrast look
// on a running circuit: each plate's text against its plate at the 4.5:1 text
// asks for, its rim against the scene around it at 3:1, and the logic view's
// letters at 4.5:1 against the scene beneath them.
TEST_P(HighContrastScene, ThePlatesAndTheLogicLabelsHoldTheirRatios) {
    const int k = GetParam();
    TForm1 f;
    session::Session s(f);
    s.choose(session::Tool::HighContrast);
    s.click(ElementId::Panel7);
    for (int i = 0; i < 40; ++i) s.tick();
    const Bitmap plain = compositeScene(f, k);
    s.choose(session::Tool::Values);
    s.choose(session::Tool::Logic);
    const Bitmap shown = compositeScene(f, k);
    ASSERT_GE(f.plates().size(), 2u);
    for (const Plate& plate : f.plates()) {
        const Rect box = scaled(plateBox(plate), k);
        const Rgb rim = shown.at(box.left, box.top + box.height / 2);
        const Rgb around = shown.at(box.left - 1, box.top + box.height / 2);
        const Rect inside{box.left + k, box.top + k, box.width - 2 * k, box.height - 2 * k};
        const auto colours = coloursIn(shown, inside);
        const Rgb face = colours[0].second;
        const std::vector<Rgb> inks = inksOf(colours, {face});
        ASSERT_FALSE(inks.empty()) << plate.text;
        for (const Rgb& ink : inks) EXPECT_GE(contrastRatio(ink, face), 4.5) << plate.text << ": " << named(ink) << " at " << k << "x";
        EXPECT_GE(contrastRatio(rim, around), 3.0) << plate.text << " at " << k << "x";
    }
    for (const Rect& label : kLogicRects) {
        const Rect r = scaled(label, k);
        std::set<std::tuple<int, int, int>> grounds;
        std::vector<Rgb> changed;
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) {
                grounds.insert({plain.at(x, y).r, plain.at(x, y).g, plain.at(x, y).b});
                if (!(shown.at(x, y) == plain.at(x, y))) changed.push_back(shown.at(x, y));
            }
        ASSERT_FALSE(changed.empty()) << "label at " << label.left << "," << label.top;
        std::vector<Rgb> beneath;
        for (const auto& [gr, gg, gb] : grounds)
            beneath.push_back({static_cast<std::uint8_t>(gr), static_cast<std::uint8_t>(gg), static_cast<std::uint8_t>(gb)});
        for (const Rgb& ink : inksOf(counted(changed), beneath))
            for (const Rgb& ground : beneath)
                EXPECT_GE(contrastRatio(ink, ground), 4.5) << named(ink) << " on " << named(ground) << " at " << k << "x";
    }
}

// The scope has one look, and it must do for a pale projector too: every ink
// it draws (a trace, a threshold, a cursor, a label; not the pale grid,
// which only guides the eye) holds 3:1 against its white ground, in the time
// view of the shaper (its thresholds drawn) and in the loop, at every scale.
TEST_P(HighContrastScene, TheScopesTracesAndLabelsHoldThreeToOneAgainstItsGround) {
    const int k = GetParam();
    constexpr Rgb kGrid{225, 225, 225};
    const scope::Traces traces = scope::tracesOf(circuit::Mode::Shaper, circuit::defaultParameters(),
                                                 scope::defaultInput(), scope::kColumns);
    for (const scope::View view : {scope::View::Time, scope::View::Loop}) {
        scope::Picture picture;
        picture.render(traces, {traces.times.front() + 2, traces.times.front() + 9}, view, ",", k);
        const Bitmap& b = picture.bitmap();
        const auto colours = coloursIn(b, {0, 0, b.width(), b.height()});
        ASSERT_EQ(colours[0].second, palette::white) << "the ground";
        const std::vector<Rgb> inks = inksOf(colours, {palette::white, kGrid});
        for (const Rgb& ink : inks) EXPECT_GE(contrastRatio(ink, palette::white), 3.0) << named(ink) << " at " << k << "x";
        EXPECT_GE(inks.size(), view == scope::View::Time ? 5u : 1u) << "the traces', the cursors', the labels'";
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
