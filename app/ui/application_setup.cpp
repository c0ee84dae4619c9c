#include "application_setup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>

namespace kovarex {

namespace {

// Compiled in from assets/icon.png when the build found that file.
const char* const kIconResource = ":/kovarex/icon.png";

}  // namespace

void prepareApplication(QApplication& app) {
    if (QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion"))) app.setPalette(fusion->standardPalette());
    if (QFile::exists(QString::fromLatin1(kIconResource))) app.setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
}

}  // namespace kovarex
