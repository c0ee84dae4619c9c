#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "scene/element_def.h"
#include "texts/marker.h"

namespace kovarex::session {

// The teacher's tools, in both shells the same entries under the same keys.
// None of them is bound to Tab, Space or Return, which belong to the trigger
// buttons. The controls (the six modes, START/STOP and the two trigger
// buttons) click their element as the mouse does, so that everything the
// program does can be done from the keyboard alone. Their keys are plain: a
// browser takes Alt with a digit for its tabs.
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
    ModePlus,
    ModeMinus,
    ModeSingle,
    ModeCommon,
    ModeShaper,
    ModeDivider,
    StartStop,
    UpperButton,
    LowerButton,
    Sound,
    // The scope below the program, and the cursors' keys while it shows.
    Scope,
    ScopeLoop,
    CursorALeft,
    CursorARight,
    CursorBLeft,
    CursorBRight,
    Logic,
    Values,
    SaveNetlist,
    SlowSwitch,
    Experiment,
    // The guided tasks' panel, a teacher's file of them, and its worksheet.
    Tasks,
    OpenTasks,
    PrintWorksheet,
    SaveTasksSummary,
    Count,
};

inline constexpr size_t kToolCount = static_cast<size_t>(Tool::Count);

// Which shells offer a tool: a page's address is what a link copies, so only
// the page has that entry.
// The experiment's panel is both shells', but the page's menu has no room
// left on a phone: the page switches it from the lines above the program, as
// it does the explanation, with the same key.
enum class Shells { Both, PageOnly, PageSwitch };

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
    {Tool::ModePlus,    "mode-plus",   texts::N_("kladný impuls"),               nullptr,                 "1",              true,  Shells::Both},
    {Tool::ModeMinus,   "mode-minus",  texts::N_("záporný impuls"),              nullptr,                 "2",              true,  Shells::Both},
    {Tool::ModeSingle,  "mode-single", texts::N_("jeden vstup"),                 nullptr,                 "3",              true,  Shells::Both},
    {Tool::ModeCommon,  "mode-common", texts::N_("společný vstup"),              nullptr,                 "4",              true,  Shells::Both},
    {Tool::ModeShaper,  "mode-shaper", texts::N_("tvarovač"),                    nullptr,                 "5",              true,  Shells::Both},
    {Tool::ModeDivider, "mode-divider", texts::N_("dělič kmitočtu"),             nullptr,                 "6",              true,  Shells::Both},
    {Tool::StartStop,   "start",       texts::N_("START"),                       texts::N_("STOP"),       "S",              false, Shells::Both},
    {Tool::UpperButton, "upper-button", texts::N_("Horní tlačítko"),             nullptr,                 "A",              false, Shells::Both},
    {Tool::LowerButton, "lower-button", texts::N_("Dolní tlačítko"),             nullptr,                 "B",              false, Shells::Both},
    {Tool::Sound,       "sound",       texts::N_("Zvuk"),                        nullptr,                 "",               true,  Shells::Both},
    {Tool::Scope,       "scope",       texts::N_("Osciloskop"),                  nullptr,                 "O",              true,  Shells::Both},
    {Tool::ScopeLoop,   "scope-loop",  texts::N_("Hysterezní smyčka"),           nullptr,                 "",               true,  Shells::Both},
    {Tool::CursorALeft, "cursor-a-left", texts::N_("Kurzor A vlevo"),            nullptr,                 "Left",           false, Shells::Both},
    {Tool::CursorARight, "cursor-a-right", texts::N_("Kurzor A vpravo"),         nullptr,                 "Right",          false, Shells::Both},
    {Tool::CursorBLeft, "cursor-b-left", texts::N_("Kurzor B vlevo"),            nullptr,                 "Shift+Left",     false, Shells::Both},
    {Tool::CursorBRight, "cursor-b-right", texts::N_("Kurzor B vpravo"),         nullptr,                 "Shift+Right",    false, Shells::Both},
    {Tool::Logic,       "logic",       texts::N_("Logický pohled (Q, S, R)"),     nullptr,                 "Q",              true,  Shells::Both},
    {Tool::Values,      "values",      texts::N_("Hodnoty"),                     nullptr,                 "V",              true,  Shells::Both},
    {Tool::SaveNetlist, "netlist",     texts::N_("Uložit jako SPICE netlist…"),  nullptr,                 "",               false, Shells::Both},
    {Tool::SlowSwitch,  "slow-switch", texts::N_("Překlopení zpomaleně"),        nullptr,                 "Z",              true,  Shells::Both},
    {Tool::Experiment,  "experiment",  texts::N_("Pokus"),                       nullptr,                 "E",              true,  Shells::PageSwitch},
    {Tool::Tasks,       "tasks",       texts::N_("Úlohy"),                       nullptr,                 "T",              true,  Shells::Both},
    {Tool::OpenTasks,   "open-tasks",  texts::N_("Otevřít úlohy…"),              nullptr,                 "",               false, Shells::Both},
    {Tool::PrintWorksheet, "worksheet", texts::N_("Vytisknout pracovní list…"),  nullptr,                 "",               false, Shells::Both},
    {Tool::SaveTasksSummary, "tasks-summary", texts::N_("Uložit shrnutí úloh…"), nullptr,                 "",               false, Shells::Both},
}};
// clang-format on

constexpr const ToolDef& toolDef(Tool tool) { return kTools[static_cast<size_t>(tool)]; }

constexpr bool toolTableInOrder() {
    for (size_t i = 0; i < kTools.size(); ++i)
        if (static_cast<size_t>(kTools[i].tool) != i) return false;
    return true;
}
static_assert(toolTableInOrder(), "kTools lists the tools in the order of Tool");

// The element each control clicks: the modes in the column's order, START/STOP
// and the trigger buttons, the upper one first.
struct ControlDef {
    Tool tool;
    ElementId element;
};

inline constexpr std::array kControls{
    ControlDef{Tool::ModePlus, ElementId::Panel2},   ControlDef{Tool::ModeMinus, ElementId::Panel3},
    ControlDef{Tool::ModeSingle, ElementId::Panel6}, ControlDef{Tool::ModeCommon, ElementId::Panel8},
    ControlDef{Tool::ModeShaper, ElementId::Panel4}, ControlDef{Tool::ModeDivider, ElementId::Panel5},
    ControlDef{Tool::StartStop, ElementId::Panel7},  ControlDef{Tool::UpperButton, ElementId::Button5},
    ControlDef{Tool::LowerButton, ElementId::Button3},
};

// The element a control clicks, or ElementId::None for a tool of the teacher's.
constexpr ElementId clickedElement(Tool tool) {
    for (const ControlDef& c : kControls)
        if (c.tool == tool) return c.element;
    return ElementId::None;
}

// The whole zooms the menu offers, by their tools.
inline constexpr std::array kWholeZoomTools{Tool::Zoom1, Tool::Zoom2, Tool::Zoom3};

// The menu as both shells lay it out, top to bottom: a group is a submenu on
// the desktop and a headed group in the page.
// NarrowEntry is a tool's second entry for the page's narrow layout, where
// the tool's switch above the program has no room: the page shows it only
// there, and the desktop, whose menu has the tool's entry, leaves it out.
enum class Row { ToolEntry, Separator, GroupStart, GroupEnd, Speeds, Languages, NarrowEntry };

struct MenuRow {
    Row row;
    Tool tool = Tool::Count;       // for a tool's entry
    const char* title = nullptr;   // for a group, in Czech
    // A group the page shows folded under its title until it is opened, as
    // the desktop shows every group: the controls, whose keys matter more than
    // their entries, so that the menu still fits a screen 768 pixels high.
    bool folded = false;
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
    MenuRow{Row::ToolEntry, Tool::Experiment},
    // What a pupil who sees or moves with difficulty may need, folded in the
    // page as the controls' keys are, so that the menu still fits a phone.
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Přístupnost"), true},
    MenuRow{Row::ToolEntry, Tool::HighContrast},
    MenuRow{Row::ToolEntry, Tool::Sound},
    MenuRow{Row::GroupEnd},
    // What the circuit is beyond the animation: the model's values, which
    // also read from the back of the class and to a pupil who cannot judge a
    // needle's angle, and its logic; folded in the page for the same reason.
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Obvod"), true},
    MenuRow{Row::ToolEntry, Tool::Values},
    MenuRow{Row::ToolEntry, Tool::Logic},
    MenuRow{Row::ToolEntry, Tool::SlowSwitch},
    MenuRow{Row::NarrowEntry, Tool::Experiment},
    MenuRow{Row::ToolEntry, Tool::Tasks},
    MenuRow{Row::ToolEntry, Tool::OpenTasks},
    MenuRow{Row::ToolEntry, Tool::PrintWorksheet},
    MenuRow{Row::ToolEntry, Tool::SaveTasksSummary},
    MenuRow{Row::GroupEnd},
    MenuRow{Row::Separator},
    MenuRow{Row::ToolEntry, Tool::SavePicture},
    MenuRow{Row::ToolEntry, Tool::CopyPicture},
    MenuRow{Row::ToolEntry, Tool::SaveGif},
    MenuRow{Row::ToolEntry, Tool::SaveNetlist},
    MenuRow{Row::ToolEntry, Tool::CopyLink},
    MenuRow{Row::Separator},
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Jazyk / Language")},
    MenuRow{Row::Languages},
    MenuRow{Row::GroupEnd},
    MenuRow{Row::GroupStart, Tool::Count, texts::N_("Ovládání"), true},
    MenuRow{Row::ToolEntry, Tool::ModePlus},
    MenuRow{Row::ToolEntry, Tool::ModeMinus},
    MenuRow{Row::ToolEntry, Tool::ModeSingle},
    MenuRow{Row::ToolEntry, Tool::ModeCommon},
    MenuRow{Row::ToolEntry, Tool::ModeShaper},
    MenuRow{Row::ToolEntry, Tool::ModeDivider},
    MenuRow{Row::Separator},
    MenuRow{Row::ToolEntry, Tool::StartStop},
    MenuRow{Row::ToolEntry, Tool::UpperButton},
    MenuRow{Row::ToolEntry, Tool::LowerButton},
    // The scope with the controls, folded in the page: a phone's menu has no
    // row to spare, and the scope's keys matter more than its entries.
    MenuRow{Row::Separator},
    MenuRow{Row::ToolEntry, Tool::Scope},
    MenuRow{Row::ToolEntry, Tool::ScopeLoop},
    MenuRow{Row::ToolEntry, Tool::CursorALeft},
    MenuRow{Row::ToolEntry, Tool::CursorARight},
    MenuRow{Row::ToolEntry, Tool::CursorBLeft},
    MenuRow{Row::ToolEntry, Tool::CursorBRight},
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
