#pragma once

#include <initializer_list>
#include <ostream>

#include "form1.h"
#include "scene/art_library.h"
#include "scene/compositor.h"

namespace kovarex {

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

namespace drawings_test {

// An inclusive block of window (or bitmap) pixels.
struct Block {
    int x0;
    int x1;
    int y0;
    int y1;
};

inline bool isBlack(Rgb c) { return c == palette::black; }

// The scene panel as the start form draws it, with some pictures shown or
// hidden on top of the start state.
inline Bitmap sceneWith(std::initializer_list<ElementId> shown, std::initializer_list<ElementId> hidden = {}) {
    TForm1 form;
    for (ElementId id : hidden) form[id].setVisible(false);
    for (ElementId id : shown) form[id].setVisible(true);
    return compositeScene(form);
}

// One picture alone on the white panel, at its stored place and size.
inline Bitmap alone(ElementId id) {
    const ElementDef& def = definitionOf(id);
    Bitmap scene(kSceneRect.width, kSceneRect.height, palette::white);
    drawPicture(bitmapOf(def.art), def.bounds, def.transparent, kSceneRect, scene);
    return scene;
}

}  // namespace drawings_test
}  // namespace kovarex
