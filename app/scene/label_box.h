#pragma once

#include "geometry.h"

namespace kovarex {

// The box a label shows a caption of `captionWidth` layout pixels in. The form
// gives the label the box of its Czech caption; a caption of another width, in
// another language, is centred on that box, so that it stands over the column
// where the Czech one does instead of running off to the right.
constexpr Rect shownLabelBox(const Rect& stored, int captionWidth) {
    return {stored.left + (stored.width - captionWidth) / 2, stored.top, captionWidth, stored.height};
}

}  // namespace kovarex
