#pragma once

#include <span>

#include "bitmap.h"
#include "form.h"

namespace kovarex {

// Size of the scene panel Panel9, which lies at 0, 0 of the window.
inline constexpr Rect kSceneRect = definitionOf(ElementId::Panel9).bounds;

// Draws one picture element: `bmp` unscaled from the top-left corner of `element`,
// clipped to the element and to `clip`; a transparent picture skips the colour of
// the bitmap's bottom-left pixel.
void drawPicture(const Bitmap& bmp, const Rect& element, bool transparent, const Rect& clip, Bitmap& target);

// Redraws the part `clip` of the scene panel into `scene` (kSceneRect sized):
// white, the visible pictures in drawing order, then the paint boxes' drawings.
// Panels and buttons are windows of their own and are not drawn here.
void composite(const Form& form, const Rect& clip, Bitmap& scene);

// Redraws every rectangle of `dirty`.
void composite(const Form& form, std::span<const Rect> dirty, Bitmap& scene);

// The whole scene panel.
Bitmap compositeScene(const Form& form);

}  // namespace kovarex
