#pragma once

#include <span>
#include <string_view>

#include "art.h"
#include "bitmap.h"

namespace kovarex {

// The bytes of a PNG file of assets/ that the build embedded, or an empty span.
std::span<const unsigned char> embeddedAsset(std::string_view file);

// Decodes a PNG held in memory into RGB; an empty bitmap when it cannot.
Bitmap decodePng(std::span<const unsigned char> bytes);

// The bitmap of a picture at a scale from 1 to kMaxScale (k times as wide and as
// high at scale k), made or decoded once and kept for the program's life. The
// bitmaps of a scale are decoded when that scale is first asked for, so a
// program that shows one scale never decodes the others.
const Bitmap& bitmapOf(Art art, int scale = 1);

}  // namespace kovarex
