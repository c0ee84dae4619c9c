#pragma once

#include "scene/form.h"

namespace kovarex {

// The element of the scene panel drawn topmost at `at` (window coordinates):
// the last showing picture or paint box whose rectangle holds it, else Panel9.
// Panels and buttons are windows of their own and are not considered.
ElementId drawnElementAt(const Form& form, Point at);

}  // namespace kovarex
