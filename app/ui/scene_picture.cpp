#include "scene_picture.h"

#include <cstring>

#include "enlarge.h"
#include "main_window.h"

namespace kovarex {

QImage toQImage(const Bitmap& b) {
    QImage image(b.width(), b.height(), QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(image.scanLine(y), b.row(y), static_cast<size_t>(b.width()) * sizeof(Rgb));
    return image;
}

Bitmap toBitmap(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Bitmap b(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(b.row(y), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * sizeof(Rgb));
    return b;
}

Bitmap scenePicture(const MainWindow& window, int scale) {
    const Bitmap layout = toBitmap(window.grabScene(1));
    return scale == 1 ? layout : enlarge(layout, scale);
}

}  // namespace kovarex
