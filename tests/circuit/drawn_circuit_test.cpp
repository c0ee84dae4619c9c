// The circuit as the drawings show it, mode by mode, and what the model
// says of it where the answer follows from the circuit alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "circuit/analysis.h"

namespace kovarex::circuit {
namespace {

// An element's line of the deck without its value: name and nodes.
std::vector<std::string> wiring(const std::string& deck) {
    std::vector<std::string> lines;
    // A deck without any newline would give npos, and npos + 1 wraps to 0, so reading would then
    // start at the beginning.
    std::size_t at = deck.find('\n') + 1;  // past the title
    while (at < deck.size()) {
        // Each line, the last one included, must end with a newline: at npos, end + 1 would wrap
        // to 0 and the loop would begin again. DeckCarriesTheValues checks that the decks end with
        // "\n.end\n".
        const std::size_t end = deck.find('\n', at);
        const std::string line = deck.substr(at, end - at);
        at = end + 1;
        // Dot lines such as .options, .model and .end describe no element and have no nodes.
        if (line.empty() || line[0] == '.') continue;
        // Cutting at the last space turns "R3 c2 b1 10000" into "R3 c2 b1". A transistor loses its
        // model name, so QN and QN2 compare alike, and a source keeps its DC, which is why the
        // expected lines have it.
        lines.push_back(line.substr(0, line.rfind(' ')));
    }
    return lines;
}

TEST(DrawnCircuit, EachInputIsWiredAsDrawn) {
    // The supply, the collector resistors and the cross-coupling are the same for each input; the
    // cases list only what is connected to the bases.
    const std::vector<std::string> common{"VCC vcc 0 DC", "R1 vcc c1", "R4 vcc c2", "R2 c1 b2", "R3 c2 b1"};
    struct Case {
        Mode mode;
        std::vector<std::string> inputs;
    };
    const Case cases[] = {
        {Mode::PositivePulses,
         {"VG1 g1 0 DC", "VG2 g2 0 DC", "RIN1 b1 u1", "RG1 u1 g1", "RIN2 b2 u2", "RG2 u2 g2", "CIN1 b1 u1",
          "CIN2 b2 u2"}},
        {Mode::SingleInput, {"VG g 0 DC", "RIN1 b1 u", "RG u g", "CIN1 b1 u"}},
        {Mode::CommonInput, {"VG g 0 DC", "RIN1 b1 u", "RG u g", "RIN2 b2 u", "CIN1 b1 u", "CIN2 b2 u"}},
    };
    for (const Case& k : cases) {
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), k.inputs.begin(), k.inputs.end());
        expected.insert(expected.end(), {"Q1 c1 b1 0", "Q2 c2 b2 0"});
        std::vector<std::string> got = wiring(netlist(k.mode, defaultParameters()));
        // The order of elements in a deck is not wiring, so both lists are sorted. Comparing whole
        // vectors still catches a missing, extra or doubled element.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << static_cast<int>(k.mode);
    }
    // These modes reuse the inputs checked above. Since wiring() drops values, a difference in a
    // source's voltage would not show here.
    EXPECT_EQ(wiring(netlist(Mode::NegativePulses, defaultParameters())),
              wiring(netlist(Mode::PositivePulses, defaultParameters())));
    EXPECT_EQ(wiring(netlist(Mode::Shaper, defaultParameters())),
              wiring(netlist(Mode::SingleInput, defaultParameters())));
    EXPECT_EQ(wiring(netlist(Mode::Divider, defaultParameters())),
              wiring(netlist(Mode::CommonInput, defaultParameters())));
}

TEST(DrawnCircuit, DeckCarriesTheValues) {
    Parameters p = defaultParameters();
    const std::string symmetric = netlist(Mode::PositivePulses, p);
    // The newline in the searched text makes the model name match whole, so a line ending in QN2
    // would not pass for QN.
    EXPECT_NE(symmetric.find("Q1 c1 b1 0 QN\n"), std::string::npos) << symmetric;
    EXPECT_NE(symmetric.find("Q2 c2 b2 0 QN\n"), std::string::npos) << symmetric;
    EXPECT_NE(symmetric.find(".model QN NPN(IS=1e-14 BF=100 BR=1 CJE=5e-12 CJC=2e-12 TF=3e-10 MJE=0 MJC=0)\n"), std::string::npos) << symmetric;
    EXPECT_NE(symmetric.find("R3 c2 b1 10000\n"), std::string::npos) << symmetric;
    EXPECT_NE(symmetric.find("CIN2 b2 u2 1e-09\n"), std::string::npos) << symmetric;
    // kT/q = 26 mV at 301.72 K.
    EXPECT_NE(symmetric.find(".options TEMP=28.567"), std::string::npos) << symmetric;
    EXPECT_TRUE(symmetric.ends_with("\n.end\n"));
    // The asymmetry multiplies T2's beta only: 100 * 1.5 = 150, which needs a second model, QN2.
    p.asymmetry = 1.5;
    p.ucc = 9;
    // The third argument's commands must land after the circuit and just before .end.
    const std::string skewed = netlist(Mode::PositivePulses, p, ".op");
    EXPECT_NE(skewed.find("Q2 c2 b2 0 QN2\n"), std::string::npos) << skewed;
    EXPECT_NE(skewed.find(".model QN2 NPN(IS=1e-14 BF=150 BR=1 CJE=5e-12 CJC=2e-12 TF=3e-10 MJE=0 MJC=0)\n"), std::string::npos) << skewed;
    EXPECT_NE(skewed.find("VCC vcc 0 DC 9\n"), std::string::npos) << skewed;
    EXPECT_TRUE(skewed.ends_with("\n.op\n.end\n"));
}

TEST(DrawnCircuit, SelectorsNameTheirModes) {
    EXPECT_EQ(modeOfSelector(ElementId::Panel4), Mode::Shaper);
    EXPECT_EQ(modeOfSelector(ElementId::Panel8), Mode::CommonInput);
    // A trigger button selects no mode, so the answer is empty, not a default mode.
    EXPECT_EQ(modeOfSelector(ElementId::Button5), std::nullopt);
}

// What follows from the circuit alone: stopped, nothing flows; the two
// halves mirror each other; Kirchhoff's laws hold in every state.
TEST(DrawnCircuit, StatesObeyTheCircuit) {
    const Parameters p = defaultParameters();
    const OperatingResult stopped = operatingPoint(Mode::PositivePulses, p, Start::Stopped);
    ASSERT_TRUE(std::holds_alternative<OperatingPoint>(stopped));
    for (const Reading& r : std::get<OperatingPoint>(stopped).voltages) EXPECT_NEAR(r.value, 0, 1e-9) << r.name;
    for (const Reading& r : std::get<OperatingPoint>(stopped).currents) EXPECT_NEAR(r.value, 0, 1e-12) << r.name;

    const VerdictResult result = verdictOf(Mode::PositivePulses, p);
    ASSERT_TRUE(std::holds_alternative<Verdict>(result));
    const Verdict& v = std::get<Verdict>(result);
    ASSERT_TRUE(v.holds);
    // A circuit that holds gives one point for each start, T1 conducting first; one that has lost
    // its memory gives a single point.
    ASSERT_EQ(v.points.size(), 2u);
    const OperatingPoint& a = v.points[0];
    const OperatingPoint& b = v.points[1];
    EXPECT_LT(a.v("c1"), 0.2);
    EXPECT_GT(a.v("c2"), 5.0);
    // With equal transistors, T1's side in one state must read as T2's side in the other.
    EXPECT_NEAR(a.v("c1"), b.v("c2"), 1e-6);
    EXPECT_NEAR(a.v("b1"), b.v("b2"), 1e-6);
    EXPECT_NEAR(v.margins[0], v.margins[1], 1e-6);
    EXPECT_GT(v.margins[0], 1.0);  // saturated
    for (const OperatingPoint& s : v.points) {
        // A resistor's current counts from its first node in the deck to its second, which fixes
        // the signs here. The sums are taken at vcc, c1, b1 and u1 in turn; the input capacitor
        // between b1 and u1 carries nothing at rest.
        EXPECT_NEAR(s.i("supply"), s.i("R1") + s.i("R4"), 1e-12);
        EXPECT_NEAR(s.i("R1"), s.i("Q1.ic") + s.i("R2"), 1e-12);
        EXPECT_NEAR(s.i("R3"), s.i("Q1.ib") + s.i("RIN1"), 1e-12);
        EXPECT_NEAR(s.i("RIN1"), s.i("RG1"), 1e-12);
    }

    // Without a circuit's memory the two starts end in one state, and its
    // transistors conduct in the active region.
    Parameters weak = p;
    weak.rb = 47e3;
    weak.beta = 30;
    // If the model returned no verdict, std::get would throw and fail the test here.
    const Verdict lost = std::get<Verdict>(verdictOf(Mode::PositivePulses, weak));
    EXPECT_FALSE(lost.holds);
    ASSERT_EQ(lost.points.size(), 1u);
    EXPECT_NEAR(lost.points[0].v("c1"), lost.points[0].v("c2"), 1e-6);
    // A margin of 1 marks the active region, in contrast to the saturated state above, whose
    // margin exceeds 1.
    EXPECT_NEAR(lost.margins[0], 1.0, 1e-3);
}

TEST(DrawnCircuit, ThresholdsLieWhereTheRangeIs) {
    const Parameters p = defaultParameters();
    const Thresholds t = std::get<Thresholds>(shaperThresholds(p));
    // Both thresholds are optional and are dereferenced below, so the test must stop here if
    // either is absent.
    ASSERT_TRUE(t.up && t.down);
    EXPECT_GT(*t.up, *t.down);  // hysteresis
    // A range that ends before the lower threshold finds no jump down.
    const Thresholds narrow = std::get<Thresholds>(shaperThresholds(p, *t.down + 0.5, p.ucc));
    // The narrowed range begins 0.5 V above the lower threshold but still contains the upper one,
    // which must stay within 10 mV of its earlier value.
    EXPECT_NEAR(*narrow.up, *t.up, 1e-2);
    EXPECT_FALSE(narrow.down);
}

}  // namespace
}  // namespace kovarex::circuit
