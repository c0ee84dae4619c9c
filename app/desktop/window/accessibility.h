#pragma once

#include <QString>

class QWidget;

namespace kovarex {

class TForm1;

// Gives the form's widgets their names and roles for assistive technology: the
// selectors and START/STOP are buttons, the active selector (and START/STOP
// while running) reports itself pressed; the column is a group, the label
// static text, the scene a graphic. Called once; later calls do nothing.
void installAccessibility();

// What the scene shows, in a sentence or two: the mode, and which transistor
// conducts (or that the circuit is off or still powering up).
QString sceneDescription(const TForm1& form);

// Gives the scene widget the description of the form's present state. Only a
// changed description is set, and so told to assistive technology; returns
// whether it changed.
bool describeScene(QWidget& scene, const TForm1& form);

}  // namespace kovarex
