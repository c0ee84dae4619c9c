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
// high at scale k), made or decoded when first asked for and kept for the
// program's life: a program decodes only the drawings it shows, at the scales
// it shows them, and the first picture waits for no others.
const Bitmap& bitmapOf(Art art, int scale = 1);

// The drawings that the high-contrast look draws otherwise: the base-current
// stripes dotted and darker (on the straight wires and the crossings), the
// highlights darker with a dark outline. The
// others are the same bitmaps in both looks.
bool changesInHighContrast(Art art);

// The bitmap in the high-contrast look, kept like the other.
const Bitmap& highContrastBitmapOf(Art art, int scale = 1);

}  // namespace kovarex
