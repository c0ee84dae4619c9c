/*
 * Checks the JSON text that the dump code makes, down to separators, key order and escapes. The
 * writer is exercised alone first, through one chain of calls; the other tests hand a TForm1 to
 * dumpState and look at the string it returns. The element id passed there is the one reported as
 * focused. The list of names picks the keys, and an empty list gives the full dump.
 */
#include <gtest/gtest.h>

#include "dump/json_writer.h"
#include "dump/state_dump.h"

namespace kovarex::dump {
namespace {

TEST(JsonWriter, NestsSeparatesAndEscapes) {
    JsonWriter json;
    json.beginObject()
        .key("a").value(1)
        .key("b").beginArray().beginArray().value(-2).value(3).endArray().beginArray().endArray().endArray()
        .key("c").beginObject().key("d").value(true).key("e").value(false).endObject()
        .key("quote\"back\\slash").value("tab\there\nnew\x01line")
        .key("utf8").value("dělič kmitočtu")
        .endObject();
    EXPECT_EQ(json.text(),
              "{\"a\":1,\"b\":[[-2,3],[]],\"c\":{\"d\":true,\"e\":false},"
              "\"quote\\\"back\\\\slash\":\"tab\\there\\nnew\\u0001line\",\"utf8\":\"dělič kmitočtu\"}");
}

TEST(StateDump, FullDumpListsStateTimerElementsThenTraces) {
    const TForm1 form;
    const std::string all = dumpState(form, ElementId::None, {});
    const std::vector<std::string> order{"\"Phase\"", "\"SourceTick\"", "\"LevelR1\"", "\"LevelR4\"", "\"LevelR2\"",
                                         "\"LevelR3\"", "\"LevelT1\"", "\"LevelT2\"", "\"Timer1\"", "\"Panel9\"",
                                         "\"Image4\"", "\"Image9\"", "\"PaintBox1\"", "\"Panel1\"", "\"Label1\"",
                                         "\"Panel8\"", "\"Button3\"", "\"Button5\"", "\"InputTrace\"",
                                         "\"OutputTrace\""};
    size_t at = 0;
    for (const std::string& key : order) {
        // Each search starts at the previous hit, so a key that occurs only earlier counts as
        // missing. The quotes and the colon make it match a whole key, not part of a longer one.
        // Other keys may stand in between unnoticed.
        const size_t found = all.find(key + ":", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found;
    }
    EXPECT_EQ(all.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(all.find("Focused"), std::string::npos);
}

TEST(StateDump, ElementsCarryTheirKindsProperties) {
    const TForm1 form;
    const std::vector<std::string> names{"Panel2", "Button3", "Label1", "Image4", "Timer1"};
    // The output follows the order of the names: Timer1 comes last here, though the full dump has
    // it before Image4.
    EXPECT_EQ(dumpState(form, ElementId::Button3, names),
              "{\"Panel2\":{\"Left\":8,\"Top\":120,\"Width\":91,\"Height\":25,\"Visible\":true,"
              "\"Caption\":\"kladný impuls\",\"Color\":\"clSilver\",\"BevelOuter\":\"bvLowered\"},"
              "\"Button3\":{\"Left\":242,\"Top\":312,\"Width\":25,\"Height\":25,\"Visible\":true,\"Caption\":\"2\","
              "\"Focused\":true},"
              "\"Label1\":{\"Left\":37,\"Top\":96,\"Width\":36,\"Height\":15,\"Visible\":true},"
              "\"Image4\":{\"Left\":120,\"Top\":8,\"Width\":505,\"Height\":257,\"Visible\":true},"
              "\"Timer1\":{\"Enabled\":false,\"Interval\":100}}");
}

TEST(StateDump, NamedKeysKeepTheirOrderOnceEach) {
    TForm1 form;
    form.Phase = 17;
    form.Levels.LevelT2 = 4;
    // Index 0 is not dumped: the point stored at 1 must come out first and the one at 144 last.
    form.InputTrace[1] = {1, 28};
    form.InputTrace[144] = {144, 3};
    const std::vector<std::string> names{"LevelT2", "Phase", "LevelT2"};
    EXPECT_EQ(dumpState(form, ElementId::None, names), "{\"LevelT2\":4,\"Phase\":17}");
    const std::vector<std::string> unknown{"Panel10", "Phase", "phase", ""};
    EXPECT_EQ(dumpState(form, ElementId::None, unknown), "{\"Phase\":17}") << "names that are no keys are left out";
    const std::string trace = dumpState(form, ElementId::None, std::vector<std::string>{"InputTrace"});
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(trace.rfind("{\"InputTrace\":[[1,28],[0,0],", 0), 0u) << trace;
    EXPECT_NE(trace.find(",[0,0],[144,3]]}"), std::string::npos) << trace;
    // One bracket opens the trace and one opens each point: 1 + 144 = 145.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '['), 145);
}

}  // namespace
}  // namespace kovarex::dump
