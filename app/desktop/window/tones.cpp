/*
 * Renders a ToneDef one sample at a time, taking the frequency from the glide and the loudness
 * from the envelope, and carrying one running phase through the tone.
 */
#include "tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kovarex {

std::vector<std::int16_t> toneSamples(const session::ToneDef& tone, int sampleRate) {
    const int count = tone.milliseconds * sampleRate / 1000;
    std::vector<std::int16_t> samples(static_cast<size_t>(std::max(count, 0)));
    const double seconds = tone.milliseconds / 1000.0;
    // At most half the tone, so the fall has time left and its divisor stays above zero.
    const double attack = std::min(session::kAttackMilliseconds / 1000.0, seconds / 2);
    const double gain = tone.gainPercent / 100.0;
    const double ratio = static_cast<double>(tone.toHz) / tone.fromHz;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Halfway from 440 to 880 Hz this gives 440 * 2^0.5, about 622 Hz.
        const double hz = tone.fromHz * std::pow(ratio, t / seconds);
        const double envelope = t < attack ? t / attack : (seconds - t) / (seconds - attack);
        samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::lround(32767.0 * gain * envelope * std::sin(phase)));
        // Summed step by step, so the wave has no jumps while hz changes.
        phase += 2 * std::numbers::pi * hz / sampleRate;
    }
    return samples;
}

}  // namespace kovarex
