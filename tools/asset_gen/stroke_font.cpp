/*
 * Draws short text and circuit labels as pen strokes. A table holds each character's polylines in
 * font units; drawText looks glyphs up, scales, shears and places their points, and fills them
 * through the Painter. drawLabel chains such calls for prefix, capital and subscript, feeding the
 * x that one returns into the next.
 */
#include "stroke_font.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace asset_gen {

namespace {

// Font units: x to the right, y up from the baseline; capitals and digits are
// 10 units high, the small letters 6 (t reaches 8.5, g hangs 2.7 below).
// kLift ends one polyline and starts the next.
constexpr Pt kLift{-100, -100};

constexpr Pt kCapitalU[] = {{0, 10}, {0, 3}, {0.5, 1.2}, {1.5, 0.2}, {3, 0}, {4.5, 0.2}, {5.5, 1.2}, {6, 3}, {6, 10}};
constexpr Pt kCapitalR[] = {{0, 0},     {0, 10},    {4, 10}, {5.3, 9.5}, {6, 8.2}, {6, 6.8}, {5.3, 5.5},
                            {4, 5},     {0, 5},     kLift,   {3.2, 5},   {6, 0}};
constexpr Pt kCapitalT[] = {{0, 10}, {7, 10}, kLift, {3.5, 10}, {3.5, 0}};
constexpr Pt kPlus[] = {{0, 4.5}, {6, 4.5}, kLift, {3, 1.5}, {3, 7.5}};
constexpr Pt kDigit0[] = {{2.5, 10}, {4.2, 9.2}, {5, 7},   {5, 3},   {4.2, 0.8}, {2.5, 0},
                          {0.8, 0.8}, {0, 3},    {0, 7},   {0.8, 9.2}, {2.5, 10}};
constexpr Pt kDigit1[] = {{0, 7.5}, {2.5, 10}, {2.5, 0}};
constexpr Pt kDigit2[] = {{0, 8}, {0.7, 9.5}, {2.5, 10}, {4.3, 9.5}, {5, 8}, {4.6, 6.3}, {0, 0}, {5, 0}};
constexpr Pt kDigit3[] = {{0, 9},   {1.2, 9.9}, {3.5, 10}, {4.8, 9},   {4.8, 7.2}, {3.5, 5.6}, {1.8, 5.5}, kLift,
                          {3.5, 5.6}, {5, 4},   {5, 1.6},  {3.8, 0.2}, {1.5, 0},   {0, 1}};
constexpr Pt kDigit4[] = {{4, 0}, {4, 10}, {0, 3}, {5.5, 3}};
constexpr Pt kSmallC[] = {{4.5, 5.2}, {3.5, 6}, {1.6, 6}, {0.3, 5}, {0, 3}, {0.3, 1}, {1.6, 0}, {3.5, 0}, {4.5, 0.8}};
constexpr Pt kSmallO[] = {{2.25, 6}, {3.9, 5.3}, {4.5, 3}, {3.9, 0.7}, {2.25, 0},
                          {0.6, 0.7}, {0, 3},    {0.6, 5.3}, {2.25, 6}};
constexpr Pt kSmallU[] = {{0, 6}, {0, 1.8}, {0.8, 0.3}, {2.2, 0}, {3.6, 0.6}, {4.5, 2}, kLift, {4.5, 6}, {4.5, 0}};
constexpr Pt kSmallT[] = {{1.2, 8.5}, {1.2, 1.2}, {1.8, 0.2}, {3, 0}, {3.8, 0.5}, kLift, {0, 6}, {3.5, 6}};
constexpr Pt kSmallG[] = {{4.5, 4.5}, {3.6, 5.8},  {2, 6},      {0.5, 5.2}, {0, 3.3},   {0.5, 1.3}, {2, 0.4},
                          {3.6, 0.7}, {4.5, 2},    kLift,       {4.5, 6},   {4.5, -1.2}, {3.8, -2.3}, {2.2, -2.7},
                          {0.6, -2.3}};

// The strokes are a view of the constant arrays above, which outlive every use. The width sets
// where the next glyph starts, so it must follow any change to the points.
struct Glyph {
    char ch;
    double width;  // in font units, from the leftmost to the rightmost stroke centre
    std::span<const Pt> strokes;
};

constexpr std::array kGlyphs{
    Glyph{'U', 6, kCapitalU}, Glyph{'R', 6, kCapitalR}, Glyph{'T', 7, kCapitalT}, Glyph{'+', 6, kPlus},
    Glyph{'0', 5, kDigit0},   Glyph{'1', 2.5, kDigit1}, Glyph{'2', 5, kDigit2},   Glyph{'3', 5, kDigit3},
    Glyph{'4', 5.5, kDigit4}, Glyph{'c', 4.5, kSmallC}, Glyph{'o', 4.5, kSmallO}, Glyph{'u', 4.5, kSmallU},
    Glyph{'t', 3.8, kSmallT}, Glyph{'g', 4.5, kSmallG},
};

constexpr double kLetterGap = 2;  // font units between neighbouring glyphs

const Glyph& glyphOf(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return g;
    // Reached only for a character that has no entry in the table; a new label text may need a new
    // glyph first.
    std::abort();
}

// Exact comparison is sound here because lifts are unaltered copies of kLift; the test must come
// before any scaling.
bool isLift(Pt p) { return p.x == kLift.x && p.y == kLift.y; }

}  // namespace

// With scale 0.9 and pen 1.3 a capital is 10 * 0.9 + 1.3 = 10.3 pixels high.
const LabelSize kLargeLabel{{0.9, 1.3, 0.2}, {0.7, 1.05, 0}, 2};
const LabelSize kSmallLabel{{0.65, 1.2, 0.2}, {0.62, 1.1, 0}, 1.5};

double drawText(const Painter& p, Pt origin, std::string_view text, const TextStyle& style) {
    const double half = style.pen / 2;
    double cursor = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = glyphOf(text[i]);
        std::vector<Shape> strokes;
        std::vector<Pt> line;
        // Turns the points gathered so far into one polyline; without points it adds nothing.
        auto flush = [&] {
            if (!line.empty()) strokes.push_back(polyline(line, style.pen));
            line.clear();
        };
        for (Pt u : g.strokes) {
            if (isLift(u)) {
                flush();
                continue;
            }
            // Points are stroke centres, so half a pen keeps the ink of an upright glyph from
            // starting left of origin.x. The shear grows with height: at scale 0.9 and slant 0.2 a
            // point 10 units up moves 1.8 pixels right.
            line.push_back({origin.x + half + (cursor + u.x) * style.scale + u.y * style.scale * style.slant,
                            origin.y - u.y * style.scale});
        }
        // The last polyline has no lift after it and would otherwise be lost.
        flush();
        p.fill(unite(std::move(strokes)));
        cursor += g.width;
        // No gap follows the last glyph, so the returned x is the edge of the ink at the baseline;
        // the shear is not counted in it.
        if (i + 1 < text.size()) cursor += kLetterGap;
    }
    return origin.x + half + cursor * style.scale + half;
}

void drawLabel(const Painter& p, const Label& label, const LabelSize& size) {
    const TextStyle& cap = size.capital;
    // Places the capital's upper ink edge on label.top: for top 62 in the large size the baseline
    // is 62 + 9 + 0.65 = 71.65.
    const double baseline = label.top + 10 * cap.scale + cap.pen / 2;
    double x = label.left;
    if (!label.prefix.empty()) {
        const TextStyle upright{cap.scale, cap.pen, 0};
        x = drawText(p, {x, baseline}, label.prefix, upright) + kLetterGap * cap.scale / 2;
    }
    x = drawText(p, {x, baseline}, label.capital, cap);
    if (!label.subscript.empty())
        drawText(p, {x + 1 + label.subscriptShift, baseline + size.subscriptDrop}, label.subscript, size.subscript);
}

}  // namespace asset_gen
