#pragma once

#include <array>

#include "scene/element_def.h"

namespace kovarex {

// The edge that moves: Left on a horizontal wire, Top on a vertical one.
enum class MovingEdge { Left, Top };

// moving edge := base + sign x StripeOffset(k); length := farEnd - moving edge,
// so the far end stays put while the stripes march by 2 pixels a tick.
struct PlacementRow {
    ElementId element;
    MovingEdge edge;
    int k;
    int base;
    int sign;
    int farEnd;
};

inline constexpr int kLeftward = -1;  // stripes travel left: the edge moves out
inline constexpr int kOnward = +1;    // stripes travel right or down

// In the order the placement step sets them.
inline constexpr std::array<PlacementRow, 23> kPlacementTable{{
    //  element             edge              k   base  sign        far end
    {ElementId::Image1,  MovingEdge::Left,  0, 207, kLeftward, 507},  // top rail, R1 to R4 column
    {ElementId::Image10, MovingEdge::Left,  0, 207, kLeftward, 507},
    {ElementId::Image7,  MovingEdge::Left,  4, 523, kLeftward, 590},  // top rail to +Ucc
    {ElementId::Image12, MovingEdge::Top,   0,  25, kOnward,    55},  // R1 column above R1
    {ElementId::Image11, MovingEdge::Top,   0,  25, kOnward,    55},
    {ElementId::Image13, MovingEdge::Top,   6,  24, kOnward,    55},  // R4 column above R4
    {ElementId::Image15, MovingEdge::Top,   6,  24, kOnward,    55},
    {ElementId::Image18, MovingEdge::Top,  -4, 128, kOnward,   161},  // T1's collector lead
    {ElementId::Image19, MovingEdge::Top,   0, 102, kOnward,   130},  // R1 column below R1
    {ElementId::Image14, MovingEdge::Top,   0, 102, kOnward,   130},
    {ElementId::Image21, MovingEdge::Top,   0, 102, kOnward,   127},  // R4 column below R4
    {ElementId::Image16, MovingEdge::Top,   0, 102, kOnward,   127},
    {ElementId::Image23, MovingEdge::Top,  -4, 128, kOnward,   164},  // T2's collector lead
    {ElementId::Image24, MovingEdge::Top,   1, 200, kOnward,   230},  // T1's emitter lead
    {ElementId::Image25, MovingEdge::Top,  -2, 202, kOnward,   232},  // T2's emitter lead
    {ElementId::Image6,  MovingEdge::Left,  3, 193, kOnward,   507},  // ground rail, T1 to T2
    {ElementId::Image29, MovingEdge::Left,  0, 510, kOnward,   590},  // ground rail to the terminal
    {ElementId::Image35, MovingEdge::Left,  2, 233, kLeftward, 329},  // T1's base wire
    {ElementId::Image37, MovingEdge::Left,  0, 374, kOnward,   480},  // T2's base wire
    {ElementId::Image39, MovingEdge::Left,  4, 195, kOnward,   235},  // T1's collector node to R2
    {ElementId::Image20, MovingEdge::Left,  1, 283, kOnward,   320},  // R2 to the crossing
    {ElementId::Image43, MovingEdge::Left,  0, 398, kLeftward, 418},  // R3 to the crossing
    {ElementId::Image2,  MovingEdge::Left,  0, 480, kLeftward, 509},  // T2's collector node to R3
}};

// The crossing pictures keep their size and move along both axes.
struct CrossingRow {
    ElementId element;
    int baseLeft;
    int leftSign;
    int baseTop;
};

inline constexpr CrossingRow kCrossingR2{ElementId::Image8, 320, kOnward, 127};    // down and to the right
inline constexpr CrossingRow kCrossingR3{ElementId::Image9, 338, kLeftward, 111};  // down and to the left

}  // namespace kovarex
