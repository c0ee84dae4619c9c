// The model with its default values against what the animation shows: both
// states hold, each trigger button's pulse leaves the state the animation
// shows after the press, and the shaper's sine crosses the model's thresholds
// at the ticks where the animation's output changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animation/phase.h"
#include "circuit/analysis.h"
#include "circuit/triggers.h"
#include "form1.h"
#include "plots/plot_levels.h"
#include "plots/signal_sources.h"

namespace kovarex::circuit {
namespace {

TEST(AnimationAgreement, BothStatesHoldInEveryMode) {
    for (Mode mode : {Mode::PositivePulses, Mode::NegativePulses, Mode::SingleInput, Mode::CommonInput,
                      Mode::Shaper, Mode::Divider}) {
        const VerdictResult v = verdictOf(mode, defaultParameters());
        ASSERT_TRUE(std::holds_alternative<Verdict>(v));
        EXPECT_TRUE(std::get<Verdict>(v).holds) << static_cast<int>(mode);
    }
}

// The state the animation shows after the press: the form in the mode,
// running, settled in one state, the button clicked.
Start animationAfter(ElementId selector, ElementId button, Start from) {
    TForm1 f;
    f.click(selector);
    f.click(ElementId::Panel7);
    f.Phase = (from == Start::T1On ? phase::kFirstT1 : phase::kFirstT2) + 1;
    f.click(button);
    EXPECT_TRUE(inT1State(f.Phase) || inT2State(f.Phase));
    return inT1State(f.Phase) ? Start::T1On : Start::T2On;
}

const char* describe(std::optional<Start> s) {
    if (!s) return "no bit";
    return *s == Start::T1On ? "T1 conducting" : "T2 conducting";
}

TEST(AnimationAgreement, EveryTriggerButtonLeavesTheAnimationsState) {
    const struct {
        ElementId selector;
        Mode mode;
    } modes[] = {{ElementId::Panel2, Mode::PositivePulses},
                 {ElementId::Panel3, Mode::NegativePulses},
                 {ElementId::Panel6, Mode::SingleInput}};
    for (const auto& m : modes)
        for (ElementId button : {ElementId::Button5, ElementId::Button3})
            for (Start from : {Start::T1On, Start::T2On}) {
                const Start expected = animationAfter(m.selector, button, from);
                const std::optional<PulseSetup> setup = triggerPulse(m.mode, button, from);
                ASSERT_TRUE(setup);
                SCOPED_TRACE(std::to_string(static_cast<int>(m.mode)) + " " + setup->source + " " +
                             std::to_string(setup->pulse.height) + " V from " + describe(from));
                const PulseResult r = pulseResponse(*setup, defaultParameters());
                ASSERT_TRUE(std::holds_alternative<PulseResponse>(r));
                EXPECT_EQ(describe(std::get<PulseResponse>(r).after), std::string(describe(expected)));
            }
}

// The animation's sine in its rows and the model's in volts are one signal:
// the row of each tick is the voltage scaled to the rows' amplitude.
TEST(AnimationAgreement, TheShapersSineIsTheAnimations) {
    constexpr int kPeriod = 63;
    constexpr double kRowsAmplitude = 25;
    for (int tick = 1; tick <= kPeriod; ++tick) {
        const double unit = (shaperInput(tick) - kShaperSine.offset) / kShaperSine.amplitude;
        EXPECT_EQ(plot_level::kShaperRest - static_cast<int>(std::nearbyint(kRowsAmplitude * unit)),
                  shaperSample(tick))
            << tick;
    }
}

struct Change {
    int tick;
    bool t1;
    bool operator==(const Change&) const = default;
};

// Over two periods of the sine from T2 conducting, the ticks at which the
// state changes: by the animation's shaper, and by the model's thresholds
// crossed by the sine in volts.
TEST(AnimationAgreement, TheShapersThresholdsAreCrossedAtTheAnimationsTicks) {
    const ThresholdResult r = shaperThresholds(defaultParameters());
    ASSERT_TRUE(std::holds_alternative<Thresholds>(r));
    const Thresholds& th = std::get<Thresholds>(r);
    ASSERT_TRUE(th.up && th.down);

    std::vector<Change> animation;
    std::vector<Change> model;
    int sourceTick = 0;
    int phase = phase::kFirstT2 + 1;
    bool modelT1 = false;
    TraceArray input, output;
    input[TraceArray::kLast].y = shaperSample(0);
    for (int step = 0; step < 2 * 63; ++step) {
        input[TraceArray::kLast - 1] = input[TraceArray::kLast];
        const bool before = !inT2State(phase);
        runShaper(sourceTick, phase, input, output);
        if (!inT2State(phase) != before) animation.push_back({sourceTick, !before});
        const double u = shaperInput(sourceTick);
        if (!modelT1 && u >= *th.up) model.push_back({sourceTick, modelT1 = true});
        if (modelT1 && u <= *th.down) model.push_back({sourceTick, modelT1 = false});
    }
    ASSERT_EQ(animation.size(), 4u);
    ASSERT_EQ(model.size(), animation.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        EXPECT_EQ(model[i].tick, animation[i].tick) << i;
        EXPECT_EQ(model[i].t1, animation[i].t1) << i;
    }
}

TEST(AnimationAgreement, TheCommonInputHasNoButtonOfItsOwn) {
    EXPECT_FALSE(triggerPulse(Mode::CommonInput, ElementId::Button5, Start::T1On));
}

}  // namespace
}  // namespace kovarex::circuit
