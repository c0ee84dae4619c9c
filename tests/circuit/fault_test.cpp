// Faults put into the drawn circuit: each kind changes its part as the model
// solves it and as the deck writes it, and a part the mode lacks is named.
#include <gtest/gtest.h>

#include <string>

#include "circuit/analysis.h"
#include "circuit/circuit.h"

namespace kovarex::circuit {
namespace {

TEST(Faults, EachKindChangesItsPartInTheDeck) {
    const struct {
        Fault fault;
        const char* gone;  // a line of the healthy deck the faulty one lacks, if any
        const char* added;  // a line only the faulty one has
    } cases[] = {
        {{FaultKind::ResistorOpen, "R3"}, "R3 c2 b1 10000\n", "fault open R3\n"},
        {{FaultKind::ResistorShorted, "RIN1"}, "RIN1 b1 u1 10000\n", "RIN1 b1 u1 0.001\n"},
        {{FaultKind::BaseEmitterOpen, "Q2"}, "Q2 c2 b2 0 QN\n", "Q2 c2 b2 e2 QN\n"},
        {{FaultKind::CollectorEmitterShort, "Q1"}, nullptr, "RCE1 c1 0 0.001\n"},
        {{FaultKind::CapacitorMissing, "CIN2"}, "CIN2 b2 u2 1e-09\n", "fault missing CIN2\n"},
    };
    const std::string healthy = netlist(Mode::PositivePulses, defaultParameters());
    EXPECT_EQ(netlist(Mode::PositivePulses, defaultParameters(), Fault{}), healthy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.part);
        const std::string faulty = netlist(Mode::PositivePulses, defaultParameters(), c.fault);
        if (c.gone != nullptr) {
            ASSERT_NE(healthy.find(c.gone), std::string::npos);
            EXPECT_EQ(faulty.find(c.gone), std::string::npos) << faulty;
        }
        EXPECT_NE(faulty.find(c.added), std::string::npos) << faulty;
    }
}

// What a pupil would measure: with T2's base-emitter junction open only T1
// can conduct, and a shorted collector-emitter holds its collector at 0 V.
TEST(Faults, ABrokenTransistorLeavesOneState) {
    const VerdictResult open = verdictOf(Mode::PositivePulses, defaultParameters(), {FaultKind::BaseEmitterOpen, "Q2"});
    ASSERT_TRUE(std::holds_alternative<Verdict>(open));
    EXPECT_FALSE(std::get<Verdict>(open).holds);
    EXPECT_LT(std::get<Verdict>(open).points.front().v("c1"), 0.1);
    const VerdictResult shorted =
        verdictOf(Mode::PositivePulses, defaultParameters(), {FaultKind::CollectorEmitterShort, "Q1"});
    ASSERT_TRUE(std::holds_alternative<Verdict>(shorted));
    EXPECT_FALSE(std::get<Verdict>(shorted).holds);
    EXPECT_LT(std::get<Verdict>(shorted).points.front().v("c1"), 1e-3);
    EXPECT_GT(std::get<Verdict>(shorted).points.front().v("c2"), 5);
}

TEST(Faults, APartTheModeLacksIsNamed) {
    EXPECT_FALSE(faultError(Mode::PositivePulses, {FaultKind::CapacitorMissing, "CIN2"}));
    const std::optional<std::string> why = faultError(Mode::SingleInput, {FaultKind::CapacitorMissing, "CIN2"});
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, "the circuit shown has no part CIN2 for the fault missing (CIN1)");
    EXPECT_TRUE(faultError(Mode::PositivePulses, {FaultKind::ResistorOpen, "Q1"})) << "a transistor is no resistor";
    EXPECT_THROW(drawnCircuit(Mode::SingleInput, defaultParameters(), {FaultKind::ResistorOpen, "RIN2"}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace kovarex::circuit
