/*
 * Turns the form's state into a JSON object, one key at a time. dumpState settles the list of
 * keys, and writeKey looks each name up among the integers, the timer, the traces and the form's
 * elements, then writes the shape that belongs to it. allKeys feeds both the full dump and
 * isDumpKey, so a new kind of key handled in writeKey must be added there too to be listed and
 * recognised.
 */
#include "state_dump.h"

#include <algorithm>
#include <array>
#include <vector>

#include "json_writer.h"
#include "scene/element_table.h"

namespace kovarex::dump {

namespace {

struct IntegerValue {
    std::string_view name;
    int (*read)(const TForm1&);
};

// The unit-level integers, in the order the dump lists them.
constexpr std::array<IntegerValue, 8> kIntegers{{
    {"Phase", [](const TForm1& f) { return f.Phase; }},
    {"SourceTick", [](const TForm1& f) { return f.SourceTick; }},
    {"LevelR1", [](const TForm1& f) { return f.Levels.LevelR1; }},
    {"LevelR4", [](const TForm1& f) { return f.Levels.LevelR4; }},
    {"LevelR2", [](const TForm1& f) { return f.Levels.LevelR2; }},
    {"LevelR3", [](const TForm1& f) { return f.Levels.LevelR3; }},
    {"LevelT1", [](const TForm1& f) { return f.Levels.LevelT1; }},
    {"LevelT2", [](const TForm1& f) { return f.Levels.LevelT2; }},
}};

constexpr std::string_view kTimer = "Timer1";
constexpr std::array<std::string_view, 2> kTraces{"InputTrace", "OutputTrace"};

void writeElement(JsonWriter& json, const Element& e, bool focused) {
    json.beginObject()
        .key("Left").value(e.left())
        .key("Top").value(e.top())
        .key("Width").value(e.width())
        .key("Height").value(e.height())
        .key("Visible").value(e.visible());
    if (e.kind() == Kind::Panel) {
        json.key("Caption").value(std::string_view(e.caption()));
        json.key("Color").value(nameOf(e.color()));
        json.key("BevelOuter").value(nameOf(e.bevelOuter()));
    }
    if (e.kind() == Kind::Button) json.key("Caption").value(std::string_view(e.caption()));
    // Written only for the focused element, so an absent Focused means false.
    if (focused) json.key("Focused").value(true);
    json.endObject();
}

void writeTrace(JsonWriter& json, const TraceArray& trace) {
    json.beginArray();
    // Each point is a pair, so the points (1,2) and (3,4) give [[1,2],[3,4]].
    for (const TPoint& p : trace.all()) json.beginArray().value(p.x).value(p.y).endArray();
    json.endArray();
}

// The key is written only once the name is found, so an unknown name leaves no key without a value
// behind.
void writeKey(JsonWriter& json, const TForm1& form, ElementId focused, std::string_view name) {
    for (const IntegerValue& v : kIntegers)
        if (v.name == name) {
            json.key(name).value(v.read(form));
            return;
        }
    if (name == kTimer) {
        json.key(name).beginObject();
        json.key("Enabled").value(form.Timer1.Enabled).key("Interval").value(form.Timer1.Interval).endObject();
        return;
    }
    if (name == kTraces[0]) return writeTrace(json.key(name), form.InputTrace);
    if (name == kTraces[1]) return writeTrace(json.key(name), form.OutputTrace);
    if (const Element* e = form.find(name)) writeElement(json.key(name), *e, e->id() == focused);
}

// The order here is the order of a full dump: integers, timer, elements, traces.
std::vector<std::string_view> allKeys() {
    std::vector<std::string_view> keys;
    for (const IntegerValue& v : kIntegers) keys.push_back(v.name);
    keys.push_back(kTimer);
    for (const ElementDef& d : kElements) keys.push_back(d.name);
    keys.insert(keys.end(), kTraces.begin(), kTraces.end());
    return keys;
}

}  // namespace

bool isDumpKey(std::string_view name) {
    static const std::vector<std::string_view> keys = allKeys();
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

std::string dumpState(const TForm1& form, ElementId focused, std::span<const std::string> names) {
    std::vector<std::string_view> keys;
    if (names.empty()) keys = allKeys();
    // A repeated name keeps its first place only, so that the object holds no key twice: Phase,
    // Timer1, Phase becomes Phase, Timer1. The views point into `names`, which outlives the call.
    for (const std::string& n : names)
        if (std::find(keys.begin(), keys.end(), std::string_view(n)) == keys.end()) keys.push_back(n);
    JsonWriter json;
    json.beginObject();
    for (std::string_view k : keys) writeKey(json, form, focused, k);
    json.endObject();
    return json.text();
}

}  // namespace kovarex::dump
