/*
 * Checks how one line of a script becomes a typed command and how a stream is cut into such lines.
 * parseLine gives back a command, an error text, or neither for a line that holds nothing, and the
 * tests compare error texts word for word. A click on a caption is settled in two steps: parseLine
 * only stores the caption, and clickTarget later looks it up on a TForm1 in its current mode and
 * language. ScriptLines delivers the lines in order, counts them and stops for good at one that is
 * too long. Several tables pin a limit from both sides, with the last accepted value in one test
 * and the first refused one in another.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "form1.h"
#include "modes/mode_table.h"
#include "script.h"
#include "support/read_file.h"
#include "support/shown_language.h"

namespace kovarex::scenario {
namespace {

// Neither a command nor an error is a third outcome of its own, so a caller must not take a
// missing command for a mistake. A hash right against a word, as in "#click Panel7", still turns
// the whole line into a comment.
TEST(Script, BlankAndCommentLinesHoldNoCommand) {
    for (const char* line : {"", "   ", "\t", "\r", "# a note", "   # indented note", "#click Panel7", "\t#"}) {
        const ParsedLine p = parseLine(line);
        EXPECT_FALSE(p.command.has_value()) << line;
        EXPECT_EQ(p.error, "") << line;
    }
}

TEST(Script, CommandsWithTheirArgumentsAndDefaults) {
    // A refused line becomes a tick of -1 here. std::get for another command type then throws and
    // fails the test, and the tick checks see -1 in place of the count they expect.
    auto command = [](const char* line) {
        const ParsedLine p = parseLine(line);
        EXPECT_EQ(p.error, "") << line;
        return p.command.value_or(Tick{-1});
    };
    EXPECT_EQ(std::get<Click>(command("click Panel7")).element, ElementId::Panel7);
    EXPECT_EQ(std::get<Click>(command("  click   Image17  ")).element, ElementId::Image17);
    // The carriage return counts as blank space at the end of a line. Were it kept, the word would
    // be "Button5\r", which is no form name.
    EXPECT_EQ(std::get<Click>(command("click Button5\r")).element, ElementId::Button5);
    EXPECT_EQ(std::get<Key>(command("key Tab")).key, KeyName::Tab);
    EXPECT_EQ(std::get<Key>(command("key Space")).key, KeyName::Space);
    EXPECT_EQ(std::get<Key>(command("key Return")).key, KeyName::Return);
    // Keys that belong to a control share KeyName::Control, and the control field tells them
    // apart. Both fields have to be checked, since the first is the same for all four lines.
    for (const auto& [line, control] : {std::pair{"key 1", session::Tool::ModePlus}, std::pair{"key 6", session::Tool::ModeDivider},
                                        std::pair{"key S", session::Tool::StartStop},
                                        std::pair{"key B", session::Tool::LowerButton}}) {
        const Key key = std::get<Key>(command(line));
        EXPECT_EQ(key.key, KeyName::Control) << line;
        EXPECT_EQ(key.control, control) << line;
    }
    // A bare tick means 1, while a written 0 stays 0. The default therefore stands for a missing
    // word and not for a zero value.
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
    // Without a word, shown stays empty, which differs from both on and off. Folding it into a
    // plain bool would lose that third state.
    EXPECT_FALSE(std::get<Explain>(command("explain")).shown.has_value());
    EXPECT_EQ(std::get<Explain>(command("explain on")).shown, std::optional(true));
    EXPECT_EQ(std::get<Explain>(command("explain off # hide it again")).shown, std::optional(false));
    EXPECT_EQ(std::get<Lang>(command("lang de")).language->code, "de");
    EXPECT_EQ(std::get<Lang>(command("lang cs # back")).language->code, "cs");
    // Every tool the scenario switches by name, on and off.
    for (const SwitchWord& w : kSwitchWords) {
        const Switch on = std::get<Switch>(command((std::string(w.word) + " on").c_str()));
        EXPECT_EQ(on.tool, w.tool);
        EXPECT_TRUE(on.on);
        EXPECT_FALSE(std::get<Switch>(command((std::string(w.word) + " off # away").c_str())).on);
    }
}

TEST(Script, LimitsCaseOfExtensionsAndCommentsAfterACommand) {
    auto command = [](const char* line) {
        const ParsedLine p = parseLine(line);
        EXPECT_EQ(p.error, "") << line;
        return p.command.value_or(Key{KeyName::Tab});
    };
    // The literals hold the constants in place: 864000 ticks are called a day and 36000 an hour in
    // the messages, which is ten ticks a second for both. One more, 864001 or 36001, is refused in
    // the table of mistakes.
    EXPECT_EQ(std::get<Tick>(command("tick 864000")).count, kMaxTicks);
    EXPECT_EQ(std::get<Record>(command("record a.gif 36000")).ticks, kMaxRecordTicks);
    // The extension is compared without regard to case, but the name is kept as typed, so the file
    // is not renamed to lower case.
    EXPECT_EQ(std::get<Shot>(command("shot Slide.PNG")).file, "Slide.PNG");
    EXPECT_EQ(std::get<Record>(command("record flip.Gif 3")).file, "flip.Gif");
    EXPECT_EQ(std::get<Click>(command("click Panel7 # START")).element, ElementId::Panel7);
    // A hash opens a comment only where a word would begin. In "tick #3" it therefore swallows the
    // number and the default 1 applies, while in "take#2.png" it stands inside a word and stays.
    EXPECT_EQ(std::get<Tick>(command("tick 3\t#three")).count, 3);
    EXPECT_EQ(std::get<Tick>(command("tick #3")).count, 1) << "the number is part of the comment";
    EXPECT_EQ(std::get<Shot>(command("shot take#2.png 2 # a hash inside a name is kept")).file, "take#2.png");
    EXPECT_EQ(std::get<Dump>(command("dump Phase #Timer1")).names, (std::vector<std::string>{"Phase"}));
}

TEST(Script, QuotedWordsHoldSpacesHashesAndEscapes) {
    struct Case {
        const char* line;
        const char* file;
    };
    for (const Case& c : {
             Case{"shot \"my slide.png\"", "my slide.png"},
             Case{"shot\t\"  two  spaces .png\"\t2", "  two  spaces .png"},
             Case{"shot \"take #2.png\" # a comment after it", "take #2.png"},
             Case{"shot \"say \\\"hi\\\".png\"", "say \"hi\".png"},
             Case{"shot \"back\\\\slash.png\"", "back\\slash.png"},
             Case{"shot \"C:\\temp\\x.png\"", "C:\\temp\\x.png"},
             Case{"shot a\"b.png", "a\"b.png"},
             Case{"shot a\\b.png", "a\\b.png"},
         }) {
        const ParsedLine p = parseLine(c.line);
        ASSERT_EQ(p.error, "") << c.line;
        EXPECT_EQ(std::get<Shot>(p.command.value()).file, c.file) << c.line;
    }
    // Quotes only group characters and do not mark a type: "5" in quotes is still read as the
    // number 5.
    const ParsedLine record = parseLine("record \"my film.gif\" \"5\" 2");
    ASSERT_EQ(record.error, "");
    EXPECT_EQ(std::get<Record>(*record.command).file, "my film.gif");
    EXPECT_EQ(std::get<Record>(*record.command).ticks, 5);
    // The quoted hash starts a word, not a comment, so the whole text becomes the command name and
    // is refused as unknown instead of being skipped.
    EXPECT_FALSE(parseLine("\"# not a comment\"").command) << parseLine("\"# not a comment\"").error;
    EXPECT_EQ(parseLine("\"# not a comment\"").error, "unknown command '# not a comment'");
}

// A click names its element by form name, fixed when the line is read, or by a
// caption, left for the form of the moment.
TEST(Script, ClickKeepsACaptionForLater) {
    struct Case {
        const char* line;
        ElementId element;
        const char* caption;
    };
    // Exactly one of element and caption is filled. Form names match by exact case, so "panel7" is
    // taken for a caption, and parseLine reports no error for it: a misspelled name only comes to
    // light when clickTarget looks at the form.
    for (const Case& c : {
             Case{"click Panel7", ElementId::Panel7, ""},
             Case{"click \"Button5\"", ElementId::Button5, ""},
             Case{"click START", ElementId::None, "START"},
             Case{"click 2", ElementId::None, "2"},
             Case{"click \"dělič kmitočtu\"", ElementId::None, "dělič kmitočtu"},
             Case{"click panel7", ElementId::None, "panel7"},
         }) {
        const ParsedLine p = parseLine(c.line);
        ASSERT_EQ(p.error, "") << c.line;
        const Click& click = std::get<Click>(p.command.value());
        EXPECT_EQ(click.element, c.element) << c.line;
        EXPECT_EQ(click.caption, c.caption) << c.line;
    }
}

enum class Start { No, Yes };

// A form after a click on `mode` (and on START when asked).
void prepare(TForm1& form, ElementId mode, Start start) {
    // The mode has to be chosen before START, so that the form is running in the mode the case is
    // about when its captions are read.
    form.click(mode);
    if (start == Start::Yes) form.click(ElementId::Panel7);
}

TEST(Script, CaptionsAreTheOnesShownWhenTheClickRuns) {
    struct Case {
        ElementId mode;
        Start start;
        const char* name;
        ElementId element;  // None: the name reaches nothing
    };
    // The same caption can reach different elements: "1" is Button5 after Panel2 but Button3 after
    // Panel3. START gives way to STOP once the form runs. A caption must match in case, accents
    // and number of spaces, and an empty one reaches nothing, even though some elements may have
    // no caption.
    for (const Case& c : {
             Case{ElementId::Panel2, Start::No, "1", ElementId::Button5},
             Case{ElementId::Panel2, Start::No, "2", ElementId::Button3},
             Case{ElementId::Panel3, Start::No, "1", ElementId::Button3},
             Case{ElementId::Panel3, Start::No, "2", ElementId::Button5},
             Case{ElementId::Panel6, Start::No, "+", ElementId::Button5},
             Case{ElementId::Panel8, Start::Yes, "-", ElementId::Button3},
             Case{ElementId::Panel6, Start::No, "1", ElementId::None},
             Case{ElementId::Panel4, Start::No, "1", ElementId::None},
             Case{ElementId::Panel5, Start::Yes, "+", ElementId::None},
             Case{ElementId::Panel2, Start::No, "START", ElementId::Panel7},
             Case{ElementId::Panel2, Start::Yes, "STOP", ElementId::Panel7},
             Case{ElementId::Panel2, Start::Yes, "START", ElementId::None},
             Case{ElementId::Panel4, Start::No, "dělič kmitočtu", ElementId::Panel5},
             Case{ElementId::Panel4, Start::No, "režim:", ElementId::Label1},
             Case{ElementId::Panel4, Start::No, "start", ElementId::None},
             Case{ElementId::Panel4, Start::No, "delic kmitoctu", ElementId::None},
             Case{ElementId::Panel4, Start::No, "dělič  kmitočtu", ElementId::None},
             Case{ElementId::Panel4, Start::No, "", ElementId::None},
         }) {
        // Each case gets its own form, since a mode or a running state left by the case before
        // would change which captions can be found.
        TForm1 form;
        prepare(form, c.mode, c.start);
        const ClickTarget target = clickTarget(Click{ElementId::None, c.name}, form);
        const std::string what = std::string(definitionOf(c.mode).name) + " '" + c.name + "'";
        EXPECT_EQ(target.element, c.element) << what;
        // The error is empty exactly when an element was found, so a caller may test either one.
        // The text is printed on failure to show what the lookup said.
        EXPECT_EQ(target.error.empty(), c.element != ElementId::None) << what << ": " << target.error;
    }
    // A form name reaches its element whatever the form shows.
    TForm1 shaper;
    // Panel4 is a mode where the caption "1" reaches nothing, as the table above has it, yet
    // Button5 is still reached by its form name.
    prepare(shaper, ElementId::Panel4, Start::No);
    EXPECT_EQ(clickTarget(Click{ElementId::Button5, {}}, shaper).element, ElementId::Button5);
}

// After lang a caption is named as the window shows it, and the form's Czech
// one still works.
TEST(Script, AfterLangAClickNamesTheCaptionShown) {
    // The object has a name so that it lives until the end of the test; the lookups below all run
    // while English is the language shown.
    const test::ShownLanguage english("en");
    TForm1 form;
    prepare(form, ElementId::Panel2, Start::No);
    // Two captions lead to the same Panel4: the English one on the screen and the Czech one, so a
    // script written with Czech captions goes on working after a change of language.
    EXPECT_EQ(clickTarget(Click{ElementId::None, "Schmitt trigger"}, form).element, ElementId::Panel4);
    EXPECT_EQ(clickTarget(Click{ElementId::None, "tvarovač"}, form).element, ElementId::Panel4);
    EXPECT_EQ(clickTarget(Click{ElementId::None, "mode:"}, form).element, ElementId::Label1);
    // "Shaper" is neither shown nor a Czech caption. Only the start of the list is compared, which
    // is enough to prove that the suggestions are in the language shown.
    const std::string error = clickTarget(Click{ElementId::None, "Shaper"}, form).error;
    EXPECT_NE(error.find("name a caption shown now (\"START\", \"mode:\", \"positive pulse\""), std::string::npos)
        << error;
}

// Running in the Panel3 mode puts "STOP" and both trigger captions in the list. Form names with
// consecutive numbers are drawn together, as in "Image1 to Image32", while a lone one such as
// Image35 stands by itself. Timer1 is absent because it cannot be clicked. The text is compared
// whole, so a new clickable element or a changed caption means a change here too.
TEST(Script, AClickThatReachesNothingListsWhatWould) {
    TForm1 form;
    prepare(form, ElementId::Panel3, Start::Yes);
    EXPECT_EQ(clickTarget(Click{ElementId::None, "Panel10"}, form).error,
              "unknown element 'Panel10'; name a caption shown now (\"STOP\", \"režim:\", \"kladný impuls\", "
              "\"záporný impuls\", \"jeden vstup\", \"společný vstup\", \"1\", \"tvarovač\", \"2\", "
              "\"dělič kmitočtu\") or a form name (Button3, Button5, Image1 to Image32, Image35, Image37, Image39, "
              "Image43, Image52, Image57, Image64 to Image73, Image76, Label1, PaintBox1, PaintBox2, Panel1 to Panel9)");
}

// The manual's table of the trigger buttons says what the modes do.
TEST(Script, TheManualsTriggerButtonTableFollowsTheModes) {
    // The path comes in as a macro from the build. An empty text ends the test at once, before the
    // search below could fail for a reason that has nothing to do with the table.
    const std::string manual = test::readFile(KOVAREX_SCENARIO_MANUAL);
    ASSERT_NE(manual, "");
    // Describes b as the manual does, for example "1", upper. The other button serves only for
    // comparison: a smaller top is higher on the form, and equal tops would make both of them
    // lower. A lone minus is written \- because the manual is roff source, where that stands for a
    // minus sign.
    const auto place = [](const ButtonSetting& b, const ButtonSetting& other) {
        if (!b.visible) return std::string("hidden");
        const std::string caption = b.caption == "-" ? "\\-" : std::string(b.caption);
        return "\"" + caption + "\", " + (b.top < other.top ? "upper" : "lower");
    };
    std::string rows;
    // Rows follow the order of kModeTable, and place is called twice with its arguments swapped,
    // so that each button is measured against the other.
    for (const ModeRow& row : kModeTable)
        rows += std::string(definitionOf(row.selector).caption) + ";" + std::string(definitionOf(row.selector).name) + ";" +
                place(row.button5, row.button3) + ";" + place(row.button3, row.button5) + "\n";
    // Heading, rule, rows and the closing .TE are searched for as one piece. A row that is
    // missing, extra or out of order in the manual therefore fails, not just one with wrong words.
    EXPECT_NE(manual.find("Mode;Selector;Button5;Button3\n_\n" + rows + ".TE\n"), std::string::npos) << rows;
}

TEST(Script, LinesSkipTheByteOrderMarkAndWindowsLineEnds) {
    // The literals are split after \xBF because a hex escape takes in all hex digits that follow,
    // and the c of click and the d of dump are such digits. The last line has no line end and must
    // still be delivered.
    std::istringstream in("\xEF\xBB\xBF" "click Panel7\r\ntick 2\r\n\r\n\xEF\xBB\xBF" "dump\nlast");
    ScriptLines lines(in);
    std::vector<std::string> read;
    for (std::string line; lines.next(line);) {
        read.push_back(line);
        // Numbers start at 1 and count blank lines as well, so a message about a line matches what
        // an editor shows.
        EXPECT_EQ(lines.number(), static_cast<int>(read.size()));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"click Panel7", "tick 2", "", "\xEF\xBB\xBF" "dump", "last"}))
        << "only the first line may start with the mark";
}

// A name the system would read otherwise than the script says is refused before
// anything is written: a NUL would cut it short, a byte that is not UTF-8
// would become another character, and a control character would play tricks
// on the screen that echoes it.
TEST(Script, FileNamesThatTheSystemWouldReadOtherwiseAreRefused) {
    // The name is a std::string and not a const char*, since one case holds a NUL in the middle.
    // Its length of 10 is given by hand: five letters, the NUL and the four characters of ".png".
    struct Case {
        std::string name;
        std::string error;
    };
    const std::string control = "bad file name: it holds a control character ";
    const std::string notUtf8 = "bad file name: it is not UTF-8 ";
    // Control characters include DEL and U+0085, which is reported with both of its bytes. The
    // UTF-8 cases cover a stray byte, sequences cut short, overlong forms (C0 AF, E0 80 AF), a
    // surrogate (ED A0 80) and a value above U+10FFFF (F4 90 80 80). In each of them the message
    // names the first byte of the faulty sequence.
    for (const Case& c : {
             Case{std::string("notes\0.png", 10), control + "(\\x00)"},
             Case{"a\x01.png", control + "(\\x01)"},
             Case{"a\tb.png", control + "(\\x09)"},
             Case{"\x1B[2J.png", control + "(\\x1B)"},
             Case{"a\x7F.png", control + "(\\x7F)"},
             Case{"a\xC2\x85.png", control + "(\\xC2\\x85)"},
             Case{"x\xFF.png", notUtf8 + "(byte \\xFF)"},
             Case{"x\xC3.png", notUtf8 + "(byte \\xC3)"},
             Case{"x\xC0\xAF.png", notUtf8 + "(byte \\xC0)"},
             Case{"x\xE0\x80\xAF.png", notUtf8 + "(byte \\xE0)"},
             Case{"x\xED\xA0\x80.png", notUtf8 + "(byte \\xED)"},
             Case{"x\xF4\x90\x80\x80.png", notUtf8 + "(byte \\xF4)"},
             Case{"x\xE2\x82.png", notUtf8 + "(byte \\xE2)"},
         }) {
        // The quotes keep the tab inside the name; without them it would split the word in two.
        // Both commands must refuse the name with the same text.
        for (const std::string& line : {"shot \"" + c.name + "\"", "record \"" + c.name + "\" 3"}) {
            const ParsedLine p = parseLine(line);
            EXPECT_FALSE(p.command.has_value()) << line;
            EXPECT_EQ(p.error, c.error) << line;
        }
    }
    // Accents and four-byte characters are allowed. The last name holds U+FFFD itself, which is
    // valid UTF-8, so a check that decodes and then looks for the replacement character would
    // wrongly refuse it.
    for (const char* name : {"obvod ř.png", "\xF0\x9F\x93\x88 graf.png", "\xEF\xBF\xBD.png"}) {
        const ParsedLine p = parseLine("shot \"" + std::string(name) + "\"");
        EXPECT_EQ(p.error, "") << name;
        EXPECT_EQ(std::get<Shot>(p.command.value_or(Tick{})).file, name);
    }
}

// However long or strange the word, the message quotes a readable piece of it.
TEST(Script, MessagesQuoteAtMostSixtyCharactersOfAWord) {
    const std::string sixty(60, 'x');
    // The three letters of "fly" count towards the sixty, which leaves room for 57 of the ten
    // million that follow. The ellipsis comes on top of the sixty.
    EXPECT_EQ(parseLine("fly" + std::string(10'000'000, 'y')).error, "unknown command 'fly" + std::string(57, 'y') + "…'");
    // A word of exactly sixty characters is quoted whole; the ellipsis appears only from the 61st
    // on, so it is a sure sign that something was left out.
    EXPECT_EQ(parseLine(sixty).error, "unknown command '" + sixty + "'");
    EXPECT_EQ(parseLine(sixty + "x").error, "unknown command '" + sixty + "…'");
    // Each ř takes two bytes in UTF-8, so sixty of them are 120 bytes. A limit counted in bytes
    // would stop after thirty.
    std::string accents;
    for (int i = 0; i < 100; ++i) accents += "ř";
    std::string sixtyAccents;
    for (int i = 0; i < 60; ++i) sixtyAccents += "ř";
    EXPECT_EQ(parseLine("tick " + accents).error, "bad number '" + sixtyAccents + "…'") << "cut between characters";
    // Bytes that cannot be printed are spelled out, so the message cannot send an escape sequence
    // to the terminal.
    EXPECT_EQ(parseLine("key \x1B[2J\xFF").error, "unknown key '\\x1B[2J\\xFF' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)");
    // A byte spelled out counts as one character although it prints as four: 59 letters and \xFF
    // make sixty, and \xFE is what the ellipsis replaces.
    EXPECT_EQ(scenario::quoted(std::string(59, 'a') + "\xFF\xFE"), "'" + std::string(59, 'a') + "\\xFF…'");
}

// A line past the limit stops the reading there: the rest of it is never read.
TEST(Script, ALineLongerThanTheLimitEndsTheScript) {
    const std::string longest(kMaxLineBytes, 'x');
    // The first line is at the limit and also ends in a carriage return, which shows that the line
    // end is not counted towards kMaxLineBytes.
    std::istringstream fits(longest + "\r\n" + longest + "\ndump");
    ScriptLines fitting(fits);
    std::vector<std::string> read;
    for (std::string line; fitting.next(line);) read.push_back(line);
    EXPECT_EQ(read, (std::vector<std::string>{longest, longest, "dump"}));
    EXPECT_FALSE(fitting.tooLong());

    // The y is the first byte over the limit, and the million after it would show up in the stream
    // position if the reader went looking for the end of the line.
    std::istringstream in("dump\n" + longest + "y" + std::string(1'000'000, 'z') + "\ndump\n");
    ScriptLines lines(in);
    std::string line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_FALSE(lines.next(line));
    EXPECT_TRUE(lines.tooLong());
    // The number already points at the line that was too long, so the caller can name it, although
    // next returned false for it.
    EXPECT_EQ(lines.number(), 2);
    EXPECT_LE(line.size(), kMaxLineBytes);
    // Five bytes for "dump" and its line end, then the full limit, then the y. tellg gives -1 on a
    // failed stream, which would not match here either.
    EXPECT_EQ(static_cast<size_t>(in.tellg()), 5 + kMaxLineBytes + 1) << "read no further than the first byte too many";
}

TEST(Script, EveryKindOfMistakeIsNamed) {
    struct Case {
        const char* line;
        std::string error;
    };
    // Numbers take digits only, so a sign or a point makes them bad. Values beyond a 32-bit int,
    // such as 2147483648, are still called too many and do not wrap around. An escaped quote does
    // not close a word, and after a closing quote a blank or the end of the line must follow, even
    // before a comment. Timer1 is refused at once because it is a known form name, unlike a
    // misspelled one, which would pass as a caption.
    for (const Case& c : {
             Case{"jump", "unknown command 'jump'"},
             Case{"Click Panel7", "unknown command 'Click'"},
             Case{"click", "click takes one element name"},
             Case{"click Panel7 Panel2", "click takes one element name"},
             Case{"click Timer1", "Timer1 has no place on the screen to click"},
             Case{"key Escape", "unknown key 'Escape' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"},
             Case{"key s", "unknown key 's' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"},
             Case{"key P", "unknown key 'P' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"},
             Case{"key", "key takes one key name (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"},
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
             Case{"explain yes", "explain takes nothing, on or off"},
             Case{"explain on off", "explain takes nothing, on or off"},
             Case{"values", "values takes on or off"},
             Case{"values 1", "values takes on or off"},
             Case{"values on off", "values takes on or off"},
             Case{"slow", "slow takes on or off"},
             Case{"slow on off", "slow takes on or off"},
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
             Case{"shot \"my slide.png", "unterminated quote"},
             Case{"shot \"a.png\\\"", "unterminated quote"},
             Case{"shot a.png 2 \"", "unterminated quote"},
             Case{"shot \"my\"slide.png", "a quoted word must end at its closing quote"},
             Case{"click \"START\"# go", "a quoted word must end at its closing quote"},
             Case{"click \"kladný\" \"impuls\"", "click takes one element name"},
             Case{"shot \"slide.jpg\"", "shot writes PNG: 'slide.jpg' must end in .png"},
             Case{"lang", "lang takes one language code (" + texts::languageCodes() + ")"},
             Case{"lang de en", "lang takes one language code (" + texts::languageCodes() + ")"},
             Case{"lang de_DE", "unknown language 'de_DE' (" + texts::languageCodes() + ")"},
         }) {
        const ParsedLine p = parseLine(c.line);
        EXPECT_FALSE(p.command.has_value()) << c.line;
        EXPECT_EQ(p.error, c.error) << c.line;
    }
}

// The circuit model's commands: names from the table and their aliases,
// engineering prefixes and units, and what a refused line says.
TEST(Script, CircuitModelCommands) {
    struct Accepted {
        const char* line;
        std::string_view name;
        double value;
    };
    // Whatever alias is typed, the parameter carries the name from the table: R2 becomes Rb and C
    // becomes Cin. The unit may be left out, so 220p and 4.7nF both work, the latter as 4.7e-9.
    // The ends of a range belong to it, as 0 V for Ucc and 500 for β show.
    for (const Accepted& a : {Accepted{"set R2 47k", "Rb", 47e3}, Accepted{"set Rb 47k\u03A9", "Rb", 47e3},
                              Accepted{"set beta 30", "\u03B2", 30}, Accepted{"set \u03B2 500", "\u03B2", 500},
                              Accepted{"set C 220p", "Cin", 220e-12}, Accepted{"set Cin 4.7nF", "Cin", 4.7e-9},
                              Accepted{"set Ucc 6", "Ucc", 6}, Accepted{"set Ucc 0V", "Ucc", 0},
                              Accepted{"set Rg 1kohm", "Rg", 1e3}, Accepted{"set Is 1e-16", "Is", 1e-16},
                              Accepted{"set Vt 25m", "Vt", 25e-3}, Accepted{"set R4 2.2k # brighter", "Rc", 2.2e3}}) {
        const ParsedLine p = parseLine(a.line);
        ASSERT_EQ(p.error, "") << a.line;
        const Set set = std::get<Set>(*p.command);
        EXPECT_EQ(set.parameter->name, a.name) << a.line;
        // Compared within a few units in the last place, since scaling by a prefix can round
        // differently from the literal written in the table.
        EXPECT_DOUBLE_EQ(set.value, a.value) << a.line;
    }
    // These two commands carry no data, so the type held by the variant is all there is to check.
    EXPECT_TRUE(std::holds_alternative<ShowVerdict>(*parseLine("verdict").command));
    EXPECT_TRUE(std::holds_alternative<TryPulse>(*parseLine("pulse").command));
    EXPECT_EQ(std::get<Netlist>(*parseLine("netlist \"out/my deck.CIR\"").command).file, "out/my deck.CIR");
    EXPECT_EQ(std::get<SetFault>(*parseLine("fault be-open Q2").command).fault,
              (circuit::Fault{circuit::FaultKind::BaseEmitterOpen, "Q2"}));
    // "none" is no separate command: it yields a default Fault, the value that means the circuit
    // has none.
    EXPECT_EQ(std::get<SetFault>(*parseLine("fault none").command).fault, circuit::Fault{});

    const std::string kFaultTakes =
        "fault takes none, or a kind (open, short, be-open, ce-short, missing) and a part (fault open R3)";
    // Built from the name in the table, so the message says Rb and gives the range in readable
    // units, not in plain ohms.
    const std::string takesRb = "Rb takes a value in \u03A9 with an optional prefix (f p n u m k M G), 1 k\u03A9 to 100 k\u03A9";
    struct Refused {
        const char* line;
        std::string error;
    };
    // A value that cannot be read is "bad", one that can be read but lies outside is "out of
    // range", and both are quoted as typed. "47kF" is bad for its unit, "k" for having no digits,
    // and "nan" although common number parsers accept it. 1k for beta reads as 1000, above 500. A
    // negative Ucc counts as out of range, while a negative cursor time counts as bad.
    for (const Refused& r : {
             Refused{"set Rb", "set takes a name and a value (set Rb 47k)"},
             Refused{"set Rx 1k", "unknown value 'Rx' (Ucc, Rc, Rb, Rin, Cin, Rg, \u03B2, k, Is, Vt (also beta, R1 to R4, C))"},
             Refused{"set Rb 47q", "bad value '47q': " + takesRb},
             Refused{"set Rb 47kF", "bad value '47kF': " + takesRb},
             Refused{"set Rb k", "bad value 'k': " + takesRb},
             Refused{"set Rb 200k", "value '200k' out of range: " + takesRb},
             Refused{"set Ucc -1", "value '-1' out of range: Ucc takes a value in V with an optional prefix (f p n u m k M G), 0 V to 15 V"},
             Refused{"set beta 1k", "value '1k' out of range: \u03B2 takes a number with an optional prefix (f p n u m k M G), 5 to 500"},
             Refused{"set Cin nan", "bad value 'nan': Cin takes a value in F with an optional prefix (f p n u m k M G), 100 pF to 100 nF"},
             Refused{"verdict now", "verdict takes nothing"},
             Refused{"pulse 5", "pulse takes nothing"},
             Refused{"netlist", "netlist takes one file name"},
             Refused{"netlist deck.txt", "netlist writes CIR: 'deck.txt' must end in .cir"},
             Refused{"netlist \"a\tb.cir\"", "bad file name: it holds a control character (\\x09)"},
             Refused{"fault open", kFaultTakes},
             Refused{"fault none R1", kFaultTakes},
             Refused{"fault cracked R1", "unknown fault 'cracked': " + kFaultTakes},
             Refused{"set Un 5", "value '5' out of range: Un takes a value in V, 0 to 3"},
             Refused{"set f 1kV", "bad value '1kV': f takes a value in Hz, 0.01 to 2"},
             Refused{"scope", "scope takes on, off or loop"},
             Refused{"scope yes", "scope takes on, off or loop"},
             Refused{"cursor C 1", "cursor takes A or B and a time (cursor A 2.5)"},
             Refused{"cursor A -1", "bad time '-1': a time in s from 0, with an optional prefix (m u)"},
             Refused{"cursor B 2V", "bad time '2V': a time in s from 0, with an optional prefix (m u)"},
             Refused{"scopeshot", "scopeshot needs a file name"},
             Refused{"scopeshot a.gif", "scopeshot writes PNG: 'a.gif' must end in .png"},
         }) {
        const ParsedLine p = parseLine(r.line);
        EXPECT_FALSE(p.command.has_value()) << r.line;
        EXPECT_EQ(p.error, r.error) << r.line;
    }
}

}  // namespace
}  // namespace kovarex::scenario
