#pragma once

#include <string_view>

#include "bitmap.h"
#include "color.h"
#include "geometry.h"

namespace kovarex {

// The scene's own text: readings, scales and labels drawn into the picture
// from glyphs kept as data (a sans-serif of 11 pixels to the em at 1x, drawn
// anew at 2x and 3x), so that every pixel is the same on every machine and in
// both shells. It covers ASCII, the signs of physics (µ Ω ° − ± × · … – → ≈ ≤
// ≥ Δ ² ³ „ “ ” ‚ ‘ ’ —), the letters of the five languages and a combining
// macron (Q̄, a bar over the letter before it); any other character is drawn as "?".

// The height of a line of text and how far its baseline lies below its top,
// in layout pixels at 1x.
extern const int kTextHeight;
extern const int kTextAscent;

// How wide `utf8` is drawn, in layout pixels at 1x; at scale k it is k times as wide.
int textWidth(std::string_view utf8);

// Draws `utf8` with the top-left corner of its line at `topLeft` (layout
// pixels, k times as far at scale k), blending `ink` into what `target` holds
// by each glyph's coverage; only pixels inside `clipDevice` (device pixels) change.
void drawText(Bitmap& target, std::string_view utf8, Point topLeft, Rgb ink, int scale, const Rect& clipDevice);

}  // namespace kovarex
