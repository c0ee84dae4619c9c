#pragma once

#include <string_view>

#include "raster.h"

namespace asset_gen {

// How a run of text is drawn by the stroke font: `scale` pixels per font unit
// (capitals are 10 units high), the pen width in pixels, and the italic shear
// (pixels to the right per pixel above the baseline; 0 is upright).
struct TextStyle {
    double scale;
    double pen;
    double slant;
};

// Draws `text` with its first glyph's left edge at origin.x and its baseline at
// origin.y; returns the x just after the last glyph. Only the characters the
// drawings need exist; any other character is a programming error.
double drawText(const Painter& p, Pt origin, std::string_view text, const TextStyle& style);

// The circuit's labels: an italic capital (optionally after an upright prefix
// such as the "+" of "+Ucc") with an upright subscript, e.g. "R1", "Ucc", "Ug2".
struct LabelSize {
    TextStyle capital;
    TextStyle subscript;
    double subscriptDrop;  // how far the subscript's baseline lies below the capital's, in pixels
};

// Capitals about 10 pixels high: the schematic, the networks, the plots.
extern const LabelSize kLargeLabel;
// The voltmeters' scale labels.
extern const LabelSize kSmallLabel;

struct Label {
    int left;  // the leftmost pixel column of the ink
    int top;   // the topmost pixel row of the capital's ink
    std::string_view prefix;
    std::string_view capital;
    std::string_view subscript;
    double subscriptShift = 0;  // tucks a subscript under an overhanging capital such as T
};

void drawLabel(const Painter& p, const Label& label, const LabelSize& size = kLargeLabel);

}  // namespace asset_gen
