// Settings as a link's query or the page gives them, and the verdict's JSON
// that kovarex-scenario prints and the page receives.
#include <gtest/gtest.h>

#include "circuit/report.h"
#include "circuit/settings.h"

namespace kovarex::circuit {
namespace {

TEST(Settings, AQueryChangesTheNamedValuesOnTopOfTheBase) {
    Parameters base = defaultParameters();
    base.ucc = 9;
    // R2 and C land in fields with other names: R2=47k sets rb to 47e3 and C=2.2nF sets cin to
    // 2.2e-9. Values the query leaves out come from the base, so ucc stays at its 9.
    const Settings s = applySettings("R2=47k&beta=30&C=2.2nF", base);
    ASSERT_EQ(s.error, "");
    EXPECT_DOUBLE_EQ(s.parameters.rb, 47e3);
    EXPECT_DOUBLE_EQ(s.parameters.beta, 30);
    EXPECT_DOUBLE_EQ(s.parameters.cin, 2.2e-9);
    EXPECT_DOUBLE_EQ(s.parameters.ucc, 9);
    EXPECT_DOUBLE_EQ(s.parameters.rc, base.rc);
    EXPECT_EQ(applySettings("", base).error, "");
    EXPECT_DOUBLE_EQ(applySettings("", base).parameters.ucc, 9);
}

TEST(Settings, ABadSettingIsNamed) {
    const struct {
        const char* query;
        const char* named;
    } bad[] = {{"Rb", "NAME=VALUE"}, {"X=1", "unknown value X"}, {"Rb=nope", "Rb"}, {"Ucc=99", "Ucc"},
               {"Cin=1nV", "Cin"}, {"Rb=47k&&beta=x", "β"}};
    // The last query has an empty piece between its two ampersands, and the error must still
    // mention β although Rb=47k before it is good. The search accepts a message that says more
    // than the name.
    for (const auto& b : bad) {
        const Settings s = applySettings(b.query, defaultParameters());
        EXPECT_NE(s.error.find(b.named), std::string::npos) << b.query << ": " << s.error;
    }
}

TEST(Settings, TheVerdictsJsonNamesEachPoint) {
    const VerdictResult r = verdictOf(Mode::PositivePulses, applySettings("Rb=47k&beta=30", defaultParameters()).parameters);
    ASSERT_TRUE(std::holds_alternative<Verdict>(r));
    const std::string json = verdictJson(std::get<Verdict>(r));
    // rfind from position 0 can match only at the start, so this pins how the JSON opens: the
    // verdict, then the first point with its margin.
    EXPECT_EQ(json.rfind("{\"holds\":false,\"points\":[{\"margin\":", 0), 0u) << json;
    EXPECT_NE(json.find("\"c1\":5.05"), std::string::npos) << json;
    EXPECT_EQ(json.find("},{\"margin\""), std::string::npos) << "one point only: " << json;
}

}  // namespace
}  // namespace kovarex::circuit
