// The experiment in the session: the model's values as a teacher writes them,
// its verdict in words, and the picture it drives only away from the defaults.
#include <gtest/gtest.h>

#include "animation/level_table.h"
#include "scene/compositor.h"
#include "session/session.h"
#include "texts/translation.h"

namespace kovarex::session {
namespace {

// Gives the table's own entry by reference, so that a test can take its address for a Setting.
// Both β and beta find the same parameter. The name must be one the table knows, since the result
// is dereferenced unchecked.
const circuit::ParameterDef& def(std::string_view name) { return *parameterNamed(name); }

struct VerdictCase {
    const char* name;
    std::vector<std::pair<const char*, double>> values;
    double pulseHeight;
    // Two separate questions: whether the circuit keeps a state by itself, and whether a press of
    // this height flips it. A circuit can hold and still ignore the pulse, as in the 0.1 nF case.
    bool holds;
    bool pulseSwitches;
    const char* czech;  // a part of the verdict in words
};

TEST(Experiment, VerdictsPulsesAndTheirWords) {
    const VerdictCase cases[] = {
        {"defaults", {}, 5, true, true, "vodivý tranzistor má 6,9× víc proudu báze"},
        {"Rb 47k, beta 30", {{"Rb", 47e3}, {"beta", 30}}, 5, false, false, "oba kolektory mají 5,05 V"},
        // At the edge of the active region the press's charge leaks away before T2 latches.
        {"Rb 47k, at the edge", {{"R2", 47e3}}, 5, true, false, "není nasycený, jeho kolektor má 1,84 V"},
        {"a weak pulse through 1 nF", {}, 0.7, true, true, "6,9×"},
        {"a weak pulse through 0.1 nF", {{"Cin", 0.1e-9}}, 0.7, true, false, "6,9×"},
    };
    for (const VerdictCase& k : cases) {
        SCOPED_TRACE(k.name);
        Experiment e;
        for (const auto& [name, value] : k.values) ASSERT_TRUE(e.set(def(name), value));
        e.setPulseHeight(k.pulseHeight);
        // The pulse height counts too: a case with no changed value but a pulse of 0.7 V is not at
        // the defaults.
        EXPECT_EQ(e.atDefaults(), k.values.empty() && k.pulseHeight == 5);
        ASSERT_TRUE(e.update(circuit::Mode::PositivePulses));
        EXPECT_FALSE(e.update(circuit::Mode::PositivePulses)) << "worked out once, not again";
        EXPECT_FALSE(e.result().failed);
        EXPECT_EQ(e.result().holds, k.holds);
        EXPECT_EQ(e.result().pulseSwitches, k.pulseSwitches);
        EXPECT_NE(verdictText(e.result()).find(k.czech), std::string::npos) << verdictText(e.result());
    }
}

// A screen reader hears the verdict through the session's announcer: when the
// panel opens and each time the words change, once and politely (at the end
// of the second while the animation runs); a value that leaves the verdict as
// it was, another language and a closed panel say nothing of it.
TEST(Experiment, TheVerdictIsAnnouncedOnceWhenItChanges) {
    TForm1 form;
    Session session(form);
    // The announcement is read only when its topic is set; otherwise an empty string stands for
    // silence.
    const auto said = [](const ChangeRecord& r) {
        return r.has(Topic::Announcement) ? r.announcement->text : std::string();
    };
    const std::string opened = said(session.choose(Tool::Experiment));
    EXPECT_NE(opened.find("6,9× víc proudu báze"), std::string::npos) << opened;
    const std::string weaker = said(session.setParameter(def("Rb"), 47e3));
    EXPECT_NE(weaker.find("není nasycený"), std::string::npos) << weaker;
    EXPECT_EQ(said(session.setParameter(def("Rb"), 47e3)), "") << "nothing changed";
    EXPECT_EQ(said(session.setPulseHeight(3)), "") << "the pulse's words are no verdict";
    EXPECT_EQ(said(session.setLanguage(*texts::languageFromCode("en"))), "");
    // The phrases searched for below are Czech, so the language has to go back first.
    session.setLanguage(texts::czech());
    // Running, a change waits for the second to end and is said then, once.
    session.resetParameters();
    session.click(ElementId::Panel7);
    for (int i = 0; i < 10; ++i) session.tick();
    const ChangeRecord changed = session.setParameter(def("Rb"), 47e3);
    // Twelve ticks after the change leave time for the held-back words to come out. The record of
    // the change itself is counted too, and the sum must be one: words said twice fail as much as
    // words not said.
    std::vector<std::string> told;
    for (int i = 0; i < 12; ++i)
        if (const std::string t = said(session.tick()); t.find("není nasycený") != std::string::npos) told.push_back(t);
    EXPECT_EQ(told.size() + (said(changed).find("není nasycený") != std::string::npos ? 1 : 0), 1u);
    session.choose(Tool::Experiment);
    EXPECT_EQ(said(session.setParameter(def("Rb"), 10e3)).find("Obvod si stav"), std::string::npos) << "the panel is closed";
}

TEST(Experiment, WordsTakeTheLanguagesDecimalSeparator) {
    Experiment e;
    e.set(def("Rb"), 47e3);
    e.set(def("β"), 30);
    e.update(circuit::Mode::PositivePulses);
    for (const texts::Language& language : texts::languages()) {
        // The result is worked out once and worded anew for each language, so the decimal
        // separator must come from the language set at that moment. The setting outlives this
        // test, hence the return to Czech at the end.
        texts::setLanguage(language);
        const std::string text = verdictText(e.result());
        const std::string expected = std::string(language.code) == "en" ? "5.05 V" : "5,05 V";
        EXPECT_NE(text.find(expected), std::string::npos) << language.code << ": " << text;
    }
    texts::setLanguage(texts::czech());
}

struct SettingCase {
    const char* name;
    const char* value;
    std::optional<std::pair<const char*, double>> setting;  // the table's name and value
    const char* message;  // a part of the refusal
};

TEST(Experiment, NamesAndValuesAsATeacherWritesThem) {
    // R2 and R3 name Rb, R1 and R4 name Rc. A decimal comma and an exponent are taken, as are
    // values exactly on a limit, such as 100p for Cin and 500 for beta. A leading plus, a space, a
    // hexadecimal number, an infinity or a foreign unit is refused.
    const SettingCase cases[] = {
        {"R2", "47k", {{"Rb", 47e3}}, ""},
        {"R3", "47kΩ", {{"Rb", 47e3}}, ""},
        {"R1", "2.2k", {{"Rc", 2.2e3}}, ""},
        {"R4", "2200ohm", {{"Rc", 2.2e3}}, ""},
        {"beta", "30", {{"β", 30}}, ""},
        {"β", "500", {{"β", 500}}, ""},
        {"Cin", "100p", {{"Cin", 100e-12}}, "Cin takes"},
        {"Cin", "0.1nF", {{"Cin", 0.1e-9}}, ""},
        {"Ucc", "0", {{"Ucc", 0}}, ""},
        {"k", "1.3", {{"k", 1.3}}, ""},
        {"Rb", "470k", {}, "Rb=470k is ignored; Rb takes a value in Ω with an optional prefix (p n u m k M), 1 kΩ to 100 kΩ"},
        {"beta", "many", {}, "beta=many is ignored; beta takes a number, 5 to 500"},
        {"Ucc", "6A", {}, "Ucc takes a value in V"},
        {"Cin", "1e-20", {}, "100 pF to 100 nF"},
        {"R2", "4,7k", {{"Rb", 4.7e3}}, ""},
        {"Rin", "4.7e3", {{"Rin", 4.7e3}}, ""},
        {"R2", "", {}, "R2= is ignored"},
        {"R2", "+47k", {}, "R2=+47k is ignored"},
        {"R2", " 47k", {}, "is ignored"},
        {"R2", "0x10k", {}, "is ignored"},
        {"beta", "inf", {}, "is ignored"},
        {"beta", "nan", {}, "is ignored"},
        {"R2", "47kF", {}, "is ignored"},
        {"R2", "47 k", {}, "is ignored"},
        {"pulse", "0.7", {{"pulse", 0.7}}, ""},
        {"pulse", "700mV", {{"pulse", 0.7}}, ""},
        {"pulse", "20", {}, "pulse takes a value in V with an optional prefix (p n u m k M), 100 mV to 10 V"},
    };
    for (const SettingCase& k : cases) {
        SCOPED_TRACE(std::string(k.name) + "=" + k.value);
        // There are three outcomes: nothing for a key that is no value of the model, a Setting, or
        // the text of the refusal.
        const auto read = readSetting(k.name, k.value);
        ASSERT_TRUE(read.has_value());
        if (k.setting) {
            // The text after << is evaluated only on failure, when read does hold a string;
            // otherwise this std::get would throw.
            ASSERT_TRUE(std::holds_alternative<Setting>(*read)) << std::get<std::string>(*read);
            EXPECT_EQ(std::get<Setting>(*read).parameter->name, k.setting->first);
            // Allows a few units in the last place, since scaling by a prefix may round.
            EXPECT_DOUBLE_EQ(std::get<Setting>(*read).value, k.setting->second);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(*read));
            EXPECT_NE(std::get<std::string>(*read).find(k.message), std::string::npos) << std::get<std::string>(*read);
        }
    }
    EXPECT_FALSE(readSetting("mode", "plus").has_value()) << "a lesson's own key is not a value of the model";
}

TEST(Experiment, ALinkAndTheCommandLineSetValuesByTheLessonsRules) {
    Lesson lesson;
    // Cin=5 means 5 F, far above the limit of 100 nF, and gives the one message; the unknown key
    // other passes without one.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"R2", "47k"}, {"beta", "30"}, {"Rb", "22k"}, {"Cin", "5"}, {"other", "x"}, {"pulse", "0.7"}};
    const std::vector<std::string> messages = readLesson(lesson, pairs);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Cin=5 is ignored"), std::string::npos) << messages[0];
    ASSERT_EQ(lesson.settings.size(), 3u) << "Rb named again replaces R2";
    // Naming Rb again takes the earlier R2 entry out and puts the new one behind β, which is why
    // β, read second, now comes first.
    EXPECT_EQ(lesson.settings[0].parameter->name, "β");
    EXPECT_EQ(lesson.settings[1].value, 22e3);
    // The query has its own spelling: beta and R2 for the table's β and Rb, and 700m for 0.7.
    EXPECT_EQ(lessonQuery(lesson), "beta=30&R2=22k&pulse=700m");

    Lesson commandLine;
    // The key set takes a single name=value pair per call. A text without = and a value above 100
    // kΩ return false and leave the list as it was.
    EXPECT_TRUE(lessonKey("set")->read(commandLine, "R2=22k"));
    EXPECT_TRUE(lessonKey("set")->read(commandLine, "beta=30"));
    EXPECT_FALSE(lessonKey("set")->read(commandLine, "R2"));
    EXPECT_FALSE(lessonKey("set")->read(commandLine, "R2=1M"));
    EXPECT_EQ(commandLine.settings, std::vector<Setting>({{&def("Rb"), 22e3}, {&def("β"), 30}}));

    TForm1 form;
    Session session(form);
    const ChangeRecord opened = session.openLesson(lesson);
    EXPECT_TRUE(opened.has(Topic::Experiment));
    EXPECT_EQ(session.circuitParameters().rb, 22e3);
    EXPECT_EQ(session.circuitParameters().beta, 30);
    EXPECT_EQ(session.currentLesson().settings,
              std::vector<Setting>({{&def("Rb"), 22e3}, {&def("β"), 30}, {&kPulseHeight, 0.7}}))
        << "in the table's order, the pulse last";
}

// Holds two sessions side by side: plain serves as the reference at the defaults, session gets the
// changes. A form is declared before the Session built on it, since members are created in the
// order of their declaration.
class ExperimentPicture : public ::testing::Test {
protected:
    // Expects a stopped session, because a click on the same panel while it runs would stop it.
    void runInto(Session& s, int ticks) {
        s.click(ElementId::Panel7);
        for (int i = 0; i < ticks; ++i) s.tick();
    }
    TForm1 plainForm;
    Session plain{plainForm};
    TForm1 form;
    Session session{form};
};

// Both sessions make one START and 30 ticks, so a difference can come only from the detour through
// Rb 100 kΩ. After the reset Model is empty and the picture must be the plain one again.
TEST_F(ExperimentPicture, AtTheDefaultsEveryPixelIsTheTables) {
    runInto(plain, 30);
    session.setParameter(def("Rb"), 100e3);
    runInto(session, 15);
    session.resetParameters();
    session.setParameter(def("β"), 100);  // the default again
    for (int i = 0; i < 15; ++i) session.tick();
    EXPECT_FALSE(form.Model.has_value());
    EXPECT_EQ(form.Phase, plainForm.Phase);
    EXPECT_EQ(form.Levels, plainForm.Levels);
    EXPECT_EQ(compositeScene(form, 1), compositeScene(plainForm, 1));
    // A trigger press reached the circuit again.
    session.click(ElementId::Button3);
    plain.click(ElementId::Button3);
    session.tick();
    plain.tick();
    EXPECT_EQ(compositeScene(form, 1), compositeScene(plainForm, 1));
}

TEST_F(ExperimentPicture, TheModelsVoltagesAndCurrentsDriveNeedlesStripesAndHighlight) {
    // Tick 12 reaches Phase 13 and the eight after it go once round the loop, so Phase is 13
    // again, with T1 conducting.
    runInto(session, 20);
    ASSERT_TRUE(inT1State(form.Phase));
    // Rb 47 kΩ still holds, but T1's collector sits at 1.84 V: the left needle
    // moves to a quarter of the scale at once, not at the next tick.
    session.setParameter(def("Rb"), 47e3);
    EXPECT_TRUE(form[ElementId::Image65].visible());
    EXPECT_FALSE(form[ElementId::Image64].visible());
    EXPECT_TRUE(form[ElementId::Image17].visible()) << "T1 conducts and is lit";
    // Its collector's current 4.1 mA and the coupling's 0.1 mA by the rule.
    EXPECT_EQ(form.Levels.LevelR1, stripeLevel(4.1e-3));
    EXPECT_EQ(form.Levels.LevelR1, 4);
    EXPECT_EQ(form.Levels.LevelR3, 1);

    // Rb 100 kΩ does not hold: both collectors at 5.94 V, nothing lit, and a
    // press changes nothing lasting; the strip says why.
    session.choose(Tool::Explanation);
    session.setParameter(def("Rb"), 100e3);
    session.tick();
    // Image68 and Image69 are the needle images at the high ends of the left and right scales,
    // opposite Image64 and Image73, which stand at 0.
    EXPECT_TRUE(form[ElementId::Image68].visible());
    EXPECT_TRUE(form[ElementId::Image69].visible());
    EXPECT_FALSE(form[ElementId::Image17].visible());
    EXPECT_FALSE(form[ElementId::Image22].visible());
    EXPECT_EQ(form.Levels.LevelR1, form.Levels.LevelR4) << "the one symmetric state";
    const int phase = form.Phase;
    const ChangeRecord pressed = session.click(ElementId::Button3);
    EXPECT_TRUE(pressed.has(Topic::Experiment));
    EXPECT_EQ(form.Phase, phase);
    EXPECT_EQ(session.strip().lead.key, "experiment-no-memory");
    // One tick fewer than kNewsTicks leaves the note up; the next one takes it away and reports
    // the topic as changed.
    for (int i = 1; i < explain::kNewsTicks; ++i) session.tick();
    EXPECT_EQ(session.strip().lead.key, "experiment-no-memory");
    EXPECT_TRUE(session.tick().has(Topic::Experiment));
    EXPECT_NE(session.strip().lead.key, "experiment-no-memory") << "news as long as a click's";
}

TEST_F(ExperimentPicture, APulseTooWeakToSwitchLeavesTheState) {
    runInto(session, 20);
    // The charge a pulse can bring is about capacitance times height, so 0.1 nF at 0.7 V passes a
    // tenth of what 1 nF does.
    session.setParameter(def("Cin"), 0.1e-9);
    session.setParameter(def("pulse"), 0.7);
    const int phase = form.Phase;
    session.click(ElementId::Button3);
    EXPECT_EQ(form.Phase, phase);
    ASSERT_TRUE(session.experimentNote().has_value());
    EXPECT_EQ(session.experimentNote()->key, "experiment-weak-pulse");
    session.setParameter(def("Cin"), 1e-9);
    session.click(ElementId::Button3);
    // The successful press clears the note at once, but Phase is read only after a tick, which
    // carries the form into the T2 loop.
    EXPECT_FALSE(session.experimentNote().has_value());
    session.tick();
    EXPECT_TRUE(inT2State(form.Phase)) << "1 nF passes enough charge";
}

TEST(Experiment, TheStripeRuleGivesTheTablesLevelsAtTheDefaults) {
    // The picture worked out from the default values must match the tables for both states, or the
    // two sources would disagree about the same circuit.
    const ExperimentResult r = resultOf(circuit::Mode::PositivePulses, circuit::defaultParameters());
    ASSERT_TRUE(r.picture.has_value());
    EXPECT_EQ(r.picture->t1.levels, levelsFor(phase::kFirstT1, {}));
    EXPECT_EQ(r.picture->t2.levels, levelsFor(phase::kFirstT2, {}));
    EXPECT_EQ(r.picture->t1.needles, tablePicture(phase::kFirstT1).needles);
    EXPECT_EQ(r.picture->t2.needles, tablePicture(phase::kFirstT2).needles);
    EXPECT_EQ(stripeLevel(0), 0);
    // The direction of the current is ignored: -6 mA gives 4. 50 µA is too little for a stripe.
    EXPECT_EQ(stripeLevel(-6e-3), 4);
    EXPECT_EQ(stripeLevel(50e-6), 0);
    // Positions run from 0 to 4, and voltages beyond the scale stop at its ends.
    EXPECT_EQ(needlePosition(20), 4);
    EXPECT_EQ(needlePosition(-1), 0);
}

}  // namespace
}  // namespace kovarex::session
