#pragma once

#include "bitmap.h"
#include "form.h"

namespace kovarex {

// Size of the scene panel Panel9, which lies at 0, 0 of the window.
inline constexpr Rect kSceneRect = definitionOf(ElementId::Panel9).bounds;

// Draws one picture element: `bmp` unscaled from the top-left corner of `element`,
// clipped to the element and to `clip`; a transparent picture skips the colour of
// the bitmap's bottom-left pixel.
void drawPicture(const Bitmap& bmp, const Rect& element, bool transparent, const Rect& clip, Bitmap& target);

// Redraws the part `clip` of the scene panel into `scene`: white, the visible
// pictures in drawing order, then the paint boxes' drawings, in the form's
// look (the high-contrast bitmaps where it asks for them). Panels and buttons
// are windows of their own and are not drawn here.
//
// At scale k the scene is kSceneRect k times as wide and as high, drawn from
// the bitmaps of scale k, with every element's rectangle and every paint box's
// points and pen k times as large. `clip` is in layout pixels, like the form's
// invalidated rectangles; what it redraws is scaled(clip, k) of `scene`.
//
// The screen shows the marks the look asks for (the pause mark); a picture
// taken to keep leaves them out.
enum class Marks { Shown, Omitted };
void composite(const Form& form, const Rect& clip, Bitmap& scene, int scale = 1, Marks marks = Marks::Shown);

// The whole scene panel.
Bitmap compositeScene(const Form& form, int scale = 1, Marks marks = Marks::Shown);

// Takes the marks out of a picture copied from the screen's scene at scale k:
// nothing else is drawn where they are, so the scene's background returns.
// Returns the device rectangle it wrote, empty when no mark shows.
Rect omitMarks(const Form& form, Bitmap& picture, int scale);

}  // namespace kovarex
