// The values: the circuit model's readings for the state the picture shows,
// the numbers as each language writes them, and the plates that carry them.
#include <gtest/gtest.h>

#include <variant>

#include "circuit/analysis.h"
#include "scene/compositor.h"
#include "session/readings.h"
#include "session/session.h"
#include "texts/translation.h"

namespace kovarex::session {
namespace {

struct ModeCase {
    ElementId selector;
    circuit::Mode mode;
};

constexpr std::array kModes{
    ModeCase{ElementId::Panel2, circuit::Mode::PositivePulses}, ModeCase{ElementId::Panel3, circuit::Mode::NegativePulses},
    ModeCase{ElementId::Panel6, circuit::Mode::SingleInput},    ModeCase{ElementId::Panel8, circuit::Mode::CommonInput},
    ModeCase{ElementId::Panel4, circuit::Mode::Shaper},         ModeCase{ElementId::Panel5, circuit::Mode::Divider},
};

class ReadingsTest : public ::testing::Test {
protected:
    ReadingsTest() { session.setArea(633, 377, 55); }

    // Ticks (and, where the mode has them, presses the trigger buttons) until
    // the picture shows `wanted` conducting.
    bool reach(Conducting wanted) {
        for (int i = 0; i < 400 && session.view().conducting != wanted; ++i) {
            if (session.view().conducting == Conducting::T1 || session.view().conducting == Conducting::T2)
                for (ElementId button : {ElementId::Button5, ElementId::Button3})
                    if (session.view().conducting != wanted && form[button].visible()) session.click(button);
            if (session.view().conducting != wanted) session.tick();
        }
        return session.view().conducting == wanted;
    }

    TForm1 form;
    Session session{form};
};

circuit::OperatingPoint modelPoint(circuit::Mode mode, circuit::Start start) {
    const circuit::OperatingResult r = circuit::operatingPoint(mode, circuit::defaultParameters(), start);
    return std::get<circuit::OperatingPoint>(r);
}

// The meters and the parts say what the model says of the state shown, in
// every mode and both states, and the plates carry the meters' numbers.
TEST_F(ReadingsTest, EachModesTwoStatesReadAsTheModelHasThem) {
    session.choose(Tool::Values);
    for (const ModeCase& m : kModes) {
        session.click(m.selector);
        session.click(ElementId::Panel7);
        for (const auto& [conducting, start] : {std::pair{Conducting::T1, circuit::Start::T1On},
                                                std::pair{Conducting::T2, circuit::Start::T2On}}) {
            ASSERT_TRUE(reach(conducting)) << form[m.selector].name();
            const circuit::OperatingPoint p = modelPoint(m.mode, start);
            const Readings& r = session.readings();
            SCOPED_TRACE(std::string(form[m.selector].name()) + (conducting == Conducting::T1 ? " T1" : " T2"));
            ASSERT_EQ(r.state, ReadingState::Settled);
            EXPECT_EQ(r.c1, p.v("c1"));
            EXPECT_EQ(r.c2, p.v("c2"));
            EXPECT_EQ(r.r3, p.i("R3"));
            EXPECT_EQ(r.ic2, p.i("Q2.ic"));
            // The conducting collector is low, the other high.
            EXPECT_LT(conducting == Conducting::T1 ? r.c1 : r.c2, 0.5);
            EXPECT_GT(conducting == Conducting::T1 ? r.c2 : r.c1, 5.0);
            const bool plots = m.mode == circuit::Mode::Shaper || m.mode == circuit::Mode::Divider;
            ASSERT_EQ(form.plates().size(), 2u + (m.mode == circuit::Mode::Shaper ? 2u : 0u) +
                                                (plots ? 2 * timeAxis(ElementId::PaintBox1, 0.1).size() : 0u));
            EXPECT_EQ(form.rules().size(), m.mode == circuit::Mode::Shaper ? 2u : 0u);
            EXPECT_EQ(form.plates()[0].text, voltsText(p.v("c1")));
            EXPECT_EQ(form.plates()[1].text, voltsText(p.v("c2")));
            EXPECT_EQ(partReading("r1", r), "Proud: " + ampsText(p.i("R1")) + ".");
            EXPECT_EQ(partReading("t1", r),
                      "Proud báze " + ampsText(p.i("Q1.ib")) + ", proud kolektoru " + ampsText(p.i("Q1.ic")) + ".");
            EXPECT_EQ(partReading("meter-t2", r), "Napětí: " + voltsText(p.v("c2")) + ".");
            EXPECT_EQ(partReading("ground", r), "");
        }
        session.click(ElementId::Panel7);
        EXPECT_EQ(session.readings().c1, 0.0) << "stopped, the supply is off";
        EXPECT_EQ(form.plates()[0].text, "0 V");
    }
}

// Both numbers with the language's separator and unit; small values keep two
// decimals, larger ones one, and trailing zeros go.
TEST(ReadingsText, EachLanguageWritesItsOwnDecimalSeparator) {
    struct Case {
        std::string_view language;
        double volts;
        std::string_view voltsText;
        double amps;
        std::string_view ampsText;
    };
    for (const Case& c : {
             Case{"cs", 5.5213, "5,5 V", 5.4321e-3, "5,43 mA"},
             Case{"en", 5.5213, "5.5 V", 5.4321e-3, "5.43 mA"},
             Case{"sk", 0.0812, "0,08 V", 480.4e-6, "480 µA"},
             Case{"de", 0.0812, "0,08 V", 48.04e-6, "48 µA"},
             Case{"pl", 6.0, "6 V", 12.26e-3, "12,3 mA"},
             Case{"en", -0.001, "0 V", 1e-12, "0 µA"},
             Case{"pl", 14.96, "15 V", -4.5e-6, "−4,5 µA"},
         }) {
        texts::setLanguage(*texts::languageFromCode(c.language));
        EXPECT_EQ(voltsText(c.volts), c.voltsText) << c.language;
        EXPECT_EQ(ampsText(c.amps), c.ampsText) << c.language;
    }
    texts::setLanguage(*texts::languageFromCode("en"));
    EXPECT_EQ(secondsText(-1.5), "−1.5 s");
    texts::setLanguage(texts::czech());
    EXPECT_EQ(secondsText(-1.5), "−1,5 s");
    EXPECT_EQ(secondsText(-0.0), "0 s");
}

// The needles of the power-up show a way, not a state: the plates say "…" and
// the words say the circuit is switching, until T1 has won; before the first
// START the upright needles are no state either.
TEST_F(ReadingsTest, ThePowerUpIsSwitchingAndInventsNoNumber) {
    session.choose(Tool::Values);
    EXPECT_EQ(session.readings().state, ReadingState::Waiting);
    EXPECT_EQ(form.plates()[0].text, "…");
    session.click(ElementId::Panel7);
    int ticks = 0;
    while (session.view().conducting == Conducting::PoweringUp) {
        ASSERT_EQ(session.readings().state, ReadingState::Switching) << ticks;
        EXPECT_EQ(form.plates()[0].text, "…");
        EXPECT_EQ(form.plates()[1].text, "…");
        EXPECT_NE(session.sceneDescription().find("Obvod se přepíná"), std::string::npos);
        EXPECT_EQ(partReading("r2", session.readings()), readingsSentence(session.readings()));
        session.tick();
        ASSERT_LT(++ticks, 20);
    }
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(session.readings().state, ReadingState::Settled);
    EXPECT_NE(form.plates()[0].text, "…");
}

// A running tick that leaves the state as it was asks the model nothing new
// and repaints exactly what it repaints with the values off; a change of
// state names the topic and adds only the plates' rectangles.
TEST_F(ReadingsTest, OnlyAChangedReadingRepaintsItsPlates) {
    TForm1 plainForm;
    Session plain(plainForm);
    for (Session* s : {&session, &plain}) {
        s->click(ElementId::Panel7);
        for (int i = 0; i < 15; ++i) s->tick();
    }
    ChangeRecord on = session.choose(Tool::Values);
    EXPECT_TRUE(on.has(Topic::Readings));
    EXPECT_EQ(on.form.dirty.size(), 2u) << "the two plates, nothing else";
    // The readings just shown are said once, within the second; beyond that
    // announcement the ticks tell what they tell without the values.
    bool said = false;
    for (int i = 0; i < 10; ++i) {
        ChangeRecord a = session.tick();
        const ChangeRecord b = plain.tick();
        EXPECT_FALSE(a.has(Topic::Readings));
        EXPECT_EQ(a.form.dirty, b.form.dirty);
        if (a.has(Topic::Announcement) && !b.has(Topic::Announcement)) {
            EXPECT_FALSE(said) << "said twice";
            EXPECT_NE(a.announcement->text.find(" V"), std::string::npos) << a.announcement->text;
            said = true;
            a.topics.reset(static_cast<size_t>(Topic::Announcement));
        }
        EXPECT_EQ(a.topics, b.topics);
    }
    EXPECT_TRUE(said);
    const std::vector<Rect> before{plateBox(form.plates()[0]), plateBox(form.plates()[1])};
    const ChangeRecord switched = session.click(ElementId::Button3);
    ASSERT_EQ(session.view().conducting, Conducting::T2);
    EXPECT_TRUE(switched.has(Topic::Readings));
    EXPECT_TRUE(switched.has(Topic::Description));
    for (const Rect& r : before)
        EXPECT_NE(std::find(switched.form.dirty.begin(), switched.form.dirty.end(), r), switched.form.dirty.end());
    // A language changes the separator, and with it both plates.
    const ChangeRecord english = session.setLanguage(*texts::languageFromCode("en"));
    EXPECT_TRUE(english.has(Topic::Readings));
    EXPECT_NE(form.plates()[1].text.find('.'), std::string::npos);
    session.setLanguage(texts::czech());
}

// The plates are drawn into the scene at every scale and only there; the
// values off again, the picture is the one without them, pixel for pixel.
TEST_F(ReadingsTest, ThePlatesAreInThePictureOnlyWhileTheValuesAreOn) {
    session.click(ElementId::Panel7);
    for (int i = 0; i < 15; ++i) session.tick();
    for (int scale = 1; scale <= 3; ++scale) {
        const Bitmap without = compositeScene(form, scale);
        session.choose(Tool::Values);
        const Bitmap with = compositeScene(form, scale);
        const Rect left = scaled(plateBox(form.plates()[0]), scale);
        const Rect right = scaled(plateBox(form.plates()[1]), scale);
        int differing = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (!(with.at(x, y) == without.at(x, y))) {
                    ++differing;
                    EXPECT_TRUE(left.contains(x, y) || right.contains(x, y)) << x << ", " << y;
                }
        EXPECT_GT(differing, left.width * left.height / 2) << scale;
        session.choose(Tool::Values);
        EXPECT_TRUE(form.plates().empty());
        const Bitmap off = compositeScene(form, scale);
        EXPECT_TRUE(std::equal(off.row(0), off.row(0) + off.width() * off.height(), without.row(0))) << scale;
    }
}

// In the shaper the input plot carries the model's two thresholds at the rows
// where the animation's sine switches the circuit, and loses them with the
// mode or the values.
TEST_F(ReadingsTest, TheShapersInputPlotIsLabelledWithTheModelsThresholds) {
    session.choose(Tool::Values);
    session.click(ElementId::Panel4);
    const circuit::Thresholds t =
        std::get<circuit::Thresholds>(circuit::shaperThresholds(circuit::defaultParameters()));
    ASSERT_TRUE(t.up && t.down);
    ASSERT_EQ(form.plates().size(), 4u + 2 * timeAxis(ElementId::PaintBox1, 0.1).size());
    EXPECT_EQ(form.plates()[2].text, voltsText(*t.up));
    EXPECT_EQ(form.plates()[3].text, voltsText(*t.down));
    const Rect box = form.windowRect(ElementId::PaintBox1);
    ASSERT_EQ(form.rules().size(), 2u);
    EXPECT_EQ(form.rules()[0], (Rule{{box.left, box.top + 10}, box.width}));
    EXPECT_EQ(form.rules()[1], (Rule{{box.left, box.top + 45}, box.width}));
    // Both plots' time axes below them, back from the newest sample.
    std::vector<std::string> axis;
    for (size_t i = 4; i < form.plates().size(); ++i) axis.push_back(form.plates()[i].text);
    EXPECT_EQ(axis, (std::vector<std::string>{"0 s", "−4 s", "−8 s", "−12 s", "0 s", "−4 s", "−8 s", "−12 s"}));
    const Rect zero = plateBox(form.plates()[4]);
    EXPECT_EQ(zero.left + zero.width / 2, box.left + form.InputTrace[144].x);
    EXPECT_EQ(zero.top, box.bottom() + 1);
    EXPECT_EQ(plateBox(form.plates()[5]).left + plateBox(form.plates()[5]).width / 2, box.left + form.InputTrace[104].x);
    // The rows are those at which the sine switches: one row further is not.
    session.click(ElementId::Panel7);
    int upperRow = -1;
    int lowerRow = -1;
    for (int i = 0; i < 200 && (upperRow < 0 || lowerRow < 0); ++i) {
        const Conducting before = session.view().conducting;
        session.tick();
        const int y = form.InputTrace[144].y;
        if (before == Conducting::T2 && session.view().conducting == Conducting::T1) upperRow = y;
        if (before == Conducting::T1 && session.view().conducting == Conducting::T2) lowerRow = y;
    }
    EXPECT_TRUE(upperRow >= 0 && upperRow <= 10) << upperRow;
    EXPECT_TRUE(lowerRow >= 45 && lowerRow <= 46) << lowerRow;
    const Bitmap with = compositeScene(form);
    session.click(ElementId::Panel2);
    EXPECT_EQ(form.plates().size(), 2u) << "no plot, no scale";
    EXPECT_TRUE(form.rules().empty());
    session.click(ElementId::Panel4);
    session.choose(Tool::Values);
    EXPECT_TRUE(form.rules().empty());
    EXPECT_TRUE(form.plates().empty());
    const Bitmap without = compositeScene(form);
    EXPECT_FALSE(std::equal(with.row(0), with.row(0) + with.width() * with.height(), without.row(0)));
}

// The menu's entry, its key and a lesson's values=1 are one switch.
TEST_F(ReadingsTest, TheEntryIsCheckedAndALessonOpensIt) {
    EXPECT_EQ(toolDef(Tool::Values).keys, "V");
    EXPECT_TRUE(toolDef(Tool::Values).checkable);
    EXPECT_FALSE(session.valuesShown());
    EXPECT_EQ(session.readings().state, ReadingState::Hidden);
    session.openLesson({.mode = ElementId::Panel4, .run = true, .values = true});
    EXPECT_TRUE(session.tool(Tool::Values).checked);
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&run&zoom=1&lang=cs&values=1");
    const ChangeRecord off = session.choose(Tool::Values);
    EXPECT_FALSE(session.tool(Tool::Values).checked);
    EXPECT_TRUE(off.has(Topic::Readings));
    EXPECT_EQ(session.readings().state, ReadingState::Hidden);
    EXPECT_EQ(readingsSentence(session.readings()), "");
    EXPECT_EQ(partReading("r1", session.readings()), "");
}

}  // namespace
}  // namespace kovarex::session
