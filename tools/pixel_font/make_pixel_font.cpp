// Writes the glyph table of the scene's own text: every character the program
// draws into its pictures, rendered once here by FreeType from a font file and
// kept as data, so that the picture never depends on the fonts of the machine
// it runs on. Run by hand when the character set changes and commit what it
// writes; the build never runs it, a test checks that it still writes the same.
//
//   kovarex-make-pixel-font FONT.ttf > app/scene/pixel_font_glyphs.inc

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// ASCII, then the signs of physics and the letters of the five languages.
constexpr char32_t kExtra[] = {
    U'µ', U'Ω', U'°', U'−', U'±', U'×', U'·', U'…', U'–', U'→', U'≈', U'≤', U'≥', U'Δ', U'²', U'³', U'„', U'“', U'”', U'‚', U'‘', U'’', U'—',
    U'á', U'č', U'ď', U'é', U'ě', U'í', U'ň', U'ó', U'ř', U'š', U'ť', U'ú', U'ů', U'ý', U'ž',
    U'Á', U'Č', U'Ď', U'É', U'Ě', U'Í', U'Ň', U'Ó', U'Ř', U'Š', U'Ť', U'Ú', U'Ů', U'Ý', U'Ž',
    U'ä', U'ĺ', U'ľ', U'ô', U'ŕ', U'Ä', U'Ĺ', U'Ľ', U'Ô', U'Ŕ',
    U'ö', U'ü', U'ß', U'Ö', U'Ü',
    U'ą', U'ć', U'ę', U'ł', U'ń', U'ś', U'ź', U'ż', U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ś', U'Ź', U'Ż',
};

// The em at scale 1, in pixels; scale k renders at k times that.
constexpr int kEm = 11;
constexpr int kMaxScale = 3;

struct Cut {
    int left, top, width, height;  // the ink's box, from the pen position and the line's top
    size_t offset;                 // into the nibble array
};

void fail(const char* what) {
    std::fprintf(stderr, "kovarex-make-pixel-font: %s\n", what);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: kovarex-make-pixel-font FONT.ttf");
    FT_Library library;
    if (FT_Init_FreeType(&library)) fail("FreeType does not start");
    FT_Face face;
    if (FT_New_Face(library, argv[1], 0, &face)) fail("the font file cannot be read");

    std::vector<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
    chars.insert(chars.end(), std::begin(kExtra), std::end(kExtra));
    std::sort(chars.begin(), chars.end());

    // The line's top lies above the highest ink of any scale (an accented
    // capital rises above the font's ascender) and its bottom below the
    // lowest, both in whole pixels at 1x, so that scale k is exactly k times as tall.
    int ascent = 0;
    int height = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k <= kMaxScale; ++k) {
            FT_Set_Pixel_Sizes(face, 0, kEm * k);
            for (char32_t c : chars) {
                if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) fail("a glyph does not render");
                const FT_GlyphSlot g = face->glyph;
                if (pass == 0) ascent = std::max(ascent, (g->bitmap_top + k - 1) / k);
                const int bottom = ascent * k - g->bitmap_top + static_cast<int>(g->bitmap.rows);
                if (pass == 1) height = std::max(height, (bottom + k - 1) / k);
            }
        }

    std::vector<unsigned> nibbles;
    std::vector<int> advances;
    std::vector<Cut> cuts;
    for (int k = 1; k <= kMaxScale; ++k) {
        FT_Set_Pixel_Sizes(face, 0, kEm * k);
        for (char32_t c : chars) {
            const FT_UInt index = FT_Get_Char_Index(face, c);
            if (index == 0) fail("the font lacks a character of the set");
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) fail("a glyph does not render");
            const FT_GlyphSlot g = face->glyph;
            if (k == 1) advances.push_back(static_cast<int>(std::lround(g->advance.x / 64.0)));
            const FT_Bitmap& b = g->bitmap;
            cuts.push_back({g->bitmap_left, ascent * k - g->bitmap_top, static_cast<int>(b.width),
                            static_cast<int>(b.rows), nibbles.size()});
            for (unsigned y = 0; y < b.rows; ++y)
                for (unsigned x = 0; x < b.width; ++x)
                    nibbles.push_back((b.buffer[y * b.pitch + x] * 15u + 127u) / 255u);
        }
    }
    if (nibbles.size() % 2) nibbles.push_back(0);

    std::printf("// Written by tools/pixel_font from %s (Liberation fonts, SIL Open Font License 1.1).\n",
                face->family_name);
    std::printf("// Do not edit: run kovarex-make-pixel-font and commit what it writes.\n\n");
    std::printf("inline constexpr int kGlyphEm = %d;\ninline constexpr int kGlyphAscent = %d;\n", kEm, ascent);
    std::printf("inline constexpr int kGlyphLineHeight = %d;\n\n", height);
    std::printf("inline constexpr std::array<char32_t, %zu> kGlyphChars{{\n", chars.size());
    for (size_t i = 0; i < chars.size(); ++i)
        std::printf("%s0x%04X,%s", i % 12 ? " " : "    ", static_cast<unsigned>(chars[i]),
                    i % 12 == 11 || i + 1 == chars.size() ? "\n" : "");
    std::printf("}};\n\ninline constexpr std::array<std::uint8_t, %zu> kGlyphAdvances{{\n", advances.size());
    for (size_t i = 0; i < advances.size(); ++i)
        std::printf("%s%d,%s", i % 24 ? " " : "    ", advances[i], i % 24 == 23 || i + 1 == advances.size() ? "\n" : "");
    std::printf("}};\n\n// Each glyph's ink at scales 1 to %d: left and top of its box from the pen\n", kMaxScale);
    std::printf("// position and the line's top, its size, and where its coverage starts.\n");
    std::printf("inline constexpr std::array<GlyphCut, %zu> kGlyphCuts{{\n", cuts.size());
    for (const Cut& c : cuts) std::printf("    {%d, %d, %d, %d, %zu},\n", c.left, c.top, c.width, c.height, c.offset);
    std::printf("}};\n\n// Coverage from 0 to 15, two pixels a byte, the first in the low nibble.\n");
    std::printf("inline constexpr std::array<std::uint8_t, %zu> kGlyphCoverage{{\n", nibbles.size() / 2);
    for (size_t i = 0; i < nibbles.size(); i += 2)
        std::printf("%s%u,%s", (i / 2) % 24 ? " " : "    ", nibbles[i] | nibbles[i + 1] << 4,
                    (i / 2) % 24 == 23 || i + 2 >= nibbles.size() ? "\n" : "");
    std::printf("}};\n");
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
