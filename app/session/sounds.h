#pragma once

#include <array>

#include "change_record.h"

namespace kovarex::session {

// How each sound is made, for both shells: a tone that glides from one
// frequency to another, a few milliseconds up and then fading out, quiet
// beside a screen reader's voice.
struct ToneDef {
    Sound sound;
    int fromHz;
    int toHz;
    int milliseconds;
    int gainPercent;  // the peak, of full scale
};

// In the order of Sound after None: the page finds a record's sound by its
// value.
// clang-format off
inline constexpr std::array kTones{
    // sound            from  to    ms   gain %
    ToneDef{Sound::Rising,  440,  660,  120, 20},
    ToneDef{Sound::Falling, 660,  440,  120, 20},
    ToneDef{Sound::Click,   1500, 1500, 10,  20},
};
// clang-format on

// The rise of each tone's envelope: short enough to start at once, long
// enough that the start does not crack.
inline constexpr int kAttackMilliseconds = 5;

constexpr const ToneDef* toneOf(Sound sound) {
    for (const ToneDef& t : kTones)
        if (t.sound == sound) return &t;
    return nullptr;
}

constexpr bool tonesInOrder() {
    for (size_t i = 0; i < kTones.size(); ++i)
        if (static_cast<size_t>(kTones[i].sound) != i + 1) return false;
    return true;
}
static_assert(tonesInOrder(), "kTones lists the sounds in the order of Sound");

}  // namespace kovarex::session
