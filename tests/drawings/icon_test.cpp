// The application icon: 32 x 32, at most 16 colours, and fully transparent
// around its motif (the title bar and task bar show it on any background).

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "rgba_png.h"
#include "scene/art_library.h"

namespace kovarex::drawings_test {
namespace {

class Icon : public ::testing::Test {
protected:
    void SetUp() override {
        icon_ = decodeRgba(embeddedAsset("icon.png"));
        ASSERT_EQ(icon_.width, 32);
        ASSERT_EQ(icon_.height, 32);
    }
    RgbaImage icon_;
};

TEST_F(Icon, KeepsToSixteenColours) {
    std::set<std::array<std::uint8_t, 4>> colours;
    for (size_t i = 0; i < icon_.pixels.size(); i += 4)
        colours.insert({icon_.pixels[i], icon_.pixels[i + 1], icon_.pixels[i + 2], icon_.pixels[i + 3]});
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GE(colours.size(), 3u) << "a motif in more than one colour";
}

// The mask is all or nothing, as an icon's transparency mask is.
TEST_F(Icon, IsOpaqueOnTheMotifAndTransparentAroundIt) {
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int a = icon_.alpha(x, y);
            ASSERT_TRUE(a == 0 || a == 255) << x << ", " << y;
            opaque += a == 255 ? 1 : 0;
        }
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(icon_.alpha(x, y), 0) << x << ", " << y;
    EXPECT_EQ(icon_.alpha(16, 16), 255);
    EXPECT_GT(opaque, 300);
    EXPECT_LT(opaque, 32 * 32 - 100);
}

}  // namespace
}  // namespace kovarex::drawings_test
