#include "bitmap_image.h"

#include <cstring>

namespace kovarex {

QImage toQImage(const Bitmap& b) {
    QImage image(b.width(), b.height(), QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(image.scanLine(y), b.row(y), static_cast<size_t>(b.width()) * sizeof(Rgb));
    return image;
}

QImage toQImage(const Bitmap& b, const Rect& area) {
    QImage image(area.width, area.height, QImage::Format_RGB32);
    for (int y = 0; y < area.height; ++y) {
        const Rgb* from = b.row(area.top + y) + area.left;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width; ++x) to[x] = qRgb(from[x].r, from[x].g, from[x].b);
    }
    return image;
}

void copyInto(const QImage& image, Point at, Bitmap& b) {
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // The sizes are read once: a call into Qt's library for every pixel would
    // cost as much as converting it.
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        Rgb* to = b.row(at.y + y) + at.x;
        for (int x = 0; x < width; ++x)
            to[x] = {static_cast<std::uint8_t>(qRed(from[x])), static_cast<std::uint8_t>(qGreen(from[x])),
                     static_cast<std::uint8_t>(qBlue(from[x]))};
    }
}

}  // namespace kovarex
