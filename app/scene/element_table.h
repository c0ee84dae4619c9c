/*
 * Holds, as compile-time constants, what the form stores for its elements, its window and its
 * timer. Small builder functions fill in what rows of one kind share, and rows that fit no builder
 * are written out in full. Rows are found by position: definitionOf turns an id into an index, and
 * a compile-time check ties each position to the id list. Since everything is constexpr, other
 * constants can be derived from a row, as the scene's size is from Panel9's.
 */
#pragma once

#include <array>

#include "element_def.h"
#include "texts/marker.h"

namespace kovarex {

namespace form_definition {

using texts::N_;

// Both pairs are plain bools, so the compiler does not notice a visibility given in the
// transparency column or the reverse. The order is visibility first, then transparency.
inline constexpr bool Shown = true;
inline constexpr bool Hidden = false;
inline constexpr bool Transparent = true;
inline constexpr bool Opaque = false;

// The rectangle is a window onto the bitmap and never stretches it: drawPicture clips to both
// sizes. At scale 1, Image1 shows 313 x 2 pixels of a 3000 x 15 stripe, while Image4 is 505 x 257
// around a 500 x 250 schematic, so its last 5 columns and 7 rows leave the background as it was.
constexpr ElementDef picture(std::string_view name, int left, int top, int width, int height,
                             bool visible, bool transparent, Art art) {
    // Fields not assigned below keep ElementDef's defaults: no caption, tab order -1 and
    // Handler::None, which makes isClickable false for a picture.
    ElementDef d{};
    d.name = name;
    d.kind = Kind::Picture;
    d.parent = ElementId::Panel9;
    d.bounds = {left, top, width, height};
    d.visible = visible;
    d.transparent = transparent;
    d.art = art;
    return d;
}

// The mode panels share one column and differ in height only: tops 40 apart with a height of 25
// leave gaps of 15. The tab order does not follow the tops: Panel4 at 280 has 2, while Panel6 at
// 200 has 4. Number 5 belongs to Panel7, which is written out because its rectangle differs.
constexpr ElementDef selector(std::string_view name, int top, std::string_view caption, Bevel bevel,
                              NamedColor color, int tabOrder, Handler handler) {
    // The values are matched to ElementDef's fields by position, so a field added or moved there
    // must be followed here, in the other builders that return a braced list and in the rows
    // written out in full.
    return {name,  Kind::Panel, ElementId::Panel1, {8, top, 91, 25}, Shown, Opaque, Art::NoBitmap, caption,
            color, bevel,       3,                 FontRole::Selector, tabOrder, handler};
}

// The parent is Panel9, not Panel1, so the tab numbers continue from Panel1's 0 among Panel9's
// children: Button3 has 1 and Button5 has 2.
constexpr ElementDef button(std::string_view name, int top, std::string_view caption, int tabOrder,
                            Handler handler) {
    return {name,
            Kind::Button,
            ElementId::Panel9,
            {242, top, 25, 25},
            Shown,
            Opaque,
            Art::NoBitmap,
            caption,
            NamedColor::clBtnFace,
            Bevel::bvNone,
            0,
            FontRole::Button,
            tabOrder,
            handler};
}

// The handler given here paints, and isClickable leaves paint boxes out for that reason. Both
// boxes lie inside the plot pictures, PaintBox1 spanning 123 to 269 within Image30's 103 to 276,
// and the compositor draws their strokes after the pictures, so the curves end up on top.
constexpr ElementDef paintBox(std::string_view name, int left, Handler handler) {
    return {name,      Kind::PaintBox, ElementId::Panel9, {left, 272, 146, 57}, Hidden, Opaque, Art::NoBitmap,
            {},        NamedColor::clWhite, Bevel::bvNone, 0, FontRole::None, -1, handler};
}

using enum Art;
using enum Bevel;
using enum NamedColor;
using enum Handler;

// The form definition, in creation order.
inline constexpr std::array<ElementDef, kElementCount> kElements{{
    {"Panel9", Kind::Panel, ElementId::None, {0, 0, 633, 377}, Shown, Opaque, NoBitmap, "", clWhite, bvNone, 1,
     FontRole::None, 0, Handler::None},

    //       name       Left Top  Width Height Start   Transparent  Bitmap
    picture("Image4",  120,   8, 505, 257, Shown,  Opaque,      Schematic),
    picture("Image19", 193, 104,   2,  30, Hidden, Opaque,      StripesRedVertical),
    picture("Image21", 510, 102,   2,  23, Hidden, Opaque,      StripesRedVertical),
    picture("Image12", 193,  25,   2,  30, Hidden, Opaque,      StripesRedVertical),
    picture("Image1",  192,  25, 313,   2, Hidden, Opaque,      StripesRedHorizontal),
    picture("Image10", 192,  25, 313,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image11", 193,  25,   2,  30, Hidden, Opaque,      StripesBlueVertical),
    picture("Image13", 510,  35,   2,  18, Hidden, Opaque,      StripesRedVertical),
    picture("Image14", 193, 104,   2,  30, Hidden, Opaque,      StripesBlueVertical),
    picture("Image15", 510,  37,   2,  18, Hidden, Opaque,      StripesBlueVertical),
    picture("Image16", 510, 104,   2,  23, Hidden, Opaque,      StripesBlueVertical),
    picture("Image17", 180, 161,  41,  49, Hidden, Transparent, HighlightT1),
    picture("Image18", 193, 136,   2,  25, Hidden, Opaque,      StripesRedVertical),
    picture("Image2",  464, 128,  45,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image20", 283, 128,  37,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image22", 480, 161,  41,  49, Hidden, Transparent, HighlightT2),
    picture("Image23", 510, 120,   2,  40, Hidden, Opaque,      StripesRedVertical),
    picture("Image24", 194, 202,   2,  28, Hidden, Opaque,      StripesRedVertical),
    picture("Image25", 509, 200,   2,  30, Hidden, Opaque,      StripesRedVertical),
    picture("Image26", 128, 240, 105,  73, Hidden, Transparent, PulseNegative),
    picture("Image27", 259, 178,  49, 159, Hidden, Transparent, NetworkSingleInput),
    picture("Image28", 258, 178, 181, 159, Hidden, Transparent, NetworkCommonInput),
    picture("Image29", 510, 232,  80,   4, Hidden, Opaque,      StripesRedHorizontal),
    picture("Image3",  252, 178, 193, 175, Shown,  Transparent, NetworkTwoInputs),
    picture("Image30", 103, 271, 173,  65, Hidden, Opaque,      PlotShaperInput),
    picture("Image31", 428, 259, 183,  73, Hidden, Opaque,      PlotOutput),
    picture("Image32", 122, 259, 161,  80, Hidden, Opaque,      PlotDividerInput),
    picture("Image35", 229, 183,  97,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image37", 374, 183,  93,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image39", 195, 128,  40,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image43", 383, 128,  35,   2, Hidden, Opaque,      StripesBlueHorizontal),
    picture("Image5",  128, 270, 105,  65, Shown,  Transparent, PulsePositive),
    picture("Image52", 376, 181,  33,   2, Shown,  Opaque,      PatchBlack),
    picture("Image57", 374, 181,  25,   2, Shown,  Opaque,      PatchBlack),
    picture("Image6",  201, 232, 306,   2, Hidden, Opaque,      StripesRedHorizontal),
    picture("Image64", 136, 168,  25,  33, Hidden, Opaque,      NeedleAtZero),
    picture("Image65", 136, 168,  25,  33, Hidden, Opaque,      NeedleLow),
    picture("Image66", 136, 168,  25,  33, Shown,  Opaque,      NeedleMid),
    picture("Image67", 136, 168,  25,  33, Hidden, Opaque,      NeedleHigh),
    picture("Image68", 136, 168,  25,  33, Hidden, Opaque,      NeedleAtUcc),
    picture("Image69", 540, 168,  25,  33, Hidden, Opaque,      RightNeedleAtUcc),
    picture("Image7",  513,  25,  70,   4, Hidden, Opaque,      StripesRedHorizontal),
    picture("Image70", 540, 168,  25,  33, Hidden, Opaque,      RightNeedleHigh),
    picture("Image71", 540, 168,  25,  33, Shown,  Opaque,      RightNeedleMid),
    picture("Image72", 540, 168,  25,  33, Hidden, Opaque,      RightNeedleLow),
    picture("Image73", 540, 168,  25,  33, Hidden, Opaque,      RightNeedleAtZero),
    picture("Image76", 312, 185,  85,  25, Shown,  Opaque,      PatchWhite),
    picture("Image8",  320, 127,  48,  49, Hidden, Transparent, CrossingR2),
    picture("Image9",  338, 111,  46,  61, Hidden, Transparent, CrossingR3),

    paintBox("PaintBox1", 123, PaintBox1Paint),
    paintBox("PaintBox2", 432, PaintBox2Paint),

    {"Panel1", Kind::Panel, ElementId::Panel9, {0, 0, 113, 377}, Shown, Opaque, NoBitmap, "", clSkyBlue, bvRaised, 1,
     FontRole::None, 0, Handler::None},
    {"Label1", Kind::Label, ElementId::Panel1, {37, 96, 36, 15}, Shown, Opaque, NoBitmap, N_("režim:"), clSkyBlue,
     bvNone, 0, FontRole::Caption, -1, Handler::None},
    //        name      Top  Caption                 BevelOuter  Color      TabOrder  OnClick
    selector("Panel2", 120, N_("kladný impuls"),    bvLowered,  clSilver,  0,        Panel2Click),
    selector("Panel3", 160, N_("záporný impuls"),   bvRaised,   clBtnFace, 1,        Panel3Click),
    selector("Panel4", 280, N_("tvarovač"),         bvRaised,   clBtnFace, 2,        Panel4Click),
    selector("Panel5", 320, N_("dělič kmitočtu"),   bvRaised,   clBtnFace, 3,        Panel5Click),
    selector("Panel6", 200, N_("jeden vstup"),      bvRaised,   clBtnFace, 4,        Panel6Click),
    {"Panel7", Kind::Panel, ElementId::Panel1, {27, 32, 59, 25}, Shown, Opaque, NoBitmap, N_("START"), clBtnFace,
     bvRaised, 3, FontRole::Selector, 5, Panel7Click},
    selector("Panel8", 240, N_("společný vstup"),   bvRaised,   clBtnFace, 6,        Panel8Click),

    //      name      Top  Caption TabOrder OnClick
    button("Button3", 312, "2",    1,       Button3Click),
    button("Button5", 267, "1",    2,       Button5Click),
}};

// Every row stands at the place of its element's id.
static_assert([] {
    // Swapping the rows of Image19 and Image21 would put "Image21" at index 2, where the id list
    // has "Image19", and the build stops. A row left out fails too, since the array's tail then
    // has empty names. Only names are compared, not the other columns.
    for (int i = 0; i < kElementCount; ++i)
        if (kElements[i].name != kElementNames[i]) return false;
    return true;
}());

}  // namespace form_definition

using form_definition::kElements;

// The id must belong to a real element. ElementId::None equals Count, one past the last row, so a
// walk up the parents has to stop at Panel9, whose parent is None.
constexpr const ElementDef& definitionOf(ElementId id) { return kElements[indexOf(id)]; }

// The window itself.
struct WindowDef {
    std::string_view caption = "Kovarex";
    // The outer size is 13 pixels wider and 35 higher than Panel9's 633 x 377.
    Rect outer{194, 125, 646, 412};
    NamedColor color = NamedColor::clWhite;
};
inline constexpr WindowDef kWindow{};

// The timer starts switched off. kTimer1 is built from these member initialisers, so changing one
// here changes the constant.
struct TimerDef {
    bool enabled = false;
    int interval = 100;
};
inline constexpr TimerDef kTimer1{};

}  // namespace kovarex
