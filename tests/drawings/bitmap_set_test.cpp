// Every drawn bitmap is in the build at every scale, at its own size times the
// scale, and every transparent picture keys on pure white.

#include <gtest/gtest.h>

#include <string>

#include "scene/art_table.h"
#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

class BitmapSet : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
};

TEST_P(BitmapSet, EveryDrawingIsEmbeddedAtItsOwnSize) {
    for (const ArtDef& def : kArt) {
        const std::string file = ownFile(def, k_);
        if (file.empty()) continue;
        const Bitmap decoded = decodePng(embeddedAsset(file));
        EXPECT_EQ(decoded.width(), def.width * k_) << file;
        EXPECT_EQ(decoded.height(), def.height * k_) << file;
        EXPECT_EQ(bitmapOf(def.art, k_), decoded) << file;
    }
}

// A transparent picture skips the colour of its bottom-left pixel; that must be
// white, or the picture would paint white over the scene and drop its own ink.
TEST_P(BitmapSet, EveryTransparentPictureKeysOnWhite) {
    int transparent = 0;
    for (const ElementDef& def : kElements) {
        if (def.kind != Kind::Picture || !def.transparent) continue;
        ++transparent;
        EXPECT_EQ(bitmapOf(def.art, k_).transparentKey(), palette::white) << def.name;
    }
    EXPECT_EQ(transparent, 9);
}

// The patches change nothing on screen: a black stretch of T2's base wire and
// a white block where nothing is drawn below the crossing.
TEST_P(BitmapSet, ThePatchesRepeatWhatTheSceneShowsBeneathThem) {
    const Bitmap with = sceneWith({}, {}, k_);
    const Bitmap without = sceneWith({}, {ElementId::Image52, ElementId::Image57, ElementId::Image76}, k_);
    EXPECT_EQ(with, without);
}

INSTANTIATE_TEST_SUITE_P(Scales, BitmapSet, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
