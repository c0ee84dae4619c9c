/*
 * Turns an explanation or a strip into JSON text, passing each of its texts in a fixed order
 * through one shared helper.
 */
#include "explanation_json.h"

#include <string_view>

#include "dump/json_writer.h"
#include "texts/languages.h"

namespace kovarex::explain {

namespace {

// Needs an object already open in `json`. The name is written before the emptiness check, so a
// text with an empty key still leaves its member, as null.
void writeText(dump::JsonWriter& json, std::string_view name, const Text& t, const texts::Language& language) {
    json.key(name);
    if (t.empty()) {
        json.null();
        return;
    }
    json.beginObject().key("key").value(t.key).key("text").value(texts::lookUp(language, t.czech)).endObject();
}

}  // namespace

std::string toJson(const Explanation& e, const texts::Language& language) {
    dump::JsonWriter json;
    json.beginObject();
    writeText(json, "now", e.now, language);
    writeText(json, "event", e.event, language);
    writeText(json, "mode", e.mode, language);
    json.endObject();
    return json.text();
}

std::string toJson(const Strip& s) {
    dump::JsonWriter json;
    json.beginObject();
    writeText(json, "lead", s.lead, texts::czech());
    writeText(json, "body", s.body, texts::czech());
    json.endObject();
    return json.text();
}

}  // namespace kovarex::explain
