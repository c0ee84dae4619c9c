/*
 * Turns an explanation or a strip into JSON text, both overloads building an object member by
 * member through writeText.
 */
#include "explanation_json.h"

#include <string_view>

#include "dump/json_writer.h"

namespace kovarex::explain {

namespace {

// The empty key alone decides on null, and the name is written first either way, so a reader finds
// the member even when it holds nothing.
void writeText(dump::JsonWriter& json, std::string_view name, const Text& t) {
    json.key(name);
    if (t.empty()) {
        json.null();
        return;
    }
    json.beginObject().key("key").value(t.key).key("text").value(t.czech).endObject();
}

}  // namespace

std::string toJson(const Explanation& e) {
    dump::JsonWriter json;
    json.beginObject();
    writeText(json, "now", e.now);
    writeText(json, "event", e.event);
    writeText(json, "mode", e.mode);
    json.endObject();
    return json.text();
}

std::string toJson(const Strip& s) {
    dump::JsonWriter json;
    json.beginObject();
    writeText(json, "lead", s.lead);
    writeText(json, "body", s.body);
    json.endObject();
    return json.text();
}

}  // namespace kovarex::explain
