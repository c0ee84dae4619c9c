// A fault in the experiment: the values, the picture and a trigger press do
// what the faulty circuit does, as the model has it.
#include <gtest/gtest.h>

#include <variant>

#include "circuit/analysis.h"
#include "scene/compositor.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

using circuit::FaultKind;

class FaultExperiment : public ::testing::Test {
protected:
    // Positive pulses, running, T1 conducting.
    void run(Session& s, TForm1& f) {
        s.click(ElementId::Panel2);
        s.click(ElementId::Panel7);
        for (int i = 0; i < 20; ++i) s.tick();
        ASSERT_TRUE(inT1State(f.Phase));
    }
    TForm1 form;
    Session session{form};
};

struct FaultCase {
    circuit::Fault fault;
    bool holds;
    // The picture: the left and right needles shown, and the highlight.
    ElementId left;
    ElementId right;
    bool t1Lit;
    bool t2Lit;
    const char* pressNote;  // the strip's key after a trigger press, or nullptr when it switches
};

// clang-format off
const FaultCase kCases[] = {
    // R2 gone: T2's base gets nothing, T1 takes its base current through R3.
    {{FaultKind::ResistorOpen, "R2"},           false, ElementId::Image64, ElementId::Image69, true,  false, "experiment-one-state"},
    // A wire for R1: T1's collector stays at +Ucc, so T2 always gets its base
    // current and holds T1 off.
    {{FaultKind::ResistorShorted, "R1"},        false, ElementId::Image68, ElementId::Image73, false, true,  "experiment-one-state"},
    // T1 never conducts; T2 gets its base through R1 and R2.
    {{FaultKind::BaseEmitterOpen, "Q1"},        false, ElementId::Image68, ElementId::Image73, false, true,  "experiment-one-state"},
    // The wire holds T1's collector at 0 V, so T2 gets no base current, and
    // the wire, not T1, carries the collector's current.
    {{FaultKind::CollectorEmitterShort, "Q1"},  false, ElementId::Image64, ElementId::Image69, false, false, "experiment-one-state"},
    // Both states stay, and RIN2 still carries the full pulse to T2's base.
    // Last: its press switches the circuit.
    {{FaultKind::CapacitorMissing, "CIN2"},     true,  ElementId::Image64, ElementId::Image69, true,  false, nullptr},
};
// clang-format on

TEST_F(FaultExperiment, EachKindReadsAndDrawsAsTheModelHasIt) {
    session.choose(Tool::Values);
    session.choose(Tool::Explanation);
    run(session, form);
    for (const FaultCase& k : kCases) {
        SCOPED_TRACE(std::string(circuit::faultDef(k.fault.kind).name) + " " + k.fault.part);
        const ChangeRecord record = session.setFault(k.fault);
        EXPECT_TRUE(record.has(Topic::Experiment));
        EXPECT_TRUE(record.has(Topic::Readings) || k.fault.kind == FaultKind::CapacitorMissing)
            << "a steady state changes with every fault but the capacitor's";
        EXPECT_FALSE(session.experiment().atDefaults());
        EXPECT_EQ(session.experiment().result().holds, k.holds);

        const circuit::OperatingPoint p = std::get<circuit::OperatingPoint>(
            circuit::operatingPoint(circuit::Mode::PositivePulses, circuit::defaultParameters(), circuit::Start::T1On, k.fault));
        const Readings& r = session.readings();
        ASSERT_EQ(r.state, ReadingState::Settled);
        EXPECT_EQ(r.c1, p.v("c1"));
        EXPECT_EQ(r.c2, p.v("c2"));
        EXPECT_EQ(r.r2, p.current("R2").value_or(0));
        EXPECT_EQ(r.r3, p.i("R3"));
        EXPECT_EQ(r.ib1, p.i("Q1.ib"));
        EXPECT_EQ(r.ic1, p.i("Q1.ic"));
        EXPECT_EQ(r.ic2, p.i("Q2.ic"));
        EXPECT_EQ(form.plates()[0].text, voltsText(p.v("c1")));

        EXPECT_TRUE(form[k.left].visible());
        EXPECT_TRUE(form[k.right].visible());
        EXPECT_EQ(form[ElementId::Image17].visible(), k.t1Lit);
        EXPECT_EQ(form[ElementId::Image22].visible(), k.t2Lit);

        // The press: nothing lasting where the circuit has one state or the
        // pulse cannot reach a base, and the strip says which.
        const int phase = form.Phase;
        session.click(ElementId::Button3);
        if (k.pressNote == nullptr) {
            EXPECT_NE(form.Phase, phase);
            EXPECT_FALSE(session.experimentNote().has_value());
            continue;
        }
        EXPECT_EQ(form.Phase, phase);
        EXPECT_EQ(session.strip().lead.key, k.pressNote);
        // The needles stay where the model has them, tick after tick.
        for (int i = 0; i < 5; ++i) session.tick();
        EXPECT_TRUE(form[k.left].visible());
        EXPECT_EQ(session.readings().c1, p.v("c1"));
    }
}

TEST_F(FaultExperiment, AFaultTheModeLacksActsAsNoneAndNoneIsTheTablesAgain) {
    TForm1 plainForm;
    Session plain{plainForm};
    run(plain, plainForm);
    run(session, form);
    // Positive pulses draw CIN1 and CIN2, the single input only CIN1.
    session.setFault({FaultKind::CapacitorMissing, "CIN2"});
    EXPECT_EQ(faultIn(circuit::Mode::SingleInput, session.fault()), circuit::Fault{});
    EXPECT_EQ(faultIn(circuit::Mode::PositivePulses, session.fault()), session.fault());
    session.setFault({FaultKind::BaseEmitterOpen, "Q1"});
    session.tick();
    plain.tick();
    EXPECT_NE(compositeScene(form, 1), compositeScene(plainForm, 1));
    // Taken out, the tables draw every pixel again, and a press switches.
    session.setFault({});
    EXPECT_TRUE(session.experiment().atDefaults());
    EXPECT_FALSE(form.Model.has_value());
    EXPECT_EQ(compositeScene(form, 1), compositeScene(plainForm, 1));
    session.click(ElementId::Button3);
    plain.click(ElementId::Button3);
    for (int i = 0; i < 12; ++i) {
        session.tick();
        plain.tick();
    }
    EXPECT_EQ(form.Phase, plainForm.Phase);
    EXPECT_EQ(compositeScene(form, 1), compositeScene(plainForm, 1));
}

TEST_F(FaultExperiment, TheValuesResetLeavesTheFaultAndTheScopeFollowsIt) {
    run(session, form);
    session.setParameter(*parameterNamed("Rb"), 47e3);
    session.setFault({FaultKind::BaseEmitterOpen, "Q1"}, true);
    EXPECT_TRUE(session.faultHidden());
    session.resetParameters();
    EXPECT_EQ(session.fault(), (circuit::Fault{FaultKind::BaseEmitterOpen, "Q1"}));
    EXPECT_EQ(session.experiment().parameters().rb, circuit::defaultParameters().rb);
    EXPECT_TRUE(session.faultHidden());

    session.choose(Tool::Scope);
    const scope::Traces& traces = session.scope().traces();
    const scope::Trace* c1 = traces.trace("UC1");
    ASSERT_NE(c1, nullptr);
    // T1 never conducts: its collector stays high all the trace long.
    for (double v : c1->volts) EXPECT_GT(v, 4.0);
    session.setFault({});
    EXPECT_FALSE(session.faultHidden());
    EXPECT_LT(*std::min_element(session.scope().traces().trace("UC1")->volts.begin(),
                                session.scope().traces().trace("UC1")->volts.end()),
              0.5)
        << "healthy, T1 conducts before the press";
}

}  // namespace
}  // namespace kovarex::session
