#include "bitmap_image.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kovarex {

static_assert(std::endian::native == std::endian::little, "pixel words are laid out for a little-endian machine");
static_assert(sizeof(Rgb) == 3, "pixels of a row lie three bytes apart");

namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

// A word whose low three bytes are R, G, B as they lie in memory, as the
// window system's 0xffRRGGBB.
constexpr QRgb fromRgbBytes(std::uint32_t rgb) { return __builtin_bswap32(rgb << 8) | kOpaque; }

}  // namespace

// Four pixels at a time from three words read as they lie
// (R0 G0 B0 R1 | G1 B1 R2 G2 | B2 R3 G3 B3): a quarter of the loads of a
// pixel-by-pixel conversion, and this runs over every pixel a tick repaints.
void toQRgbRow(const Rgb* from, QRgb* to, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        std::uint32_t w[3];
        std::memcpy(w, from + x, sizeof w);
        to[x] = fromRgbBytes(w[0]);
        to[x + 1] = fromRgbBytes(w[0] >> 24 | w[1] << 8);
        to[x + 2] = fromRgbBytes(w[1] >> 16 | w[2] << 16);
        to[x + 3] = fromRgbBytes(w[2] >> 8);
    }
    for (; x < width; ++x) to[x] = qRgb(from[x].r, from[x].g, from[x].b);
}

QImage toQImage(const Bitmap& b) {
    QImage image(b.width(), b.height(), QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(image.scanLine(y), b.row(y), static_cast<size_t>(b.width()) * sizeof(Rgb));
    return image;
}

QImage toQImage(const Bitmap& b, const Rect& area) {
    QImage image(area.width, area.height, QImage::Format_RGB32);
    for (int y = 0; y < area.height; ++y)
        toQRgbRow(b.row(area.top + y) + area.left, reinterpret_cast<QRgb*>(image.scanLine(y)), area.width);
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
