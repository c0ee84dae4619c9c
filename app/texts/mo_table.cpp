/*
 * Reads a compiled gettext table held in memory into entries for the language lookup. The magic
 * number settles the byte order, the header gives the count and the places of two parallel tables,
 * and the texts are then paired by index. One bad number or text refuses the whole table. Entries
 * are views into the table's bytes, which must outlive them.
 */
#include "mo_table.h"

#include <cstdint>
#include <string_view>

namespace kovarex::texts {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// The table's numbers, in the byte order its magic number tells.
class Reader {
public:
    Reader(std::span<const unsigned char> bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> number(std::uint64_t at) const {
        // Offsets come as 64 bits, so adding to a 32-bit value from the table cannot wrap past
        // this check.
        if (at + 4 > bytes_.size()) return std::nullopt;
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char b = bytes_[at + static_cast<std::uint64_t>(bigEndian_ ? i : 3 - i)];
            n = (n << 8) | b;
        }
        return n;
    }

    // The text whose length and offset stand at `at`, if it lies inside the
    // table with its zero byte.
    std::optional<std::string_view> text(std::uint64_t at) const {
        const auto length = number(at);
        const auto offset = number(at + 4);
        if (!length || !offset) return std::nullopt;
        const std::uint64_t end = std::uint64_t{*offset} + *length;
        // Strictly inside, because the zero byte at `end` must belong to the table too.
        if (end >= bytes_.size() || bytes_[end] != 0) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
    }

private:
    std::span<const unsigned char> bytes_;
    bool bigEndian_;
};

}  // namespace

std::optional<std::vector<Entry>> readMoTable(std::span<const unsigned char> table) {
    // Read as little-endian first; a big-endian table then shows its magic number reversed.
    const auto magic = Reader(table, false).number(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
    const Reader read(table, *magic == kSwappedMagic);
    const auto revision = read.number(4);
    const auto count = read.number(8);
    const auto originals = read.number(12);
    const auto translations = read.number(16);
    // Revision 1 adds texts that depend on the system after the same tables.
    if (!revision || *revision >> 16 > 1 || !count || !originals || !translations) return std::nullopt;
    // Each text takes 8 bytes, a length and an offset. This also bounds the count before
    // reserve(), which a damaged header could otherwise send into a huge allocation.
    const auto fits = [&](std::uint32_t at) { return at + 8 * std::uint64_t{*count} <= table.size(); };
    if (!fits(*originals) || !fits(*translations)) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(*count);
    std::optional<std::string_view> previous;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto czech = read.text(*originals + 8 * i);
        const auto text = read.text(*translations + 8 * i);
        // Strictly ascending originals are required because lookUp() searches by halves;
        // duplicates are refused as well.
        if (!czech || !text || (previous && *czech <= *previous)) return std::nullopt;
        previous = czech;
        // gettext keeps the catalogue's header under the empty original; it is no text to show.
        if (!czech->empty()) entries.push_back({*czech, *text});
    }
    return entries;
}

}  // namespace kovarex::texts
