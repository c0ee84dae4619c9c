// The explanation, driven through the real form: the circuit's state by range
// of Phase, the modes, every trigger button with its outcomes, the signal
// sources' crossings, START, STOP and mode switches; and that explaining never
// writes the form.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "explain/explanation.h"
#include "explain/explanation_json.h"
#include "form_probe.h"
#include "texts/languages.h"

namespace kovarex {
namespace {

using enum ElementId;
using explain::explain;
using test::tick;

std::string nowKey(const TForm1& f) { return std::string(explain(f).now.key); }
std::string eventKey(const TForm1& f) { return std::string(explain(f).event.key); }
std::string modeKey(const TForm1& f) { return std::string(explain(f).mode.key); }

// Every range of Phase, reached by ticks after START, with the pictures that
// must show what the text claims (needles, highlight, blue overlays).
struct NowRow {
    int ticks;
    int phase;
    std::string_view key;
    std::vector<std::string_view> shown;
};

TEST(Explanation, TellsWhatTheCircuitDoesInEveryRangeOfPhase) {
    const NowRow rows[] = {
        {0, 1, "power-up-balanced", {"Image66", "Image71"}},
        {3, 4, "power-up-balanced", {"Image66", "Image71"}},
        {4, 5, "power-up-tipping", {"Image65", "Image70"}},
        {10, 11, "power-up-tipping", {"Image65", "Image70"}},
        {11, 12, "power-up-t1-wins", {"Image64", "Image69", "Image17"}},
        {12, 13, "t1-conducts", {"Image64", "Image69", "Image17", "Image15", "Image16"}},
        {19, 20, "t1-conducts", {"Image64", "Image69", "Image17", "Image15", "Image16"}},
        {20, 13, "t1-conducts", {"Image64", "Image69", "Image17", "Image15", "Image16"}},
    };
    for (const NowRow& row : rows) {
        SCOPED_TRACE(row.ticks);
        TForm1 f;
        f.click(Panel7);
        tick(f, row.ticks);
        ASSERT_EQ(f.Phase, row.phase);
        EXPECT_EQ(nowKey(f), row.key);
        const auto visible = test::visiblePictures(f);
        for (std::string_view name : row.shown) EXPECT_TRUE(visible.count(std::string(name))) << name;
    }
}

TEST(Explanation, TellsTheT2StateAndTheStoppedCircuit) {
    TForm1 f;
    EXPECT_EQ(nowKey(f), "not-measured-yet");
    f.click(Panel7);
    tick(f, 12);
    f.click(Button3);  // "2" at Ug2
    for (int t = 0; t < 8; ++t) {
        tick(f);
        SCOPED_TRACE(f.Phase);
        ASSERT_GE(f.Phase, 21);
        EXPECT_EQ(nowKey(f), "t2-conducts");
        for (const char* name : {"Image68", "Image73", "Image22", "Image10", "Image11", "Image14"})
            EXPECT_TRUE(test::visiblePictures(f).count(name)) << name;
    }
    f.click(Panel7);
    EXPECT_EQ(nowKey(f), "stopped");
    EXPECT_EQ(eventKey(f), "stop");
}

// Until the first START or mode switch the needles stand at mid-scale, as the
// form was drawn; the text says the meters have measured nothing yet. STOP and
// a mode switch drop them to 0, and from then on the circuit is told as
// stopped.
TEST(Explanation, TellsTheMetersHaveNotMeasuredUntilStartOrAModeSwitch) {
    const auto needles = [](const TForm1& f, const char* left, const char* right) {
        const auto visible = test::visiblePictures(f);
        return visible.count(left) == 1 && visible.count(right) == 1;
    };
    TForm1 f;
    EXPECT_EQ(nowKey(f), "not-measured-yet");
    EXPECT_TRUE(needles(f, "Image66", "Image71"));
    for (ElementId click : {Button5, Button3, Panel2}) {  // pulses without power, the mode already chosen
        f.click(click);
        EXPECT_EQ(nowKey(f), "not-measured-yet") << static_cast<int>(click);
        EXPECT_TRUE(needles(f, "Image66", "Image71"));
    }
    f.click(Panel3);
    EXPECT_EQ(nowKey(f), "stopped");
    EXPECT_TRUE(needles(f, "Image64", "Image73"));

    TForm1 g;
    g.click(Panel7);
    tick(g, 2);  // still at mid-scale, and running
    EXPECT_EQ(nowKey(g), "power-up-balanced");
    g.click(Panel7);
    EXPECT_EQ(nowKey(g), "stopped");
    EXPECT_TRUE(needles(g, "Image64", "Image73"));
}

TEST(Explanation, NamesWhatEveryModeDemonstrates) {
    const std::pair<ElementId, std::string_view> rows[] = {
        {Panel2, "mode-positive-pulses"}, {Panel3, "mode-negative-pulses"}, {Panel6, "mode-single-input"},
        {Panel8, "mode-common-input"},    {Panel4, "mode-shaper"},          {Panel5, "mode-divider"},
    };
    TForm1 f;
    EXPECT_EQ(modeKey(f), "mode-positive-pulses");
    for (const auto& [selector, key] : rows) {
        f.click(selector);
        EXPECT_EQ(modeKey(f), key);
    }
}

// Where the circuit stands when a trigger button is pressed.
enum class Before { Stopped, PoweringUp, T1, T2 };

void bring(TForm1& f, ElementId selector, Before before) {
    f.click(selector);
    if (before == Before::Stopped) return;
    f.click(Panel7);
    if (before == Before::PoweringUp) {
        tick(f, 5);
        return;
    }
    tick(f, 12);
    if (before == Before::T2) {
        f.click(Button3);  // in every pulse mode Button3 brings T2 from T1
        tick(f);
        ASSERT_GE(f.Phase, 21);
    }
}

struct PulseRow {
    ElementId selector;
    ElementId button;
    Before before;
    std::string_view key;
};

TEST(Explanation, TellsWhatEveryTriggerPulseDid) {
    using enum Before;
    const PulseRow rows[] = {
        // positive pulses: "1" at Ug1 opens T1, "2" at Ug2 opens T2
        {Panel2, Button5, Stopped, "positive-ug1-stopped"},   {Panel2, Button5, PoweringUp, "positive-ug1-powering-up"},
        {Panel2, Button5, T1, "positive-ug1-already"},         {Panel2, Button5, T2, "positive-ug1-switched"},
        {Panel2, Button3, Stopped, "positive-ug2-stopped"},   {Panel2, Button3, PoweringUp, "positive-ug2-powering-up"},
        {Panel2, Button3, T1, "positive-ug2-switched"},        {Panel2, Button3, T2, "positive-ug2-already"},
        // negative pulses: "1" at Ug1 closes T1, "2" at Ug2 closes T2
        {Panel3, Button3, Stopped, "negative-ug1-stopped"},   {Panel3, Button3, PoweringUp, "negative-ug1-powering-up"},
        {Panel3, Button3, T1, "negative-ug1-switched"},        {Panel3, Button3, T2, "negative-ug1-already"},
        {Panel3, Button5, Stopped, "negative-ug2-stopped"},   {Panel3, Button5, PoweringUp, "negative-ug2-powering-up"},
        {Panel3, Button5, T1, "negative-ug2-already"},         {Panel3, Button5, T2, "negative-ug2-switched"},
        // single input on T1's base
        {Panel6, Button5, Stopped, "positive-ug-stopped"},    {Panel6, Button5, PoweringUp, "positive-ug-powering-up"},
        {Panel6, Button5, T1, "positive-ug-already"},          {Panel6, Button5, T2, "positive-ug-switched"},
        {Panel6, Button3, Stopped, "negative-ug-stopped"},    {Panel6, Button3, PoweringUp, "negative-ug-powering-up"},
        {Panel6, Button3, T1, "negative-ug-switched"},         {Panel6, Button3, T2, "negative-ug-already"},
        // common input: every pulse flips
        {Panel8, Button5, Stopped, "positive-common-stopped"},
        {Panel8, Button5, PoweringUp, "positive-common-powering-up"},
        {Panel8, Button5, T1, "positive-common-switched"},     {Panel8, Button5, T2, "positive-common-switched"},
        {Panel8, Button3, Stopped, "negative-common-stopped"},
        {Panel8, Button3, PoweringUp, "negative-common-powering-up"},
        {Panel8, Button3, T1, "negative-common-switched"},     {Panel8, Button3, T2, "negative-common-switched"},
    };
    for (const PulseRow& row : rows) {
        SCOPED_TRACE(row.key);
        TForm1 f;
        bring(f, row.selector, row.before);
        const int phaseBefore = f.Phase;
        f.click(row.button);
        EXPECT_EQ(eventKey(f), row.key);
        // The text tells the outcome the handler really produced.
        const bool switched = row.key.ends_with("-switched");
        EXPECT_EQ(f.Phase != phaseBefore, switched);
        EXPECT_FALSE(explain(f).event.czech.empty());
    }
}

TEST(Explanation, TellsStartStopAndModeSwitches) {
    TForm1 f;
    EXPECT_TRUE(explain(f).event.empty());
    f.click(Panel2);  // already chosen
    EXPECT_EQ(eventKey(f), "mode-already-chosen");
    f.click(Panel3);
    EXPECT_EQ(eventKey(f), "mode-switched");
    f.click(Panel7);
    EXPECT_EQ(eventKey(f), "start");
    tick(f, 15);
    EXPECT_EQ(eventKey(f), "start");  // plain ticks keep the last event
    EXPECT_EQ(f.lastEvent().ticksSince, 15);
    f.click(Panel4);
    EXPECT_EQ(eventKey(f), "mode-switched-stopped");
    EXPECT_EQ(nowKey(f), "stopped");
    f.click(Panel7);
    tick(f, 3);
    f.click(Panel7);
    EXPECT_EQ(eventKey(f), "stop");
    EXPECT_EQ(nowKey(f), "stopped");
}

TEST(Explanation, TellsTheShapersThresholdCrossings) {
    TForm1 f;
    f.click(Panel4);
    f.click(Panel7);
    tick(f, 7);
    EXPECT_EQ(eventKey(f), "start");
    tick(f);  // tick 8: the sine rises past the upper threshold during the transient
    EXPECT_EQ(eventKey(f), "upper-threshold");
    EXPECT_EQ(nowKey(f), "t1-conducts");
    tick(f, 30);  // tick 38: still between the thresholds
    EXPECT_EQ(eventKey(f), "upper-threshold");
    EXPECT_EQ(f.lastEvent().ticksSince, 29);  // the threshold held once more on tick 9
    tick(f);      // tick 39: past the lower one
    EXPECT_EQ(eventKey(f), "lower-threshold");
    EXPECT_EQ(nowKey(f), "t2-conducts");
    tick(f, 32);  // tick 71: the next period's upper crossing
    EXPECT_EQ(eventKey(f), "upper-threshold");
    EXPECT_EQ(nowKey(f), "t1-conducts");
}

TEST(Explanation, TellsTheDividersRisingEdges) {
    TForm1 f;
    f.click(Panel5);
    f.click(Panel7);
    tick(f, 20);
    EXPECT_EQ(eventKey(f), "start");
    tick(f);  // tick 21: the first rising edge
    EXPECT_EQ(eventKey(f), "rising-edge");
    EXPECT_EQ(nowKey(f), "t2-conducts");
    tick(f, 20);  // the falling edge on tick 41 flips nothing
    EXPECT_EQ(f.lastEvent().ticksSince, 20);
    EXPECT_EQ(nowKey(f), "t2-conducts");
    tick(f, 20);  // tick 61: the next rising edge, back to T1
    EXPECT_EQ(eventKey(f), "rising-edge");
    EXPECT_EQ(f.lastEvent().ticksSince, 0);
    EXPECT_EQ(nowKey(f), "t1-conducts");
}

// Everything a handler or the explanation could write, as text.
std::string fingerprint(const TForm1& f) {
    std::ostringstream out;
    out << f.Phase << ' ' << f.SourceTick << ' ' << f.Timer1.Enabled << ' ' << f.Levels.LevelR1 << f.Levels.LevelR4
        << f.Levels.LevelR2 << f.Levels.LevelR3 << f.Levels.LevelT1 << f.Levels.LevelT2 << ' '
        << f.lastEvent().ticksSince << '\n';
    for (int i = TraceArray::kFirst; i <= TraceArray::kLast; ++i)
        out << f.InputTrace[i].x << ',' << f.InputTrace[i].y << ',' << f.OutputTrace[i].x << ','
            << f.OutputTrace[i].y << ' ';
    for (int i = 0; i < kElementCount; ++i) {
        const Element& e = f[static_cast<ElementId>(i)];
        out << '\n' << e.name() << ' ' << e.left() << ' ' << e.top() << ' ' << e.width() << ' ' << e.height() << ' '
            << e.visible() << ' ' << e.caption() << ' ' << static_cast<int>(e.color()) << ' '
            << static_cast<int>(e.bevelOuter());
    }
    return out.str();
}

TEST(Explanation, NeverWritesTheForm) {
    TForm1 f;
    f.click(Panel4);
    f.click(Panel7);
    for (int t = 0; t < 45; ++t) {
        f.takeChanges();
        const std::string before = fingerprint(f);
        const LastEvent eventBefore = f.lastEvent();
        const explain::Explanation first = explain(f);
        EXPECT_EQ(explain(f), first);
        (void)explain::toJson(first, texts::czech());
        ASSERT_EQ(fingerprint(f), before) << "tick " << t;
        const FormChanges changes = f.takeChanges();
        ASSERT_TRUE(changes.dirty.empty() && changes.elements.none()) << "tick " << t;
        ASSERT_EQ(f.lastEvent(), eventBefore);
        tick(f);
    }
}

// The strip's lead and body through a lesson: before anything happens, mode
// switches, the power-up, a pulse while it is news and after, the shaper's
// crossings, STOP, and pulses
// that found the circuit stopped or still powering up.
struct StripStep {
    ElementId click;  // None: only ticks
    int ticks;
    std::string_view lead;  // empty: no lead
    std::string_view body;
};

TEST(Strip, TellsWhatJustHappenedAndWhatTheCircuitDoes) {
    const StripStep steps[] = {
        {None, 0, "mode-positive-pulses", "not-measured-yet"},
        {Button5, 0, "positive-ug1-stopped", "not-measured-yet"},
        {Panel4, 0, "mode-switched", "mode-shaper"},
        {Panel4, 0, "mode-already-chosen", "mode-shaper"},
        {Panel2, 0, "mode-switched", "mode-positive-pulses"},
        {Panel7, 0, "start", "power-up-balanced"},
        {None, 11, "start", "power-up-t1-wins"},
        {None, 1, "", "t1-conducts"},  // START's story ended with the power-up
        {Button3, 0, "positive-ug2-switched", "mode-positive-pulses"},
        {None, explain::kNewsTicks - 1, "positive-ug2-switched", "mode-positive-pulses"},
        {None, 1, "", "t2-conducts"},
        {Button3, 0, "positive-ug2-already", "mode-positive-pulses"},
        {Panel2, 0, "mode-already-chosen", "mode-positive-pulses"},  // running: the state is still told
        {None, explain::kNewsTicks, "", "t2-conducts"},
        {Panel4, 0, "mode-switched-stopped", "mode-shaper"},
        {Panel7, 8, "upper-threshold", "mode-shaper"},  // the crossing ends the power-up
        {None, 30, "upper-threshold", "mode-shaper"},
        {None, 1, "lower-threshold", "mode-shaper"},
        {Panel7, 0, "stop", "stopped"},
        {Panel6, 0, "mode-switched", "mode-single-input"},
        {Button5, 0, "positive-ug-stopped", "stopped"},
        {Panel7, 5, "start", "power-up-tipping"},
        {Button5, 0, "positive-ug-powering-up", "power-up-tipping"},
    };
    TForm1 f;
    int step = 0;
    for (const StripStep& s : steps) {
        SCOPED_TRACE(step++);
        if (s.click != None) f.click(s.click);
        tick(f, s.ticks);
        const explain::Strip strip = explain::stripOf(f);
        EXPECT_EQ(strip.lead.key, s.lead);
        EXPECT_EQ(strip.body.key, s.body);
        // Whatever it selects is the explanation's own text.
        const explain::Explanation e = explain(f);
        EXPECT_TRUE(strip.lead.empty() || strip.lead == e.event || strip.lead == e.mode);
        EXPECT_TRUE(strip.body == e.now || strip.body == e.mode);
    }
}

// The record of the last event reads the form; a run with it must leave every
// element and counter as the handlers alone would. Paints are not events.
TEST(LastEvent, PaintsAndClicksWithoutHandlersLeaveTheRecordAlone) {
    TForm1 f;
    f.click(Panel5);
    f.click(Panel7);
    const LastEvent start = f.lastEvent();
    EXPECT_EQ(start.kind, EventKind::Click);
    EXPECT_EQ(start.element, Panel7);
    EXPECT_FALSE(start.before.running);
    EXPECT_TRUE(start.after.running);
    EXPECT_EQ(start.after.mode, Panel5);
    f.click(Image4);
    f.click(PaintBox1);
    f.takeChanges();
    EXPECT_EQ(f.lastEvent(), start);
}

struct JsonRow {
    explain::Explanation in;
    std::string_view json;
};

TEST(ExplanationJson, WritesKeysAndTextsAndEscapesWhatJsonForbids) {
    const JsonRow rows[] = {
        {{{"a", "Obvod je bez napájení."}, {}, {"m", "x"}},
         R"({"now":{"key":"a","text":"Obvod je bez napájení."},"event":null,"mode":{"key":"m","text":"x"}})"},
        {{{"q", "say \"hi\" \\ now"}, {"e", "line\nbreak\ttab\x01"}, {}},
         R"({"now":{"key":"q","text":"say \"hi\" \\ now"},"event":{"key":"e","text":"line\nbreak\ttab\u0001"},"mode":null})"},
    };
    for (const JsonRow& row : rows) EXPECT_EQ(explain::toJson(row.in, texts::czech()), row.json);
    EXPECT_EQ(explain::toJson(explain::Strip{{}, {"b", "x \"y\""}}), R"({"lead":null,"body":{"key":"b","text":"x \"y\""}})");
}

// In Czech the texts are the explanation's own; in every other language the
// catalogue's, under the same keys.
TEST(ExplanationJson, SerialisesARealExplanationInEveryLanguage) {
    TForm1 f;
    f.click(Panel7);
    tick(f, 12);
    const explain::Explanation e = explain(f);
    for (const texts::Language& language : texts::languages()) {
        const auto in = [&](std::string_view czech) { return std::string(texts::lookUp(language, czech)); };
        EXPECT_EQ(explain::toJson(e, language), R"({"now":{"key":"t1-conducts","text":")" + in(e.now.czech) +
                                                    R"("},"event":{"key":"start","text":")" + in(e.event.czech) +
                                                    R"("},"mode":{"key":"mode-positive-pulses","text":")" +
                                                    in(e.mode.czech) + R"("}})")
            << language.code;
        if (&language != &texts::czech()) {
            EXPECT_NE(in(e.now.czech), e.now.czech) << language.code;
        }
    }
}

}  // namespace
}  // namespace kovarex
