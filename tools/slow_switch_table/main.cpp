// Writes the recorded slow switches to standard output:
//
//   kovarex-slow-switch-table > app/session/slow_switch_table.inc
#include <cstdio>
#include <string>

#include "session/slow_switch.h"

namespace {

using namespace kovarex;

// The result is pasted after "circuit::Mode::" in the generated code, so each string must match
// its enumerator's spelling exactly.
const char* modeName(circuit::Mode m) {
    switch (m) {
        case circuit::Mode::PositivePulses: return "PositivePulses";
        case circuit::Mode::NegativePulses: return "NegativePulses";
        case circuit::Mode::SingleInput: return "SingleInput";
        case circuit::Mode::CommonInput: return "CommonInput";
        case circuit::Mode::Shaper: return "Shaper";
        case circuit::Mode::Divider: return "Divider";
    }
    return "";
}

// Looks the name up by the enumerator's value, so kNames must keep the order of session::Cause,
// and `c` must lie in 0 to 6.
const char* causeName(session::Cause c) {
    constexpr const char* kNames[]{"Drive", "OnOpens", "LessToOff", "OffCloses", "MoreToOn", "Latched", "FellBack"};
    return kNames[static_cast<int>(c)];
}

const char* litName(Transistor t) { return t == Transistor::T1 ? "T1" : t == Transistor::T2 ? "T2" : "None"; }

// The position of `id` in a list of needle pictures, from 0: the third picture gives 2. A picture
// not in the list gives -1, which goes into the table as it is.
template <typename List>
int stepOf(const List& pictures, ElementId id) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == id) return static_cast<int>(i);
    return -1;
}

void pulse(const circuit::Pulse& p) {
    // 17 significant digits let the compiler read back exactly the double the model gave.
    std::printf("{%.17g, %.17g, %.17g, %.17g, %.17g}", p.height, p.delay, p.rise, p.width, p.fall);
}

}  // namespace

// Rows go out as they are worked out, so a failure part way leaves the array unclosed in the
// output; the exit status 1 tells the caller.
int main() {
    std::printf("// The frames of every switch the program plays, from the circuit model with\n"
                "// the default values; written by kovarex-slow-switch-table, not by hand.\n"
                "// clang-format off\n"
                "constexpr RecordedSwitch kRecordedSwitches[]{\n");
    for (const circuit::PulseSetup& input : session::switchingInputs()) {
        const std::optional<session::SlowSwitch> s = session::planSlowSwitch(input);
        // The test for an empty result must come first, since the others read through `s`.
        if (!s || s->frames.size() != static_cast<size_t>(session::kSlowSwitchFrames) || s->causes.size() > 7) {
            std::fprintf(stderr, "no frames for an input of %s\n", modeName(input.mode));
            return 1;
        }
        // An input from the state it leaves alone never reaches the model:
        // the form's handlers switch nothing then.
        if (!s->switched) continue;
        std::printf("    {circuit::Mode::%s, Start::%s, \"%s\", ", modeName(input.mode),
                    input.from == circuit::Start::T1On ? "T1On" : "T2On", input.source.c_str());
        // The input's own pulse first, then the one in the plan's setup; both print alike, so a
        // swap would still compile.
        pulse(input.pulse);
        std::printf(", ");
        pulse(s->setup.pulse);
        // The first flag is "true" in every row, as inputs that switch nothing were skipped above.
        std::printf(", %s, %s, %zu,\n     {{", s->switched ? "true" : "false", s->steered ? "true" : "false",
                    s->causes.size());
        for (size_t i = 0; i < s->causes.size(); ++i)
            std::printf("%s{Cause::%s, %.17g}", i == 0 ? "" : ", ", causeName(s->causes[i].cause), s->causes[i].time);
        std::printf("}},\n     {{\n");
        for (const session::SwitchFrame& f : s->frames) {
            const CurrentLevels& l = f.look.levels;
            // The levels go out as R1, R4, R2, R3, T1, T2, not in numerical order; all are plain
            // integers, so the compiler would not notice a change.
            std::printf("      {%.17g, {%d, %d, %d, %d, %d, %d}, %d, %d, Transistor::%s, Cause::%s, {", f.time,
                        l.LevelR1, l.LevelR4, l.LevelR2, l.LevelR3, l.LevelT1, l.LevelT2,
                        stepOf(kLeftNeedles, f.look.needles.left), stepOf(kRightNeedles, f.look.needles.right),
                        litName(f.look.lit), causeName(f.cause));
            for (size_t b = 0; b < f.input.size(); ++b) std::printf("%s%d", b == 0 ? "" : ", ", f.input[b]);
            std::printf("}},\n");
        }
        std::printf("     }}},\n");
    }
    std::printf("};\n// clang-format on\n");
    return 0;
}
