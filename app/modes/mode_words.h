#pragma once

#include <array>
#include <string_view>

#include "scene/element_def.h"

namespace kovarex {

// Short words that name the six modes in a lesson's link (?mode=shaper) and on
// the desktop's command line (--mode shaper), in the column's order.
struct ModeWord {
    std::string_view word;
    ElementId selector;
};

inline constexpr std::array<ModeWord, 6> kModeWords{{
    {"plus", ElementId::Panel2},
    {"minus", ElementId::Panel3},
    {"single", ElementId::Panel6},
    {"common", ElementId::Panel8},
    {"shaper", ElementId::Panel4},
    {"divider", ElementId::Panel5},
}};

// The selector a word names, or ElementId::None.
constexpr ElementId selectorOfModeWord(std::string_view word) {
    for (const ModeWord& m : kModeWords)
        if (m.word == word) return m.selector;
    return ElementId::None;
}

}  // namespace kovarex
