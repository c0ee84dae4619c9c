#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "experiment.h"
#include "scene/element_def.h"
#include "scope/input.h"
#include "texts/languages.h"

namespace kovarex::session {

// A lesson: what a page's link (?mode=shaper&run&speed=2) or a desktop
// shortcut (kovarex --mode shaper --run --speed 2) opens the program with.
// Both read it by the same rules, key by key.
struct Lesson {
    ElementId mode = ElementId::None;   // the selector clicked first
    bool run = false;                   // START after the mode
    int speed = 1;                      // the ticks this many times slower
    std::optional<int> zoom{};          // a whole zoom, when one is asked for
    bool fit = false;                   // the largest factor that fits
    const texts::Language* language = nullptr;  // none when not given
    bool explain = false;               // the explanation below the scene
    bool contrast = false;              // the scene in the high-contrast look
    bool sound = false;                 // the tones of the output's edges
    // The scope below the program, its hysteresis loop, and values of its
    // input ("Un:0.5,seed:7"), each from scope::kInputs.
    bool scope = false;
    bool loop = false;
    std::vector<std::pair<const scope::InputDef*, double>> signal{};
    bool logic = false;                 // Q, Q̄, set and reset on the picture
    bool values = false;                // the model's voltages and currents shown
    bool slowSwitch = false;            // each switch played slowly from the circuit's transient
    // The experiment's values (R2=47k, beta=30), in the order given, the
    // last of a value counting.
    std::vector<Setting> settings{};
    // A fault put into the experiment's circuit (fault_lesson.h), and whether
    // it is hidden: acting, but named nowhere.
    std::optional<circuit::Fault> fault{};
    bool faultHidden = false;
    bool measure = false;               // the panel's "Co ukáže měření?" asked
    // A set of guided tasks: a built-in set's name, or a teacher's file (a
    // path on the command line, a path on the same site in a link).
    std::string tasks{};

    bool operator==(const Lesson&) const = default;
};

// A key of a lesson: a flag stands alone (?run, --run) or takes 1, yes or
// true; a word takes one of the values `allowed` lists.
enum class LessonValue { Flag, Word };

struct LessonKey {
    std::string_view name;  // in a link, and after the "--" of an option
    LessonValue value;
    // Records the value; false when it is not one the key takes, and then
    // the lesson is as it was.
    bool (*read)(Lesson& lesson, std::string_view value);
    // The values it takes, for a message: "1, 2, 3, fit".
    std::string (*allowed)();
};

extern const std::array<LessonKey, 15> kLessonKeys;

// Whether a link's tasks=VALUE may be fetched by the page: a built-in set's
// name, or a relative path of a .txt on the same site ("ulohy/moje.txt"),
// never an address with a scheme, a host ("//elsewhere"), a "..", a
// backslash or a query.
bool tasksOnSite(std::string_view value);

const LessonKey* lessonKey(std::string_view name);

// A link's keys and values. Unknown keys are someone else's (a link may carry
// more); a bad value is left out with a message, and so is every value of a
// key given again later, the last one counting. Returns the messages, one per
// value left out, in English for the console: "zoom=4 is ignored; it takes
// 1, 2, 3, fit", the value quoted up to 60 bytes.
std::vector<std::string> readLesson(Lesson& lesson, std::span<const std::pair<std::string_view, std::string_view>> pairs);

// A link's query (after the "?"), split into its pairs and unescaped.
std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query);

// The query of a link that opens `lesson`, in the keys' order: the flags
// without a value, the speed and the zoom only when not the default.
std::string lessonQuery(const Lesson& lesson);

// The input's values as a lesson writes them, "Um:4,Un:0.5", each a name of
// scope::kInputs, a colon and a number within its range; nothing when one is not.
std::optional<std::vector<std::pair<const scope::InputDef*, double>>> readSignal(std::string_view value);
std::string signalText(const std::vector<std::pair<const scope::InputDef*, double>>& signal);

}  // namespace kovarex::session
