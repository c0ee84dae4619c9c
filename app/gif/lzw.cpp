#include "lzw.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kovarex::gif {

namespace {

constexpr int kMaxCodeBits = 12;
// The table starts over before it takes this code, as the usual encoders do:
// every decoder copes with a table that never holds the last 12-bit code.
constexpr int kCodeLimit = (1 << kMaxCodeBits) - 1;
constexpr size_t kMaxSubBlock = 255;

// The strings met so far, each a known string (its code) plus one index: open
// addressing in a table at most half full.
class StringTable {
public:
    static constexpr int kNone = -1;

    void clear() { keys_.fill(kNone); }

    // The code of `prefix` followed by `index`, or kNone.
    int find(int prefix, std::uint8_t index) const {
        const int key = (prefix << 8) | index;
        for (size_t slot = home(key);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == key) return codes_[slot];
            if (keys_[slot] == kNone) return kNone;
        }
    }

    void add(int prefix, std::uint8_t index, int code) {
        const int key = (prefix << 8) | index;
        size_t slot = home(key);
        while (keys_[slot] != kNone) slot = (slot + 1) % kSlots;
        keys_[slot] = key;
        codes_[slot] = static_cast<std::uint16_t>(code);
    }

private:
    static constexpr size_t kSlots = 2 << kMaxCodeBits;

    static size_t home(int key) { return ((static_cast<std::uint32_t>(key) * 2654435761u) >> 19) & (kSlots - 1); }

    std::array<int, kSlots> keys_{};
    std::array<std::uint16_t, kSlots> codes_{};
};

// Codes of varying width packed from the lowest bit of each byte up.
class CodeWriter {
public:
    void put(int code, int bits) {
        pending_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
            pending_ >>= 8;
            count_ -= 8;
        }
    }

    const std::vector<std::uint8_t>& flush() {
        if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(pending_));
        pending_ = 0;
        count_ = 0;
        return bytes_;
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t pending_ = 0;
    int count_ = 0;
};

}  // namespace

void appendImageData(std::span<const std::uint8_t> indices, int minCodeSize, std::vector<std::uint8_t>& out) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    const int firstFree = clearCode + 2;
    StringTable strings;
    strings.clear();
    CodeWriter codes;
    int bits = minCodeSize + 1;
    int next = firstFree;
    // A decoder counts a table entry for every code it reads after a clear code
    // (the first code's entry is only completed by the second) and reads one bit
    // more once that count passes 2^bits. Each put() is followed by step() to
    // keep the same count.
    const auto step = [&] {
        ++next;
        if (next > (1 << bits) && bits < kMaxCodeBits) ++bits;
    };

    codes.put(clearCode, bits);
    if (!indices.empty()) {
        int prefix = indices.front();
        for (const std::uint8_t index : indices.subspan(1)) {
            const int known = strings.find(prefix, index);
            if (known != StringTable::kNone) {
                prefix = known;
                continue;
            }
            codes.put(prefix, bits);
            if (next == kCodeLimit) {
                codes.put(clearCode, bits);
                strings.clear();
                bits = minCodeSize + 1;
                next = firstFree;
            } else {
                strings.add(prefix, index, next);
                step();
            }
            prefix = index;
        }
        codes.put(prefix, bits);
        step();
    }
    codes.put(endCode, bits);

    out.push_back(static_cast<std::uint8_t>(minCodeSize));
    const std::vector<std::uint8_t>& data = codes.flush();
    for (size_t at = 0; at < data.size(); at += kMaxSubBlock) {
        const size_t length = std::min(kMaxSubBlock, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
}

}  // namespace kovarex::gif
