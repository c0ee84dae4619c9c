/*
 * Finds the drawn element under a point by searching the elements backwards.
 */
#include "hit_test.h"

namespace kovarex {

ElementId drawnElementAt(const Form& form, Point at) {
    // Later elements lie on top, so the first hit is the topmost.
    for (int i = kElementCount - 1; i >= 0; --i) {
        const auto id = static_cast<ElementId>(i);
        const Kind kind = form[id].kind();
        if (kind != Kind::Picture && kind != Kind::PaintBox) continue;
        if (form.showing(id) && form.windowRect(id).contains(at.x, at.y)) return id;
    }
    return ElementId::Panel9;
}

}  // namespace kovarex
