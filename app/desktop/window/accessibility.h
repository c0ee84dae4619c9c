#pragma once

#include <QString>

class QWidget;

namespace kovarex {

// Gives the form's widgets their names and roles for assistive technology: the
// selectors and START/STOP are buttons, the active selector (and START/STOP
// while running) reports itself pressed; the column is a group, the label
// static text, the scene a graphic. Called once; later calls do nothing.
void installAccessibility();

// Gives the scene widget the description of what it shows now (the session's
// words). Only a changed description is set, and so told to assistive
// technology; returns whether it changed.
bool describeScene(QWidget& scene, const QString& description);

}  // namespace kovarex
