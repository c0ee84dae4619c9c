#include "script.h"

#include <charconv>

#include "scene/element_table.h"
#include "state_dump.h"

namespace kovarex::scenario {

namespace {

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string quoted(std::string_view word) {
    std::string out(1, '\'');
    out.append(word);
    out += '\'';
    return out;
}

ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }

// A count written in plain decimal digits.
std::optional<int> parseCount(std::string_view word) {
    int value = 0;
    if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

struct ScaleResult {
    int scale = 1;
    std::string error;
};

ScaleResult parseScale(std::string_view word) {
    const std::optional<int> scale = parseCount(word);
    if (!scale || *scale < 1 || *scale > 3) return {1, "bad scale " + quoted(word) + " (1, 2 or 3)"};
    return {*scale, {}};
}

std::optional<ElementId> elementNamed(std::string_view name) {
    for (size_t i = 0; i < kElements.size(); ++i)
        if (kElements[i].name == name) return static_cast<ElementId>(i);
    return std::nullopt;
}

ParsedLine parseClick(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return fail("click takes one element name");
    if (w[1] == "Timer1") return fail("Timer1 has no place on the screen to click");
    const std::optional<ElementId> id = elementNamed(w[1]);
    if (!id) return fail("unknown element " + quoted(w[1]));
    return {Click{*id}, {}};
}

ParsedLine parseKey(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return fail("key takes one key name (Tab, Space or Return)");
    if (w[1] == "Tab") return {Key{KeyName::Tab}, {}};
    if (w[1] == "Space") return {Key{KeyName::Space}, {}};
    if (w[1] == "Return") return {Key{KeyName::Return}, {}};
    return fail("unknown key " + quoted(w[1]) + " (Tab, Space or Return)");
}

ParsedLine parseTick(const std::vector<std::string_view>& w) {
    if (w.size() > 2) return fail("tick takes at most one number");
    if (w.size() == 1) return {Tick{}, {}};
    const std::optional<int> n = parseCount(w[1]);
    if (!n) return fail("bad number " + quoted(w[1]));
    return {Tick{*n}, {}};
}

ParsedLine parseDump(const std::vector<std::string_view>& w) {
    Dump dump;
    for (size_t i = 1; i < w.size(); ++i) {
        if (!isDumpKey(w[i])) return fail("unknown element " + quoted(w[i]));
        dump.names.emplace_back(w[i]);
    }
    return {dump, {}};
}

ParsedLine parseShot(const std::vector<std::string_view>& w) {
    if (w.size() < 2) return fail("shot needs a file name");
    if (w.size() > 3) return fail("shot takes a file name and a scale");
    Shot shot{std::string(w[1])};
    if (w.size() == 3) {
        const ScaleResult s = parseScale(w[2]);
        if (!s.error.empty()) return fail(s.error);
        shot.scale = s.scale;
    }
    return {shot, {}};
}

ParsedLine parseRecord(const std::vector<std::string_view>& w) {
    if (w.size() < 3) return fail("record needs a file name and a number of ticks");
    if (w.size() > 4) return fail("record takes a file name, a number of ticks and a scale");
    Record record{std::string(w[1])};
    const std::optional<int> n = parseCount(w[2]);
    if (!n) return fail("bad number " + quoted(w[2]));
    record.ticks = *n;
    if (w.size() == 4) {
        const ScaleResult s = parseScale(w[3]);
        if (!s.error.empty()) return fail(s.error);
        record.scale = s.scale;
    }
    return {record, {}};
}

}  // namespace

ParsedLine parseLine(std::string_view line) {
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words.front().front() == '#') return {};
    const std::string_view command = words.front();
    if (command == "click") return parseClick(words);
    if (command == "key") return parseKey(words);
    if (command == "tick") return parseTick(words);
    if (command == "dump") return parseDump(words);
    if (command == "shot") return parseShot(words);
    if (command == "record") return parseRecord(words);
    return fail("unknown command " + quoted(command));
}

}  // namespace kovarex::scenario
