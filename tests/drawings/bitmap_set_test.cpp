// Every drawn bitmap is in the build, at its own size, and every transparent
// picture keys on pure white.

#include <gtest/gtest.h>

#include "scene/art_table.h"
#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

TEST(BitmapSet, EveryDrawingIsEmbeddedAtItsOwnSize) {
    for (const ArtDef& def : kArt) {
        if (def.file.empty()) continue;
        const Bitmap decoded = decodePng(embeddedAsset(def.file));
        EXPECT_EQ(decoded.width(), def.width) << def.file;
        EXPECT_EQ(decoded.height(), def.height) << def.file;
        EXPECT_EQ(bitmapOf(def.art), decoded) << def.file;
    }
}

// A transparent picture skips the colour of its bottom-left pixel; that must be
// white, or the picture would paint white over the scene and drop its own ink.
TEST(BitmapSet, EveryTransparentPictureKeysOnWhite) {
    int transparent = 0;
    for (const ElementDef& def : kElements) {
        if (def.kind != Kind::Picture || !def.transparent) continue;
        ++transparent;
        EXPECT_EQ(bitmapOf(def.art).transparentKey(), palette::white) << def.name;
    }
    EXPECT_EQ(transparent, 9);
}

// The patches change nothing on screen: a black stretch of T2's base wire and
// a white block where nothing is drawn below the crossing.
TEST(BitmapSet, ThePatchesRepeatWhatTheSceneShowsBeneathThem) {
    const Bitmap with = sceneWith({});
    const Bitmap without = sceneWith({}, {ElementId::Image52, ElementId::Image57, ElementId::Image76});
    EXPECT_EQ(with, without);
}

}  // namespace
}  // namespace kovarex::drawings_test
