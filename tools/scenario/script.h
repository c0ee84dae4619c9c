#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "circuit/fault.h"
#include "circuit/parameters.h"
#include "circuit/settings.h"
#include "scene/element_def.h"
#include "scene/form.h"
#include "session/experiment.h"
#include "session/fault_lesson.h"
#include "scope/input.h"
#include "scope/scope_view.h"
#include "session/tools.h"
#include "texts/languages.h"

namespace kovarex::scenario {

// The most ticks one command may ask for: a day of the animation for `tick`,
// an hour of frames for `record`. Beyond them a typo would keep the computer
// busy for days or fill the disk.
inline constexpr int kMaxTicks = 864'000;
inline constexpr int kMaxRecordTicks = 36'000;

// The longest line a script may hold, not counting its line end: a file name
// as long as the system takes one, and room to spare. Past it the script is
// refused rather than read on, so that a file of no lines (/dev/zero, a
// picture named by mistake) is not read into memory whole.
inline constexpr size_t kMaxLineBytes = 8192;
// The most characters of a word a message quotes, so that a line stays
// readable whatever the word was.
inline constexpr size_t kMostQuotedCharacters = 60;

// The trigger buttons' keys, or a control's key of the session's table (the
// modes, START/STOP, the trigger buttons), which clicks its element as the
// window's shortcut does.
enum class KeyName { Tab, Space, Return, Control };

// An element named by its form name, known when the line is read, or by a
// caption, which is looked up among the captions shown when the line runs: the
// trigger buttons trade captions between the modes.
struct Click {
    ElementId element = ElementId::None;
    std::string caption;  // when `element` is None
};
struct Key {
    KeyName key;
    session::Tool control = session::Tool::Count;  // for KeyName::Control
};

// "1, 2, 3, 4, 5, 6, S, A, B": the controls' keys, as `key` takes them.
std::string controlKeys();
struct Tick {
    int count = 1;
};
struct Dump {
    std::vector<std::string> names;  // empty: everything
};
struct Shot {
    std::string file;
    int scale = 1;
};
struct Record {
    std::string file;
    int ticks = 0;
    int scale = 1;
};

// `explain` prints the explanation; `explain on|off` shows or hides the strip
// that later pictures include.
struct Explain {
    std::optional<bool> shown;
};

// The language later pictures show; the form, and so every dump, stays Czech.
struct Lang {
    const texts::Language* language = nullptr;
};

// `contrast on|off`, `logic on|off`, `values on|off`, `slow on|off`: a
// checkable tool of the menu switched on or off, as its entry would; the
// table names the words.
struct Switch {
    session::Tool tool = session::Tool::Count;
    bool on = false;
};

struct SwitchWord {
    std::string_view word;
    session::Tool tool;
};

inline constexpr std::array kSwitchWords{
    SwitchWord{"contrast", session::Tool::HighContrast},
    SwitchWord{"logic", session::Tool::Logic},
    SwitchWord{"values", session::Tool::Values},
    SwitchWord{"slow", session::Tool::SlowSwitch},
};

// The circuit model's commands. `set` changes one value of the model's table;
// the picture does not read the model, so it stays as it was.
struct Set {
    const circuit::ParameterDef* parameter = nullptr;
    double value = 0;
};
// `verdict` prints whether the circuit holds a bit in the mode shown, with
// its operating points; `pulse` whether the mode's default trigger pulse
// switches it.
struct ShowVerdict {};
struct Netlist {
    std::string file;
};
struct TryPulse {};
// `fault KIND PART` puts a fault into the model's circuit, which verdict,
// netlist and pulse then follow; `fault none` takes it out.
struct SetFault {
    circuit::Fault fault;
};

// The guided tasks: `tasks NAME|FILE` opens a built-in set or a teacher's
// file, `tasks off` closes it; `answer N` chooses the Nth choice (from 1) or,
// in a number step, gives the number ("1,7" or "1.7"); `hint`, `next` and
// `back` are the panel's buttons.
struct Tasks {
    std::string source;  // empty: off
};
struct Answer {
    std::string word;
};
enum class TaskButton { Hint, Next, Back };
struct TaskPress {
    TaskButton button;
};

// `experiment on|off`: the panel "Pokus" shown below the window's scene or
// not; `experiment NAME VALUE` sets a value in the window's experiment, which
// the picture follows, and `experiment defaults` sets them all back (unlike
// `set`, which only the model's commands read).
struct ExperimentShown {
    bool on = false;
};
struct ExperimentValue {
    std::optional<session::Setting> setting;  // none: every value back at its default
};
// `experiment fault KIND PART [hidden]` puts a fault into the window's
// experiment by the lesson's rules (fault=open-R3), `experiment fault none`
// takes it out.
struct ExperimentFault {
    circuit::Fault fault;
    bool hidden = false;
};

// The scope: `scope on|off|loop` shows its time view, hides it or shows the
// hysteresis loop; `cursor A|B TIME` puts a cursor at a time ("2.5", "20us");
// `set` takes the input's values too (set Un 0.5); `scopeshot FILE.png
// [SCALE]` writes the scope's picture.
struct ScopeShow {
    std::optional<scope::View> view;
};
struct Cursor {
    int which = 0;
    double seconds = 0;
};
struct SetInput {
    const scope::InputDef* input = nullptr;
    double value = 0;
};
struct ScopeShot {
    std::string file;
    int scale = 1;
};

using Command = std::variant<Click, Key, Tick, Dump, Shot, Record, Explain, Lang, Switch, Set, ShowVerdict, Netlist,
                             TryPulse, SetFault, Tasks, Answer, TaskPress, ExperimentShown, ExperimentValue, ScopeShow,
                             Cursor, SetInput, ScopeShot, ExperimentFault>;

// One line of a script: a command, nothing (blank or comment), or what is wrong
// with it. Words are separated by spaces or tabs. A word that starts with '"'
// runs to the next unescaped '"' and may hold spaces and '#'; inside it \" is a
// quote and \\ a backslash, and any other backslash stands for itself. An
// unquoted word that starts with '#' begins a comment that runs to the end of
// the line.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(std::string_view line);

// A value with an engineering prefix and, optionally, the unit, as the
// circuit model's settings read it.
using circuit::engineeringValue;

// `word` in single quotes for a message: at most kMostQuotedCharacters of it,
// cut at a character and marked "…" when longer, with control characters and
// bytes that are not UTF-8 shown as \xNN.
std::string quoted(std::string_view word);

// The element a click reaches on `form` as it is now, or why there is none; the
// message then lists the captions shown now and every form name.
struct ClickTarget {
    ElementId element = ElementId::None;
    std::string error;
};

ClickTarget clickTarget(const Click& click, const Form& form);

// The lines of a script as any editor saves them: a UTF-8 byte-order mark before
// the first line is skipped, and Windows line ends (CR LF) count as line ends.
class ScriptLines {
public:
    explicit ScriptLines(std::istream& in) : in_(in) {}

    // Reads the next line into `line`; false at the end of the script, and at
    // a line longer than kMaxLineBytes, which is read no further.
    bool next(std::string& line);
    // The number of the line read last, from 1.
    int number() const { return number_; }
    // Whether the script stopped at a line too long rather than at its end.
    bool tooLong() const { return tooLong_; }

private:
    std::istream& in_;
    int number_ = 0;
    bool tooLong_ = false;
};

}  // namespace kovarex::scenario
