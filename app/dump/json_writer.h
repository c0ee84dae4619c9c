#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovarex::dump {

// Builds compact JSON text on one line. Strings are UTF-8 and pass through
// unchanged apart from the escapes JSON requires.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(int v);
    JsonWriter& value(bool v);
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v) { return value(std::string_view(v)); }
    JsonWriter& null();

    const std::string& text() const { return out_; }

private:
    void separate();
    void writeString(std::string_view s);

    std::string out_;
    std::vector<bool> hasItems_;  // one per open object or array
    bool afterKey_ = false;
};

}  // namespace kovarex::dump
