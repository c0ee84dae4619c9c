/*
 * Turns signed branch levels into stripe boxes for the wires of the visible input network
 * pictures, each with a pattern shift taken from the phase.
 */
#include "input_stripes.h"

#include <cstdlib>

#include "phase.h"

namespace kovarex {

std::vector<WireStripe> inputStripesOf(const Form& form, const InputLevels& levels, int phase) {
    std::vector<WireStripe> out;
    for (const InputWire& w : kInputWires) {
        const int level = levels[static_cast<size_t>(w.branch)];
        if (level == 0 || !form[w.network].visible()) continue;
        const int thickness = std::abs(level);
        // With side -1, edge 181 and thickness 3 the box starts at 178.
        const int across = w.side > 0 ? w.edge : w.edge - thickness;
        const int length = w.to - w.from;
        const bool horizontal = w.axis == StripeAxis::Horizontal;
        const Rect box = horizontal ? Rect{w.from, across, length, thickness} : Rect{across, w.from, thickness, length};
        // The pattern moves the way the current flows, by the table's step.
        const int flow = w.towardBase * (level > 0 ? 1 : -1);
        // A C++ remainder keeps its sign, hence the added 16: offset 6 gives 10 for flow +1 and 6
        // for flow -1.
        const int shift = ((-flow * StripeOffset(phase, 0)) % 16 + 16) % 16;
        out.push_back({box, w.axis, shift});
    }
    return out;
}

}  // namespace kovarex
