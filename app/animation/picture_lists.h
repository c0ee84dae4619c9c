#pragma once

#include <array>

#include "scene/element_def.h"

namespace kovarex::picture_lists {

using enum ElementId;

// What START shows, in this order. The blue overlays and the highlights are not
// among them: the first tick decides those.
inline constexpr std::array<ElementId, 20> kShownByStart{
    Image1, Image12, Image13, Image19, Image18, Image21, Image23, Image24, Image25, Image6,
    Image35, Image37, Image39, Image20, Image43, Image2, Image8, Image9, Image7, Image29};

// Every picture the animation shows or moves, in the order the idle reset hides
// them: the highlights, the level-driven overlays with the crossings, then the
// blue covers and the two fixed-thickness overlays.
inline constexpr std::array<ElementId, 27> kAnimated{
    Image17, Image22,
    Image1, Image12, Image13, Image19, Image18, Image21, Image23, Image24, Image25, Image6,
    Image35, Image37, Image39, Image20, Image43, Image2, Image8, Image9,
    Image10, Image11, Image14, Image15, Image16, Image7, Image29};

}  // namespace kovarex::picture_lists
