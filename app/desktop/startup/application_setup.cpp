#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <array>

#include "command_line.h"
#include "scene/art_library.h"
#include "desktop/window/main_window.h"

// The resources of a static library are registered by hand, outside any
// namespace.
static void registerWindowIconSizes() { Q_INIT_RESOURCE(window_icon_sizes); }

namespace kovarex {

namespace {

// The sizes drawn for the icon besides the 32, which the window uses most.
constexpr std::array kOtherIconSizes{16, 24, 48, 64, 128, 256};

// Every size drawn, so that a title bar, a task switcher and a dock each get
// theirs unscaled. The 32 is embedded with the scene's bitmaps; only its alpha
// channel needs the toolkit's decoder rather than the core's.
QIcon applicationIcon() {
    const std::span<const unsigned char> png = embeddedAsset("icon.png");
    QIcon icon(QPixmap::fromImage(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")));
    for (int size : kOtherIconSizes)
        icon.addFile(QStringLiteral(":/icons/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

void prepareApplication(QApplication& app) {
    registerWindowIconSizes();
    if (QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion"))) app.setPalette(fusion->standardPalette());
    app.setWindowIcon(applicationIcon());
}

void openLesson(MainWindow& window, const session::Lesson& lesson) {
    if (lesson.fit) window.fitToWindow();
    else if (lesson.zoom) window.setZoom(*lesson.zoom);
    window.setExplanationShown(lesson.explain);
    window.openLesson(lesson);
    // A teacher's file named on the command line is read once the window
    // stands; what is wrong with it is said over the window, which waits for nothing.
    if (const std::optional<std::string> why = window.openLessonTasks(lesson)) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kovarex"), QString::fromStdString(*why),
                                    QMessageBox::Close, &window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

}  // namespace kovarex
