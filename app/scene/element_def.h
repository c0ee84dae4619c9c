#pragma once

#include <array>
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
// picture rows double as the drawing order. The enumeration and the names the
// table must give its rows in that order both come from this one list.
#define KOVAREX_ELEMENT_IDS(X)                                                                                  \
    X(Panel9)                                                                                                  \
    X(Image4) X(Image19) X(Image21) X(Image12) X(Image1) X(Image10) X(Image11) X(Image13) X(Image14) X(Image15) \
    X(Image16) X(Image17) X(Image18) X(Image2) X(Image20) X(Image22) X(Image23) X(Image24) X(Image25)           \
    X(Image26) X(Image27) X(Image28) X(Image29) X(Image3) X(Image30) X(Image31) X(Image32) X(Image35)           \
    X(Image37) X(Image39) X(Image43) X(Image5) X(Image52) X(Image57) X(Image6) X(Image64) X(Image65)            \
    X(Image66) X(Image67) X(Image68) X(Image69) X(Image7) X(Image70) X(Image71) X(Image72) X(Image73)           \
    X(Image76) X(Image8) X(Image9)                                                                             \
    X(PaintBox1) X(PaintBox2)                                                                                  \
    X(Panel1) X(Label1) X(Panel2) X(Panel3) X(Panel4) X(Panel5) X(Panel6) X(Panel7) X(Panel8)                  \
    X(Button3) X(Button5)

enum class ElementId : std::uint8_t {
#define KOVAREX_ELEMENT_ID(name) name,
    KOVAREX_ELEMENT_IDS(KOVAREX_ELEMENT_ID)
#undef KOVAREX_ELEMENT_ID
    Count,
    None = Count,
};

inline constexpr int kElementCount = static_cast<int>(ElementId::Count);

constexpr int indexOf(ElementId id) { return static_cast<int>(id); }

// The name of each element, by index.
inline constexpr std::array<std::string_view, kElementCount> kElementNames{
#define KOVAREX_ELEMENT_NAME(name) #name,
    KOVAREX_ELEMENT_IDS(KOVAREX_ELEMENT_NAME)
#undef KOVAREX_ELEMENT_NAME
};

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

// Whether a click on the element runs its handler: the selectors, START/STOP and
// the two buttons. A paint box's handler paints; a click on it runs nothing.
constexpr bool isClickable(const ElementDef& def) { return def.handler != Handler::None && def.kind != Kind::PaintBox; }

}  // namespace kovarex
