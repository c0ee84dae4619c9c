#pragma once

class QApplication;

namespace kovarex {

// The look every run shares, whatever the desktop: the Fusion style with its own
// palette, and the application icon.
void prepareApplication(QApplication& app);

}  // namespace kovarex
