#pragma once

#include <string_view>
#include <vector>

namespace kovarex {
class TForm1;
}

namespace kovarex::explain {

// One sentence or two: a stable key for the shells and the Czech text, which
// the language catalogues translate.
struct Text {
    std::string_view key;
    std::string_view czech;

    constexpr bool empty() const { return key.empty(); }
    constexpr bool operator==(const Text&) const = default;
};

// What the window shows, told as a teacher would: what the circuit does now,
// what the last click or the input signal just did (empty when nothing has
// happened yet, or when the click had nothing to tell), and what the mode
// demonstrates.
struct Explanation {
    Text now;
    Text event;
    Text mode;

    constexpr bool operator==(const Explanation&) const = default;
};

// Reads the form and its record of the last event; never writes either.
Explanation explain(const TForm1& form);

enum class Slot { Now, Event, Mode };

// Every text a slot of an explanation can hold, for a shell that makes room
// for the longest.
std::vector<Text> possibleTexts(Slot slot);

}  // namespace kovarex::explain
