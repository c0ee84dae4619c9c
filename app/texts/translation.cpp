/*
 * Keeps one process-wide language pointer that tr reads on every call, and fills numbered
 * placeholders in a single pass.
 */
#include "translation.h"

#include <vector>

namespace kovarex::texts {

namespace {

// The shells choose the language once, on the one thread that shows texts.
const Language* current = nullptr;

}  // namespace

const Language& currentLanguage() { return current != nullptr ? *current : czech(); }

// Only the address is kept, so the language must outlive its use as the current one.
void setLanguage(const Language& language) { current = &language; }

std::string_view tr(std::string_view czech) { return lookUp(currentLanguage(), czech); }

std::string arg(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> list(values);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // list.size() means "nothing to insert": with one value, "%2" gives n = 1 and is copied as
        // it stands.
        const size_t n = placeholder ? static_cast<size_t>(text[i + 1] - '1') : list.size();
        if (n < list.size()) {
            out.append(list[n]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace kovarex::texts
