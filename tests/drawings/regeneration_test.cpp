// The committed PNGs are the generator's output: running the generator again
// must reproduce every one of them pixel for pixel. A drawing changed in code but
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
        outDir_ = new fs::path(fs::temp_directory_path() / ("kovarex-drawings-" + std::to_string(::getpid())));
        fs::remove_all(*outDir_);
        const std::string command = std::string("'") + KOVAREX_ASSET_GEN + "' '" + outDir_->string() + "'";
        exitStatus_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        fs::remove_all(*outDir_);
        delete outDir_;
    }
    static std::vector<unsigned char> regenerated(std::string_view file) {
        const std::string bytes = test::readFile(*outDir_ / file);
        return {bytes.begin(), bytes.end()};
    }

    static fs::path* outDir_;
    static int exitStatus_;
};
fs::path* Regeneration::outDir_ = nullptr;
int Regeneration::exitStatus_ = -1;

TEST_F(Regeneration, ReproducesEveryCommittedDrawing) {
    ASSERT_EQ(exitStatus_, 0);
    for (const ArtDef& def : kArt) {
        if (def.file.empty()) continue;
        const Bitmap fresh = decodePng(regenerated(def.file));
        ASSERT_FALSE(fresh.empty()) << def.file << " was not written";
        EXPECT_EQ(fresh, decodePng(embeddedAsset(def.file))) << def.file << " differs from the committed file";
    }
}

TEST_F(Regeneration, ReproducesTheCommittedIconWithItsTransparency) {
    ASSERT_EQ(exitStatus_, 0);
    const RgbaImage fresh = decodeRgba(regenerated("icon.png"));
    ASSERT_EQ(fresh.width, 32);
    EXPECT_EQ(fresh.pixels, decodeRgba(embeddedAsset("icon.png")).pixels);
}

}  // namespace
}  // namespace kovarex::drawings_test
