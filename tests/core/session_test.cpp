// The session above the form, without any toolkit: what both shells are told
// after each event, and the rules they no longer keep themselves.
#include <gtest/gtest.h>

#include "scene/bitmap.h"
#include "modes/selector_look.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

using enum Tool;

// A screen of 1920 x 1080, the explanation 55 layout pixels high.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The strip's height goes along with each area given, but it counts against the fit only while the
// explanation is shown.
constexpr int kStrip = 55;

// Each test gets its own form and session and plays the shell itself: it clicks, chooses tools and
// calls tick() by hand, so no real timer or window takes part and a run is the same each time.
class SessionTest : public ::testing::Test {
protected:
    // 633 x 377 is the scene's own size, so the window starts with an area that holds the picture
    // at exactly 1x.
    SessionTest() { session.setArea(633, 377, kStrip); }

    // Panel7 is START and STOP in one, so this must be called on a stopped session; on a running
    // one the click would stop it and the ticks would move nothing.
    void runInto(int ticks) {
        session.click(ElementId::Panel7);
        for (int i = 0; i < ticks; ++i) session.tick();
    }

    // The session is built on a reference to the form, so the form must be declared first: members
    // are constructed in this order and destroyed in reverse.
    TForm1 form;
    Session session{form};
};

TEST_F(SessionTest, HoldingKeepsTheTimerFromRunningAndAStepIsOneTickOnlyWhileHeld) {
    runInto(3);
    EXPECT_TRUE(session.timerRuns());
    EXPECT_FALSE(session.tool(Step).enabled) << "nothing is held to step";
    // Pause works as a switch: the first choice holds the running animation, the next one lets it
    // go on. Timer1.Enabled stays true throughout, because it tells that the animation was
    // started, while timerRuns() tells the shell whether ticks may come.
    const ChangeRecord held = session.choose(Pause);
    for (Topic t : {Topic::Pace, Topic::Title, Topic::Tools}) EXPECT_TRUE(held.has(t)) << static_cast<int>(t);
    EXPECT_FALSE(session.timerRuns());
    EXPECT_TRUE(form.Timer1.Enabled) << "held, not stopped";
    EXPECT_STREQ(session.tool(Pause).text, "Pokračovat");
    EXPECT_TRUE(session.tool(Step).enabled);
    EXPECT_NE(session.title().find("pozastaveno"), std::string::npos);

    // The phase is read while held, so the comparisons below count steps alone. The step made
    // while held raises it by one; the step chosen after the hold is released must leave it there,
    // since no tick is called in between.
    const int phase = form.Phase;
    EXPECT_FALSE(session.choose(Step).form.dirty.empty());
    EXPECT_EQ(form.Phase, phase + 1);
    session.choose(Pause);
    session.choose(Step);
    EXPECT_EQ(form.Phase, phase + 1) << "running, N does nothing";
    EXPECT_STREQ(session.tool(Pause).text, "Pozastavit");
}

TEST_F(SessionTest, TheSpeedsChangeOnlyTheRealInterval) {
    // The interval is the slowdown times 100 ms, so 2 gives 200. The order of the pairs matters: 3
    // comes right after 4 and is no speed on offer, so the interval stays at 400 rather than going
    // to 300.
    for (const auto& [slowdown, interval] : {std::pair{2, 200}, {4, 400}, {3, 400}, {1, 100}}) {
        session.setSpeed(slowdown);
        EXPECT_EQ(session.timerInterval(), interval) << slowdown;
    }
    // The form's own interval must stay at 100 whatever the speed, as the recorder's number of
    // frames is worked out from it.
    EXPECT_EQ(form.Timer1.Interval, 100);
}

TEST_F(SessionTest, ATickTellsOnlyWhatChanged) {
    // START changes the tools and the title, and those changes belong to the click's record. One
    // tick is let pass so that the record looked at next holds an ordinary tick's news only.
    runInto(1);
    const ChangeRecord tick = session.tick();
    EXPECT_FALSE(tick.has(Topic::Tools));
    EXPECT_FALSE(tick.has(Topic::Title));
    EXPECT_FALSE(tick.has(Topic::Zoom));
    EXPECT_FALSE(tick.form.dirty.empty()) << "the stripes moved";
    // The power-up ends in T1's state: the description says so once.
    int told = 0;
    // has() gives a bool, so the sum is the number of ticks that told a new description. The
    // power-up must end within these fifteen ticks for the count to reach one, and a description
    // repeated on later ticks would raise it above one.
    for (int i = 0; i < 15; ++i) told += session.tick().has(Topic::Description);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(session.view().conducting, Conducting::T1);
    EXPECT_TRUE(session.click(ElementId::Button3).has(Topic::Description)) << "the trigger button makes T2 conduct";
    EXPECT_EQ(session.view().conducting, Conducting::T2);
    const ChangeRecord shaper = session.click(ElementId::Panel4);
    EXPECT_TRUE(shaper.has(Topic::Description));
    EXPECT_EQ(session.view().mode, ElementId::Panel4);
    EXPECT_EQ(session.view().conducting, Conducting::Off) << "another mode stops the animation";
}

TEST_F(SessionTest, TheRecorderRestartsAtStartAndAddsAFramePerRunningTick) {
    // The history covers ten seconds of the form's time: 10 000 ms at 100 ms a tick make 100
    // frames.
    EXPECT_EQ(Recorder::framesFor(form.Timer1.Interval), 100u);
    // Only the number of frames and what is due are looked at, so any small picture will do.
    const Bitmap picture(4, 3);
    session.tick();
    EXPECT_EQ(session.recorder().due(), Recorder::Due::Nothing) << "stopped, a tick records nothing";
    session.click(ElementId::Panel7);
    // START asks for a restart, and the shell has to answer it with the first picture before the
    // ticks ask for frames.
    EXPECT_EQ(session.recorder().due(), Recorder::Due::Restart);
    session.recorder().restart(picture);
    // Fifty ticks more than the history holds, so the count afterwards shows that it stops growing
    // at 100. What is due is asserted before each add(), since a shell adds a picture only when
    // one is asked for.
    for (int i = 0; i < 150; ++i) {
        session.tick();
        ASSERT_EQ(session.recorder().due(), Recorder::Due::Frame);
        session.recorder().add(picture, {});
    }
    EXPECT_EQ(session.recorder().history().frameCount(), 100u) << "ten seconds of 100 ms ticks";
    session.click(ElementId::Panel7);  // STOP
    EXPECT_EQ(session.recorder().due(), Recorder::Due::Nothing);
}

// A GIF shows the frames recorded since the last START, so its name says the
// mode they were recorded in; a picture shows the present, and says its mode.
TEST_F(SessionTest, AGifIsNamedAfterTheModeItsFramesWereRecordedIn) {
    // The time is passed in rather than read from the clock, so the expected names can be written
    // out in full.
    constexpr WallClock kTime{2026, 12, 16, 10, 30};
    EXPECT_EQ(session.proposedFileName(kTime, "gif"), "kovarex-2026-12-16-10-30.gif") << "nothing recorded yet";
    session.click(ElementId::Panel4);
    // Nobody hands the recorder a picture here, so the name follows from START and the mode it was
    // pressed in, not from pictures kept.
    runInto(150);
    session.click(ElementId::Panel2);  // another mode stops the animation; the frames stay the shaper's
    EXPECT_EQ(session.proposedFileName(kTime, "gif"), "kovarex-tvarovac-2026-12-16-10-30.gif");
    EXPECT_EQ(session.proposedFileName(kTime, "png"), "kovarex-kladny-impuls-2026-12-16-10-30.png");
    // The new START alone moves the GIF's name to the present mode, before a single tick has
    // followed.
    session.click(ElementId::Panel7);
    EXPECT_EQ(session.proposedFileName(kTime, "gif"), "kovarex-kladny-impuls-2026-12-16-10-30.gif");
}

// Held, a trigger button's click shows in the picture at the next step (N):
// the strip tells its news and the new state with that step, not before, and
// at once when the animation is not held.
TEST_F(SessionTest, HeldAClickIsExplainedWithTheStepThatShowsIt) {
    session.choose(Explanation);
    // Thirty ticks go well past the power-up, so the circuit rests in T1's state when it is held.
    runInto(30);
    session.choose(Pause);
    const explain::Strip before = session.view().strip;
    // The first click gives T2 the current and the second gives it back to T1. The circuit thus
    // ends in the state it was held in, and the strip that comes with the step must differ from
    // the old one by its news.
    for (ElementId trigger : {ElementId::Button3, ElementId::Button5}) {
        const ChangeRecord click = session.click(trigger);
        EXPECT_FALSE(click.has(Topic::Strip)) << "the picture has not changed yet";
        EXPECT_EQ(session.view().strip, before);
    }
    const ChangeRecord step = session.choose(Step);
    EXPECT_TRUE(step.has(Topic::Strip));
    // stripOf() works the strip out afresh from the form. While held, the session keeps the older
    // strip on purpose, so the two agree again only once the step has shown the clicks.
    EXPECT_EQ(session.view().strip, explain::stripOf(form));
    EXPECT_EQ(session.view().strip.lead, explain::explain(form).event) << "the click is the news";
    EXPECT_NE(session.view().strip, before);

    // This choice releases the hold. The strip is copied again, because the step has changed it
    // since the first copy.
    session.choose(Pause);
    const explain::Strip running = session.view().strip;
    EXPECT_TRUE(session.click(ElementId::Button3).has(Topic::Strip)) << "running, the strip tells it at once";
    EXPECT_EQ(session.view().strip, explain::stripOf(form));
    EXPECT_NE(session.view().strip, running);

    // Held once more with a click waiting to be shown. STOP does not wait for a step: it brings
    // the strip up to the form's state in its own record.
    session.choose(Pause);
    session.click(ElementId::Button5);
    EXPECT_TRUE(session.click(ElementId::Panel7).has(Topic::Strip)) << "STOP shows in the picture at once, and so in the strip";
    EXPECT_EQ(session.view().strip, explain::stripOf(form));
}

TEST_F(SessionTest, FullScreenAndAMaximisedWindowShowTheFitAndGiveBackTheZoom) {
    session.choose(Zoom2);
    EXPECT_EQ(session.zoom().shown(), 2);
    EXPECT_TRUE(session.tool(Zoom2).checked);

    // The flag is set before the new area, so the session knows the large area is the full
    // screen's and keeps the window's 2x aside to give back later.
    session.setFullScreen(true);
    session.setArea(kWidth, kHeight, kStrip);
    // The height sets the limit: 1080 / 377 is about 2.86, while the width would allow 1920 / 633,
    // about 3.03. So 3x does not fit and the largest whole step below the fit is 2x.
    const double fit = kHeight / 377.0;
    EXPECT_DOUBLE_EQ(session.zoom().shown(), fit);
    EXPECT_TRUE(session.tool(ZoomFit).checked);
    EXPECT_TRUE(session.tool(FullScreen).checked);
    EXPECT_FALSE(session.tool(ZoomIn).enabled) << "nothing larger fits";
    EXPECT_FALSE(session.tool(Zoom3).enabled);
    session.choose(ZoomOut);
    EXPECT_EQ(session.zoom().shown(), 2);
    // The step after 2x would be 3x, which is past 2.86, so zooming in ends at the fit itself.
    session.choose(ZoomIn);
    EXPECT_DOUBLE_EQ(session.zoom().shown(), fit) << "back to the fit, never past it";
    EXPECT_EQ(session.choose(Zoom3).zoom, Zoom::Change::Shown) << "3x does not fit: the fit stays";
    EXPECT_DOUBLE_EQ(session.zoom().shown(), fit);

    session.setFullScreen(false);
    // 1266 x 754 is the scene at 2x, the size the window had room for at the zoom chosen before
    // full screen.
    session.setArea(1266, 754, kStrip);
    EXPECT_EQ(session.zoom().shown(), 2) << "the zoom of before";
    EXPECT_FALSE(session.tool(FullScreen).checked);

    // The window is set to fit before it is maximised. The 1x chosen afterwards belongs to the
    // maximised window only, so giving the window its size back must bring back the fitting and
    // not the 1x.
    session.choose(ZoomFit);
    session.setMaximised(true);
    session.setArea(kWidth, kHeight, kStrip);
    session.choose(Zoom1);
    EXPECT_EQ(session.zoom().shown(), 1);
    session.setMaximised(false);
    EXPECT_TRUE(session.zoom().fitting()) << "given back its size, the window shows what it showed before";
}

TEST_F(SessionTest, TheExplanationTakesItsHeightFromTheFit) {
    // In full screen the scene fills the height, so the strip's 55 pixels must come off it.
    // Without the strip the factor is 1080 / 377, about 2.86; with it, 1080 / 432, which is 2.5,
    // still below the 3.03 the width allows.
    session.setFullScreen(true);
    session.setArea(kWidth, kHeight, kStrip);
    const double without = session.zoom().shown();
    const ChangeRecord shown = session.choose(Explanation);
    EXPECT_TRUE(shown.has(Topic::Strip));
    EXPECT_TRUE(session.tool(Explanation).checked);
    EXPECT_LT(session.zoom().shown(), without);
    // The strip is drawn at the scene's factor: the two fill the height together.
    EXPECT_DOUBLE_EQ(session.zoom().shown(), std::min(kWidth / 633.0, kHeight / (377.0 + kStrip)));
}

// Tool::Sound hides the type's name here.
using Tone = kovarex::session::Sound;

// The sound each event names, step by step through one lesson: a step is a
// click (or, with None, ticks) and the sounds its records named.
struct SoundStep {
    // The click comes before the step's ticks; with None there are ticks alone.
    ElementId click;
    int ticks;
    // In the order heard. Records without a sound are left out, so an empty list means the whole
    // step is silent.
    std::vector<Tone> sounds;
};

std::vector<Tone> soundsOf(Session& session, const SoundStep& step) {
    std::vector<Tone> heard;
    const auto keep = [&heard](const ChangeRecord& r) {
        if (r.sound != Tone::None) heard.push_back(r.sound);
    };
    if (step.click != ElementId::None) keep(session.click(step.click));
    for (int i = 0; i < step.ticks; ++i) keep(session.tick());
    return heard;
}

TEST_F(SessionTest, TheOutputsEdgesRiseAndFallAndATakenPulseThatHoldsClicks) {
    using enum ElementId;
    const ChangeRecord on = session.choose(Tool::Sound);
    EXPECT_TRUE(on.has(Topic::Tools));
    EXPECT_TRUE(session.tool(Tool::Sound).checked);
    int n = 0;
    // The rows are one unbroken run on the same session: each starts from the state the row before
    // it left, so a row added, removed or moved changes what the later ones must sound like. The
    // number n names the row that failed.
    for (const SoundStep& step : std::initializer_list<SoundStep>{
             {None, 5, {}},              // stopped: nothing
             {Button3, 0, {}},           // a pulse the stopped circuit ignores
             {Panel7, 0, {}},            // START: the power-up is silent
             {Button3, 0, {}},           // a pulse during the power-up is not taken
             {None, 11, {Tone::Rising}},       // T1 wins: the output settles high, once
             {None, 30, {}},             // holding its state
             {Button3, 0, {Tone::Falling}},    // reset: the output goes low
             {Button3, 0, {Tone::Click}},      // again: taken, already held
             {None, 3, {}},
             {Button5, 0, {Tone::Rising}},     // set
             {Button5, 3, {Tone::Click}},
             {Panel7, 5, {}},            // STOP while high: silence, not a fall
             {Panel8, 0, {}},            // the common input, stopped
             {Panel7, 12, {Tone::Rising}},
             {Button5, 0, {Tone::Falling}},    // either button flips it
             {Button3, 0, {Tone::Rising}},
             {Panel2, 3, {}},            // choosing a mode stops it
         }) {
        // Calling soundsOf() is what moves the lesson on, so it must be called exactly once for
        // each row.
        EXPECT_EQ(soundsOf(session, step), step.sounds) << "step " << n;
        ++n;
    }
}

TEST_F(SessionTest, TheShapersAndTheDividersEdgesAlternateAndSoundOffIsSilent) {
    for (const ElementId mode : {ElementId::Panel4, ElementId::Panel5}) {
        for (const bool soundOn : {true, false}) {
            // Each mode is run on a form of its own, once with sound and once without, so neither
            // the phase nor the sound setting of one run reaches the next. The fixture's session
            // is not used.
            TForm1 f;
            Session s(f);
            if (soundOn) s.choose(Tool::Sound);
            s.click(mode);
            s.click(ElementId::Panel7);
            std::vector<Tone> heard;
            for (int i = 0; i < 200; ++i) {
                // The state is read on both sides of the tick, so a change can be laid at that
                // very tick: from T2 to T1 it must sound Rising, from T1 to T2 Falling. A change
                // to Off is left out, for it is no edge of the output.
                const bool highBefore = s.view().conducting == Conducting::T1;
                const ChangeRecord r = s.tick();
                const bool high = s.view().conducting == Conducting::T1;
                if (r.sound != Tone::None) heard.push_back(r.sound);
                if (soundOn && high != highBefore && s.view().conducting != Conducting::Off) {
                    EXPECT_EQ(r.sound, high ? Tone::Rising : Tone::Falling) << "tick " << i;
                }
            }
            if (!soundOn) {
                EXPECT_TRUE(heard.empty()) << static_cast<int>(mode);
                continue;
            }
            // Two hundred ticks must hold at least two full periods, or the alternation below
            // would prove little. The first sound is Rising because the power-up ends with T1
            // conducting and the output high.
            ASSERT_GE(heard.size(), 4u) << static_cast<int>(mode);
            for (size_t i = 0; i < heard.size(); ++i)
                EXPECT_EQ(heard[i], i % 2 == 0 ? Tone::Rising : Tone::Falling) << static_cast<int>(mode) << " " << i;
            EXPECT_EQ(s.click(ElementId::Panel7).sound, Tone::None) << "STOP";
        }
    }
}

TEST_F(SessionTest, ToolsThatNeedTheShellComeBackAsItsRequest) {
    for (Tool t : {SavePicture, CopyPicture, SaveGif, CopyLink, About}) {
        const ChangeRecord record = session.choose(t);
        // Asserted, not expected, because the next line reads the optional.
        ASSERT_TRUE(record.request.has_value()) << toolDef(t).id;
        EXPECT_EQ(*record.request, t);
    }
    EXPECT_FALSE(session.choose(Pause).request.has_value());
    EXPECT_TRUE(session.setGifRunning(true).has(Topic::Tools));
    EXPECT_FALSE(session.tool(SaveGif).enabled) << "one GIF at a time";
}

TEST(ToolTable, NoKeyTakesTheTriggerButtonsKeysAndEveryIdIsUnique) {
    for (const ToolDef& a : kTools) {
        // find() looks for the name anywhere in the tool's key text, so a combination such as
        // Shift+Tab is refused as well as Tab alone.
        for (std::string_view key : {"Tab", "Space", "Return", "Enter"}) EXPECT_EQ(a.keys.find(key), std::string_view::npos);
        for (const ToolDef& b : kTools)
            if (&a != &b) {
                EXPECT_NE(a.id, b.id);
            }
    }
    int entries = 0;
    // The comparison adds 1 for a row that opens a tool and 0 for the menu's other rows.
    for (const MenuRow& row : kMenu) entries += row.row == Row::ToolEntry;
    EXPECT_EQ(entries, static_cast<int>(kToolCount)) << "every tool has its entry in the menu";
}

}  // namespace
}  // namespace kovarex::session

namespace kovarex::session {
namespace {

// A link and the command line read a lesson by the same rules; what a link
// carries besides is someone else's, and a bad value is left out alone.
TEST(Lesson, ALinkIsReadKeyByKeyAndABadValueIsLeftOutWithWhatItTakes) {
    struct Case {
        std::string query;
        Lesson lesson;
        // One message for each value left out, in the order of the query. A key the lesson does
        // not know, such as utm_source, gives none.
        std::vector<std::string> messages;
    };
    // A lesson holds its language as a pointer into the table. Were it null here, the lang=en case
    // would expect a lesson with no language at all.
    const texts::Language* english = texts::languageFromCode("en");
    ASSERT_NE(english, nullptr);
    // When a key is repeated the last one counts, even a bad one: speed=2&speed=9 leaves no speed.
    // A long value is cut to 60 bytes in its message, but never inside a character: 59 letters and
    // a two-byte one make 61 bytes, so the cut falls after the 59. Percent signs are decoded
    // first, so %73haper reads as shaper.
    for (const Case& c : {
             Case{"", {}, {}},
             Case{"?mode=shaper&run&speed=2", {.mode = ElementId::Panel4, .run = true, .speed = 2}, {}},
             Case{"run=yes&explain=true&zoom=fit", {.run = true, .fit = true, .explain = true}, {}},
             Case{"zoom=3&lang=en&utm_source=mail", {.zoom = 3, .language = english}, {}},
             Case{"zoom=fit&zoom=2", {.zoom = 2}, {"zoom=fit is ignored; zoom is given again later"}},
             Case{"speed=2&speed=9", {}, {"speed=2 is ignored; speed is given again later",
                                          "speed=9 is ignored; it takes 1, 2, 4"}},
             Case{"speed=2.0&zoom=0x2&mode=" + std::string(70, 'x'),
                  {},
                  {"speed=2.0 is ignored; it takes 1, 2, 4", "zoom=0x2 is ignored; it takes 1, 2, 3, fit",
                   "mode=" + std::string(60, 'x') + "… is ignored; it takes plus, minus, single, common, shaper, divider"}},
             Case{"mode=" + std::string(59, 'x') + "\u010d",
                  {},
                  {"mode=" + std::string(59, 'x') + "… is ignored; it takes plus, minus, single, common, shaper, divider"}},
             Case{"mode=square&speed=3&zoom=02&run=no&lang=en-GB",
                  {},
                  {"mode=square is ignored; it takes plus, minus, single, common, shaper, divider",
                   "speed=3 is ignored; it takes 1, 2, 4", "zoom=02 is ignored; it takes 1, 2, 3, fit",
                   "run=no is ignored; it takes no value, 1, yes, true",
                   "lang=en-GB is ignored; it takes " + texts::languageCodes()}},
             Case{"mode=%73haper&speed=4&", {.mode = ElementId::Panel4, .speed = 4}, {}},
             Case{"contrast&explain=1", {.explain = true, .contrast = true}, {}},
             Case{"contrast=on", {}, {"contrast=on is ignored; it takes no value, 1, yes, true"}},
             Case{"sound=1&run", {.run = true, .sound = true}, {}},
             Case{"sound=off", {}, {"sound=off is ignored; it takes no value, 1, yes, true"}},
             Case{"values&mode=divider", {.mode = ElementId::Panel5, .values = true}, {}},
             Case{"values=0", {}, {"values=0 is ignored; it takes no value, 1, yes, true"}},
         }) {
        // queryPairs() returns strings of its own and readLesson() takes views into them, so the
        // strings must stay alive, unchanged, until the reading is done.
        const std::vector<std::pair<std::string, std::string>> owned = queryPairs(c.query);
        std::vector<std::pair<std::string_view, std::string_view>> pairs(owned.begin(), owned.end());
        Lesson lesson;
        EXPECT_EQ(readLesson(lesson, pairs), c.messages) << c.query;
        EXPECT_EQ(lesson, c.lesson) << c.query;
    }
}

// tasks= names a built-in set, which the session opens, or a teacher's file,
// which the shell reads; a link's file is fetched only from its own site.
TEST(Lesson, TasksNameABuiltInSetOrAFileAndALinksFileStaysOnItsSite) {
    // Accepted are a bare name and a relative path to a .txt file. Refused are a leading slash or
    // two, a scheme, a step up with two dots, a query, a backslash, another ending and an ending
    // without a name.
    for (const auto& [value, onSite] : {std::pair{"schmitt", true}, {"ulohy/moje.txt", true}, {"moje-1_b.txt", true},
                                        {"/etc/ulohy.txt", false}, {"//jinde.cz/u.txt", false},
                                        {"https://jinde.cz/u.txt", false}, {"../u.txt", false}, {"u.txt?x=1", false},
                                        {"ulohy\\u.txt", false}, {"moje.pdf", false}, {".txt", false}})
        EXPECT_EQ(tasksOnSite(value), onSite) << value;
    Lesson lesson;
    const std::pair<std::string_view, std::string_view> bad[] = {{"tasks", ""}};
    EXPECT_EQ(readLesson(lesson, bad).size(), 1u) << "an empty name names nothing";
    // The tasks are given first and the mode second, yet the link written from the lesson puts the
    // mode first: its order is fixed and does not follow the one read.
    const std::pair<std::string_view, std::string_view> named[] = {{"tasks", "schmitt"}, {"mode", "minus"}};
    EXPECT_TRUE(readLesson(lesson, named).empty());
    EXPECT_EQ(lessonQuery(lesson), "mode=minus&tasks=schmitt");
    TForm1 form;
    Session session(form);
    const ChangeRecord record = session.openLesson(lesson);
    ASSERT_NE(session.tasks(), nullptr);
    EXPECT_TRUE(record.has(Topic::Tasks));
    EXPECT_TRUE(session.tool(Tasks).checked);
    EXPECT_TRUE(isActive(form, ElementId::Panel2)) << "the set's first step puts its mode in place after the lesson's";
    lesson.tasks = "/home/ucitel/moje.txt";
    Session other(form);
    other.openLesson(lesson);
    EXPECT_EQ(other.tasks(), nullptr) << "a file is the shell's to read";
    EXPECT_EQ(lessonQuery(lesson), "mode=minus") << "a link never carries a path off its site";
}

TEST(Lesson, TheLinkOfThePresentSettingOpensItAgain) {
    TForm1 form;
    Session session(form);
    session.setArea(633, 377, 55);
    // No language is given, so the session keeps its own, and the link must name that one.
    Lesson lesson{.mode = ElementId::Panel5, .run = true, .speed = 4, .zoom = 2, .explain = true, .sound = true,
                  .logic = true};
    session.openLesson(lesson);
    EXPECT_TRUE(session.soundOn());
    session.choose(Tool::Zoom2);
    session.choose(Tool::Explanation);
    EXPECT_TRUE(form.Timer1.Enabled) << "START after the mode, which stops it";
    EXPECT_EQ(session.timerInterval(), 400);
    // The link is written from the session's present state, not from the lesson that was opened.
    // It names the language although the lesson had none.
    const std::string query = lessonQuery(session.currentLesson());
    EXPECT_TRUE(session.logicShown());
    EXPECT_EQ(query, "mode=divider&run&speed=4&zoom=2&lang=cs&explain=1&sound=1&logic=1");
    const std::vector<std::pair<std::string, std::string>> owned = queryPairs(query);
    std::vector<std::pair<std::string_view, std::string_view>> pairs(owned.begin(), owned.end());
    Lesson read;
    EXPECT_TRUE(readLesson(read, pairs).empty());
    // The one difference expected after the round trip is the language, cs, the first in the
    // table. With it filled in, the two lessons must be equal field by field.
    lesson.language = &texts::languages().front();
    EXPECT_EQ(read, lesson);
}

}  // namespace
}  // namespace kovarex::session
