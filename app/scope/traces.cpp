/*
 * Computes the voltages the scope shows, one sample per plot column, by a different route for each
 * kind of circuit. The shaper is solved sample by sample, the divider switches between two
 * operating points solved beforehand, and the other modes resample a pulse response. The input
 * traces are added before the four node traces, and the shaper and divider rely on that order when
 * they fill them by index. A failed solve is stored in the result, which may then hold short or
 * empty traces.
 */
#include "traces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "circuit/analysis.h"
#include "circuit/transient.h"

namespace kovarex::scope {

namespace {

using circuit::Mode;

// A row ties a circuit node to its trace's look; the row order is also the order of the node
// traces.
struct NodeRow {
    std::string_view label;
    std::string_view node;
    Channel channel;
    Line line;
    int transistor;
};

// clang-format off
inline constexpr std::array<NodeRow, 4> kNodes{{
    {"UB1",  "b1", Channel::Bases,      Line::Solid,  1},
    {"UB2",  "b2", Channel::Bases,      Line::Dashed, 2},
    {"UC1",  "c1", Channel::Collectors, Line::Solid,  1},
    {"Uout", "c2", Channel::Collectors, Line::Dashed, 2},
}};
// clang-format on

std::vector<double> columnTimes(double from, double to, int columns) {
    std::vector<double> times(static_cast<size_t>(columns));
    // Both ends are included, hence columns - 1 as the divisor; tracesOf raises the count to at
    // least 2 so that it is not zero.
    for (int i = 0; i < columns; ++i) times[static_cast<size_t>(i)] = from + (to - from) * i / (columns - 1);
    return times;
}

void addNodeTraces(Traces& out) {
    for (const NodeRow& row : kNodes) out.traces.push_back({row.label, row.channel, row.line, row.transistor, {}});
}

Trace& inputTrace(Traces& out, std::string_view label, Line line) {
    out.traces.push_back({label, Channel::Input, line, 0, {}});
    // Adding another trace may move the vector's storage, so the reference is good only until
    // then. The shaper and divider take theirs anew after adding the node traces.
    return out.traces.back();
}

void shaper(Traces& out, const circuit::Parameters& p, const Input& input, const circuit::Fault& fault) {
    // The thresholds are worked out from the parameters alone, without the fault, so a faulty
    // circuit gets none.
    if (fault.kind == circuit::FaultKind::None) {
        const circuit::ThresholdResult thresholds = circuit::shaperThresholds(p);
        if (const auto* t = std::get_if<circuit::Thresholds>(&thresholds)) {
            out.up = t->up;
            out.down = t->down;
        }
    }
    const circuit::Circuit c = circuit::drawnCircuit(Mode::Shaper, p, fault);
    // The solver takes a source by its index, found here from the source's address within the
    // vector.
    const size_t vg = static_cast<size_t>(c.source("VG") - c.sources.data());
    circuit::Solver solver(c);
    // The run starts from the guess with T2 conducting.
    std::vector<double> guess = circuit::guessOf(c, circuit::Start::T2On, p.ucc);
    inputTrace(out, "Ug", Line::Solid);
    addNodeTraces(out);
    Trace& ug = out.traces.front();
    for (size_t i = 0; i < out.times.size(); ++i) {
        const double u = sineAt(input, out.times[i]) + input.noise * noiseAt(input.seed, i);
        solver.setSource(vg, u);
        // Each solve starts from the previous sample's voltages. Between the thresholds two states
        // are possible and the start steers which one is found, so the samples have to be solved
        // in time order.
        const circuit::Solved s = solver.solve(guess);
        if (const circuit::Failure* f = std::get_if<circuit::Failure>(&s)) {
            out.failure = *f;
            // The samples so far are kept. Nothing of this one has been stored yet, so the input
            // and node traces stay equally long.
            break;
        }
        guess = std::get<circuit::Solution>(s).voltages;
        ug.volts.push_back(u);
        for (size_t k = 0; k < kNodes.size(); ++k)
            out.traces[1 + k].volts.push_back(guess[static_cast<size_t>(*c.find(kNodes[k].node))]);
    }
}

void divider(Traces& out, const circuit::Parameters& p, const Input& input, const circuit::Fault& fault) {
    inputTrace(out, "Ug", Line::Solid);
    addNodeTraces(out);
    Trace& ug = out.traces.front();
    std::array<circuit::OperatingPoint, 2> states;
    // The circuit is solved only twice, once for each stable state; the loop over time merely
    // picks between the results.
    for (int k = 0; k < 2; ++k) {
        const circuit::OperatingResult r =
            circuit::operatingPoint(Mode::Divider, p, k == 0 ? circuit::Start::T1On : circuit::Start::T2On, fault);
        if (const circuit::Failure* f = std::get_if<circuit::Failure>(&r)) {
            out.failure = *f;
            return;
        }
        states[static_cast<size_t>(k)] = std::get<circuit::OperatingPoint>(r);
    }
    // From T1 conducting, the first of the model's two starts.
    size_t state = 0;
    // Taken from the first sample itself, so a square that is already high there does not count as
    // an edge.
    double last = squareAt(input, out.times.front());
    for (double t : out.times) {
        const double u = squareAt(input, t);
        // Only a rising edge toggles, which halves the frequency: at 0.25 Hz the input rises every
        // 4 s and the output repeats every 8 s.
        if (u > last) state = 1 - state;
        last = u;
        ug.volts.push_back(u);
        for (size_t k = 0; k < kNodes.size(); ++k) out.traces[1 + k].volts.push_back(states[state].v(kNodes[k].node));
    }
}

// A waveform's node between its time points, at each column.
std::vector<double> resampled(const circuit::Waveform& w, size_t node, const std::vector<double>& times) {
    std::vector<double> out;
    out.reserve(times.size());
    // j only moves forward, so both time lists have to ascend. It stops at the last but one point
    // to keep j + 1 valid, which takes a waveform of at least two points.
    size_t j = 0;
    for (double t : times) {
        while (j + 2 < w.times.size() && w.times[j + 1] < t) ++j;
        const double t0 = w.times[j], t1 = w.times[j + 1];
        const double a = w.voltages[j][node], b = w.voltages[j + 1][node];
        // Clamped, so a column before the first point or after the last takes that point's voltage
        // instead of extrapolating.
        const double f = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : 0.0;
        out.push_back(a + (b - a) * f);
    }
    return out;
}

void pulseTraces(Traces& out, const circuit::PulseSetup& setup, const circuit::Waveform& w, double from, double to,
                 int columns) {
    out.times = columnTimes(from, to, columns);
    const bool two = circuit::inputsOf(setup.mode) == circuit::Inputs::Two;
    const std::array<std::string_view, 2> sources = two ? std::array<std::string_view, 2>{"VG1", "VG2"}
                                                        : std::array<std::string_view, 2>{"VG", ""};
    for (size_t k = 0; k < (two ? 2u : 1u); ++k) {
        Trace& t = inputTrace(out, two ? (k == 0 ? "Ug1" : "Ug2") : "Ug", k == 0 ? Line::Solid : Line::Dashed);
        // The pulse drives just one source; an input it does not drive is drawn at 0 V.
        for (double time : out.times) t.volts.push_back(setup.source == sources[k] ? setup.pulse.at(time) : 0.0);
    }
    for (const NodeRow& row : kNodes)
        out.traces.push_back({row.label, row.channel, row.line, row.transistor,
                              resampled(w, *w.nodeIndex(row.node), out.times)});
}

void pulse(Traces& out, Mode mode, const circuit::Parameters& p, int columns, const circuit::Fault& fault) {
    circuit::PulseSetup setup = circuit::defaultPulse(mode);
    setup.fault = fault;
    const circuit::PulseResult r = circuit::pulseResponse(setup, p);
    if (const circuit::Failure* f = std::get_if<circuit::Failure>(&r)) {
        out.failure = *f;
        return;
    }
    const circuit::Waveform& w = std::get<circuit::PulseResponse>(r).waveform;
    // The window is the whole response, from 0 to the waveform's last time point.
    pulseTraces(out, setup, w, 0, w.times.back(), columns);
}

}  // namespace

const Trace* Traces::trace(std::string_view label) const {
    for (const Trace& t : traces)
        if (t.label == label) return &t;
    return nullptr;
}

double sineAt(const Input& input, double t) {
    return input.offset + input.amplitude * std::sin(2 * std::numbers::pi * input.frequency * t);
}

double squareAt(const Input& input, double t) {
    const double cycles = input.squareFrequency * t;
    // High for the second half of each period, its end included, as the
    // animation's square is high from step 21 to step 40 of its 40.
    return cycles - std::ceil(cycles) + 1 > 0.5 ? kSquareHigh : 0.0;
}

Traces tracesOf(Mode mode, const circuit::Parameters& parameters, const Input& input, int columns,
                const circuit::Fault& fault) {
    Traces out;
    columns = std::max(columns, 2);
    if (mode == Mode::Shaper || mode == Mode::Divider) {
        out.times = columnTimes(0, kWindowSeconds, columns);
        if (mode == Mode::Shaper) shaper(out, parameters, input, fault);
        else divider(out, parameters, input, fault);
    } else {
        pulse(out, mode, parameters, columns, fault);
    }
    return out;
}

Traces tracesOf(const circuit::PulseSetup& setup, const circuit::Waveform& waveform, double from, double to,
                int columns) {
    Traces out;
    pulseTraces(out, setup, waveform, from, to, std::max(columns, 2));
    return out;
}

double valueAt(const Traces& traces, const Trace& trace, double t) {
    const std::vector<double>& ts = traces.times;
    // Only samples with both a time and a voltage count, as a trace may have been cut short;
    // beyond its end the last voltage holds.
    const size_t n = std::min(ts.size(), trace.volts.size());
    if (n == 0) return 0;
    if (t <= ts.front() || n == 1) return trace.volts.front();
    if (t >= ts[n - 1]) return trace.volts[n - 1];
    // Finds the first time after t, so ts[j - 1] <= t < ts[j] and the division below is never by
    // zero. With times 0, 1, 2 and t = 1.5, j is 2 and f is 0.5.
    const size_t j = static_cast<size_t>(std::upper_bound(ts.begin(), ts.begin() + static_cast<long>(n), t) - ts.begin());
    const double f = (t - ts[j - 1]) / (ts[j] - ts[j - 1]);
    return trace.volts[j - 1] + (trace.volts[j] - trace.volts[j - 1]) * f;
}

}  // namespace kovarex::scope
