/*
 * Pairs the experiment's rows with the scope's inputs by index, both ways, and decides which rows
 * a mode shows.
 */
#include "experiment_inputs.h"

namespace kovarex::session {

const scope::InputDef* inputOf(const circuit::ParameterDef& def) {
    for (std::size_t i = 0; i < kInputRows.size(); ++i)
        if (&def == &kInputRows[i]) return &scope::kInputs[i];
    return nullptr;
}

const circuit::ParameterDef& rowOf(const scope::InputDef& def) {
    // Subtracting pointers needs `def` to be an element of scope::kInputs, not a copy of one.
    return kInputRows[static_cast<std::size_t>(&def - scope::kInputs.data())];
}

bool rowShown(std::string_view parameter, circuit::Mode mode) {
    for (const RowMode& r : kRowModes)
        if (r.parameter == parameter) return r.mode == mode;
    return true;
}

}  // namespace kovarex::session
