#pragma once

#include <cstdint>

namespace kovarex {

// Ranges of the phase counter.
//   1 to 12   power-up transient after START: balanced from 1, tipping from 5,
//             won by T1 at 12, when the needles reach their ends
//   13 to 20  stable state, T1 conducting
//   21 to 28  stable state, T2 conducting
namespace phase {
inline constexpr int kStart = 1;
inline constexpr int kTipping = 5;
inline constexpr int kT1Wins = 12;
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

inline constexpr PhaseRange kPowerUpBalanced{phase::kStart - 1, phase::kTipping};
inline constexpr PhaseRange kPowerUpTipping{phase::kTipping - 1, phase::kT1Wins};
inline constexpr PhaseRange kPowerUpT1Wins{phase::kT1Wins - 1, phase::kFirstT1};
inline constexpr PhaseRange kT1State{phase::kFirstT1 - 1, phase::kFirstT2};
inline constexpr PhaseRange kT2State{phase::kFirstT2 - 1, phase::kPastT2};

constexpr bool inT1State(int p) { return kT1State.holds(p); }
// Every value from the T2 state's first on: the output and the trigger buttons
// take anything above 20 for T2.
constexpr bool inT2State(int p) { return p > kT2State.above; }

enum class Transistor : std::uint8_t { None, T1, T2 };

// The transistor that conducts, as its highlight shows it after a tick: T1
// from the tick on which it wins the power-up (its collector's needle at 0)
// through its state, T2 through its state, neither while the power-up is
// undecided or the animation is stopped.
constexpr Transistor conductingTransistor(int p, bool running) {
    if (!running) return Transistor::None;
    if (kT2State.holds(p)) return Transistor::T2;
    if (kPowerUpT1Wins.holds(p) || kT1State.holds(p)) return Transistor::T1;
    return Transistor::None;
}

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
