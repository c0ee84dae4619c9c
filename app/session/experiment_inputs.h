#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "scope/input.h"

namespace kovarex::session {

// The scope's input as rows of the experiment, of the model's values' kind
// but without a member of circuit::Parameters: one set of values, which the
// panel, a link (?Un=0.5) and the scenario's `experiment Un 0.5` all reach,
// and which the scope's traces are drawn from.
inline constexpr std::array<circuit::ParameterDef, scope::kInputs.size()> kInputRows = [] {
    std::array<circuit::ParameterDef, scope::kInputs.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const scope::InputDef& in = scope::kInputs[i];
        rows[i] = {in.name, in.unit, nullptr, in.value, in.min, in.max, in.step, circuit::Scale::Linear};
    }
    return rows;
}();

// The input's row that `def` is, or nullptr for a value of the model.
const scope::InputDef* inputOf(const circuit::ParameterDef& def);
// The experiment's row of an input.
const circuit::ParameterDef& rowOf(const scope::InputDef& def);

// The mode a row of the panel belongs to: the sine's values to the shaper,
// the square's to the divider; the model's values to every mode.
struct RowMode {
    std::string_view parameter;
    circuit::Mode mode;
};
inline constexpr std::array<RowMode, 6> kRowModes{{
    {"Um", circuit::Mode::Shaper},
    {"U0", circuit::Mode::Shaper},
    {"f", circuit::Mode::Shaper},
    {"Un", circuit::Mode::Shaper},
    {"seed", circuit::Mode::Shaper},
    {"fd", circuit::Mode::Divider},
}};

// Whether the panel shows the row of `parameter` (a table's name) in `mode`.
bool rowShown(std::string_view parameter, circuit::Mode mode);

}  // namespace kovarex::session
