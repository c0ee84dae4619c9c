#pragma once

#include <array>

#include "element_def.h"

namespace kovarex {

// The faces of the fonts the form stores, one table for both shells: the
// desktop asks the window system for them, the page writes them into its
// styles. Each stored face comes with the metric-compatible face that
// fonts-liberation ships, for systems without it.
struct FontFace {
    FontRole role;
    const char* face;
    const char* substitute;
    int pixelSize;
    bool bold;
};

inline constexpr std::array<FontFace, 3> kFontFaces{{
    //  role                face               substitute          px  bold
    {FontRole::Selector, "Times New Roman", "Liberation Serif", 11, true},
    {FontRole::Caption,  "Times New Roman", "Liberation Serif", 13, true},
    {FontRole::Button,   "MS Sans Serif",   "Liberation Sans",  11, true},
}};

// The face of a stored font; nullptr for FontRole::None.
constexpr const FontFace* fontFaceOf(FontRole role) {
    for (const FontFace& f : kFontFaces)
        if (f.role == role) return &f;
    return nullptr;
}

}  // namespace kovarex
