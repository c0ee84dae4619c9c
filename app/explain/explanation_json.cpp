#include "explanation_json.h"

#include <array>
#include <string_view>

namespace kovarex::explain {

namespace {

// The texts are UTF-8 and pass through; only what JSON forbids in a string is
// escaped.
void appendString(std::string& out, std::string_view s) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += '"';
    for (const char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendText(std::string& out, std::string_view name, const Text& t) {
    appendString(out, name);
    out += ':';
    if (t.empty()) {
        out += "null";
        return;
    }
    out += "{\"key\":";
    appendString(out, t.key);
    out += ",\"text\":";
    appendString(out, t.czech);
    out += '}';
}

}  // namespace

std::string toJson(const Explanation& e) {
    std::string out = "{";
    appendText(out, "now", e.now);
    out += ',';
    appendText(out, "event", e.event);
    out += ',';
    appendText(out, "mode", e.mode);
    out += '}';
    return out;
}

}  // namespace kovarex::explain
