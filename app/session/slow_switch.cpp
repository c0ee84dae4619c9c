/*
 * Turns one trigger pulse on the two-transistor circuit into a short run of pictures, each with
 * the cause that explains it. A pulse set-up and the model's waveform go through causesOf, which
 * times the links of the chain, and then slowSwitchOf, which picks the frames. planSlowSwitch does
 * this from a fresh solution, while recordedSlowSwitch rebuilds the same structure from a table.
 * SlowPlayback uses the recorded way: follow() chooses a recording once the form has changed
 * state, and showNext() then puts one frame per call into the form. shownState() and strip()
 * answer for the frame shown last, so they depend on how far showNext() has come.
 */
#include "slow_switch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "form1.h"
#include "modes/selector_look.h"
#include "texts/marker.h"

namespace kovarex::session {

using kovarex::texts::N_;
using circuit::Start;

namespace {

// A collector has begun to move once it has moved by this share of Ucc; a
// coupling current has changed once it has changed by this share of the
// conducting base's current.
constexpr double kCollectorMoved = 0.05;
// causesOf applies this share to the current at the waveform's first point and puts a floor of 10
// µA under the result.
constexpr double kCurrentMoved = 0.1;
// The input carries current once it carries the least current a stripe shows.
constexpr double kInputCarries = 0.1e-3;  // A

// The names of one side of the circuit in the model.
struct Side {
    const char* collector;
    const char* coupling;  // the resistor that feeds its base from the other collector
};
// The coupling is crossed: R3 feeds T1's base from c2, and R2 feeds T2's base from c1.
constexpr Side kSideOfT1{"c1", "R3"};
constexpr Side kSideOfT2{"c2", "R2"};

// The input's source resistor, whose current is the input's.
std::string inputResistor(const circuit::PulseSetup& setup) { return "RG" + setup.source.substr(2); }

Start otherState(Start s) { return s == Start::T1On ? Start::T2On : Start::T1On; }

// Holds a reference to the waveform, so it must not outlive it. `node` says whether `index` counts
// voltages or currents.
struct Series {
    const circuit::Waveform& w;
    std::size_t index;
    bool node;
    double at(std::size_t point) const { return node ? w.voltages[point][index] : w.currents[point][index]; }
};

// The name must be one the waveform has, since the lookup's result is dereferenced without a test;
// the same holds for branchSeries.
Series nodeSeries(const circuit::Waveform& w, const char* name) { return {w, *w.nodeIndex(name), true}; }
Series branchSeries(const circuit::Waveform& w, const std::string& name) { return {w, *w.branchIndex(name), false}; }

// The first accepted point from `from` on at which `holds` does.
template <typename Holds>
std::optional<std::size_t> firstPoint(std::size_t count, std::size_t from, Holds holds) {
    // `from` itself is tested too, so two causes may fall on the same point.
    for (std::size_t k = from; k < count; ++k)
        if (holds(k)) return k;
    return std::nullopt;
}

}  // namespace

// Reads one solved point the way the picture would show it: branch currents become stripe levels,
// the collector voltages become needle positions and the highlight.
SwitchLook lookAt(const circuit::Waveform& w, std::size_t point, double ucc) {
    const auto i = [&](const char* branch) { return w.currents[point][*w.branchIndex(branch)]; };
    const double c1 = w.voltages[point][*w.nodeIndex("c1")];
    const double c2 = w.voltages[point][*w.nodeIndex("c2")];
    SwitchLook look;
    // The initialiser goes by position: R4 comes before R2, as in the fields of CurrentLevels.
    // Swapping two entries would compile and show one branch's current in another.
    look.levels = {stripeLevelOf(i("R1")), stripeLevelOf(i("R4")), stripeLevelOf(i("R2")),
                   stripeLevelOf(i("R3")), stripeLevelOf(i("Q1.ic")), stripeLevelOf(i("Q2.ic"))};
    look.needles = needlesOf(c1, c2, ucc);
    const std::optional<Start> state = circuit::stateOf(c1, c2, ucc);
    // Between the two states stateOf gives none and no transistor is lit. shownState() looks back
    // past such frames.
    look.lit = !state ? Transistor::None : *state == Start::T1On ? Transistor::T1 : Transistor::T2;
    return look;
}

InputLevels inputLevelsAt(const circuit::Waveform& w, std::size_t point) {
    // Towards the base: RIN and CIN run from the base to the terminal, RG
    // from the terminal to its source.
    const auto toBase = [&](const char* branch) {
        // A branch the circuit does not have counts as zero current, so one list of names serves
        // circuits with different inputs.
        const std::optional<std::size_t> i = w.branchIndex(branch);
        // The minus turns the model's direction round: -0.2 mA through RIN1 is 0.2 mA into the
        // base and comes out positive.
        return i ? -w.currents[point][*i] : 0.0;
    };
    // The sign keeps the direction and stripeLevelOf gives the size: a current of level 3 flowing
    // away from the base is stored as -3.
    const auto level = [](double amperes) {
        const int l = stripeLevelOf(amperes);
        return static_cast<std::int8_t>(amperes < 0 ? -l : l);
    };
    const double r1 = toBase("RIN1"), c1 = toBase("CIN1"), r2 = toBase("RIN2"), c2 = toBase("CIN2");
    InputLevels out{};
    // Resistor and capacitor currents are added before the level is taken, not after. With 1 mA in
    // through the one and 1 mA out through the other, the net is zero although both parts carry
    // current.
    out[static_cast<size_t>(InputBranch::Net1)] = level(r1 + c1);
    out[static_cast<size_t>(InputBranch::Net2)] = level(r2 + c2);
    out[static_cast<size_t>(InputBranch::Resistor1)] = level(r1);
    out[static_cast<size_t>(InputBranch::Resistor2)] = level(r2);
    out[static_cast<size_t>(InputBranch::Capacitor1)] = level(c1);
    out[static_cast<size_t>(InputBranch::Capacitor2)] = level(c2);
    out[static_cast<size_t>(InputBranch::Common)] = level(toBase("RG"));
    return out;
}

// Every link is measured against the waveform's first point, which must therefore still show the
// state before the pulse. The searches are independent of each other, each starting at the drive,
// so a link can be found although an earlier one of the chain is not.
std::vector<CauseTime> causesOf(const circuit::PulseSetup& setup, const circuit::PulseResponse& r,
                                const circuit::Parameters& p) {
    const circuit::Waveform& w = r.waveform;
    const std::size_t n = w.times.size();
    // `on` is the side that is to start conducting. From T1On that is T2: c2 is expected to fall
    // and c1 to rise, the current in R3 to shrink and that in R2 to grow.
    const Side& on = setup.from == Start::T1On ? kSideOfT2 : kSideOfT1;
    const Side& off = setup.from == Start::T1On ? kSideOfT1 : kSideOfT2;
    const Series input = branchSeries(w, inputResistor(setup));
    const Series onCollector = nodeSeries(w, on.collector);
    const Series offCollector = nodeSeries(w, off.collector);
    const Series toOff = branchSeries(w, off.coupling);
    const Series toOn = branchSeries(w, on.coupling);
    // With Ucc at 10 V a collector has to move by 0.5 V.
    const double moved = kCollectorMoved * p.ucc;
    // A starting current of 0.5 mA asks for a change of 50 µA. One of 50 µA would ask for only 5
    // µA, so the floor of 10 µA applies.
    const double changed = std::max(kCurrentMoved * std::abs(toOff.at(0)), 10e-6);

    std::vector<CauseTime> causes;
    // A link whose point was not found is left out, so the list may have gaps.
    const auto note = [&](Cause cause, std::optional<std::size_t> point) {
        if (point) causes.push_back({cause, w.times[*point]});
    };
    // The magnitude counts, because a negative pulse draws current instead of supplying it.
    const std::optional<std::size_t> drive =
        firstPoint(n, 0, [&](std::size_t k) { return std::abs(input.at(k)) >= kInputCarries; });
    // An input that never carries enough current gives an empty list, from which slowSwitchOf
    // makes no frames and planSlowSwitch no plan.
    if (!drive) return causes;
    note(Cause::Drive, drive);
    note(Cause::OnOpens, firstPoint(n, *drive, [&](std::size_t k) { return onCollector.at(k) <= onCollector.at(0) - moved; }));
    note(Cause::LessToOff, firstPoint(n, *drive, [&](std::size_t k) { return toOff.at(k) <= toOff.at(0) - changed; }));
    note(Cause::OffCloses, firstPoint(n, *drive, [&](std::size_t k) { return offCollector.at(k) >= offCollector.at(0) + moved; }));
    note(Cause::MoreToOn, firstPoint(n, *drive, [&](std::size_t k) { return toOn.at(k) >= toOn.at(0) + changed; }));
    // Settled from the last point on which a collector was still away from
    // where it ends.
    std::size_t settled = *drive;
    // If point 40 is the last one with a collector further than `moved` from its end value, the
    // circuit has settled at point 41. If there is none, it has settled at the drive.
    for (std::size_t k = *drive; k < n; ++k)
        if (std::abs(onCollector.at(k) - onCollector.at(n - 1)) > moved ||
            std::abs(offCollector.at(k) - offCollector.at(n - 1)) > moved)
            settled = std::min(k + 1, n - 1);
    // Noted after the other links, so that on equal times the stable sort leaves the ending behind
    // what led to it.
    note(r.switched ? Cause::Latched : Cause::FellBack, settled);
    // Stable: two causes on one point keep the order of the chain.
    std::stable_sort(causes.begin(), causes.end(), [](const CauseTime& a, const CauseTime& b) { return a.time < b.time; });
    return causes;
}

// Spaces the frames by how much the picture changes and not by time, so long stretches without a
// visible change take up no frames and fast ones are spread out.
SlowSwitch slowSwitchOf(const circuit::PulseSetup& setup, const circuit::PulseResponse& r,
                        const circuit::Parameters& p, int count) {
    SlowSwitch s;
    s.setup = setup;
    s.switched = r.switched;
    s.pulls = setup.pulse.height < 0;
    s.causes = causesOf(setup, r, p);
    const circuit::Waveform& w = r.waveform;
    const std::size_t n = w.times.size();
    // Without causes there is no first time to start from. The result still carries the set-up and
    // the outcome, only no frames.
    if (s.causes.empty() || count < 1) return s;
    const double first = s.causes.front().time;

    // Each point's picture and cause, and how much of the story has happened
    // by it: a level or a needle's step counts one, the highlight one, a cause two.
    struct Point {
        std::size_t index;
        SwitchLook look;
        std::size_t cause;
        int story;
    };
    std::vector<Point> points;
    for (std::size_t k = 0; k < n; ++k) {
        // Points before the first cause have nothing to tell and are dropped.
        if (w.times[k] < first) continue;
        // Finds the latest cause reached by this point. Where several share one time, the last of
        // them wins.
        std::size_t cause = 0;
        while (cause + 1 < s.causes.size() && s.causes[cause + 1].time <= w.times[k]) ++cause;
        const SwitchLook look = lookAt(w, k, p.ucc);
        int story = 0;
        if (!points.empty()) {
            const Point& last = points.back();
            const auto step = [](int a, int b) { return std::abs(a - b); };
            const CurrentLevels& a = look.levels;
            const CurrentLevels& b = last.look.levels;
            // Steps count in either direction, so the story never decreases, and the forward walk
            // below relies on that. Example: R1's stripe going from level 2 to 4 as one new cause
            // begins adds 2 + 2 = 4.
            story = last.story + step(a.LevelR1, b.LevelR1) + step(a.LevelR4, b.LevelR4) +
                    step(a.LevelR2, b.LevelR2) + step(a.LevelR3, b.LevelR3) + step(a.LevelT1, b.LevelT1) +
                    step(a.LevelT2, b.LevelT2) + (look.needles.left != last.look.needles.left) +
                    (look.needles.right != last.look.needles.right) + (look.lit != last.look.lit) +
                    2 * static_cast<int>(cause - last.cause);
        }
        points.push_back({k, look, cause, story});
    }
    // There is at least one point here, because the first cause's time was taken from the
    // waveform's own times.
    const int whole = points.back().story;
    // Kept across the frames, so the walk only goes forward and the frames stay in order of time.
    std::size_t at = 0;
    for (int f = 0; f < count; ++f) {
        // For a whole of 20 and five frames the dues are 0, 5, 10, 15 and 20. A single frame shows
        // the end, which also avoids dividing by zero. When the story jumps past several dues at
        // one point, that point is repeated.
        const double due = count == 1 ? whole : static_cast<double>(whole) * f / (count - 1);
        while (at + 1 < points.size() && points[at].story < due) ++at;
        const Point& point = points[at];
        s.frames.push_back(
            {w.times[point.index], point.look, s.causes[point.cause].cause, inputLevelsAt(w, point.index)});
    }
    return s;
}

// Translates a form event into the pulse the model is given. The mode is the one before the event,
// and none comes back for an event that puts no pulse on the circuit.
std::optional<circuit::PulseSetup> inputOf(const LastEvent& e, Start from) {
    using circuit::Mode;
    using enum ElementId;
    circuit::Pulse pulse = circuit::kDefaultPulse;
    const bool upper = e.element == Button5;
    const std::optional<Mode> mode = circuit::modeOfSelector(e.before.mode);
    if (!mode) return std::nullopt;
    if (e.kind == EventKind::Click && (e.element == Button5 || e.element == Button3)) {
        switch (*mode) {
            case Mode::PositivePulses: return circuit::PulseSetup{*mode, from, upper ? "VG1" : "VG2", pulse};
            case Mode::NegativePulses:
                pulse.height = -pulse.height;
                // Ug1 is the lower button there, as the mode's buttons are labelled.
                return circuit::PulseSetup{*mode, from, upper ? "VG2" : "VG1", pulse};
            case Mode::SingleInput:
            case Mode::CommonInput:
                // With a single source the button chooses the sign of the pulse, not the source:
                // Button5 gives the positive one, Button3 the negative.
                if (!upper) pulse.height = -pulse.height;
                return circuit::PulseSetup{*mode, from, "VG", pulse};
            default: return std::nullopt;
        }
    }
    if (e.kind != EventKind::Signal) return std::nullopt;
    // The shaper's sine passes its threshold slowly and stays beyond it; the
    // divider's square rises as fast as a trigger button's pulse.
    constexpr circuit::Pulse kRisingSine{2.5, 1e-6, 20e-6, 40e-6, 50e-6};
    constexpr circuit::Pulse kFallingSine{-4.5, 1e-6, 20e-6, 40e-6, 50e-6};
    switch (e.crossing) {
        case InputCrossing::UpperThreshold: return circuit::PulseSetup{Mode::Shaper, from, "VG", kRisingSine};
        case InputCrossing::LowerThreshold: return circuit::PulseSetup{Mode::Shaper, from, "VG", kFallingSine};
        case InputCrossing::RisingEdge: return circuit::PulseSetup{Mode::Divider, from, "VG", pulse};
        case InputCrossing::None: break;
    }
    return std::nullopt;
}

// Puts a diode between each base and its input parts, and ties their joint to the same side's
// collector through a resistor. The conducting side's low collector leaves its diode ready for a
// negative pulse, while the other side's high collector holds its diode shut.
circuit::Circuit steeredCircuit(const circuit::PulseSetup& setup, const circuit::Parameters& p) {
    constexpr double kSteeringOhms = 10e3;
    constexpr double kDiodeIs = 1e-14;  // A, a small silicon diode's
    circuit::Circuit c = circuit::pulsedCircuit(setup, p);
    for (const char* side : {"1", "2"}) {
        const circuit::Node base = c.node(std::string("b") + side);
        const circuit::Node steer = c.node(std::string("k") + side);
        // Only the end at the base moves to the new node. The parts keep their names, so
        // inputLevelsAt and causesOf still find their branches.
        for (circuit::Resistor& r : c.resistors)
            if (r.name == std::string("RIN") + side) r.a = steer;
        for (circuit::Capacitor& k : c.capacitors)
            if (k.name == std::string("CIN") + side) k.a = steer;
        c.diodes.push_back({std::string("D") + side, base, steer, kDiodeIs});
        c.resistors.push_back({std::string("RS") + side, steer, c.node(std::string("c") + side), kSteeringOhms});
    }
    return c;
}

// Gives none when the model finds no solution or the input never carries enough current for a
// frame.
std::optional<SlowSwitch> planSlowSwitch(const circuit::PulseSetup& setup, const circuit::Parameters& p) {
    const circuit::PulseResult result = circuit::pulseResponse(setup, p);
    const auto* response = std::get_if<circuit::PulseResponse>(&result);
    if (response == nullptr) return std::nullopt;
    // Only a common input gets the second try with diodes. In other modes a pulse that fails to
    // switch is played as it is and ends in FellBack.
    if (!response->switched && circuit::inputsOf(setup.mode) == circuit::Inputs::Common) {
        circuit::PulseSetup steered = setup;
        steered.pulse = kSteeredPulse;
        const circuit::PulseResult again = circuit::pulseResponse(steeredCircuit(steered, p), steered, p);
        const auto* played = std::get_if<circuit::PulseResponse>(&again);
        if (played == nullptr) return std::nullopt;
        // Takes the pulse actually played, so that `pulls` and the words fit the pictures.
        SlowSwitch s = slowSwitchOf(steered, *played, p);
        s.steered = true;
        if (s.frames.empty()) return std::nullopt;
        return s;
    }
    SlowSwitch s = slowSwitchOf(setup, *response, p);
    if (s.frames.empty()) return std::nullopt;
    return s;
}

namespace {

#include "slow_switch_table.inc"

// Doubles are compared exactly: a pulse matches only when its values are identical, and one worked
// out with a rounding difference would not find its recording.
bool samePulse(const circuit::Pulse& a, const circuit::Pulse& b) {
    return a.height == b.height && a.delay == b.delay && a.rise == b.rise && a.width == b.width && a.fall == b.fall;
}

}  // namespace

// Lists the distinct inputs the events below lead to. Eight clicks, two threshold crossings and
// one edge, each from both states, give at most 22.
std::vector<circuit::PulseSetup> switchingInputs() {
    std::vector<circuit::PulseSetup> inputs;
    const auto add = [&inputs](const LastEvent& e) {
        for (const Start from : {Start::T1On, Start::T2On}) {
            const std::optional<circuit::PulseSetup> input = inputOf(e, from);
            if (!input) continue;
            const bool known = std::any_of(inputs.begin(), inputs.end(), [&](const circuit::PulseSetup& s) {
                return s.mode == input->mode && s.from == input->from && s.source == input->source &&
                       samePulse(s.pulse, input->pulse);
            });
            if (!known) inputs.push_back(*input);
        }
    };
    using enum ElementId;
    const auto event = [](EventKind kind, ElementId element, InputCrossing crossing, ElementId mode) {
        LastEvent e;
        e.kind = kind;
        e.element = element;
        e.crossing = crossing;
        e.before = {0, true, mode};
        return e;
    };
    for (const ElementId mode : {Panel2, Panel3, Panel6, Panel8})
        for (const ElementId button : {Button5, Button3}) add(event(EventKind::Click, button, InputCrossing::None, mode));
    // The panel matters although the crossing alone picks the mode: inputOf gives up first if the
    // element is not a mode's selector.
    for (const InputCrossing crossing : {InputCrossing::UpperThreshold, InputCrossing::LowerThreshold})
        add(event(EventKind::Signal, None, crossing, Panel4));
    add(event(EventKind::Signal, None, InputCrossing::RisingEdge, Panel5));
    return inputs;
}

SlowSwitch slowSwitchOf(const RecordedSwitch& r) {
    SlowSwitch s;
    // Stores the pulse played, which may differ from the input the recording is looked up by.
    s.setup = {r.mode, r.from, std::string(r.source), r.played};
    s.switched = r.switched;
    s.pulls = r.played.height < 0;
    s.steered = r.steered;
    // Only the first causeCount entries are in use; the rest must not become causes.
    s.causes.assign(r.causes.begin(), r.causes.begin() + static_cast<std::ptrdiff_t>(r.causeCount));
    for (const RecordedFrame& f : r.frames) {
        const CurrentLevels levels{f.levels[0], f.levels[1], f.levels[2], f.levels[3], f.levels[4], f.levels[5]};
        // Needles are recorded as indexes into the two needle tables, so an index has to stay
        // within its table.
        s.frames.push_back({f.time,
                            {levels, {kLeftNeedles[static_cast<size_t>(f.left)], kRightNeedles[static_cast<size_t>(f.right)]}, f.lit},
                            f.cause, f.input});
    }
    return s;
}

// Mode, starting state, source and pulse must all agree. Without a match there is nothing to play.
std::optional<SlowSwitch> recordedSlowSwitch(const circuit::PulseSetup& input) {
    for (const RecordedSwitch& r : kRecordedSwitches)
        if (r.mode == input.mode && r.from == input.from && r.source == input.source && samePulse(r.input, input.pulse))
            return slowSwitchOf(r);
    return std::nullopt;
}

namespace {

// The chain as a physics teacher tells it, for each transistor that comes to
// conduct.
struct CauseTexts {
    explain::Text drive, draw, onOpens, lessToOff, offCloses, moreToOn, latched, fellBack;
};

// Chosen by the transistor the pulse is meant to turn on, even for the last text, where T1
// conducts again after all.
constexpr CauseTexts kToT2{
    {"slow-drive-t2", N_("Vstup žene proud do báze T2.")},
    {"slow-draw-t1", N_("Vstup odsává proud z báze T1.")},
    {"slow-t2-opens", N_("T2 se začíná otevírat a napětí jeho kolektoru klesá.")},
    {"slow-less-to-t1", N_("Přes R3 teče do báze T1 méně proudu.")},
    {"slow-t1-closes", N_("T1 se začíná zavírat a napětí jeho kolektoru stoupá.")},
    {"slow-more-to-t2", N_("Přes R2 teče do báze T2 víc proudu.")},
    {"slow-t2-latched", N_("Změna sama sebe posiluje, až je T2 v nasycení a T1 zavřený: obvod se překlopil.")},
    {"slow-back-to-t1", N_("Vstup přestal působit dřív, než se změna udržela: obvod se vrátil, vede zase T1.")},
};

constexpr CauseTexts kToT1{
    {"slow-drive-t1", N_("Vstup žene proud do báze T1.")},
    {"slow-draw-t2", N_("Vstup odsává proud z báze T2.")},
    {"slow-t1-opens", N_("T1 se začíná otevírat a napětí jeho kolektoru klesá.")},
    {"slow-less-to-t2", N_("Přes R2 teče do báze T2 méně proudu.")},
    {"slow-t2-closes", N_("T2 se začíná zavírat a napětí jeho kolektoru stoupá.")},
    {"slow-more-to-t1", N_("Přes R3 teče do báze T1 víc proudu.")},
    {"slow-t1-latched", N_("Změna sama sebe posiluje, až je T1 v nasycení a T2 zavřený: obvod se překlopil.")},
    {"slow-back-to-t2", N_("Vstup přestal působit dřív, než se změna udržela: obvod se vrátil, vede zase T2.")},
};

// The common input's network has no steering parts; the strip says so.
constexpr explain::Text kNoSteering{
    "slow-no-steering",
    N_("Tak se překlápí model nakresleného obvodu; skutečný obvod se společným vstupem potřebuje diody, které impuls "
       "vedou jen do jedné báze.")};

// The drawn circuit's model would not have switched: said plainly.
constexpr explain::Text kSteered{
    "slow-steered",
    N_("Nakreslený obvod by se tímto impulsem nepřeklopil: chybějí mu řídicí diody. Hraje model s diodami, jaké má "
       "skutečný dělič: záporná hrana zavře jen vodivý tranzistor.")};

}  // namespace

// `to` is the state aimed at, not necessarily the one reached. `pulls` matters only for the drive:
// on the way to T2 a positive pulse feeds T2's base, a negative one draws from T1's.
explain::Text causeText(Cause cause, Start to, bool pulls) {
    const CauseTexts& t = to == Start::T2On ? kToT2 : kToT1;
    switch (cause) {
        case Cause::Drive: return pulls ? t.draw : t.drive;
        case Cause::OnOpens: return t.onOpens;
        case Cause::LessToOff: return t.lessToOff;
        case Cause::OffCloses: return t.offCloses;
        case Cause::MoreToOn: return t.moreToOn;
        case Cause::Latched: return t.latched;
        case Cause::FellBack: return t.fellBack;
    }
    return {};
}

// Call it after the form has handled the event, with the transistor that conducted before it. An
// early return leaves a playback under way untouched.
void SlowPlayback::follow(const TForm1& form, Transistor before) {
    if (before == Transistor::None) return;
    const Transistor after = conductingTransistor(form.Phase, form.Timer1.Enabled);
    if (after == Transistor::None || after == before) return;
    const Start from = before == Transistor::T1 ? Start::T1On : Start::T2On;
    const std::optional<circuit::PulseSetup> input = inputOf(form.lastEvent(), from);
    if (!input) return;
    // Replaces whatever was playing. An input with no recording thus ends the old playback too.
    playing_ = recordedSlowSwitch(*input);
    next_ = 0;
}

// With three frames, calls one to three show them and the fourth ends the playback, so the last
// frame's words stay available until then.
void SlowPlayback::showNext(TForm1& form) {
    if (!playing_) return;
    // A stopped timer ends the playback at once, even between frames.
    if (next_ == playing_->frames.size() || !form.Timer1.Enabled) {
        playing_.reset();
        return;
    }
    showSwitchLook(form, playing_->frames[next_].look, form.Phase);
    ++next_;
    // The form has already gone over to the new state, but this pulse did not hold it. After the
    // last frame the phase is set back to one of the starting state.
    if (next_ == playing_->frames.size() && !playing_->switched)
        form.Phase = playing_->setup.from == Start::T1On ? phase::kFirstT1 : phase::kTriggeredT2;
}

std::optional<Transistor> SlowPlayback::shownState() const {
    if (!playing_) return std::nullopt;
    // Goes back from the frame shown last to the nearest one with a lit transistor: after T1,
    // none, none the answer is T1. If there is none, the starting state below stands.
    for (std::size_t k = next_; k > 0; --k)
        if (const Transistor lit = playing_->frames[k - 1].look.lit; lit != Transistor::None) return lit;
    return playing_->setup.from == Start::T1On ? Transistor::T1 : Transistor::T2;
}

std::optional<explain::Strip> SlowPlayback::strip(const TForm1& form) const {
    // Until the first frame is in the picture there is no cause to tell.
    if (!playing_ || next_ == 0) return std::nullopt;
    const SwitchFrame& frame = playing_->frames[next_ - 1];
    const circuit::Mode mode = playing_->setup.mode;
    const bool common = circuit::inputsOf(mode) == circuit::Inputs::Common;
    // The steered note goes first because steered playbacks are common-input ones as well and
    // would otherwise get the text about missing diodes.
    const explain::Text body = playing_->steered ? kSteered : common ? kNoSteering : explain::explain(form).mode;
    return explain::Strip{causeText(frame.cause, otherState(playing_->setup.from), playing_->pulls), body};
}

}  // namespace kovarex::session
