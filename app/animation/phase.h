#pragma once

namespace kovarex {

// Ranges of the phase counter.
//   1 to 12   power-up transient after START
//   13 to 20  stable state, T1 conducting
//   21 to 28  stable state, T2 conducting
namespace phase {
inline constexpr int kStart = 1;
inline constexpr int kFirstT1 = 13;
inline constexpr int kFirstT2 = 21;
inline constexpr int kPastT2 = 29;  // one past the T2 state's last value
// A trigger button enters the T2 state at its second value, so that the next
// tick's step keeps the stripes marching on without a jump.
inline constexpr int kTriggeredT2 = 22;
}  // namespace phase

// "above < Phase < below", the form of every range test of the animation.
struct PhaseRange {
    int above;
    int below;
    constexpr bool holds(int p) const { return above < p && p < below; }
};

inline constexpr int kUnbounded = -2147483647 - 1;

inline constexpr PhaseRange kT1State{phase::kFirstT1 - 1, phase::kFirstT2};
inline constexpr PhaseRange kT2State{phase::kFirstT2 - 1, phase::kPastT2};

constexpr bool inT1State(int p) { return kT1State.holds(p); }
// Every value from the T2 state's first on: the output and the trigger buttons
// take anything above 20 for T2.
constexpr bool inT2State(int p) { return p > kT2State.above; }

// One tick of the phase counter. Both wraps go back by exactly 8 so that
// Phase mod 8, and with it every stripe offset, keeps growing by one.
constexpr int stepPhase(int p) {
    p += 1;
    if (p == phase::kFirstT2) p = phase::kFirstT1;
    if (p == phase::kPastT2) p = phase::kFirstT2;
    return p;
}

// 2 x ((Phase + k) mod 8) with the remainder of truncating division: negative
// when Phase + k is, which happens only in the first ticks after START.
constexpr int StripeOffset(int phaseValue, int k) { return 2 * ((phaseValue + k) % 8); }

}  // namespace kovarex
