#pragma once

#include <span>
#include <string>

#include "bitmap.h"
#include "geometry.h"

namespace kovarex {

// A short text the scene carries beside a part of the schematic (a meter's
// reading), on a light plate with a dark rim so that it reads on the white
// scene, over a stripe and on a projector alike. Drawn by the compositor, so
// the window, the page and every picture show it the same.
struct Plate {
    Point topLeft;  // layout pixels
    std::string text;

    bool operator==(const Plate&) const = default;
};

// A dashed horizontal line across part of the scene (a threshold in a plot),
// one layout pixel high: 2 pixels of the plates' rim colour, 2 left out.
struct Rule {
    Point left;  // layout pixels
    int length = 0;

    bool operator==(const Rule&) const = default;
};

inline Rect ruleBox(const Rule& rule) { return {rule.left.x, rule.left.y, rule.length, 1}; }

// Draws the rules over the part `area` (device pixels) of the scene at scale k.
void drawRules(std::span<const Rule> rules, const Rect& area, int scale, Bitmap& scene);

// The rectangle the plate covers, in layout pixels: its text and a margin.
Rect plateBox(const Plate& plate);

// Draws the plates over the part `area` (device pixels) of the scene at scale k.
void drawPlates(std::span<const Plate> plates, const Rect& area, int scale, Bitmap& scene);

}  // namespace kovarex
