#pragma once

#include <QImage>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex {

QImage toQImage(const Bitmap& bitmap);
// A row of `width` pixels as the window system's opaque 32-bit pixels.
void toQRgbRow(const Rgb* from, QRgb* to, int width);
// The rectangle `area` of a bitmap, in the window system's format.
QImage toQImage(const Bitmap& bitmap, const Rect& area);
// Writes an image's pixels into a bitmap with its top-left corner at `at`.
void copyInto(const QImage& image, Point at, Bitmap& bitmap);

}  // namespace kovarex
