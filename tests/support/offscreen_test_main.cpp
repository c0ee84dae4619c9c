#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/startup/application_setup.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns each time a window is shown; nothing to act on.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support propagateSizeHints"))) return;
    if (standardHandler != nullptr) standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Also when the test list is discovered at build time, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kovarex::prepareApplication(app);
    return RUN_ALL_TESTS();
}
