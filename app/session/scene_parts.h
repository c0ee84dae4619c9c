#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "explain/part_areas.h"

namespace kovarex::session {

// What a part of the schematic is to assistive technology.
enum class PartKind { Drawing, Plot, Stripes };

struct PartReading {
    std::string_view key;  // of explain::kParts
    PartKind kind;
};

// The parts of the schematic in the order a reader meets them, in both
// shells: the supply and the resistors from the top, the transistors with
// their meters from the left, the output, the ground, the inputs, the plots
// below, and last the stripes that run over all of it. (explain::kParts lie
// bottom to top, as they stack for the pointer.)
inline constexpr std::array kPartReadingOrder{
    PartReading{"ucc", PartKind::Drawing},
    PartReading{"r1", PartKind::Drawing},
    PartReading{"r2", PartKind::Drawing},
    PartReading{"r3", PartKind::Drawing},
    PartReading{"r4", PartKind::Drawing},
    PartReading{"meter-t1", PartKind::Drawing},
    PartReading{"t1", PartKind::Drawing},
    PartReading{"t2", PartKind::Drawing},
    PartReading{"meter-t2", PartKind::Drawing},
    PartReading{"uout", PartKind::Drawing},
    PartReading{"ground", PartKind::Drawing},
    PartReading{"ug1", PartKind::Drawing},
    PartReading{"ug2", PartKind::Drawing},
    PartReading{"ug-single", PartKind::Drawing},
    PartReading{"ug-common", PartKind::Drawing},
    PartReading{"input-plot-shaper", PartKind::Plot},
    PartReading{"input-plot-divider", PartKind::Plot},
    PartReading{"output-plot", PartKind::Plot},
    PartReading{"stripes", PartKind::Stripes},
};

// The index in explain::kParts of the part read `reading`-th.
constexpr size_t partIndexRead(size_t reading) {
    for (size_t p = 0; p < explain::kParts.size(); ++p)
        if (explain::kParts[p].key == kPartReadingOrder[reading].key) return p;
    return explain::kParts.size();
}

// Where in the reading order the part `index` of explain::kParts comes.
constexpr size_t readingOfPart(size_t index) {
    for (size_t r = 0; r < kPartReadingOrder.size(); ++r)
        if (partIndexRead(r) == index) return r;
    return kPartReadingOrder.size();
}

namespace detail {
constexpr bool readsEveryPartOnce() {
    if (kPartReadingOrder.size() != explain::kParts.size()) return false;
    for (size_t p = 0; p < explain::kParts.size(); ++p)
        if (readingOfPart(p) == kPartReadingOrder.size()) return false;
    return true;
}
}  // namespace detail
static_assert(detail::readsEveryPartOnce(), "every part of the schematic is read, once");

}  // namespace kovarex::session
