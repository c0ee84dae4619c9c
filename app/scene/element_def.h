#pragma once

#include <cstdint>
#include <string_view>

#include "art.h"
#include "color.h"
#include "geometry.h"

namespace kovarex {

enum class Kind : std::uint8_t { Picture, Panel, Button, PaintBox, Label };

// Panels, labels and buttons: both shells show them as widgets of their own
// over the scene, so their look is not all in the composite.
constexpr bool shownAsWidget(Kind k) { return k == Kind::Panel || k == Kind::Label || k == Kind::Button; }

enum class Bevel : std::uint8_t { bvNone, bvRaised, bvLowered };

constexpr std::string_view nameOf(Bevel b) {
    switch (b) {
        case Bevel::bvNone: return "bvNone";
        case Bevel::bvRaised: return "bvRaised";
        case Bevel::bvLowered: return "bvLowered";
    }
    return {};
}

// The twelve event handlers of TForm1, in their declaration order.
enum class Handler : std::uint8_t {
    None,
    Button3Click,
    Button5Click,
    cas,
    Panel2Click,
    Panel3Click,
    Panel6Click,
    Panel4Click,
    Panel5Click,
    Panel7Click,
    Panel8Click,
    PaintBox1Paint,
    PaintBox2Paint,
};

// Fonts the form stores; the shell maps each to an installed face.
enum class FontRole : std::uint8_t {
    None,
    Selector,  // "Times New Roman", Height -11, bold
    Caption,   // "Times New Roman", Height -13, bold (Label1)
    Button,    // "MS Sans Serif", Height -11, bold
};

// Every element, in creation order. Pictures are drawn in this order, so the
// picture rows double as the drawing order.
enum class ElementId : std::uint8_t {
    Panel9,
    Image4, Image19, Image21, Image12, Image1, Image10, Image11, Image13, Image14, Image15,
    Image16, Image17, Image18, Image2, Image20, Image22, Image23, Image24, Image25, Image26,
    Image27, Image28, Image29, Image3, Image30, Image31, Image32, Image35, Image37, Image39,
    Image43, Image5, Image52, Image57, Image6, Image64, Image65, Image66, Image67, Image68,
    Image69, Image7, Image70, Image71, Image72, Image73, Image76, Image8, Image9,
    PaintBox1, PaintBox2,
    Panel1, Label1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8,
    Button3, Button5,
    Count,
    None = Count,
};

inline constexpr int kElementCount = static_cast<int>(ElementId::Count);

constexpr int indexOf(ElementId id) { return static_cast<int>(id); }

// One row of the form definition: what the form stores for an element.
struct ElementDef {
    std::string_view name;
    Kind kind = Kind::Picture;
    ElementId parent = ElementId::None;
    Rect bounds;
    bool visible = true;
    bool transparent = false;
    Art art = Art::NoBitmap;
    std::string_view caption;
    NamedColor color = NamedColor::clBtnFace;
    Bevel bevel = Bevel::bvNone;
    int bevelWidth = 0;
    FontRole font = FontRole::None;
    int tabOrder = -1;
    Handler handler = Handler::None;
};

}  // namespace kovarex
