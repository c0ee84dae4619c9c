#include "scene_picture.h"

#include <cstring>

#include "main_window.h"

namespace kovarex {

QImage toQImage(const Bitmap& b) {
    QImage image(b.width(), b.height(), QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(image.scanLine(y), b.row(y), static_cast<size_t>(b.width()) * sizeof(Rgb));
    return image;
}

Bitmap toBitmap(const QImage& image) {
    // The grab's own format is read directly: a conversion would copy the whole
    // picture once more on every tick that the history records.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // The sizes are read once: a call into Qt's library for every pixel took a
    // quarter of the time a recorded tick costs.
    const int width = rgb.width();
    const int height = rgb.height();
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        Rgb* to = b.row(y);
        for (int x = 0; x < width; ++x)
            to[x] = {static_cast<std::uint8_t>(qRed(from[x])), static_cast<std::uint8_t>(qGreen(from[x])),
                     static_cast<std::uint8_t>(qBlue(from[x]))};
    }
    return b;
}

Bitmap scenePicture(const MainWindow& window, int scale) { return toBitmap(window.grabScene(scale)); }

}  // namespace kovarex
