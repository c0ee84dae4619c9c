#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>

#include "form1.h"
#include "scene/art_library.h"
#include "scene/compositor.h"

namespace kovarex {

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

namespace drawings_test {

// The scales at which every drawing and the scene exist.
inline constexpr int kScales[] = {1, 2, 3};
static_assert(std::size(kScales) == kMaxScale);

// An inclusive block of window (or bitmap) pixels.
struct Block {
    int x0;
    int x1;
    int y0;
    int y1;
};

// The pixels that a block of layout pixels covers at scale k.
constexpr Block at(const Block& b, int k) { return {b.x0 * k, b.x1 * k + k - 1, b.y0 * k, b.y1 * k + k - 1}; }

// The middle pixel (for even k the one right of and below the middle) of the
// k x k pixels that a layout pixel covers at scale k: where a probe of a
// slanted or curved stroke looks, since its edges are drawn afresh at each scale.
constexpr Point middleAt(Point p, int k) { return {p.x * k + k / 2, p.y * k + k / 2}; }

// Whether every pixel of a block (already at the bitmap's scale) satisfies `test`;
// `where` names the first that does not.
template <typename Test>
::testing::AssertionResult allPixels(const Bitmap& b, const Block& block, Test test) {
    for (int y = block.y0; y <= block.y1; ++y)
        for (int x = block.x0; x <= block.x1; ++x)
            if (!test(b.at(x, y))) return ::testing::AssertionFailure() << "at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

inline std::string scaleName(int k) { return std::to_string(k) + "x"; }

inline bool isBlack(Rgb c) { return c == palette::black; }

// The scene panel as the start form draws it at scale k, with some pictures
// shown or hidden on top of the start state.
inline Bitmap sceneWith(std::initializer_list<ElementId> shown, std::initializer_list<ElementId> hidden = {},
                        int k = 1) {
    TForm1 form;
    for (ElementId id : hidden) form[id].setVisible(false);
    for (ElementId id : shown) form[id].setVisible(true);
    return compositeScene(form, k);
}

// One picture alone on the white panel at scale k, at its stored place and size.
inline Bitmap alone(ElementId id, int k = 1) {
    const ElementDef& def = definitionOf(id);
    const Rect whole = scaled(kSceneRect, k);
    Bitmap scene(whole.width, whole.height, palette::white);
    drawPicture(bitmapOf(def.art, k), scaled(def.bounds, k), def.transparent, whole, scene);
    return scene;
}

}  // namespace drawings_test
}  // namespace kovarex
