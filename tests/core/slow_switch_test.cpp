// The slow switch: each switch of the running circuit played from the
// circuit model's transient, frame by frame, through the session as both
// shells drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation/input_stripes.h"
#include "animation/level_table.h"
#include "animation/thickness_table.h"
#include "session/session.h"
#include "tasks/task_parser.h"

namespace kovarex::session {
namespace {

using enum ElementId;
using circuit::Start;

// One switch to be played: how the circuit is brought to its starting state, what switches it, and
// what the strip should tell on the way.
struct SwitchCase {
    const char* name;
    ElementId mode;
    ElementId button;  // None: the mode's own input signal switches it
    ElementId first;   // pressed before, in one tick, to reach the other state
    bool steered;      // the drawn circuit's model would not switch
    // Left empty, the order is not checked, only that the last cause is Latched.
    std::vector<Cause> chain;  // the causes in the order the strip tells them
};

// A pulse into the base of the transistor that is off opens it first; one
// that draws current out of the conducting base closes that one first.
const std::vector<Cause> kOpensFirst{Cause::Drive, Cause::OnOpens, Cause::LessToOff,
                                     Cause::OffCloses, Cause::MoreToOn, Cause::Latched};
// Both chains begin with Drive and end with Latched. Between them the same two pairs change
// places: here OffCloses and MoreToOn come before OnOpens and LessToOff.
const std::vector<Cause> kClosesFirst{Cause::Drive, Cause::OffCloses, Cause::MoreToOn,
                                      Cause::OnOpens, Cause::LessToOff, Cause::Latched};

// The power-up ends in T1's state, so a case without a first button switches from T1 to T2. Where
// a first button is named, it has already made that switch and the case plays the way back.
const SwitchCase kCases[]{
    {"positive pulse into Ug2", Panel2, Button3, None, false, kOpensFirst},
    {"positive pulse into Ug1", Panel2, Button5, Button3, false, kOpensFirst},
    {"negative pulse into Ug1", Panel3, Button3, None, false, kClosesFirst},
    {"negative pulse into Ug2", Panel3, Button5, Button3, false, kClosesFirst},
    {"positive pulse into Ug", Panel6, Button5, Button3, false, kOpensFirst},
    {"negative pulse into Ug", Panel6, Button3, None, false, kClosesFirst},
    {"positive pulse into the common input", Panel8, Button5, None, true, kClosesFirst},
    {"negative pulse into the common input", Panel8, Button3, Button5, true, kClosesFirst},
    {"shaper's thresholds", Panel4, None, None, false, {}},
    {"divider's rising edge", Panel5, None, None, true, kClosesFirst},
};

// None is a real answer here: in the middle of a switch neither transistor's picture is visible.
Transistor lit(const TForm1& f) {
    if (f[Image17].visible()) return Transistor::T1;
    if (f[Image22].visible()) return Transistor::T2;
    return Transistor::None;
}

// One needle is expected to be visible on each side. A side with none stays None and so cannot
// equal an expected needle.
NeedlePair needlesShown(const TForm1& f) {
    NeedlePair shown{None, None};
    for (ElementId id : kLeftNeedles)
        if (f[id].visible()) shown.left = id;
    for (ElementId id : kRightNeedles)
        if (f[id].visible()) shown.right = id;
    return shown;
}

// The stripes' thickness as the form holds it, read back through the thickness table.
CurrentLevels levelsShown(const TForm1& f) {
    // -1 means not read yet. Several wires may belong to one branch: the first sets its level, and
    // each later one must show the same thickness. A thickness of 0 is a proper reading, which is
    // why 0 cannot be the mark.
    CurrentLevels levels{-1, -1, -1, -1, -1, -1};
    for (const ThicknessRow& row : kThicknessTable) {
        const Element& e = f[row.element];
        // Across the current's direction: the width for some wires, the height for others, as the
        // table says for each.
        const int across = row.dimension == Across::Width ? e.width() : e.height();
        int& level = levels.*row.level;
        EXPECT_TRUE(level == -1 || level == across) << "two wires of one branch disagree";
        level = across;
    }
    return levels;
}

// The levels of the first phase of a state are those the one-tick flip lands on, so they serve as
// the two ends of a play.
CurrentLevels stateRow(Start s) { return levelsFor(s == Start::T1On ? phase::kFirstT1 : phase::kFirstT2, {}); }

// The input networks' stripes as the form holds them, read back wire by
// wire of the network shown: each wire's thickness, 0 where none lies.
std::vector<int> inputShown(const TForm1& f) {
    std::vector<int> shown;
    for (const InputWire& wire : kInputWires) {
        // Wires of hidden networks are skipped, not counted as 0. The model's list skips the same
        // ones in the same order, so the two can be compared place by place.
        if (!f[wire.network].visible()) continue;
        int thickness = 0;
        for (const WireStripe& s : f.wireStripes()) {
            const bool horizontal = wire.axis == StripeAxis::Horizontal;
            const int from = horizontal ? s.box.left : s.box.top;
            const int across = horizontal ? s.box.height : s.box.width;
            const int edge = horizontal ? s.box.top : s.box.left;
            // A stripe has no note of its wire, so it is recognised by its axis, its start and its
            // fixed edge. It grows away from that edge to one side: with the edge at 100 and a
            // thickness of 3, the box begins at 100 when side is positive and at 97 otherwise,
            // where edge + across gives 100 again.
            if (s.axis == wire.axis && from == wire.from && (wire.side > 0 ? edge : edge + across) == wire.edge)
                thickness = across;
        }
        shown.push_back(thickness);
    }
    return shown;
}

// What the transient's currents at a point give each of those wires.
std::vector<int> inputOfModel(const TForm1& f, const circuit::Waveform& w, std::size_t k) {
    // Not each mode's input network has all these parts, so a branch the waveform does not know
    // counts as carrying no current.
    const auto i = [&](const char* b) {
        const std::optional<std::size_t> j = w.branchIndex(b);
        return j ? w.currents[k][*j] : 0.0;
    };
    // The array is indexed by the wire's branch, so its order must be that of the branch
    // enumeration. The first two entries are sums, for the wires that carry the resistor's and the
    // capacitor's current together.
    const double levels[kInputBranchCount]{i("RIN1") + i("CIN1"), i("RIN2") + i("CIN2"), i("RIN1"), i("RIN2"),
                                           i("CIN1"),             i("CIN2"),             i("RG")};
    std::vector<int> model;
    for (const InputWire& wire : kInputWires)
        if (f[wire.network].visible()) model.push_back(stripeLevelOf(levels[static_cast<size_t>(wire.branch)]));
    return model;
}

// The times are compared exactly, with no tolerance, so this finds only points the solver
// accepted. When there is no such point the result is the number of points, which the caller must
// check before using it as an index.
std::size_t pointAt(const circuit::Waveform& w, double time) {
    return static_cast<std::size_t>(std::find(w.times.begin(), w.times.end(), time) - w.times.begin());
}

class SlowSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SlowSwitchTest, EveryFrameShowsTheModelAtItsTimeAndTheStripTellsTheCausesInOrder) {
    const SwitchCase& c = GetParam();
    // Two sessions get the same clicks and ticks, one with the slow switch and one without. The
    // plain one shows what the picture must come back to after the play.
    TForm1 form;
    Session session(form);
    TForm1 plainForm;
    Session plain(plainForm);
    session.choose(Tool::Explanation);
    for (Session* s : {&session, &plain}) {
        s->click(c.mode);
        s->click(Panel7);
        // Fifteen ticks take both past the power-up, into T1's state.
        for (int i = 0; i < 15; ++i) s->tick();
        // This happens before the tool is chosen, so the first press flips the circuit at once and
        // leaves no play running when the case itself begins.
        if (c.first != None) s->click(c.first);
        for (int i = 0; i < 3; ++i) s->tick();
    }
    session.choose(Tool::SlowSwitch);
    ASSERT_FALSE(session.slowPlayback().playing());
    int ticks = 0;
    if (c.button != None) {
        session.click(c.button);
        plain.click(c.button);
        ASSERT_TRUE(session.slowPlayback().playing()) << "the press switched the circuit";
    } else {
        // The signal is left to run until it crosses a threshold or an edge. The limit of 400
        // ticks makes a circuit that never switches fail instead of looping for ever.
        while (!session.slowPlayback().playing() && ticks < 400) {
            session.tick();
            plain.tick();
            ++ticks;
        }
        ASSERT_TRUE(session.slowPlayback().playing()) << "the input signal switched the circuit";
    }
    // A copy, because the playback lets go of its switch when the last frame has been shown.
    const SlowSwitch s = *session.slowPlayback().current();
    ASSERT_TRUE(s.switched);
    EXPECT_EQ(s.steered, c.steered);
    ASSERT_GE(s.frames.size(), 20u);
    ASSERT_LE(s.frames.size(), 40u);
    const circuit::Parameters p = circuit::defaultParameters();
    // The transient is computed again from the recorded setup, so the frames are judged by the
    // model and not by their own record. A steered switch needs the steered circuit, since the
    // drawn one would give a waveform that does not switch.
    const circuit::PulseResult result = s.steered ? circuit::pulseResponse(steeredCircuit(s.setup, p), s.setup, p)
                                                  : circuit::pulseResponse(s.setup, p);
    const circuit::Waveform& w = std::get<circuit::PulseResponse>(result).waveform;

    // A switch by the input signal shows its first frame on the tick that switched.
    std::size_t frame = 0;
    std::vector<Cause> told;
    // With a button the press shows no frame, and the first comes with the next tick. With the
    // signal the first is on the form already, so it is checked here and the loop starts at the
    // second.
    if (c.button == None) {
        EXPECT_EQ(levelsShown(form), s.frames[0].look.levels);
        told.push_back(s.frames[0].cause);
        frame = 1;
    }
    double time = 0;
    for (; frame < s.frames.size(); ++frame) {
        session.tick();
        plain.tick();
        const SwitchFrame& f = s.frames[frame];
        EXPECT_GE(f.time, time) << "frame " << frame;
        time = f.time;
        // The recorded time is the accepted point's, written to round-trip.
        const std::size_t k = pointAt(w, f.time);
        ASSERT_LT(k, w.times.size()) << "frame " << frame << " lies on an accepted point";
        // These branches and nodes belong to the flip-flop itself and are in each circuit played
        // here, so their indexes are read without a check, unlike those of the input network.
        const auto i = [&](const char* b) { return w.currents[k][*w.branchIndex(b)]; };
        const auto v = [&](const char* n) { return w.voltages[k][*w.nodeIndex(n)]; };
        // The order is that of the fields of CurrentLevels, so R4 stands before R2.
        const CurrentLevels model{stripeLevelOf(i("R1")), stripeLevelOf(i("R4")), stripeLevelOf(i("R2")),
                                  stripeLevelOf(i("R3")), stripeLevelOf(i("Q1.ic")), stripeLevelOf(i("Q2.ic"))};
        EXPECT_EQ(levelsShown(form), model) << "frame " << frame;
        EXPECT_EQ(inputShown(form), inputOfModel(form, w, k)) << "frame " << frame;
        EXPECT_TRUE(plainForm.wireStripes().empty()) << "off, no input stripes";
        const NeedlePair needles = needlesShown(form);
        EXPECT_EQ(needles.left, kLeftNeedles[static_cast<size_t>(needleStepOf(v("c1"), p.ucc))]) << "frame " << frame;
        EXPECT_EQ(needles.right, kRightNeedles[static_cast<size_t>(needleStepOf(v("c2"), p.ucc))]) << "frame " << frame;
        // No state is given while the collectors stand between the two, and then no lamp may be
        // lit.
        const std::optional<Start> state = circuit::stateOf(v("c1"), v("c2"), p.ucc);
        EXPECT_EQ(lit(form), !state ? Transistor::None : *state == Start::T1On ? Transistor::T1 : Transistor::T2)
            << "frame " << frame;
        const explain::Strip strip = session.strip();
        // The text speaks of the state being switched to, the opposite of the one the setup starts
        // from.
        EXPECT_EQ(strip.lead, causeText(f.cause, s.setup.from == Start::T1On ? Start::T2On : Start::T1On, s.pulls));
        // Causes that last several frames are noted once. One that came back after another would
        // be noted again, so the comparison with the chain also finds a cause told twice.
        if (told.empty() || told.back() != f.cause) told.push_back(f.cause);
    }
    // It starts where the one-tick flip starts and ends where it ends.
    EXPECT_EQ(s.frames.front().look.levels, stateRow(s.setup.from));
    EXPECT_EQ(s.frames.back().look.levels, stateRow(s.setup.from == Start::T1On ? Start::T2On : Start::T1On));
    if (!c.chain.empty()) {
        EXPECT_EQ(told, c.chain) << "each cause gets a frame, in the order of the chain";
        std::vector<Cause> found;
        // The causes as found in the transient, before frames were chosen. They are compared apart
        // from those told, so a failure shows whether the model or the choice of frames put them
        // out of order.
        for (const CauseTime& t : s.causes) found.push_back(t.cause);
        EXPECT_EQ(found, c.chain) << "the model's own currents put the causes in this order";
    }
    EXPECT_EQ(told.back(), Cause::Latched);
    // The input carried current on the way: its stripes were there, and they
    // go with the play.
    EXPECT_TRUE(std::any_of(s.frames.begin(), s.frames.end(), [](const SwitchFrame& f) {
        return std::any_of(f.input.begin(), f.input.end(), [](std::int8_t l) { return l != 0; });
    }));
    // Once played, the picture is the one-tick flip's again (a hidden
    // crossing may have been left elsewhere, unseen).
    session.tick();
    // The plain session gets the same tick, or its phase would be one behind when the pictures are
    // compared.
    plain.tick();
    EXPECT_FALSE(session.slowPlayback().playing());
    EXPECT_TRUE(form.wireStripes().empty());
    for (int id = 0; id < kElementCount; ++id) {
        const Element& a = form[static_cast<ElementId>(id)];
        const Element& b = plainForm[static_cast<ElementId>(id)];
        EXPECT_EQ(a.visible(), b.visible()) << a.name();
        // A hidden element's place is not seen, so only the visible ones must agree in position
        // and size.
        if (a.visible()) {
            EXPECT_TRUE(a.left() == b.left() && a.top() == b.top() && a.width() == b.width() &&
                        a.height() == b.height())
                << a.name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SlowSwitchTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             // A test's name may hold only letters, digits and underscores, so the
                             // rest is replaced: "shaper's thresholds" becomes
                             // shaper_s_thresholds. The names must still differ after that.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace kovarex::session

namespace kovarex::session {
namespace {

using enum ElementId;
using circuit::Start;

// A pulse with a fast falling edge: through the input's capacitor the fall
// drives the base it has just opened below 0 V, and the circuit falls back.
TEST(SlowSwitchFrames, APulseThatUndoesItselfShowsTheCurrentThatFlowedAndTheCircuitFallingBack) {
    const circuit::PulseSetup setup{circuit::Mode::PositivePulses, Start::T1On, "VG2",
                                    {5.0, 1e-6, 100e-9, 20e-6, 100e-9}};
    // The plan is made even though the circuit ends where it began: switched is then false, but
    // the frames are there to be looked at.
    const std::optional<SlowSwitch> s = planSlowSwitch(setup);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->switched);
    ASSERT_EQ(s->frames.size(), static_cast<size_t>(kSlowSwitchFrames));
    const CurrentLevels t1 = levelsFor(phase::kFirstT1, {});
    const CurrentLevels t2 = levelsFor(phase::kFirstT2, {});
    EXPECT_EQ(s->frames.front().look.levels, t1);
    EXPECT_EQ(s->frames.back().look.levels, t1) << "back where it was";
    EXPECT_EQ(s->frames.back().look.lit, Transistor::T1);
    EXPECT_EQ(s->frames.back().cause, Cause::FellBack);
    const bool t2Lit = std::any_of(s->frames.begin(), s->frames.end(), [](const SwitchFrame& f) { return f.look.lit == Transistor::T2; });
    EXPECT_TRUE(t2Lit) << "the rising edge did switch it for a while";
    // The middle frame may show T2 lit, but its currents must not have reached the levels of T2's
    // settled state.
    EXPECT_NE(s->frames[kSlowSwitchFrames / 2].look.levels, t2) << "but never settled there for long";
    // The state passed is the one the pulse was aiming at, T2, so the text for falling back names
    // T1.
    EXPECT_EQ(causeText(Cause::FellBack, Start::T2On, false).key, "slow-back-to-t1");
}

// A form with its session, for tests that need several side by side. The form comes first, as the
// session refers to it.
struct Running {
    TForm1 form;
    Session session{form};
    void into(ElementId mode) {
        // The mode is chosen before START because choosing one stops the animation. The fifteen
        // ticks then pass the power-up.
        session.click(mode);
        session.click(Panel7);
        for (int i = 0; i < 15; ++i) session.tick();
    }
};

// Stricter than the comparison after a play: hidden elements must also agree in place and size,
// and the phases must be equal.
bool samePicture(const TForm1& a, const TForm1& b) {
    for (int id = 0; id < kElementCount; ++id) {
        const Element& x = a[static_cast<ElementId>(id)];
        const Element& y = b[static_cast<ElementId>(id)];
        if (x.visible() != y.visible() || x.left() != y.left() || x.top() != y.top() || x.width() != y.width() ||
            x.height() != y.height())
            return false;
    }
    return a.Phase == b.Phase;
}

TEST(SlowSwitchPlayback, OffEveryTickIsTodaysAndTheToolTurnedOffStopsAPlay) {
    // One session never touches the tool, the other turns it on and off again before it starts.
    // Any trace left by the tool would show as a difference between them.
    Running plain, toggled;
    toggled.session.choose(Tool::SlowSwitch);
    EXPECT_TRUE(toggled.session.tool(Tool::SlowSwitch).checked);
    toggled.session.choose(Tool::SlowSwitch);
    EXPECT_FALSE(toggled.session.tool(Tool::SlowSwitch).checked);
    for (Running* r : {&plain, &toggled}) r->into(Panel4);  // the shaper switches by itself
    // Long enough for the shaper to switch several times, each of them in one tick in both
    // sessions.
    for (int i = 0; i < 200; ++i) {
        plain.session.tick();
        toggled.session.tick();
        ASSERT_FALSE(toggled.session.slowPlayback().playing());
        ASSERT_TRUE(samePicture(plain.form, toggled.form)) << "tick " << i;
    }
    Running playing;
    playing.into(Panel2);
    playing.session.choose(Tool::SlowSwitch);
    playing.session.click(Button3);
    // One tick shows the first frame, so the tool is turned off in the middle of a play and not
    // merely before it.
    playing.session.tick();
    ASSERT_TRUE(playing.session.slowPlayback().playing());
    playing.session.choose(Tool::SlowSwitch);
    EXPECT_FALSE(playing.session.slowPlayback().playing());
}

// Said and sounded when the picture gets there: the frame that lights the
// transistor coming to conduct, for a press and for the input signal alike.
TEST(SlowSwitchPlayback, TheSoundTheAnnouncementAndTheDescriptionComeWithTheFrameThatLightsTheNewState) {
    struct Case {
        ElementId mode;
        ElementId button;  // None: the shaper's signal switches it
    };
    for (const Case c : {Case{Panel2, Button3}, Case{Panel6, Button3}, Case{Panel4, None}}) {
        Running r;
        r.session.choose(Tool::Sound);
        r.into(c.mode);
        for (int i = 0; i < 20; ++i) r.session.tick();  // past the last second's news
        r.session.choose(Tool::SlowSwitch);
        // The state is read before anything switches, as the one the view must keep reporting
        // until the new lamp is lit.
        const Conducting before = r.session.view().conducting;
        // Holds the record of the latest event, be it the press, the tick that began the play or
        // the tick of a frame, so the loop below can judge them all alike.
        ChangeRecord record;
        if (c.button != None) {
            record = r.session.click(c.button);
        } else {
            for (int i = 0; i < 400 && !r.session.slowPlayback().playing(); ++i) record = r.session.tick();
        }
        ASSERT_TRUE(r.session.slowPlayback().playing()) << static_cast<int>(c.mode);
        const std::vector<SwitchFrame> frames = r.session.slowPlayback().current()->frames;
        // The last frame shows the state the switch ends in. The search for the first frame with
        // that lamp therefore always finds one.
        const Transistor to = frames.back().look.lit;
        const auto lights = std::find_if(frames.begin(), frames.end(), [&](const SwitchFrame& f) { return f.look.lit == to; });
        const size_t at = static_cast<size_t>(lights - frames.begin());
        ASSERT_GT(at, 1u) << "the new state is some frames away";
        // This counts the frames shown so far and is not an index. If the lamp comes on in frame
        // 7, the news must come when shown is 8, and with no other count.
        size_t shown = c.button == None ? 1 : 0;  // the signal's tick showed the first frame
        for (;; ++shown) {
            const bool reached = shown > at;
            EXPECT_EQ(r.session.view().conducting == before, !reached) << "frame " << shown;
            EXPECT_EQ(record.has(Topic::Description), shown == at + 1) << "frame " << shown;
            EXPECT_EQ(record.announcement.has_value(), shown == at + 1) << "frame " << shown;
            EXPECT_EQ(record.sound == Sound::Rising || record.sound == Sound::Falling, shown == at + 1)
                << "frame " << shown;
            if (shown == 0) {
                EXPECT_EQ(record.sound, Sound::None) << "no click of a pulse that found the state held";
            }
            // The loop has no limit of its own and ends here, with the frame that brings the news,
            // so later frames are not looked at.
            if (shown == at + 1) {
                ASSERT_TRUE(record.announcement);
                EXPECT_NE(record.announcement->text.find(r.session.sceneDescription()), std::string::npos)
                    << record.announcement->text;
                break;
            }
            record = r.session.tick();
        }
    }
}

// The tasks judge the circuit, not the picture: a press that switches it is
// one at once, never a press that changed nothing, however slowly it plays.
TEST(SlowSwitchPlayback, TheTasksSeeTheSwitchAtThePress) {
    // The same press is judged under two opposite goals: it must reach the first and leave the
    // second open.
    for (const char* goal : {"switch-with-ug2", "press-without-change"}) {
        Running r;
        r.session.choose(Tool::SlowSwitch);
        // The smallest set that will do: a title and a single step with its prompt and goal.
        tasks::ParseResult set = tasks::parseTaskSet(std::string("set: S\nstep:\nprompt: P\ngoal: ") + goal + "\n");
        r.session.openTasks(std::get<tasks::TaskSet>(std::move(set)));
        r.into(Panel2);
        r.session.click(Button3);
        ASSERT_TRUE(r.session.slowPlayback().playing());
        // No tick follows the press, so what the tasks report was decided by the click alone,
        // while not one frame had been shown.
        EXPECT_EQ(r.session.tasks()->state().goalReached, std::string(goal) == "switch-with-ug2") << goal;
    }
}

// The waveform's node at t, straight between the accepted points around it.
double waveformAt(const circuit::Waveform& w, std::size_t node, double t) {
    // This finds the first point later than t, so the one before it is at t or earlier and the two
    // times differ. Before the first point and from the last one on there is no pair, and the end
    // value is given. With points at 2 and 4, t = 3 gives f = 0.5.
    const auto after = std::upper_bound(w.times.begin(), w.times.end(), t);
    if (after == w.times.begin()) return w.voltages.front()[node];
    if (after == w.times.end()) return w.voltages.back()[node];
    const std::size_t j = static_cast<std::size_t>(after - w.times.begin());
    const double f = (t - w.times[j - 1]) / (w.times[j] - w.times[j - 1]);
    return w.voltages[j - 1][node] + (w.voltages[j][node] - w.voltages[j - 1][node]) * f;
}

// While a switch plays, the scope shows that switch's transient over the
// span of its frames, its sweep at the frame shown; then the mode's own again.
TEST(SlowSwitchPlayback, TheScopeShowsTheSwitchsTransientWithItsSweepAtTheFrameShown) {
    struct Case {
        ElementId mode;
        ElementId button;
    };
    for (const Case c : {Case{Panel2, Button3}, Case{Panel8, Button5}}) {  // drawn, and steered
        Running r;
        r.into(c.mode);
        r.session.showScope(scope::View::Time);
        // A copy, because the scope puts the played switch's traces in place of these.
        const scope::Traces own = r.session.scope().traces();
        r.session.choose(Tool::SlowSwitch);
        r.session.click(c.button);
        ASSERT_TRUE(r.session.slowPlayback().playing());
        const SlowSwitch s = *r.session.slowPlayback().current();
        EXPECT_FALSE(r.session.scope().played()) << "no frame shown before the first tick";
        const circuit::Parameters p = circuit::defaultParameters();
        const circuit::PulseResult result = s.steered ? circuit::pulseResponse(steeredCircuit(s.setup, p), s.setup, p)
                                                      : circuit::pulseResponse(s.setup, p);
        const circuit::Waveform& w = std::get<circuit::PulseResponse>(result).waveform;
        for (size_t frame = 0; frame < s.frames.size(); ++frame) {
            r.session.tick();
            // Fetched anew for each frame, since the tick before it changes what is played.
            const auto& played = r.session.scope().played();
            ASSERT_TRUE(played) << "frame " << frame;
            EXPECT_EQ(played->at, s.frames[frame].time);
            EXPECT_EQ(played->frame, static_cast<int>(frame));
            const scope::Traces& traces = r.session.scope().traces();
            ASSERT_EQ(traces.times.size(), static_cast<size_t>(scope::kColumns));
            // The plot must span all the frames, or the sweep would leave it during the play.
            EXPECT_LE(traces.times.front(), s.frames.front().time);
            EXPECT_GE(traces.times.back(), s.frames.back().time);
            // The frames spread across the plot rather than crowd the run's start.
            EXPECT_LT(scope::columnX(traces, s.frames.front().time), scope::kPlotLeft + scope::kColumns / 5);
            // The first frame has to lie in the left fifth of the columns and the last in the
            // right fifth.
            EXPECT_GT(scope::columnX(traces, s.frames.back().time), scope::kPlotRight - scope::kColumns / 5);
            // The curves are those of the whole switch, so comparing them column by column at the
            // first frame is enough; the later frames only move the sweep.
            if (frame != 0) continue;
            // Each label with the circuit's node it is drawn from: the output is the second
            // transistor's collector, so Uout reads c2.
            for (const auto& [label, node] : {std::pair{"UB1", "b1"}, std::pair{"UB2", "b2"}, std::pair{"UC1", "c1"},
                                              std::pair{"Uout", "c2"}}) {
                const scope::Trace* trace = traces.trace(label);
                ASSERT_NE(trace, nullptr) << label;
                for (size_t j = 0; j < traces.times.size(); ++j)
                    ASSERT_NEAR(trace->volts[j], waveformAt(w, *w.nodeIndex(node), traces.times[j]), 1e-12)
                        << label << ", column " << j;
            }
            // The input's label follows from the source that is driven; a source other than VG1
            // and VG2 is the single Ug.
            const scope::Trace* input = traces.trace(s.setup.source == "VG2" ? "Ug2" : s.setup.source == "VG1" ? "Ug1" : "Ug");
            ASSERT_NE(input, nullptr);
            // The input is compared with the pulse's own formula and not with points of the
            // waveform, so its corners must be exact in each column.
            for (size_t j = 0; j < traces.times.size(); ++j)
                ASSERT_DOUBLE_EQ(input->volts[j], s.setup.pulse.at(traces.times[j])) << "column " << j;
        }
        r.session.tick();
        EXPECT_FALSE(r.session.slowPlayback().playing());
        EXPECT_FALSE(r.session.scope().played());
        EXPECT_EQ(r.session.scope().traces().times, own.times) << "the mode's own transient again";
    }
}

TEST(SlowSwitchPlayback, HeldTheFrameStaysAndEachStepShowsTheNext) {
    Running r;
    r.into(Panel2);
    r.session.choose(Tool::SlowSwitch);
    // Held before the press, so the play begins while no ticks come and its first frame waits for
    // a step.
    r.session.choose(Tool::Pause);
    r.session.click(Button3);
    ASSERT_TRUE(r.session.slowPlayback().playing());
    const std::vector<SwitchFrame> frames = r.session.slowPlayback().current()->frames;
    for (size_t k = 0; k < frames.size(); ++k) {
        r.session.choose(Tool::Step);
        ASSERT_EQ(r.form[ElementId::Image17].visible(), frames[k].look.lit == Transistor::T1) << "step " << k;
        ASSERT_EQ(r.form[ElementId::Image22].visible(), frames[k].look.lit == Transistor::T2) << "step " << k;
        // This wire's width is the current level of R1, so the thickness is seen to move with the
        // frame as well as the lamps.
        ASSERT_EQ(r.form[ElementId::Image12].width(), frames[k].look.levels.LevelR1) << "step " << k;
        EXPECT_FALSE(r.session.timerRuns()) << "still held";
    }
    // The last frame stays until one more step ends the play, just as one more tick does when
    // running.
    r.session.choose(Tool::Step);
    EXPECT_FALSE(r.session.slowPlayback().playing());
}

TEST(SlowSwitchPlayback, ALessonLinkTurnsItOnAndTheLinkOfThePresentKeepsIt) {
    Lesson lesson;
    // A key without a value is passed as an empty one, and that turns the tool on.
    const std::vector<std::pair<std::string_view, std::string_view>> good{{"slowswitch", ""}};
    EXPECT_TRUE(readLesson(lesson, good).empty());
    EXPECT_TRUE(lesson.slowSwitch);
    Lesson refused;
    const std::vector<std::pair<std::string_view, std::string_view>> bad{{"slowswitch", "on"}};
    EXPECT_EQ(readLesson(refused, bad),
              std::vector<std::string>{"slowswitch=on is ignored; it takes no value, 1, yes, true"});
    TForm1 form;
    Session session(form);
    session.openLesson(lesson);
    EXPECT_TRUE(session.slowSwitchOn());
    const std::string query = lessonQuery(session.currentLesson());
    // It is written last in the link, after the keys that were there before it.
    EXPECT_TRUE(query.ends_with("&slowswitch=1")) << query;
    const std::vector<std::pair<std::string, std::string>> owned = queryPairs(query);
    // The views point into the strings above, which must outlive the reading.
    const std::vector<std::pair<std::string_view, std::string_view>> pairs(owned.begin(), owned.end());
    Lesson again;
    EXPECT_TRUE(readLesson(again, pairs).empty());
    EXPECT_TRUE(again.slowSwitch);
}

}  // namespace
}  // namespace kovarex::session

namespace kovarex::session {
namespace {

// The recorded frames are what the model computes: a change of the model, of
// the rules that make frames of it or of the inputs shows here until
// kovarex-slow-switch-table has written them anew.
TEST(SlowSwitchRecords, EveryInputThatSwitchesIsRecordedAsTheModelComputesIt) {
    int recorded = 0;
    for (const circuit::PulseSetup& input : switchingInputs()) {
        const std::optional<SlowSwitch> computed = planSlowSwitch(input);
        ASSERT_TRUE(computed.has_value());
        const std::optional<SlowSwitch> record = recordedSlowSwitch(input);
        // Names the input in a failure's message: its source, the number of its mode and the state
        // it starts from.
        const std::string what = std::string(input.source) + " of mode " + std::to_string(static_cast<int>(input.mode)) +
                                 (input.from == circuit::Start::T1On ? " from T1" : " from T2");
        // An input that leaves the circuit in its state must have no record either, so that a
        // press which changes nothing starts no play. It is not counted.
        if (!computed->switched) {
            EXPECT_FALSE(record.has_value()) << what << ": nothing to play";
            continue;
        }
        ++recorded;
        ASSERT_TRUE(record.has_value()) << what;
        EXPECT_EQ(record->steered, computed->steered) << what;
        EXPECT_EQ(record->pulls, computed->pulls) << what;
        EXPECT_EQ(record->setup.source, computed->setup.source) << what;
        EXPECT_EQ(record->setup.pulse.height, computed->setup.pulse.height) << what;
        // The sizes are asserted before the loops, which use one index for both lists.
        ASSERT_EQ(record->causes.size(), computed->causes.size()) << what;
        for (size_t i = 0; i < record->causes.size(); ++i) {
            EXPECT_EQ(record->causes[i].cause, computed->causes[i].cause) << what;
            EXPECT_DOUBLE_EQ(record->causes[i].time, computed->causes[i].time) << what;
        }
        ASSERT_EQ(record->frames.size(), computed->frames.size()) << what;
        for (size_t k = 0; k < record->frames.size(); ++k) {
            EXPECT_TRUE(record->frames[k].look == computed->frames[k].look) << what << ", frame " << k;
            EXPECT_EQ(record->frames[k].cause, computed->frames[k].cause) << what << ", frame " << k;
            EXPECT_EQ(record->frames[k].input, computed->frames[k].input) << what << ", frame " << k;
            // The times may differ only by the last few bits, which leaves room for rounding but
            // not for a frame taken from another point.
            EXPECT_DOUBLE_EQ(record->frames[k].time, computed->frames[k].time) << what << ", frame " << k;
        }
    }
    // Five modes with two switches make 10, and the common input adds 4. The count fails if an
    // input is dropped from the list, which the comparisons above could not notice.
    EXPECT_EQ(recorded, 14) << "two switches of each mode, four of the common input (two buttons from either state)";
}

}  // namespace
}  // namespace kovarex::session
