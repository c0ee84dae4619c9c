#pragma once

#include <QFont>

#include "scene/element_def.h"

namespace kovarex {

// The installed face for a font the form stores, at the form's pixel height.
QFont fontFor(FontRole role);

}  // namespace kovarex
