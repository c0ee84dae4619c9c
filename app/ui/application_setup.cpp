#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include "scene/art_library.h"

namespace kovarex {

namespace {

// The icon is embedded with the scene's bitmaps; only its alpha channel needs
// the toolkit's decoder rather than the core's.
QIcon applicationIcon() {
    const std::span<const unsigned char> png = embeddedAsset("icon.png");
    return QIcon(QPixmap::fromImage(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")));
}

}  // namespace

void prepareApplication(QApplication& app) {
    if (QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion"))) app.setPalette(fusion->standardPalette());
    app.setWindowIcon(applicationIcon());
}

}  // namespace kovarex
