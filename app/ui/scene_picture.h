#pragma once

#include <QImage>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex {

class MainWindow;

// The scene panel with its panels, label and buttons as the window shows them at
// zoom `scale` (1, 2 or 3), whatever zoom the window is at: the scene composited
// at that scale and the captions drawn at that size. The picture that slides,
// the clipboard and GIFs get.
Bitmap scenePicture(const MainWindow& window, int scale);

QImage toQImage(const Bitmap& bitmap);
// The rectangle `area` of a bitmap, in the window system's format.
QImage toQImage(const Bitmap& bitmap, const Rect& area);
// Writes an image's pixels into a bitmap with its top-left corner at `at`.
void copyInto(const QImage& image, Point at, Bitmap& bitmap);

}  // namespace kovarex
