/*
 * Turns sampled voltages into high or low flags and lists where the flags flip, judging each
 * sample alone.
 */
#include "hysteresis.h"

namespace kovarex::scope {

std::vector<bool> comparator(const std::vector<double>& input, double level) {
    std::vector<bool> out;
    out.reserve(input.size());
    // Strictly above, so a sample exactly at the level counts as low.
    for (double u : input) out.push_back(u > level);
    return out;
}

std::vector<bool> levels(const std::vector<double>& output, double ucc) {
    std::vector<bool> out;
    out.reserve(output.size());
    for (double u : output) out.push_back(u > ucc / 2);
    return out;
}

std::vector<std::size_t> switchings(const std::vector<bool>& levels) {
    std::vector<std::size_t> out;
    // Starts at the second sample, so an empty or one-sample sequence has no switchings.
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (levels[i] != levels[i - 1]) out.push_back(i);
    return out;
}

}  // namespace kovarex::scope
