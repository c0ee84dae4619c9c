/*
 * Tests the drawing and measuring of text by comparing bitmaps and the box around their ink. Most
 * cases draw a string on a white bitmap and compare it with the picture of another string, so no
 * glyph's shape is written down here. The question mark serves as the reference for whatever
 * cannot be drawn, which also lets the last test find letters of the catalogues that have no
 * glyph.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/pixel_font.h"
#include "texts/languages.h"

namespace kovarex {
namespace {

constexpr Rgb kInk{0, 0, 0};

// The device rectangle that changed from white, or an empty one.
Rect inkBox(const Bitmap& b) {
    // Starts inside out, so the first inked pixel sets all four sides; right stays at -1 when
    // there is none.
    int left = b.width(), top = b.height(), right = -1, bottom = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (!(b.at(x, y) == palette::white)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // The sides found are inclusive, hence the 1 added: ink in columns 4 to 7 is 4 wide.
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// The position is in layout pixels and is multiplied by the scale, while the clip is in device
// pixels and here spans the whole bitmap.
Bitmap drawn(std::string_view text, int scale, Point at = {2, 1}) {
    Bitmap b(100 * scale, 20 * scale);
    drawText(b, text, at, kInk, scale, {0, 0, b.width(), b.height()});
    return b;
}

TEST(PixelFont, TextStaysInItsLineAndGrowsWithTheScale) {
    for (std::string_view text : {"5,52 V", "Uout", "−3,58 V", "Žluťoučký kůň", "ąęłńśźż ÄÖÜß ľĺŕô", "µA kΩ ±"}) {
        const int width = textWidth(text);
        for (int k = 1; k <= 3; ++k) {
            const Rect ink = inkBox(drawn(text, k));
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(k));
            ASSERT_FALSE(ink.empty());
            // A glyph may overhang its advance by a pixel, never more.
            EXPECT_GE(ink.left, 2 * k - 1);
            // At scale 3 the text starts at device column 6 and its advance ends at (2 + width) *
            // 3; one device pixel more is allowed.
            EXPECT_LE(ink.right(), (2 + width) * k + 1);
            EXPECT_GE(ink.top, 1 * k);
            EXPECT_LE(ink.bottom(), (1 + kTextHeight) * k);
        }
    }
    EXPECT_EQ(textWidth(""), 0);
    // Widths add up, so text may be measured in pieces.
    EXPECT_EQ(textWidth("10 V"), textWidth("10") + textWidth(" V"));
    // Digits share one width, so that a reading does not shift as it changes.
    for (char d = '1'; d <= '9'; ++d) EXPECT_EQ(textWidth(std::string(1, d)), textWidth("0"));
}

TEST(PixelFont, ASeparatorOrALetterChangesThePicture) {
    EXPECT_NE(drawn("5,5 V", 1), drawn("5.5 V", 1));
    EXPECT_NE(drawn("č", 2), drawn("c", 2));
    EXPECT_NE(drawn("Ω", 3), drawn("?", 3));
}

TEST(PixelFont, ACombiningMacronBarsTheLetterBeforeItAndTakesNoRoom) {
    EXPECT_EQ(textWidth("Q\u0304 = 0"), textWidth("Q = 0"));
    const Bitmap bar = drawn("Q\u0304", 2);
    const Bitmap plain = drawn("Q", 2);
    ASSERT_NE(bar, plain);
    // The bar lies above the Q's ink and within its advance.
    const Rect q = inkBox(plain);
    const Rect both = inkBox(bar);
    // The box holds letter and bar together, so a higher top can only come from the bar.
    EXPECT_LT(both.top, q.top);
    EXPECT_GE(both.left, q.left - 2);
    EXPECT_LE(both.right(), 2 * (2 + textWidth("Q")));
}

TEST(PixelFont, WhatTheSetLacksOrCannotBeReadIsDrawnAsAQuestionMark) {
    EXPECT_EQ(drawn("€", 1), drawn("?", 1));
    // A lone continuation byte and a sequence cut short, a "?" a byte.
    EXPECT_EQ(drawn("\x80", 1), drawn("?", 1));
    // 0xC4 announces one more byte, but the text ends there.
    EXPECT_EQ(drawn("a\xC4", 2), drawn("a?", 2));
    // 0xE2 announces two more bytes and only one follows, so each of the two bytes gets its own
    // mark.
    EXPECT_EQ(drawn("\xE2\x88", 1), drawn("??", 1));
    // Measuring must break up bad bytes as drawing does, or the text after them would be
    // misplaced.
    EXPECT_EQ(textWidth("\xE2\x88"), 2 * textWidth("?"));
}

TEST(PixelFont, OnlyTheClipChanges) {
    Bitmap whole(60, 20);
    drawText(whole, "8888", {0, 0}, kInk, 1, {0, 0, 60, 20});
    Bitmap clipped(60, 20);
    drawText(clipped, "8888", {0, 0}, kInk, 1, {5, 2, 10, 6});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            // The clip is left, top, width, height: columns 5 to 14 and rows 2 to 7.
            const bool inside = x >= 5 && x < 15 && y >= 2 && y < 8;
            ASSERT_EQ(clipped.at(x, y), inside ? whole.at(x, y) : palette::white) << x << "," << y;
        }
    // Text running off the bitmap's edges writes nothing outside it.
    Bitmap small(8, 8);
    // The clip reaches far beyond the 8 by 8 bitmap, so the bitmap's own edges must limit the
    // writing.
    drawText(small, "WWWW", {-3, -4}, kInk, 3, {-50, -50, 500, 500});
    EXPECT_FALSE(inkBox(small).empty());
}

TEST(PixelFont, EveryLetterOfEveryCatalogueHasItsGlyph) {
    const Bitmap unknown = drawn("?", 1);
    for (const texts::Language& language : texts::languages())
        for (const texts::Entry& e : language.entries)
            for (std::string_view text : {e.czech, e.text})
                for (std::size_t i = 0; i < text.size();) {
                    std::size_t length = 1;
                    // Gathers one UTF-8 character: bytes of the form 10xxxxxx continue the one
                    // before, so "č" is taken as two bytes.
                    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                        ++length;
                    const std::string_view c = text.substr(i, length);
                    i += length;
                    // A question mark would equal the reference picture by right, and a line break
                    // is not looked up as a letter here.
                    if (c == "?" || c == "\n") continue;
                    ASSERT_NE(drawn(c, 1), unknown) << "'" << c << "' in " << language.code;
                }
}

}  // namespace
}  // namespace kovarex
