#pragma once

#include <array>

#include "change_record.h"

namespace kovarex::session {

// How each sound is made, for both shells: a tone that glides from one
// frequency to another, a few milliseconds up and then fading out, quiet
// beside a screen reader's voice.
struct ToneDef {
    Sound sound;
    double fromHz;
    double toHz;
    int milliseconds;
    double gain;  // the peak, full scale 1
};

// clang-format off
inline constexpr std::array kTones{
    // sound           from    to      ms   gain
    ToneDef{Sound::Rising,  440.0,  660.0,  120, 0.2},
    ToneDef{Sound::Falling, 660.0,  440.0,  120, 0.2},
    ToneDef{Sound::Click,   1500.0, 1500.0, 10,  0.2},
};
// clang-format on

// The rise of each tone's envelope: short enough to start at once, long
// enough that the start does not crack.
inline constexpr double kAttackSeconds = 0.005;

constexpr const ToneDef* toneOf(Sound sound) {
    for (const ToneDef& t : kTones)
        if (t.sound == sound) return &t;
    return nullptr;
}

}  // namespace kovarex::session
