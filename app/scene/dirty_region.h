#pragma once

#include <span>
#include <vector>

#include "geometry.h"

namespace kovarex {

// Folds the invalidated rectangles of one event into fewer ones. A moving overlay
// invalidates its old, intermediate and new rectangle, which mostly overlap; two
// rectangles are joined when their bounding box costs no more pixels than the
// pair, so nothing outside what was invalidated is drawn for nothing.
std::vector<Rect> coalesce(std::span<const Rect> rects);

// The area the rectangles cover together, as the window system keeps a region:
// bands from top to bottom, each a row of rectangles of the band's height from
// left to right that neither overlap nor touch, and two bands that meet only
// where their rows differ. A toolkit handed rectangles in this form can take
// them as they are instead of building the region one rectangle at a time.
std::vector<Rect> bands(std::span<const Rect> rects);

}  // namespace kovarex
