// The application icon: the window's 32 x 32 icon in at most 16 colours with an
// all-or-nothing mask, and the theme's sizes from 16 to 256 drawn from the same
// motif (the title bar, the task bar and the menus show them on any background).

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "rgba_png.h"
#include "scene/art_library.h"
#include "scene/color.h"
#include "support/read_file.h"

namespace kovarex::drawings_test {
namespace {

constexpr std::array kThemeSizes{16, 24, 32, 48, 64, 128, 256};

// The committed file of one size: the window's icon (embedded in the program)
// or one of the theme's, which stay out of the program.
RgbaImage committedIcon(int size) {
    if (size == 32) return decodeRgba(embeddedAsset("icon.png"));
    const std::string path = std::string(KOVAREX_ASSETS_DIR) + "/icons/icon_" + std::to_string(size) + ".png";
    return decodeRgba(test::readBytes(path));
}

Rgb colourAt(const RgbaImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

int colourCount(const RgbaImage& image) {
    std::set<std::array<std::uint8_t, 4>> colours;
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        colours.insert({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]});
    return static_cast<int>(colours.size());
}

class Icon : public ::testing::Test {
protected:
    void SetUp() override {
        icon_ = committedIcon(32);
        ASSERT_EQ(icon_.width, 32);
        ASSERT_EQ(icon_.height, 32);
    }
    RgbaImage icon_;
};

TEST_F(Icon, KeepsToSixteenColours) {
    EXPECT_LE(colourCount(icon_), 16);
    EXPECT_GE(colourCount(icon_), 3) << "a motif in more than one colour";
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

// The small sizes are crisp like the window's icon; the large ones are smooth,
// with partly transparent edges, and still a clean mask in the corners.
TEST(IconSizes, SmallOnesAreCrispLargeOnesSmoothAllTransparentInTheCorners) {
    for (int size : kThemeSizes) {
        const RgbaImage icon = committedIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        const int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(icon.alpha(x, y), 0) << size << ": " << x << ", " << y;
        EXPECT_EQ(icon.alpha(size / 2, size / 2), 255) << size;
        int partlyTransparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) partlyTransparent += icon.alpha(x, y) % 255 != 0 ? 1 : 0;
        if (size <= 32) {
            EXPECT_EQ(partlyTransparent, 0) << size;
            EXPECT_LE(colourCount(icon), 16) << size;
        } else {
            EXPECT_GT(partlyTransparent, size) << size << ": anti-aliased edges";
        }
    }
}

// What a pixel shows, as a class: the background or the nearest colour of the motif.
int motifClass(const RgbaImage& icon, int x, int y) {
    if (icon.alpha(x, y) < 128) return -1;
    constexpr std::array kMotif{palette::lightYellow, palette::black, palette::red, palette::blue};
    const Rgb c = colourAt(icon, x, y);
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < static_cast<int>(kMotif.size()); ++i) {
        const int dr = c.r - kMotif[i].r, dg = c.g - kMotif[i].g, db = c.b - kMotif[i].b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

// Shares of the icon's area: the background and each colour of the motif.
std::array<double, 5> areaShares(const RgbaImage& icon) {
    std::array<double, 5> shares{};
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) shares[static_cast<size_t>(motifClass(icon, x, y) + 1)] += 1;
    for (double& s : shares) s /= icon.width * icon.height;
    return shares;
}

// Every size is the same drawing. Sampled at the middle of each cell of the
// 32-pixel grid, it shows what the window's icon shows there but along the
// shapes' edges (the 16-pixel icon, the coarsest, differs in 139 of the 1,024
// cells; a mirrored motif in about 250). And each colour covers the same share
// of the icon within a quarter, plus half a percent for the rounding at small
// sizes (a missing base lead, 2 % of the area in blue, is caught).
TEST(IconSizes, EverySizeShowsTheWindowIconsMotif) {
    const RgbaImage window = committedIcon(32);
    const std::array<double, 5> windowShares = areaShares(window);
    for (int size : kThemeSizes) {
        const RgbaImage icon = committedIcon(size);
        ASSERT_EQ(icon.width, size);
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int sx = (2 * x + 1) * size / 64;
                const int sy = (2 * y + 1) * size / 64;
                differing += motifClass(icon, sx, sy) != motifClass(window, x, y) ? 1 : 0;
            }
        EXPECT_LE(differing, 1024 * 15 / 100) << size;
        const std::array<double, 5> shares = areaShares(icon);
        for (size_t c = 0; c < shares.size(); ++c)
            EXPECT_NEAR(shares[c], windowShares[c], windowShares[c] / 4 + 0.005) << size << ", colour class " << c;
    }
}

}  // namespace
}  // namespace kovarex::drawings_test
