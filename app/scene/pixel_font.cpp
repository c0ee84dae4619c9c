#include "pixel_font.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "art.h"

namespace kovarex {
namespace {

struct GlyphCut {
    int left;
    int top;
    int width;
    int height;
    std::size_t offset;
};

#include "pixel_font_glyphs.inc"

// How high a capital's ink stands above the baseline at 1x, from the H.
constexpr int kCapHeight = [] {
    std::size_t h = 0;
    while (kGlyphChars[h] != U'H') ++h;
    return kGlyphAscent - kGlyphCuts[h].top;
}();

static_assert(kGlyphCuts.size() == kGlyphChars.size() * kMaxScale, "a glyph at every scale");
static_assert(std::is_sorted(kGlyphChars.begin(), kGlyphChars.end()), "looked up by bisection");

// Decodes one character and steps past it; a malformed sequence reads as
// U+FFFD, one byte at a time, so that no input can run past the end.
char32_t nextChar(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int n = 1; n < length; ++n) {
        if ((byte(i + n) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = c << 6 | (byte(i + n) & 0x3F);
    }
    i += length;
    return c;
}

// The index of the character's glyph, "?" for one the set lacks.
std::size_t glyphOf(char32_t c) {
    const auto* found = std::lower_bound(kGlyphChars.begin(), kGlyphChars.end(), c);
    if (found == kGlyphChars.end() || *found != c) found = std::lower_bound(kGlyphChars.begin(), kGlyphChars.end(), U'?');
    return static_cast<std::size_t>(found - kGlyphChars.begin());
}

std::uint8_t blend(std::uint8_t under, std::uint8_t ink, int coverage) {
    return static_cast<std::uint8_t>((under * (15 - coverage) + ink * coverage + 7) / 15);
}

}  // namespace

const int kTextHeight = kGlyphLineHeight;
const int kTextAscent = kGlyphAscent;

// A combining macron, as in Q̄: the font has none, so it is drawn as a bar over
// the glyph before it and takes no room of its own.
constexpr char32_t kCombiningMacron = U'\u0304';

int textWidth(std::string_view utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();)
        if (const char32_t c = nextChar(utf8, i); c != kCombiningMacron) width += kGlyphAdvances[glyphOf(c)];
    return width;
}

void drawText(Bitmap& target, std::string_view utf8, Point topLeft, Rgb ink, int scale, const Rect& clipDevice) {
    const int k = std::clamp(scale, 1, kMaxScale);
    const Rect clip = intersect(clipDevice, {0, 0, target.width(), target.height()});
    // The pen steps by the 1x advances, k times as far, so that a text is
    // exactly k times as wide at scale k and layouts hold at every zoom.
    int pen = topLeft.x * k;
    const int top = topLeft.y * k;
    int lastAdvance = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextChar(utf8, i);
        if (c == kCombiningMacron) {
            // A pixel of the scale thick, a pixel above the capitals, inset
            // by a pixel from either side of the glyph before it.
            const Rect bar = intersect({pen - lastAdvance + k, top + (kGlyphAscent - kCapHeight - 2) * k,
                                        std::max(lastAdvance - 2 * k, k), k},
                                       clip);
            for (int y = bar.top; y < bar.bottom(); ++y)
                for (int x = bar.left; x < bar.right(); ++x) target.set(x, y, ink);
            continue;
        }
        const std::size_t glyph = glyphOf(c);
        const GlyphCut& cut = kGlyphCuts[(k - 1) * kGlyphChars.size() + glyph];
        const Rect box{pen + cut.left, top + cut.top, cut.width, cut.height};
        const Rect area = intersect(box, clip);
        for (int y = area.top; y < area.bottom(); ++y)
            for (int x = area.left; x < area.right(); ++x) {
                const std::size_t n = cut.offset + static_cast<std::size_t>(y - box.top) * cut.width + (x - box.left);
                const int coverage = (kGlyphCoverage[n / 2] >> (n % 2 ? 4 : 0)) & 0xF;
                if (coverage == 0) continue;
                const Rgb under = target.at(x, y);
                target.set(x, y, {blend(under.r, ink.r, coverage), blend(under.g, ink.g, coverage),
                                  blend(under.b, ink.b, coverage)});
            }
        lastAdvance = kGlyphAdvances[glyph] * k;
        pen += lastAdvance;
    }
}

}  // namespace kovarex
