#include "lesson.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fault_lesson.h"
#include "modes/mode_words.h"
#include "pace.h"
#include "scene/art.h"
#include "tasks/built_in.h"

namespace kovarex::session {

namespace {

// A flag's value: none, or one that says yes.
bool readFlag(bool& flag, std::string_view value) {
    constexpr std::array kYes{"", "1", "yes", "true"};
    // The browser edition's compiler has no std::ranges algorithms.
    if (std::find(kYes.begin(), kYes.end(), value) == kYes.end()) return false;
    flag = true;
    return true;
}

template <typename Values, typename Word>
std::string listed(const Values& values, Word word) {
    std::string text;
    for (const auto& value : values) text.append(text.empty() ? "" : ", ").append(word(value));
    return text;
}

bool readMode(Lesson& l, std::string_view value) {
    const ElementId mode = selectorOfModeWord(value);
    if (mode == ElementId::None) return false;
    l.mode = mode;
    return true;
}

bool readSpeed(Lesson& l, std::string_view value) {
    for (const Pace::Speed& s : Pace::kSpeeds)
        if (value == std::to_string(s.slowdown)) {
            l.speed = s.slowdown;
            return true;
        }
    return false;
}

constexpr std::string_view kFit = "fit";

// Whole zooms as the digits alone: "02" and "2.0" name no step of the menu.
bool readZoom(Lesson& l, std::string_view value) {
    if (value == kFit) {
        l.fit = true;
        l.zoom.reset();
        return true;
    }
    for (int zoom = 1; zoom <= kMaxScale; ++zoom)
        if (value == std::to_string(zoom)) {
            l.zoom = zoom;
            l.fit = false;
            return true;
        }
    return false;
}

// Only a whole code: a locale name such as de_AT is not what the help offers.
bool readLanguage(Lesson& l, std::string_view value) {
    for (const texts::Language& language : texts::languages())
        if (value == language.code) {
            l.language = &language;
            return true;
        }
    return false;
}

std::string flagValues() { return "no value, 1, yes, true"; }

// A built-in set's name, or a file's: the shell reads or fetches it and
// says what is wrong with it; here only what no file is named by.
bool readTasks(Lesson& l, std::string_view value) {
    constexpr size_t kLongestPath = 1024;
    if (value.empty() || value.size() > kLongestPath) return false;
    if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    l.tasks = std::string(value);
    return true;
}

bool readSignalKey(Lesson& l, std::string_view value) {
    auto signal = readSignal(value);
    if (!signal) return false;
    l.signal = std::move(*signal);
    return true;
}

std::string signalValues() {
    std::string text;
    for (const scope::InputDef& def : scope::kInputs)
        text.append(text.empty() ? "" : ", ")
            .append(def.name)
            .append(":")
            .append(std::to_string(def.min).substr(0, 4))
            .append("…")
            .append(std::to_string(def.max).substr(0, 4));
    return "NAME:VALUE separated by commas (" + text + ")";
}

}  // namespace

// clang-format off
const std::array<LessonKey, 15> kLessonKeys{{
    // name      value               read
    {"mode",    LessonValue::Word,  readMode,
     [] { return listed(kModeWords, [](const ModeWord& m) { return std::string(m.word); }); }},
    {"run",     LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.run, v); }, flagValues},
    {"speed",   LessonValue::Word,  readSpeed,
     [] { return listed(Pace::kSpeeds, [](const Pace::Speed& s) { return std::to_string(s.slowdown); }); }},
    {"zoom",    LessonValue::Word,  readZoom,
     [] {
         std::string text;
         for (int zoom = 1; zoom <= kMaxScale; ++zoom) text += std::to_string(zoom) + ", ";
         return text + std::string(kFit);
     }},
    {"lang",    LessonValue::Word,  readLanguage, [] { return texts::languageCodes(); }},
    {"explain", LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.explain, v); }, flagValues},
    {"contrast", LessonValue::Flag, [](Lesson& l, std::string_view v) { return readFlag(l.contrast, v); }, flagValues},
    {"sound",   LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.sound, v); }, flagValues},
    {"scope",   LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.scope, v); }, flagValues},
    {"loop",    LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.loop, v); }, flagValues},
    {"signal",  LessonValue::Word,  readSignalKey, signalValues},
    {"logic",   LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.logic, v); }, flagValues},
    {"values",  LessonValue::Flag,  [](Lesson& l, std::string_view v) { return readFlag(l.values, v); }, flagValues},
    {"slowswitch", LessonValue::Flag, [](Lesson& l, std::string_view v) { return readFlag(l.slowSwitch, v); },
     flagValues},
    {"tasks",   LessonValue::Word,  readTasks,
     [] { return tasks::builtInNames() + " or a file of tasks"; }},
}};
// clang-format on

namespace {

// The experiment's values by one key, as the command line gives them
// (--set R2=47k); a link may name each value as its own key (?R2=47k).
bool readSetKey(Lesson& l, std::string_view value) {
    const size_t equals = value.find('=');
    if (equals == std::string_view::npos) return false;
    const auto read = readSetting(value.substr(0, equals), value.substr(equals + 1));
    if (!read || !std::holds_alternative<Setting>(*read)) return false;
    const Setting setting = std::get<Setting>(*read);
    std::erase_if(l.settings, [&](const Setting& s) { return s.parameter == setting.parameter; });
    l.settings.push_back(setting);
    return true;
}

std::string setKeyValues() {
    std::string names;
    for (const ParameterName& n : kParameterNames) names.append(names.empty() ? "" : ", ").append(n.name);
    return "NAME=VALUE, NAME one of " + names;
}

const LessonKey kSetKey{"set", LessonValue::Word, readSetKey, setKeyValues};

}  // namespace

const LessonKey* lessonKey(std::string_view name) {
    for (const LessonKey& key : kLessonKeys)
        if (key.name == name) return &key;
    if (name == kSetKey.name) return &kSetKey;
    for (const LessonKey* key : {&kFaultKey, &kHiddenKey, &kMeasureKey})
        if (name == key->name) return key;
    return nullptr;
}

namespace {

// A value as a message quotes it: a link may carry megabytes, a console line
// should not. Cut at a character, not inside one.
constexpr size_t kQuoted = 60;

std::string quoted(std::string_view value) {
    if (value.size() <= kQuoted) return std::string(value);
    size_t end = kQuoted;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return std::string(value.substr(0, end)) + "…";
}

}  // namespace

std::vector<std::string> readLesson(Lesson& lesson,
                                    std::span<const std::pair<std::string_view, std::string_view>> pairs) {
    std::vector<std::string> messages;
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Named, not bound: the browser edition's compiler captures no binding.
        const std::string_view name = pairs[i].first;
        const std::string_view value = pairs[i].second;
        const LessonKey* key = lessonKey(name);
        // A value of the experiment is its own key; what is wrong with it is said in full.
        if (key == nullptr) {
            if (const auto read = readSetting(name, value)) {
                if (const std::string* why = std::get_if<std::string>(&*read)) messages.push_back(*why);
                else readSetKey(lesson, std::string(name) + "=" + std::string(value));
            }
            continue;
        }
        const std::string pair = std::string(name) + "=" + quoted(value);
        // The last of a key counts, as the last of an option does on the
        // command line; the ones before it are said to be left out.
        const bool repeated = std::any_of(pairs.begin() + static_cast<std::ptrdiff_t>(i) + 1, pairs.end(),
                                          [name](const auto& later) { return later.first == name; });
        if (repeated) messages.push_back(pair + " is ignored; " + std::string(name) + " is given again later");
        else if (!key->read(lesson, value)) messages.push_back(pair + " is ignored; it takes " + key->allowed());
    }
    return messages;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// As a browser's URLSearchParams reads it: + is a space, %XX a byte, and a
// % not followed by two hex digits stays as it is.
std::string unescaped(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> queryPairs(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) pairs.emplace_back(unescaped(pair), "");
        else pairs.emplace_back(unescaped(pair.substr(0, equals)), unescaped(pair.substr(equals + 1)));
    }
    return pairs;
}

bool tasksOnSite(std::string_view value) {
    if (tasks::builtInSet(value) != nullptr) return true;
    constexpr std::string_view kEnding = ".txt";
    if (value.size() <= kEnding.size() || value.substr(value.size() - kEnding.size()) != kEnding) return false;
    if (value.front() == '/' || value.find("..") != std::string_view::npos) return false;
    // Letters, digits and - _ . / only: no scheme's colon, no query, no escape.
    return std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '/';
    });
}

std::string lessonQuery(const Lesson& lesson) {
    std::string query;
    const auto add = [&query](std::string_view name, std::string_view value, bool flag) {
        query.append(query.empty() ? "" : "&").append(name);
        if (!flag) query.append("=").append(value);
    };
    for (const ModeWord& m : kModeWords)
        if (m.selector == lesson.mode) add("mode", m.word, false);
    if (lesson.run) add("run", "", true);
    if (lesson.speed != 1) add("speed", std::to_string(lesson.speed), false);
    if (lesson.zoom) add("zoom", std::to_string(*lesson.zoom), false);
    if (lesson.language != nullptr) add("lang", lesson.language->code, false);
    if (lesson.explain) add("explain", "1", false);
    if (lesson.contrast) add("contrast", "1", false);
    if (lesson.sound) add("sound", "1", false);
    if (lesson.scope) add("scope", "1", false);
    if (lesson.loop) add("loop", "1", false);
    if (!lesson.signal.empty()) add("signal", signalText(lesson.signal), false);
    if (lesson.logic) add("logic", "1", false);
    if (lesson.values) add("values", "1", false);
    if (lesson.slowSwitch) add("slowswitch", "1", false);
    if (tasksOnSite(lesson.tasks)) add("tasks", lesson.tasks, false);
    // Each value under the first name a teacher writes for it in ASCII (R2 for the coupling resistors, beta).
    for (const Setting& setting : lesson.settings)
        for (const ParameterName& n : kParameterNames)
            if (n.parameter == setting.parameter->name && static_cast<unsigned char>(n.name.front()) < 0x80) {
                add(n.name, engineeringWord(setting.value), false);
                break;
            }
    if (lesson.fault) add("fault", faultWord(*lesson.fault), false);
    if (lesson.faultHidden) add("hidden", "1", false);
    if (lesson.measure) add("measure", "1", false);
    return query;
}

std::optional<std::vector<std::pair<const scope::InputDef*, double>>> readSignal(std::string_view value) {
    std::vector<std::pair<const scope::InputDef*, double>> signal;
    while (!value.empty()) {
        const size_t end = std::min(value.find(','), value.size());
        const std::string_view item = value.substr(0, end);
        // A comma with nothing after it names nothing.
        if (end + 1 == value.size()) return std::nullopt;
        value.remove_prefix(std::min(end + 1, value.size()));
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const scope::InputDef* def = scope::inputNamed(item.substr(0, colon));
        const std::string number(item.substr(colon + 1));
        if (def == nullptr || number.empty()) return std::nullopt;
        char* stop = nullptr;
        const double v = std::strtod(number.c_str(), &stop);
        if (stop != number.c_str() + number.size() || !(v >= def->min && v <= def->max)) return std::nullopt;
        signal.emplace_back(def, v);
    }
    if (signal.empty()) return std::nullopt;
    return signal;
}

std::string signalText(const std::vector<std::pair<const scope::InputDef*, double>>& signal) {
    std::string text;
    for (const auto& [def, v] : signal) {
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", v);
        text.append(text.empty() ? "" : ",").append(def->name).append(":").append(number);
    }
    return text;
}

}  // namespace kovarex::session
