// The committed PNGs are the generator's output: running the generator again
// must reproduce every one of them, at every scale, pixel for pixel. A drawing changed in code but
// not regenerated (or a PNG edited by hand) fails here.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rgba_png.h"
#include "scene/art_table.h"
#include "scene_probe.h"
#include "support/read_file.h"

namespace kovarex::drawings_test {
namespace {

namespace fs = std::filesystem;

class Regeneration : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Under the build folder, where the test runs, like every file a test writes.
        outDir_ = new fs::path(fs::current_path() / ("kovarex-drawings-" + std::to_string(::getpid())));
        fs::remove_all(*outDir_);
        const std::string command = std::string("'") + KOVAREX_ASSET_GEN + "' '" + outDir_->string() + "'";
        exitStatus_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        fs::remove_all(*outDir_);
        delete outDir_;
    }
    static std::vector<unsigned char> regenerated(std::string_view file) { return test::readBytes(*outDir_ / file); }

    static fs::path* outDir_;
    static int exitStatus_;
};
fs::path* Regeneration::outDir_ = nullptr;
int Regeneration::exitStatus_ = -1;

TEST_F(Regeneration, ReproducesEveryCommittedDrawing) {
    ASSERT_EQ(exitStatus_, 0);
    int compared = 0;
    for (const ArtDef& def : kArt) {
        for (int k : kScales) {
            const std::string file = ownFile(def, k);
            if (file.empty()) continue;
            const Bitmap fresh = decodePng(regenerated(file));
            ASSERT_FALSE(fresh.empty()) << file << " was not written";
            EXPECT_EQ(fresh, decodePng(embeddedAsset(file))) << file << " differs from the committed file";
            ++compared;
        }
    }
    // Twenty drawings at every scale, and the right meter's five needles at the
    // scales above 1x.
    EXPECT_EQ(compared, 20 * kMaxScale + 5 * (kMaxScale - 1));
}

TEST_F(Regeneration, ReproducesTheCommittedIconsWithTheirTransparency) {
    ASSERT_EQ(exitStatus_, 0);
    const RgbaImage fresh = decodeRgba(regenerated("icon.png"));
    ASSERT_EQ(fresh.width, 32);
    EXPECT_EQ(fresh.pixels, decodeRgba(embeddedAsset("icon.png")).pixels);
    // The theme's other sizes, which the program does not embed.
    for (int size : {16, 24, 48, 64, 128, 256}) {
        const std::string file = "icons/icon_" + std::to_string(size) + ".png";
        const RgbaImage icon = decodeRgba(regenerated(file));
        ASSERT_EQ(icon.width, size) << file << " was not written";
        const std::string committed = std::string(KOVAREX_ASSETS_DIR) + "/" + file;
        EXPECT_EQ(icon.pixels, decodeRgba(test::readBytes(committed)).pixels) << file << " differs from the committed file";
    }
}

}  // namespace
}  // namespace kovarex::drawings_test
