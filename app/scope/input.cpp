/*
 * Finds a signal setting by its name and computes noise without keeping state between calls.
 */
#include "input.h"

#include <cstdint>

namespace kovarex::scope {

// The pointer leads into the constant table; an unknown name gives null.
const InputDef* inputNamed(std::string_view name) {
    for (const InputDef& def : kInputs)
        if (def.name == name) return &def;
    return nullptr;
}

double noiseAt(double seed, std::size_t index) {
    // The cast drops a seed's fraction.
    std::uint64_t z = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL + index + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits as a fraction of 2^53.
    return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;
}

}  // namespace kovarex::scope
