#pragma once

#include <QImage>

#include "scene/bitmap.h"

namespace kovarex {

class MainWindow;

// The scene panel with its panels, label and buttons as the window shows them,
// each layout pixel as a scale x scale block, whatever zoom the window is at:
// the picture that slides, the clipboard and GIFs get.
Bitmap scenePicture(const MainWindow& window, int scale);

QImage toQImage(const Bitmap& bitmap);
Bitmap toBitmap(const QImage& image);

}  // namespace kovarex
