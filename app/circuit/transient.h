#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "circuit/analysis.h"
#include "circuit/circuit.h"
#include "circuit/parameters.h"

namespace kovarex::circuit {

// The press of a trigger button: 5 V for 20 us, rising in 100 ns and falling
// in 50 us, 1 us after the transient starts. The slow fall matters: through
// the input's capacitor a fast falling edge drives the base it has just
// switched on below 0 V, and the circuit falls back (pulse undone).
inline constexpr Pulse kDefaultPulse{5.0, 1e-6, 100e-9, 20e-6, 50e-6};

// A pulse into one input of a mode, from one of the two states.
struct PulseSetup {
    Mode mode = Mode::PositivePulses;
    Start from = Start::T1On;
    std::string source;  // VG1, VG2 or VG
    Pulse pulse = kDefaultPulse;
    Fault fault{};  // put into the drawn circuit first
};

// The pulse a mode's trigger button gives: in the two-input modes the input of
// the transistor that is off (a positive pulse turns it on, a negative one the
// conducting one off), in the single-input modes a positive pulse from T2
// conducting, in the common-input modes a positive pulse from T1 conducting.
PulseSetup defaultPulse(Mode mode);

struct TransientOptions {
    // A step is accepted when the local truncation error of backward Euler,
    // h^2/2 times the second derivative estimated from the last three time
    // points, is below vntol plus reltol of each node voltage.
    double reltol = 1e-3;
    double vntol = 2e-3;  // V
    double minStep = 1e-14;  // s
    int iterations = 40;  // Newton's most in one step, beyond which the step is shortened
    // How long after the pulse's end the circuit is followed: this many times
    // the input network's time constant Rin * Cin, and at least `settle`.
    double timeConstants = 10;
    double settle = 20e-6;  // s
};

// The waveform: at each accepted time point, every node voltage (by the
// names of `nodes`, in V) and every branch current (by `branches`, in A,
// counted as OperatingPoint counts them, the transistors' terminal currents
// with their charges' share).
struct Waveform {
    std::vector<std::string> nodes;
    std::vector<std::string> branches;
    std::vector<double> times;                  // s
    std::vector<std::vector<double>> voltages;  // [point][node]
    std::vector<std::vector<double>> currents;  // [point][branch]

    std::optional<std::size_t> nodeIndex(std::string_view name) const;
    std::optional<std::size_t> branchIndex(std::string_view name) const;
};

struct PulseResponse {
    Start before = Start::T1On;
    // The state at the end: T1On or T2On, or nothing when c1 and c2 are not
    // apart (the circuit holds no bit).
    std::optional<Start> after;
    bool switched = false;
    // When the collector that was high first fell through Ucc / 2, in s after
    // the start of the pulse's rising edge; nothing if it never did.
    std::optional<double> switchingTime;
    Waveform waveform;
    int steps = 0;       // accepted time points
    int rejected = 0;    // steps shortened for the truncation error or Newton
    int iterations = 0;  // Newton's, over all steps
};

using PulseResult = std::variant<PulseResponse, Failure>;

PulseResult pulseResponse(const PulseSetup& setup, const Parameters& parameters, TransientOptions options = {});

// The same for a circuit of one's own that carries the setup's pulse on its
// source: the drawn one with parts added, say.
PulseResult pulseResponse(const Circuit& circuit, const PulseSetup& setup, const Parameters& parameters,
                          TransientOptions options = {});

// The drawn circuit of the setup's mode with the pulse on its source.
Circuit pulsedCircuit(const PulseSetup& setup, const Parameters& parameters);

// The state a pair of collector voltages shows, by the verdict's rule: the
// lower collector's transistor conducts, or nothing when they are not apart.
std::optional<Start> stateOf(double c1, double c2, double ucc);

// When `volts`, sampled at `times`, first fell through `level` after `from`, in s,
// between the two time points around it; nothing if it never did.
std::optional<double> firstFall(const std::vector<double>& times, const std::vector<double>& volts, double level,
                                double from);

}  // namespace kovarex::circuit
