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

}  // namespace kovarex
