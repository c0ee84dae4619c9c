#include <gtest/gtest.h>

#include <sstream>

#include "script.h"

namespace kovarex::scenario {
namespace {

TEST(Script, BlankAndCommentLinesHoldNoCommand) {
    for (const char* line : {"", "   ", "\t", "\r", "# a note", "   # indented note", "#click Panel7", "\t#"}) {
        const ParsedLine p = parseLine(line);
        EXPECT_FALSE(p.command.has_value()) << line;
        EXPECT_EQ(p.error, "") << line;
    }
}

TEST(Script, CommandsWithTheirArgumentsAndDefaults) {
    auto command = [](const char* line) {
        const ParsedLine p = parseLine(line);
        EXPECT_EQ(p.error, "") << line;
        return p.command.value_or(Tick{-1});
    };
    EXPECT_EQ(std::get<Click>(command("click Panel7")).element, ElementId::Panel7);
    EXPECT_EQ(std::get<Click>(command("  click   Image17  ")).element, ElementId::Image17);
    EXPECT_EQ(std::get<Click>(command("click Button5\r")).element, ElementId::Button5);
    EXPECT_EQ(std::get<Key>(command("key Tab")).key, KeyName::Tab);
    EXPECT_EQ(std::get<Key>(command("key Space")).key, KeyName::Space);
    EXPECT_EQ(std::get<Key>(command("key Return")).key, KeyName::Return);
    EXPECT_EQ(std::get<Tick>(command("tick")).count, 1);
    EXPECT_EQ(std::get<Tick>(command("tick 80")).count, 80);
    EXPECT_EQ(std::get<Tick>(command("tick 0")).count, 0);
    EXPECT_TRUE(std::get<Dump>(command("dump")).names.empty());
    EXPECT_EQ(std::get<Dump>(command("dump Phase Timer1 Panel7 OutputTrace")).names,
              (std::vector<std::string>{"Phase", "Timer1", "Panel7", "OutputTrace"}));
    const Shot shot = std::get<Shot>(command("shot out/a.png"));
    EXPECT_EQ(shot.file, "out/a.png");
    EXPECT_EQ(shot.scale, 1);
    EXPECT_EQ(std::get<Shot>(command("shot a.png 3")).scale, 3);
    const Record record = std::get<Record>(command("record a.gif 40 2"));
    EXPECT_EQ(record.file, "a.gif");
    EXPECT_EQ(record.ticks, 40);
    EXPECT_EQ(record.scale, 2);
    EXPECT_EQ(std::get<Record>(command("record a.gif 0")).scale, 1);
    EXPECT_EQ(std::get<Lang>(command("lang de")).language->code, "de");
    EXPECT_EQ(std::get<Lang>(command("lang cs # back")).language->code, "cs");
}

TEST(Script, LimitsCaseOfExtensionsAndCommentsAfterACommand) {
    auto command = [](const char* line) {
        const ParsedLine p = parseLine(line);
        EXPECT_EQ(p.error, "") << line;
        return p.command.value_or(Key{KeyName::Tab});
    };
    EXPECT_EQ(std::get<Tick>(command("tick 864000")).count, kMaxTicks);
    EXPECT_EQ(std::get<Record>(command("record a.gif 36000")).ticks, kMaxRecordTicks);
    EXPECT_EQ(std::get<Shot>(command("shot Slide.PNG")).file, "Slide.PNG");
    EXPECT_EQ(std::get<Record>(command("record flip.Gif 3")).file, "flip.Gif");
    EXPECT_EQ(std::get<Click>(command("click Panel7 # START")).element, ElementId::Panel7);
    EXPECT_EQ(std::get<Tick>(command("tick 3\t#three")).count, 3);
    EXPECT_EQ(std::get<Tick>(command("tick #3")).count, 1) << "the number is part of the comment";
    EXPECT_EQ(std::get<Shot>(command("shot take#2.png 2 # a hash inside a name is kept")).file, "take#2.png");
    EXPECT_EQ(std::get<Dump>(command("dump Phase #Timer1")).names, (std::vector<std::string>{"Phase"}));
}

TEST(Script, LinesSkipTheByteOrderMarkAndWindowsLineEnds) {
    std::istringstream in("\xEF\xBB\xBF" "click Panel7\r\ntick 2\r\n\r\n\xEF\xBB\xBF" "dump\nlast");
    ScriptLines lines(in);
    std::vector<std::string> read;
    for (std::string line; lines.next(line);) {
        read.push_back(line);
        EXPECT_EQ(lines.number(), static_cast<int>(read.size()));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"click Panel7", "tick 2", "", "\xEF\xBB\xBF" "dump", "last"}))
        << "only the first line may start with the mark";
}

TEST(Script, EveryKindOfMistakeIsNamed) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {
             Case{"jump", "unknown command 'jump'"},
             Case{"Click Panel7", "unknown command 'Click'"},
             Case{"click Panel10", "unknown element 'Panel10'"},
             Case{"click panel7", "unknown element 'panel7'"},
             Case{"click", "click takes one element name"},
             Case{"click Panel7 Panel2", "click takes one element name"},
             Case{"click Timer1", "Timer1 has no place on the screen to click"},
             Case{"key Escape", "unknown key 'Escape' (Tab, Space or Return)"},
             Case{"key", "key takes one key name (Tab, Space or Return)"},
             Case{"tick x", "bad number 'x'"},
             Case{"tick -1", "bad number '-1'"},
             Case{"tick +3", "bad number '+3'"},
             Case{"tick 1.5", "bad number '1.5'"},
             Case{"tick 864001", "too many ticks '864001' (at most 864000, a day)"},
             Case{"tick 2147483648", "too many ticks '2147483648' (at most 864000, a day)"},
             Case{"tick 99999999999", "too many ticks '99999999999' (at most 864000, a day)"},
             Case{"tick 1 2", "tick takes at most one number"},
             Case{"dump Phase Panel10", "unknown element 'Panel10'"},
             Case{"shot", "shot needs a file name"},
             Case{"shot a.png 4", "bad scale '4' (1, 2 or 3)"},
             Case{"shot a.png 0", "bad scale '0' (1, 2 or 3)"},
             Case{"shot a.png 2 x", "shot takes a file name and a scale"},
             Case{"record a.gif", "record needs a file name and a number of ticks"},
             Case{"record a.gif ten", "bad number 'ten'"},
             Case{"record a.gif 36001", "too many ticks '36001' (at most 36000, an hour of frames)"},
             Case{"shot x.jpg", "shot writes PNG: 'x.jpg' must end in .png"},
             Case{"shot picture 2", "shot writes PNG: 'picture' must end in .png"},
             Case{"shot a.png.gif", "shot writes PNG: 'a.png.gif' must end in .png"},
             Case{"record r.png 3", "record writes GIF: 'r.png' must end in .gif"},
             Case{"record R.PNG 3", "record writes GIF: 'R.PNG' must end in .gif"},
             Case{"click Panel7 Panel2 # two", "click takes one element name"},
             Case{"record a.gif 10 9", "bad scale '9' (1, 2 or 3)"},
             Case{"lang", "lang takes one language code (cs, en, sk, de, pl)"},
             Case{"lang de en", "lang takes one language code (cs, en, sk, de, pl)"},
             Case{"lang de_DE", "unknown language 'de_DE' (cs, en, sk, de, pl)"},
         }) {
        const ParsedLine p = parseLine(c.line);
        EXPECT_FALSE(p.command.has_value()) << c.line;
        EXPECT_EQ(p.error, c.error) << c.line;
    }
}

}  // namespace
}  // namespace kovarex::scenario
