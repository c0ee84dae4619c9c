#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "texts/marker.h"

namespace kovarex::session {

// The teacher's tools, in both shells the same entries under the same keys.
// None of them is bound to Tab, Space or Return, which belong to the trigger
// buttons.
enum class Tool {
    Pause,
    Step,
    ZoomIn,
    ZoomOut,
    Zoom1,
    Zoom2,
    Zoom3,
    ZoomFit,
    FullScreen,
    Explanation,
    HighContrast,
    SavePicture,
    CopyPicture,
    SaveGif,
    CopyLink,
    About,
    Count,
};

inline constexpr size_t kToolCount = static_cast<size_t>(Tool::Count);

// Which shells offer a tool: a page's address is what a link copies, so only
// the page has that entry.
enum class Shells { Both, PageOnly };

struct ToolDef {
    Tool tool;
    std::string_view id;       // the page's name for it, and the automation's
    const char* text;          // in Czech
    const char* checkedText;   // shown instead while checked (held), or nullptr
    // Each key as Ctrl+KEY or KEY, several separated by "; "; the first one is
    // the one the menu shows.
    std::string_view keys;
    bool checkable;
    Shells shells;
};

// clang-format off
inline constexpr std::array<ToolDef, kToolCount> kTools{{
    // tool               id             text                                      checked text             keys              checkable  shells
    {Tool::Pause,       "pause",       texts::N_("Pozastavit"),                  texts::N_("Pokračovat"), "P",              false, Shells::Both},
    {Tool::Step,        "step",        texts::N_("Krok"),                        nullptr,                 "N",              false, Shells::Both},
    {Tool::ZoomIn,      "zoom-in",     texts::N_("Zvětšit"),                     nullptr,                 "Ctrl++; Ctrl+=", false, Shells::Both},
    {Tool::ZoomOut,     "zoom-out",    texts::N_("Zmenšit"),                     nullptr,                 "Ctrl+-",         false, Shells::Both},
    {Tool::Zoom1,       "zoom-1",      "1×",                                     nullptr,                 "Ctrl+0",         true,  Shells::Both},
    {Tool::Zoom2,       "zoom-2",      "2×",                                     nullptr,                 "",               true,  Shells::Both},
    {Tool::Zoom3,       "zoom-3",      "3×",                                     nullptr,                 "",               true,  Shells::Both},
    {Tool::ZoomFit,     "zoom-fit",    texts::N_("Přizpůsobit oknu"),            nullptr,                 "",               true,  Shells::Both},
    {Tool::FullScreen,  "fullscreen",  texts::N_("Celá obrazovka"),              nullptr,                 "F11",            true,  Shells::Both},
    {Tool::Explanation, "explanation", texts::N_("Vysvětlení"),                  nullptr,                 "F2",             true,  Shells::Both},
    {Tool::HighContrast, "contrast",   texts::N_("Vysoký kontrast"),             nullptr,                 "",               true,  Shells::Both},
    {Tool::SavePicture, "save",        texts::N_("Uložit obrázek…"),             nullptr,                 "Ctrl+S",         false, Shells::Both},
    {Tool::CopyPicture, "copy",        texts::N_("Kopírovat obrázek"),           nullptr,                 "Ctrl+C",         false, Shells::Both},
    {Tool::SaveGif,     "gif",         texts::N_("Uložit posledních 10 s jako GIF…"), nullptr,            "Ctrl+G",         false, Shells::Both},
    {Tool::CopyLink,    "link",        texts::N_("Kopírovat odkaz"),             nullptr,                 "",               false, Shells::PageOnly},
    {Tool::About,       "about",       texts::N_("O programu"),                  nullptr,                 "F1",             false, Shells::Both},
}};
// clang-format on

constexpr const ToolDef& toolDef(Tool tool) { return kTools[static_cast<size_t>(tool)]; }

constexpr bool toolTableInOrder() {
    for (size_t i = 0; i < kTools.size(); ++i)
        if (static_cast<size_t>(kTools[i].tool) != i) return false;
    return true;
}
static_assert(toolTableInOrder(), "kTools lists the tools in the order of Tool");

// The whole zooms the menu offers, by their tools.
inline constexpr std::array kWholeZoomTools{Tool::Zoom1, Tool::Zoom2, Tool::Zoom3};

// The menu as both shells lay it out, top to bottom: a group is a submenu on
// the desktop and a headed group in the page.
enum class Row { ToolEntry, Separator, GroupStart, GroupEnd, Speeds, Languages };

struct MenuRow {
    Row row;
    Tool tool = Tool::Count;       // for a tool's entry
    const char* title = nullptr;   // for a group, in Czech
};

// clang-format off
inline constexpr std::array kMenu{
    MenuRow{Row::ToolEntry, Tool::Pause},
    MenuRow{Row::ToolEntry, Tool::Step},
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Rychlost")},
    MenuRow{Row::Speeds},
    MenuRow{Row::GroupEnd},
    MenuRow{Row::Separator},
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Zvětšení")},
    MenuRow{Row::ToolEntry, Tool::ZoomIn},
    MenuRow{Row::ToolEntry, Tool::ZoomOut},
    MenuRow{Row::Separator},
    MenuRow{Row::ToolEntry, Tool::ZoomFit},
    MenuRow{Row::ToolEntry, Tool::Zoom1},
    MenuRow{Row::ToolEntry, Tool::Zoom2},
    MenuRow{Row::ToolEntry, Tool::Zoom3},
    MenuRow{Row::GroupEnd},
    MenuRow{Row::ToolEntry, Tool::FullScreen},
    MenuRow{Row::ToolEntry, Tool::Explanation},
    MenuRow{Row::ToolEntry, Tool::HighContrast},
    MenuRow{Row::Separator},
    MenuRow{Row::ToolEntry, Tool::SavePicture},
    MenuRow{Row::ToolEntry, Tool::CopyPicture},
    MenuRow{Row::ToolEntry, Tool::SaveGif},
    MenuRow{Row::ToolEntry, Tool::CopyLink},
    MenuRow{Row::Separator},
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Jazyk / Language")},
    MenuRow{Row::Languages},
    MenuRow{Row::GroupEnd},
    MenuRow{Row::ToolEntry, Tool::About},
};
// clang-format on

// What an entry shows now: whether it can be chosen, whether it is checked,
// and its text in Czech.
struct ToolState {
    bool enabled = true;
    bool checked = false;
    const char* text = nullptr;

    bool operator==(const ToolState&) const = default;
};

using ToolStates = std::array<ToolState, kToolCount>;

}  // namespace kovarex::session
