#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace kovarex {

// "O programu": the version, the licence and what the program shows. The box
// does not hold up the window: the animation goes on behind it.
QMessageBox* showAboutBox(QWidget* parent);

}  // namespace kovarex
