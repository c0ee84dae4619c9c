#pragma once

#include <string_view>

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

// What the strip below the scene shows, as one paragraph of at most three
// lines: a lead in bold (what just happened, or what the mode demonstrates)
// and the body after it (what the circuit does). The full texts of the two
// steady states fill the strip alone, so while a click or the input signal is
// news the body tells such a state briefly.
struct Strip {
    Text lead;  // empty when the strip tells the steady state in full
    Text body;

    constexpr bool operator==(const Strip&) const = default;
};

// How long a click stays news while the animation runs: four seconds.
inline constexpr int kNewsTicks = 40;

// Reads the form and its record of the last event; never writes either.
Strip stripOf(const TForm1& form);

}  // namespace kovarex::explain
