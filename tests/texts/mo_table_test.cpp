/*
 * Builds small gettext .mo tables in memory and checks what readMoTable makes of them. A
 * well-formed table, in either byte order, must give back its pairs in order and without the
 * empty-keyed header entry. The same table with one spot damaged must be refused, as must one
 * whose originals are out of order or repeated. The damage is done at fixed byte positions, so it
 * depends on the sample's entries and on the layout the builder writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "texts/mo_table.h"

namespace kovarex::texts {
namespace {

using Bytes = std::vector<unsigned char>;

// A .mo table laid out as msgfmt writes one without a hash table: the header,
// the two tables of lengths and offsets, then the texts, each ended by a zero.
Bytes moTable(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
    Bytes out;
    const auto put = [&](std::uint32_t n) {
        // The lowest byte goes first, or the highest when bigEndian is set.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(n >> (8 * (bigEndian ? 3 - i : i))));
    };
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28;
    // The header is seven 32-bit numbers, 28 bytes, and each table entry takes 8. With the three
    // entries of kSample the translations' table starts at 52 and the texts at 76.
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t at = translations + 8 * count;
    put(0x950412de);
    put(0);
    put(count);
    put(originals);
    put(translations);
    put(0);
    put(at);
    std::string texts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> placed[2];
    for (int side = 0; side < 2; ++side)
        for (const auto& e : entries) {
            const std::string& s = side == 0 ? e.first : e.second;
            // The stored length leaves out the closing zero, but the offset must step over it.
            placed[side].emplace_back(static_cast<std::uint32_t>(s.size()), at);
            texts += s;
            texts += '\0';
            at += static_cast<std::uint32_t>(s.size()) + 1;
        }
    for (const auto& side : placed)
        for (const auto& [length, offset] : side) {
            put(length);
            put(offset);
        }
    out.insert(out.end(), texts.begin(), texts.end());
    return out;
}

std::vector<std::pair<std::string, std::string>> read(const Bytes& bytes) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::optional<std::vector<Entry>> entries = readMoTable(bytes);
    if (!entries) ADD_FAILURE() << "refused";
    // A refused table has already been reported above; the empty list lets the function return
    // instead of reading an absent value.
    for (const Entry& e : entries.value_or(std::vector<Entry>{})) out.emplace_back(e.czech, e.text);
    return out;
}

// The entries must stay sorted by the bytes of the original, as the reader refuses other orders:
// the empty key, then S, then d.
const std::vector<std::pair<std::string, std::string>> kSample{
    {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"START", "ŠTART"}, {"dělič kmitočtu", "divide-by-two"}};

TEST(MoTable, ReadsTheTextsInEitherByteOrderWithoutTheHeader) {
    const std::vector<std::pair<std::string, std::string>> texts(kSample.begin() + 1, kSample.end());
    EXPECT_EQ(read(moTable(kSample)), texts);
    EXPECT_EQ(read(moTable(kSample, true)), texts);
    EXPECT_EQ(read(moTable({})), (std::vector<std::pair<std::string, std::string>>{}));
}

TEST(MoTable, RefusesBytesThatAreNoTable) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // The positions fit the little-endian sample. Byte 6 is the upper half of the revision, 8 to
    // 10 belong to the count, and 18 adds 65536 to the offset of the translations' table. 28 + 8
    // is the length of START: raised from 5 to 6, it ends at the d of the next text instead of at
    // a zero.
    for (const Case& c : {
             Case{"too short for its header", [](Bytes& b) { b.resize(20); }},
             Case{"another magic number", [](Bytes& b) { b[0] = 0x00; }},
             Case{"major revision 2", [](Bytes& b) { b[6] = 2; }},
             Case{"more texts than the bytes hold", [](Bytes& b) { b[8] = 0xff, b[9] = 0xff, b[10] = 0xff; }},
             Case{"the translations' table beyond the end", [](Bytes& b) { b[18] = 0x01; }},
             Case{"a text beyond the end", [](Bytes& b) { b[28 + 8 + 4 + 1] = 0x7f; }},
             Case{"a text without its zero byte", [](Bytes& b) { b.back() = 'x'; }},
             Case{"a length that runs into the next text", [](Bytes& b) { ++b[28 + 8]; }},
         }) {
        Bytes bytes = moTable(kSample);
        // The intact table must read first, so that the refusal afterwards can only come from the
        // damage.
        ASSERT_TRUE(readMoTable(bytes)) << "unspoilt, before: " << c.what;
        c.spoil(bytes);
        EXPECT_FALSE(readMoTable(bytes)) << c.what;
    }
    // Out of order, a binary search would miss a text; twice, it is ambiguous.
    EXPECT_FALSE(readMoTable(moTable({{"b", "1"}, {"a", "2"}})));
    EXPECT_FALSE(readMoTable(moTable({{"a", "1"}, {"a", "2"}})));
}

}  // namespace
}  // namespace kovarex::texts
