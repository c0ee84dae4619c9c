/*
 * Turns script text into typed commands. ScriptLines hands out lines under a length limit;
 * parseLine splits one into words and passes them to the parser for its first word, which returns
 * a command or an error message. Counts, ranges, file names and extensions are checked here,
 * before anything is carried out. What depends on the running window is kept as text for later: a
 * click's caption, for one, is resolved by clickTarget against the form as it then stands.
 * Messages show the script's words through quoted, which spells out control characters and broken
 * UTF-8.
 */
#include "script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "circuit/settings.h"
#include "scene/element_table.h"
#include "dump/state_dump.h"
#include "texts/translation.h"

namespace kovarex::scenario {

// Taken from the same table that parseKey matches against, so the keys a message lists are the
// keys accepted.
std::string controlKeys() {
    std::string keys;
    for (const session::ControlDef& c : session::kControls)
        keys.append(keys.empty() ? "" : ", ").append(session::toolDef(c.tool).keys);
    return keys;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// No newline here, as ScriptLines has already cut the text at those.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Either the words or an error; the words are empty when the error is set.
struct Words {
    std::vector<std::string> words;
    std::string error;
};

// A quoted word from just after its opening quote; `i` ends past the closing
// quote.
std::optional<std::string> quotedWord(std::string_view line, size_t& i) {
    // Nothing is returned when the line ends before the closing quote.
    std::string word;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return word;
        }
        // A backslash escapes only a quote or another backslash, and stays an ordinary character
        // before anything else. So "a\"b" reads as a"b, while "dir\new" keeps its backslash.
        // Stepping over it here makes the next line add the escaped character, which is then not
        // taken for the closing quote.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i];
    }
    return std::nullopt;
}

// The words up to a comment.
Words splitWords(std::string_view line) {
    Words result;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // A # opens a comment only where a word could begin, so a#b.png is one whole word.
        if (i == line.size() || line[i] == '#') break;
        if (line[i] == '"') {
            // The increment steps past the opening quote, as quotedWord expects. An empty pair of
            // quotes gives an empty word, which still counts as an argument.
            std::optional<std::string> word = quotedWord(line, ++i);
            if (!word) return {{}, "unterminated quote"};
            // Text stuck to the closing quote, as in "a"b, is refused, since it could be meant as
            // one word or as two.
            if (i < line.size() && !isSpace(line[i])) return {{}, "a quoted word must end at its closing quote"};
            result.words.push_back(std::move(*word));
            continue;
        }
        // A quote in the middle of a bare word is an ordinary character: ab"c stays as written.
        const size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        result.words.emplace_back(line.substr(start, i - start));
    }
    return result;
}

// The ending must be given in lower case, because only the name's characters are lowered.
bool endsWithIgnoringCase(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

// One character of UTF-8 at the start of `text`: its code point and length,
// or -1 and 1 for a byte that starts none (overlong forms and surrogates
// included).
struct Utf8Character {
    // These defaults are the answer for a bad byte: the length of 1 lets a caller step over it and
    // go on with the next.
    int codePoint = -1;
    size_t length = 1;
};

// The text must not be empty, as the first byte is read without a test. The callers loop only
// while bytes are left.
Utf8Character firstCharacter(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    // The length, the bits of the lead byte, and the range the second byte must
    // fall in for the shortest form of a code point that is no surrogate.
    size_t length = 0;
    int value = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out: in two bytes they could only spell code points below 0x80, which
    // have a one-byte form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // From A0 up the value is at least 0x800, the first that needs three bytes.
        if (lead == 0xE0) low = 0xA0;
        // Up to 9F the value stays at or below 0xD7FF, just short of the surrogates.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        // From 90 up the value is at least 0x10000, the first that needs four bytes.
        if (lead == 0xF0) low = 0x90;
        // Up to 8F the value ends at 0x10FFFF, the last code point there is.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // The length is tested first, because a character cut off at the end of the text has no second
    // byte to read.
    if (text.size() < length || byte(1) < low || byte(1) > high) return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        // Each further byte adds six bits. For E2 80 A6 the lead gives 2, then 0x80, then 0x2026,
        // the ellipsis.
        value = value << 6 | (byte(i) & 0x3F);
    }
    return {value, length};
}

// C0, DEL and C1: characters that move the cursor or mean nothing on a screen.
bool isControl(int codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

// Works on bytes, not characters: an escape character becomes \x1B, and U+0085 becomes \xC2\x85.
std::string escaped(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // A plain char may be negative, and the shift below would then give an index outside the
        // digits.
        const auto b = static_cast<unsigned char>(c);
        out.append("\\x").append(1, kDigits[b >> 4]).append(1, kDigits[b & 0xF]);
    }
    return out;
}

// A file name the system would take differently from the script: a NUL ends it
// early, and a byte that is not UTF-8 comes back as another character.
std::string checkFileName(std::string_view file) {
    // Stops at the first bad character and names it. An empty name passes here and is refused by
    // checkExtension, which the callers run next.
    for (size_t i = 0; i < file.size();) {
        const Utf8Character c = firstCharacter(file.substr(i));
        if (c.codePoint < 0) return "bad file name: it is not UTF-8 (byte " + escaped(file.substr(i, 1)) + ")";
        if (isControl(c.codePoint)) return "bad file name: it holds a control character (" + escaped(file.substr(i, c.length)) + ")";
        i += c.length;
    }
    return {};
}

// A message and no command; a blank line, by contrast, gives neither.
ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }

struct CountResult {
    int count = 0;
    std::string error;
};

// A count written in plain decimal digits, at most `most`; `what` names the
// limit in the message.
CountResult parseCount(std::string_view word, int most, std::string_view what) {
    // Tested beforehand because from_chars would accept a minus sign and would stop quietly at the
    // first letter: -5 and 5x both end here.
    const bool digits = !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return {0, "bad number " + quoted(word)};
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // With digits alone left, from_chars can fail only on a value too big for an int. That is too
    // many as well, so 99999999999 gets the same message as a count just over the limit.
    if (ec != std::errc() || value > most)
        return {0, "too many ticks " + quoted(word) + " (at most " + std::to_string(most) + ", " + std::string(what) + ")"};
    return {value, {}};
}

struct ScaleResult {
    int scale = 1;
    std::string error;
};

// The whole word is compared, so 02 and 1.0 are refused, and one digit is left to convert.
ScaleResult parseScale(std::string_view word) {
    if (word != "1" && word != "2" && word != "3") return {1, "bad scale " + quoted(word) + " (1, 2 or 3)"};
    return {word.front() - '0', {}};
}

// The picture goes in the format the name promises, or the name is refused.
std::string checkExtension(std::string_view command, std::string_view file, std::string_view format) {
    std::string ending = ".";
    for (char c : format) ending += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endsWithIgnoringCase(file, ending)) return {};
    return std::string(command) + " writes " + std::string(format) + ": " + quoted(file) + " must end in " + ending;
}

// The position in the table is used as the ElementId, so the table must keep the order of the
// enum. Names match with their case.
std::optional<ElementId> elementNamed(std::string_view name) {
    for (size_t i = 0; i < kElements.size(); ++i)
        if (kElements[i].name == name) return static_cast<ElementId>(i);
    return std::nullopt;
}

// Every form name, grouped by kind and in number order, with three or more
// numbers in a row written as a range: "Image64 to Image73".
std::string formNames() {
    struct Name {
        std::string_view kind;
        int number;
    };
    std::vector<Name> names;
    for (const ElementDef& d : kElements) {
        // Splits a name at its first digit, Image64 into Image and 64. The position found is used
        // untested, so the names in the table must hold a digit.
        const size_t digits = d.name.find_first_of("0123456789");
        int number = 0;
        std::from_chars(d.name.data() + digits, d.name.data() + d.name.size(), number);
        names.push_back({d.name.substr(0, digits), number});
    }
    // Compared as numbers, so that Image9 comes before Image10. The search for runs below needs
    // this order.
    std::ranges::sort(names, [](const Name& a, const Name& b) { return std::tie(a.kind, a.number) < std::tie(b.kind, b.number); });
    std::string list;
    const auto nameAt = [&](size_t i) { return std::string(names[i].kind) + std::to_string(names[i].number); };
    // With the numbers 1, 2, 5, 6 and 7 of one kind, the first run is only two long, so 1 and 2
    // are listed singly; the next spans three and becomes a range from 5 to 7.
    for (size_t i = 0; i < names.size();) {
        size_t last = i;
        while (last + 1 < names.size() && names[last + 1].kind == names[i].kind &&
               names[last + 1].number == names[last].number + 1)
            ++last;
        if (!list.empty()) list += ", ";
        if (last - i >= 2) {
            list += nameAt(i) + " to " + nameAt(last);
            i = last + 1;
        } else {
            list += nameAt(i);
            ++i;
        }
    }
    return list;
}

// The elements shown now with a caption, top to bottom on the screen.
std::vector<ElementId> captionedShowing(const Form& form) {
    std::vector<ElementId> shown;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (form.showing(id) && !form[id].caption().empty()) shown.push_back(id);
    }
    // Elements at the same place keep the table's order, so the first match in clickTarget is the
    // same each time.
    std::ranges::stable_sort(shown, [&](ElementId a, ElementId b) {
        const Rect ra = form.windowRect(a);
        const Rect rb = form.windowRect(b);
        return std::tie(ra.top, ra.left) < std::tie(rb.top, rb.left);
    });
    return shown;
}

ParsedLine parseClick(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("click takes one element name");
    if (w[1] == "Timer1") return fail("Timer1 has no place on the screen to click");
    // A form name is settled at once. Other words are taken as a caption, which only the form
    // shown at the click can confirm, so a misspelt name is reported then and not here.
    if (const std::optional<ElementId> id = elementNamed(w[1])) return {Click{*id, {}}, {}};
    return {Click{ElementId::None, w[1]}, {}};
}

ParsedLine parseKey(const std::vector<std::string>& w) {
    const std::string known = "Tab, Space, Return or a control's key: " + controlKeys();
    if (w.size() != 2) return fail("key takes one key name (" + known + ")");
    if (w[1] == "Tab") return {Key{KeyName::Tab}, {}};
    if (w[1] == "Space") return {Key{KeyName::Space}, {}};
    if (w[1] == "Return") return {Key{KeyName::Return}, {}};
    // Matched exactly as the table writes the keys, including their case.
    for (const session::ControlDef& c : session::kControls)
        if (w[1] == session::toolDef(c.tool).keys) return {Key{KeyName::Control, c.tool}, {}};
    return fail("unknown key " + quoted(w[1]) + " (" + known + ")");
}

ParsedLine parseTick(const std::vector<std::string>& w) {
    if (w.size() > 2) return fail("tick takes at most one number");
    // Without a number, Tick keeps its own default count.
    if (w.size() == 1) return {Tick{}, {}};
    const CountResult n = parseCount(w[1], kMaxTicks, "a day");
    if (!n.error.empty()) return fail(n.error);
    return {Tick{n.count}, {}};
}

ParsedLine parseDump(const std::vector<std::string>& w) {
    Dump dump;
    for (size_t i = 1; i < w.size(); ++i) {
        // One unknown name refuses the whole line, so a dump is never printed with part of what
        // was asked.
        if (!dump::isDumpKey(w[i])) return fail("unknown element " + quoted(w[i]));
        dump.names.emplace_back(w[i]);
    }
    return {dump, {}};
}

ParsedLine parseShot(const std::vector<std::string>& w) {
    if (w.size() < 2) return fail("shot needs a file name");
    if (w.size() > 3) return fail("shot takes a file name and a scale");
    if (std::string error = checkFileName(w[1]); !error.empty()) return fail(error);
    if (std::string error = checkExtension("shot", w[1], "PNG"); !error.empty()) return fail(error);
    Shot shot{w[1]};
    if (w.size() == 3) {
        const ScaleResult s = parseScale(w[2]);
        if (!s.error.empty()) return fail(s.error);
        shot.scale = s.scale;
    }
    return {shot, {}};
}

ParsedLine parseRecord(const std::vector<std::string>& w) {
    if (w.size() < 3) return fail("record needs a file name and a number of ticks");
    if (w.size() > 4) return fail("record takes a file name, a number of ticks and a scale");
    if (std::string error = checkFileName(w[1]); !error.empty()) return fail(error);
    if (std::string error = checkExtension("record", w[1], "GIF"); !error.empty()) return fail(error);
    Record record{w[1]};
    // Zero is accepted and records a single frame, the picture as it stands.
    const CountResult n = parseCount(w[2], kMaxRecordTicks, "an hour of frames");
    if (!n.error.empty()) return fail(n.error);
    record.ticks = n.count;
    if (w.size() == 4) {
        const ScaleResult s = parseScale(w[3]);
        if (!s.error.empty()) return fail(s.error);
        record.scale = s.scale;
    }
    return {record, {}};
}

ParsedLine parseExplain(const std::vector<std::string>& w) {
    // Left without a value, which tells the runner to print the explanation.
    if (w.size() == 1) return {Explain{}, {}};
    if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) return {Explain{w[1] == "on"}, {}};
    return fail("explain takes nothing, on or off");
}

ParsedLine parseSwitch(const std::vector<std::string>& w, session::Tool tool) {
    if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) return {Switch{tool, w[1] == "on"}, {}};
    // The message starts with the command word itself, as this parser serves all the words in
    // kSwitchWords.
    return fail(w[0] + " takes on or off");
}

ParsedLine parseLang(const std::vector<std::string>& w) {
    // The command keeps a pointer to the table's entry, so the table must outlive the command.
    for (const texts::Language& language : texts::languages())
        if (w.size() == 2 && w[1] == language.code) return {Lang{&language}, {}};
    const std::string codes = texts::languageCodes();
    if (w.size() != 2) return fail("lang takes one language code (" + codes + ")");
    return fail("unknown language " + quoted(w[1]) + " (" + codes + ")");
}

using circuit::kPrefixes;
using circuit::parameterNamed;
using circuit::parameterNames;
using circuit::Prefix;

// A value as the manual writes it: "47 k\u03A9", "0.1 nF", "30".
std::string engineering(double value, std::string_view unit) {
    const auto [number, prefix] = circuit::engineeringParts(value);
    std::string out(number);
    // The space appears only when something follows it, so a bare 30 has none at its end.
    if (!prefix.empty() || !unit.empty()) out.append(" ").append(prefix).append(unit);
    return out;
}

// Relies on parseSet having made sure of three words.
ParsedLine parseSetInput(const std::vector<std::string>& w, const scope::InputDef& def) {
    const std::optional<double> value = engineeringValue(w[2], def.unit);
    char range[96];
    std::snprintf(range, sizeof range, "%g to %g", def.min, def.max);
    const std::string takes = std::string(def.name) + " takes " +
                              (def.unit.empty() ? std::string("a number") : "a value in " + std::string(def.unit)) +
                              ", " + range;
    if (!value) return fail("bad value " + quoted(w[2]) + ": " + takes);
    // Both ends of the range are allowed.
    if (*value < def.min || *value > def.max) return fail("value " + quoted(w[2]) + " out of range: " + takes);
    return {SetInput{&def, *value}, {}};
}

ParsedLine parseSet(const std::vector<std::string>& w) {
    if (w.size() != 3) return fail("set takes a name and a value (set Rb 47k)");
    // Scope inputs are looked up first, so an input would win over a circuit parameter of the same
    // name.
    if (const scope::InputDef* input = scope::inputNamed(w[1])) return parseSetInput(w, *input);
    const circuit::ParameterDef* def = parameterNamed(w[1]);
    if (def == nullptr) return fail("unknown value " + quoted(w[1]) + " (" + parameterNames() + ")");
    const std::string range = engineering(def->min, def->unit) + " to " + engineering(def->max, def->unit);
    const std::optional<double> value = engineeringValue(w[2], def->unit);
    const std::string takes = std::string(def->name) + " takes " +
                              (def->unit.empty() ? std::string("a number") : "a value in " + std::string(def->unit)) +
                              " with an optional prefix (f p n u m k M G), " + range;
    if (!value) return fail("bad value " + quoted(w[2]) + ": " + takes);
    if (!circuit::withinRange(*def, *value))
        return fail("value " + quoted(w[2]) + " out of range: " + takes);
    return {Set{def, *value}, {}};
}

ParsedLine parseFault(const std::vector<std::string>& w) {
    std::string kinds;
    // None is left out of the kinds offered, because it is written alone, without a part.
    for (const circuit::FaultDef& def : circuit::kFaults)
        if (def.kind != circuit::FaultKind::None) kinds.append(kinds.empty() ? "" : ", ").append(def.name);
    const std::string takes = "fault takes none, or a kind (" + kinds + ") and a part (fault open R3)";
    if (w.size() == 2 && w[1] == "none") return {SetFault{}, {}};
    if (w.size() != 3 || w[1] == "none") return fail(takes);
    const circuit::FaultDef* def = circuit::faultNamed(w[1]);
    if (def == nullptr || def->kind == circuit::FaultKind::None) return fail("unknown fault " + quoted(w[1]) + ": " + takes);
    // Only the kind is checked here. The part stays as text, since whether it fits depends on the
    // mode shown when the command runs.
    return {SetFault{{def->kind, w[2]}}, {}};
}

ParsedLine parseExperimentFault(const std::vector<std::string>& w) {
    const std::string takes = "experiment fault takes none, or a kind and a part and optionally hidden "
                              "(experiment fault open R3 hidden): " + session::faultWords();
    if (w.size() == 3 && w[2] == "none") return {ExperimentFault{}, {}};
    // The words include experiment and fault themselves, so a line with hidden has five and one
    // without has four.
    const bool hidden = w.size() == 5 && w[4] == "hidden";
    if (w.size() != 4 && !hidden) return fail(takes);
    // Kind and part are joined into the single word the session reads: open and R3 become open-R3.
    const std::optional<circuit::Fault> fault = session::readFaultWord(w[2] + "-" + w[3]);
    if (!fault || fault->kind == circuit::FaultKind::None) return fail(takes);
    return {ExperimentFault{*fault, hidden}, {}};
}

ParsedLine parseScope(const std::vector<std::string>& w) {
    if (w.size() == 2 && w[1] == "on") return {ScopeShow{scope::View::Time}, {}};
    if (w.size() == 2 && w[1] == "loop") return {ScopeShow{scope::View::Loop}, {}};
    // Off is a ScopeShow with no view given.
    if (w.size() == 2 && w[1] == "off") return {ScopeShow{}, {}};
    return fail("scope takes on, off or loop");
}

ParsedLine parseCursor(const std::vector<std::string>& w) {
    if (w.size() != 3 || (w[1] != "A" && w[1] != "B")) return fail("cursor takes A or B and a time (cursor A 2.5)");
    const std::optional<double> t = engineeringValue(w[2], "s");
    // A missing value is ruled out before it is compared. Zero is allowed, and there is no upper
    // limit here.
    if (!t || *t < 0) return fail("bad time " + quoted(w[2]) + ": a time in s from 0, with an optional prefix (m u)");
    // The cursors go to the window as numbers, A as 0 and B as 1.
    return {Cursor{w[1] == "A" ? 0 : 1, *t}, {}};
}

ParsedLine parseScopeShot(const std::vector<std::string>& w) {
    if (w.size() < 2) return fail("scopeshot needs a file name");
    if (w.size() > 3) return fail("scopeshot takes a file name and a scale");
    if (std::string error = checkFileName(w[1]); !error.empty()) return fail(error);
    if (std::string error = checkExtension("scopeshot", w[1], "PNG"); !error.empty()) return fail(error);
    ScopeShot shot{w[1]};
    if (w.size() == 3) {
        const ScaleResult s = parseScale(w[2]);
        if (!s.error.empty()) return fail(s.error);
        shot.scale = s.scale;
    }
    return {shot, {}};
}

ParsedLine parseNetlist(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("netlist takes one file name");
    if (std::string error = checkFileName(w[1]); !error.empty()) return fail(error);
    if (std::string error = checkExtension("netlist", w[1], "CIR"); !error.empty()) return fail(error);
    return {Netlist{w[1]}, {}};
}

}  // namespace

std::string quoted(std::string_view word) {
    std::string out(1, '\'');
    size_t shown = 0;
    for (size_t i = 0; i < word.size(); ++shown) {
        // Tested only while characters remain, so a word of exactly the limit is shown whole and
        // without an ellipsis. The count is of characters, not bytes, so the cut never splits one;
        // a bad byte counts as one, though it is written as four.
        if (shown == kMostQuotedCharacters) {
            out.append("\u2026");
            break;
        }
        const Utf8Character c = firstCharacter(word.substr(i));
        const std::string_view bytes = word.substr(i, c.length);
        if (c.codePoint < 0 || isControl(c.codePoint)) out.append(escaped(bytes));
        else out.append(bytes);
        i += c.length;
    }
    out += '\'';
    return out;
}

ClickTarget clickTarget(const Click& click, const Form& form) {
    // A form name was settled by the parser and is passed on even if the element is not showing
    // now.
    if (click.element != ElementId::None) return {click.element, {}};
    // After lang a caption reads as the window shows it; the form's own Czech
    // one, which scripts written before the lang line use, still counts.
    const std::vector<ElementId> shown = captionedShowing(form);
    // Where several elements share a caption, the topmost wins, and the leftmost among those
    // equally high.
    for (ElementId id : shown)
        if (form[id].caption() == click.caption || texts::tr(form[id].caption()) == click.caption) return {id, {}};
    // The message offers the captions as the window shows them, in the current language, and in
    // the same order as the search.
    std::string captions;
    for (ElementId id : shown)
        captions.append(captions.empty() ? "\"" : ", \"").append(texts::tr(form[id].caption())).push_back('"');
    return {ElementId::None, "unknown element " + quoted(click.caption) + "; name a caption shown now (" + captions +
                                 ") or a form name (" + formNames() + ")"};
}

ParsedLine parseLine(std::string_view line) {
    const Words split = splitWords(line);
    if (!split.error.empty()) return fail(split.error);
    const std::vector<std::string>& words = split.words;
    // Neither a command nor an error, so the caller must test for both before using the result.
    if (words.empty()) return {};
    const std::string& command = words.front();
    if (command == "click") return parseClick(words);
    if (command == "key") return parseKey(words);
    if (command == "tick") return parseTick(words);
    if (command == "dump") return parseDump(words);
    if (command == "shot") return parseShot(words);
    if (command == "record") return parseRecord(words);
    if (command == "explain") return parseExplain(words);
    if (command == "lang") return parseLang(words);
    for (const SwitchWord& s : kSwitchWords)
        if (command == s.word) return parseSwitch(words, s.tool);
    if (command == "set") return parseSet(words);
    if (command == "verdict") return words.size() == 1 ? ParsedLine{ShowVerdict{}, {}} : fail("verdict takes nothing");
    if (command == "netlist") return parseNetlist(words);
    if (command == "fault") return parseFault(words);
    if (command == "pulse") return words.size() == 1 ? ParsedLine{TryPulse{}, {}} : fail("pulse takes nothing");
    if (command == "tasks") {
        if (words.size() != 2) return fail("tasks takes a built-in set's name, a file or off");
        // The word off travels as an empty source, which the runner takes as closing the tasks.
        return {Tasks{words[1] == "off" ? std::string() : words[1]}, {}};
    }
    if (command == "answer")
        return words.size() == 2 ? ParsedLine{Answer{words[1]}, {}} : fail("answer takes a choice's number or a number");
    for (const auto& [name, button] : {std::pair{"hint", TaskButton::Hint}, std::pair{"next", TaskButton::Next},
                                       std::pair{"back", TaskButton::Back}})
        if (command == name) return words.size() == 1 ? ParsedLine{TaskPress{button}, {}} : fail(command + " takes nothing");
    if (command == "experiment") {
        if (words.size() == 2 && (words[1] == "on" || words[1] == "off")) return {ExperimentShown{words[1] == "on"}, {}};
        if (words.size() == 2 && words[1] == "defaults") return {ExperimentValue{}, {}};
        // Comes before the settings, so that fault is not looked up as the name of a value.
        if (words.size() >= 3 && words[1] == "fault") return parseExperimentFault(words);
        if (words.size() == 3) {
            // Three answers are possible: nothing for an unknown name, a string saying why the
            // value was refused, or the setting.
            const auto read = session::readSetting(words[1], words[2]);
            if (!read) return fail("unknown value " + quoted(words[1]) + " (" + parameterNames() + ")");
            if (const std::string* why = std::get_if<std::string>(&*read)) return fail(*why);
            return {ExperimentValue{std::get<session::Setting>(*read)}, {}};
        }
        return fail("experiment takes on, off, defaults, or a name and a value (experiment R2 47k)");
    }
    if (command == "scope") return parseScope(words);
    if (command == "cursor") return parseCursor(words);
    if (command == "scopeshot") return parseScopeShot(words);
    return fail("unknown command " + quoted(command));
}

// False means either the end of the input or a line over the limit, and tooLong_ tells the two
// apart.
bool ScriptLines::next(std::string& line) {
    line.clear();
    // Reading single characters from the buffer lets the limit be checked before each one is
    // stored, so a huge line never fills the memory.
    std::streambuf& in = *in_.rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    int c = in.sbumpc();
    // Input that ends in a newline gives no extra empty line, while a last line without one is
    // still returned, as the loop below also stops at the end.
    if (c == kEnd) return false;
    // Counted once the line is known to exist, so the number is right for a line that proves too
    // long as well.
    ++number_;
    for (; c != kEnd && c != '\n'; c = in.sbumpc()) {
        // A CR before the line end comes on top of the limit.
        if (line.size() >= kMaxLineBytes && !(c == '\r' && line.size() == kMaxLineBytes)) {
            // The rest of the line stays unread, so another call would start in the middle of it.
            tooLong_ = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    // Some editors put this mark at the start of a file; left in, it would become part of the
    // first command's name. On later lines it is kept as text.
    if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Drops the CR of a Windows line end, and only one.
    if (line.ends_with('\r')) line.pop_back();
    return true;
}

}  // namespace kovarex::scenario
