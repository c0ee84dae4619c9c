#pragma once

#include <optional>
#include <span>
#include <vector>

#include "catalogue.h"

namespace kovarex::texts {

// The texts of a .mo table in the table's order, which is by their Czech: the
// views point into `table`. The header (the entry of the empty text) is left
// out. Nothing when the bytes are not such a table: a wrong magic number or
// major revision, a table or a text beyond the end or not ended by a zero
// byte, or texts out of order, which a binary search could not find.
std::optional<std::vector<Entry>> readMoTable(std::span<const unsigned char> table);

}  // namespace kovarex::texts
