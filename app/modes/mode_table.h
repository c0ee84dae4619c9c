#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "scene/element_def.h"

namespace kovarex {

// How a mode drives the circuit's input, and so which trace set-up it runs.
enum class SignalSource { None, Shaper, Divider };

struct PictureSetting {
    bool visible;
    std::optional<int> top;  // written only where the mode gives a place
};

struct ButtonSetting {
    bool visible;
    int top;  // a hidden button keeps its Top and Caption
    std::string_view caption;
};

struct PlotSetting {
    bool paintBox1;
    bool image30;
    bool image32;
    bool paintBox2;
    bool image31;
};

struct ModeRow {
    ElementId selector;
    SignalSource source;
    // The input pictures, in the order Image5, Image26, Image3, Image27, Image28.
    std::array<PictureSetting, 5> inputs;
    ButtonSetting button5;
    ButtonSetting button3;
    PlotSetting plots;
};

inline constexpr std::array<ElementId, 5> kInputPictures{ElementId::Image5, ElementId::Image26, ElementId::Image3,
                                                         ElementId::Image27, ElementId::Image28};

// The six selectors in the column, top to bottom.
inline constexpr std::array<ElementId, 6> kSelectors{ElementId::Panel2, ElementId::Panel3, ElementId::Panel6,
                                                     ElementId::Panel8, ElementId::Panel4, ElementId::Panel5};

namespace mode_rows {
inline constexpr PictureSetting hidden{false, std::nullopt};
constexpr PictureSetting shownAt(int top) { return {true, top}; }
inline constexpr PictureSetting shown{true, std::nullopt};
inline constexpr ButtonSetting hiddenButton{false, 0, {}};
inline constexpr PlotSetting noPlots{false, false, false, false, false};
}  // namespace mode_rows

// Each button sits where the pulse that causes its switch is applied: beside
// the terminal Ug1 or Ug2, or level with the positive or negative pulse diagram.
inline constexpr std::array<ModeRow, 6> kModeTable{{
    //  selector            source                 Image5                       Image26                     Image3             Image27            Image28            Button5                 Button3                 plots
    {ElementId::Panel2, SignalSource::None,    {{mode_rows::shownAt(270), mode_rows::hidden,       mode_rows::shown,  mode_rows::hidden, mode_rows::hidden}}, {true, 267, "1"}, {true, 312, "2"}, mode_rows::noPlots},
    {ElementId::Panel3, SignalSource::None,    {{mode_rows::hidden,       mode_rows::shownAt(275), mode_rows::shown,  mode_rows::hidden, mode_rows::hidden}}, {true, 312, "2"}, {true, 267, "1"}, mode_rows::noPlots},
    {ElementId::Panel6, SignalSource::None,    {{mode_rows::shownAt(304), mode_rows::shownAt(240), mode_rows::hidden, mode_rows::shown,  mode_rows::hidden}}, {true, 312, "+"}, {true, 267, "-"}, mode_rows::noPlots},
    {ElementId::Panel8, SignalSource::None,    {{mode_rows::shownAt(304), mode_rows::shownAt(240), mode_rows::hidden, mode_rows::hidden, mode_rows::shown}},  {true, 312, "+"}, {true, 267, "-"}, mode_rows::noPlots},
    {ElementId::Panel4, SignalSource::Shaper,  {{mode_rows::hidden,       mode_rows::hidden,       mode_rows::hidden, mode_rows::shown,  mode_rows::hidden}}, mode_rows::hiddenButton, mode_rows::hiddenButton, {true, true, false, true, true}},
    {ElementId::Panel5, SignalSource::Divider, {{mode_rows::hidden,       mode_rows::hidden,       mode_rows::hidden, mode_rows::hidden, mode_rows::shown}},  mode_rows::hiddenButton, mode_rows::hiddenButton, {true, false, true, true, true}},
}};

constexpr const ModeRow& modeOf(ElementId selector) {
    for (const ModeRow& row : kModeTable)
        if (row.selector == selector) return row;
    return kModeTable[0];
}

}  // namespace kovarex
