#pragma once

#include <array>
#include <span>

#include "phase.h"
#include "scene/element_def.h"

namespace kovarex {

struct VisibilityWrite {
    ElementId element;
    bool visible;
};

// The five pictures of each meter, in the order in which their Visible is set.
inline constexpr std::array<ElementId, 5> kLeftNeedles{ElementId::Image64, ElementId::Image65, ElementId::Image66,
                                                        ElementId::Image67, ElementId::Image68};
inline constexpr std::array<ElementId, 5> kRightNeedles{ElementId::Image73, ElementId::Image72, ElementId::Image71,
                                                         ElementId::Image70, ElementId::Image69};

struct NeedlePair {
    ElementId left;
    ElementId right;
};
inline constexpr NeedlePair kNeedlesAtZero{ElementId::Image64, ElementId::Image73};
inline constexpr NeedlePair kNeedlesMidScale{ElementId::Image66, ElementId::Image71};

namespace needle_rows {
using enum ElementId;
inline constexpr VisibilityWrite kHideBlue[]{
    {Image10, false}, {Image11, false}, {Image14, false}, {Image15, false}, {Image16, false}};
inline constexpr VisibilityWrite kBlueOnR4[]{{Image15, true}, {Image16, true}};
inline constexpr VisibilityWrite kBlueOnR1[]{
    {Image10, true}, {Image11, true}, {Image15, false}, {Image16, false}, {Image14, true}};
inline constexpr NeedlePair kNoNeedles{None, None};
}  // namespace needle_rows

struct NeedleRow {
    PhaseRange when;
    std::span<const VisibilityWrite> blueOverlays;
    NeedlePair needles;  // None: this row leaves the needles alone
};

// Tested in this order on the stepped Phase. The needles reach their end
// positions at Phase 12, one tick before the levels do.
inline constexpr std::array<NeedleRow, 5> kNeedleTable{{
    //  Phase range                         blue overlays           needles
    {{kUnbounded, phase::kTipping},         needle_rows::kHideBlue, kNeedlesMidScale},
    {kPowerUpTipping,                       needle_rows::kHideBlue, {ElementId::Image65, ElementId::Image70}},
    {{phase::kT1Wins - 1, phase::kFirstT2}, needle_rows::kHideBlue, {ElementId::Image64, ElementId::Image69}},  // T1's collector at 0
    {kT1State,                              needle_rows::kBlueOnR4, needle_rows::kNoNeedles},
    {kT2State,                              needle_rows::kBlueOnR1, {ElementId::Image68, ElementId::Image73}},  // T2's collector at 0
}};

}  // namespace kovarex
