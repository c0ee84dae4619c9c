/*
 * Turns the text of a task set into a TaskSet, or into a ParseError for the first fault met. Lines
 * are read top to bottom: each is checked as UTF-8, split at its colon into key and value, and
 * stored in the set or in its last step. The flag inStep_ tells whether a step is open; the next
 * "step:" or the end of the text closes it, and only then is it checked as a whole and given its
 * kind. Messages go through the catalogues, so the reader gets them in the language shown.
 */
#include "task_parser.h"

#include <cctype>
#include <cmath>

#include "goals.h"
#include "modes/mode_words.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::tasks {

namespace {

using texts::N_;

// Both signs take more than one byte in UTF-8, so they are matched as strings and skipped by their
// size(), not as single characters.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kPlusMinus = "\u00B1";

// A trailing '\r' goes too, so files with Windows line ends read the same. Other blanks, such as a
// no-break space, count as text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Whether `text` is UTF-8 throughout, without control characters but tabs.
bool validText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t') return false;
            if (lead == 0x7F) return false;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else {
            // A continuation byte with no lead before it, 0xC0 and 0xC1 (overlong two-byte forms),
            // and leads from 0xF5 up, which would pass U+10FFFF, end here.
            return false;
        }
        // Must come before the loop below, which reads up to length - 1 bytes past the lead and
        // would otherwise run off a sequence cut short.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // Overlong three-byte forms and surrogates.
        if (length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return false;
        }
        // For four bytes the second byte rules out overlong forms (after 0xF0) and code points
        // above U+10FFFF (after 0xF4).
        if (length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return false;
        }
        i += length;
    }
    return true;
}

// A word of the file quoted in a message, cut short so that a message stays a line.
std::string shown(std::string_view word) {
    constexpr size_t kMost = 40;
    if (word.size() <= kMost) return std::string(word);
    // The limit is in bytes, so the cut may fall inside a letter. It moves back to that letter's
    // first byte: if byte 40 is the second half of "ř", the cut is at 39 and the letter is left
    // out.
    size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    return std::string(word.substr(0, cut)) + "…";
}

// Serves one text: run() shortens text_ and moves set_ out at the end. The text is only viewed, so
// it must outlive run(); what the set keeps of it is copied into strings.
class Parser {
public:
    Parser(std::string_view text, bool builtIn) : text_(text) { set_.builtIn = builtIn; }

    ParseResult run();

private:
    // A message with the line's number first; `czech` is marked where it is written.
    ParseError at(int line, const char* czech, std::initializer_list<std::string_view> values = {}) const {
        std::string what = texts::arg(texts::tr(czech), values);
        return {line, texts::arg(texts::tr(N_("Řádek %1: %2")), {std::to_string(line), what})};
    }
    std::optional<ParseError> line(int number, std::string_view content);
    std::optional<ParseError> stepLine(int number, std::string_view key, std::string_view value);
    std::optional<ParseError> finishStep();
    Step& step() { return set_.steps.back(); }

    std::string_view text_;
    TaskSet set_;
    bool inStep_ = false;
    int lastLine_ = 0;
};

// Exact lower-case words only. An empty result means neither word, which the caller must keep
// apart from a plain "no".
std::optional<bool> yesNo(std::string_view v) {
    if (v == "yes") return true;
    if (v == "no") return false;
    return std::nullopt;
}

// "47 kΩ", "47k", "100", "2,2 nF": a value in the parameter's unit, with a
// prefix of engineering.
std::optional<double> valueIn(std::string_view text, std::string_view unit) {
    size_t end = 0;
    // The number ends at the first character that is not a digit, comma, point or hyphen. "47 kΩ"
    // gives 47 and the rest "kΩ"; with the unit Ω taken off, "k" is left and the value is 47 ×
    // 1000 = 47000.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ',' ||
                                 text[end] == '.' || text[end] == '-'))
        ++end;
    std::optional<double> number = readDecimal(text.substr(0, end));
    if (!number) return std::nullopt;
    std::string_view rest = trim(text.substr(end));
    // The unit may be left out, so "47k" and "47 kΩ" come to the same. It is taken off before the
    // prefix is looked up, because the prefix must match all that remains.
    if (!unit.empty() && rest.size() >= unit.size() && rest.substr(rest.size() - unit.size()) == unit)
        rest.remove_suffix(unit.size());
    struct Prefix {
        std::string_view text;
        double factor;
    };
    // The empty prefix stands for a bare number. Case matters: "m" is a thousandth and "M" a
    // million. Any other remainder, a wrong unit included, refuses the value.
    static constexpr Prefix kPrefixes[] = {{"", 1},     {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"µ", 1e-6},
                                           {"m", 1e-3}, {"k", 1e3},   {"M", 1e6}};
    for (const Prefix& p : kPrefixes)
        if (rest == p.text) return *number * p.factor;
    return std::nullopt;
}

const circuit::ParameterDef* parameterNamed(std::string_view name) {
    // The experiment writes β as beta where a keyboard has no Greek.
    if (name == "beta") name = "β";
    // The pointer leads into kParameters itself, and the step's ValueSetting keeps it, so the
    // table's entries must stay where they are.
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (def.name == name) return &def;
    return nullptr;
}

}  // namespace

// Blanks around the number are allowed, but not between the sign and the digits. A separator may
// stand first or last: ",5" is 0.5 and "5," is 5.
std::optional<double> readDecimal(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (text.starts_with(kMinus)) {
        negative = true;
        text.remove_prefix(kMinus.size());
    } else if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    }
    // Digits with at most one decimal comma or point, read as a whole number
    // of its last place: the same value on every machine and in every locale.
    long long mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool separator = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (separator) return std::nullopt;
            separator = true;
        } else if (c >= '0' && c <= '9') {
            // Fifteen digits, leading zeros included, stay below 2^53, so the mantissa cannot
            // overflow and turns into a double exactly.
            if (++digits > 15) return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            if (separator) ++decimals;
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text, a lone sign and a lone separator.
    if (digits == 0) return std::nullopt;
    // "1,75" arrives as mantissa 175 with 2 decimals, so 175 / 100 = 1.75.
    const double value = static_cast<double>(mantissa) / std::pow(10.0, decimals);
    return negative ? -value : value;
}

ParseResult Parser::run() {
    if (text_.size() > kMaxFileBytes)
        return ParseError{0, texts::arg(texts::tr(N_("Soubor je větší než %1 kB.")),
                                        {std::to_string(kMaxFileBytes / 1024)})};
    // Some editors put a byte order mark first; left in, it would become part of the first key and
    // make it unknown.
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    int number = 0;
    size_t start = 0;
    // With "<=" an empty text still counts as one line, and a text ending in a newline has a last
    // empty one. The loop ends because start becomes size + 1 after the last line.
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string_view::npos) end = text_.size();
        ++number;
        if (std::optional<ParseError> e = line(number, text_.substr(start, end - start))) return *e;
        start = end + 1;
    }
    lastLine_ = number;
    // No "step:" follows the last step, so it is closed and checked here.
    if (std::optional<ParseError> e = finishStep()) return *e;
    if (set_.title.empty()) return at(1, N_("chybí název sady (set: …)"));
    if (set_.steps.empty()) return at(number, N_("sada nemá žádný krok (step:)"));
    return std::move(set_);
}

std::optional<ParseError> Parser::line(int number, std::string_view content) {
    // Trimmed before the check, since a '\r' at the line's end would otherwise count as a control
    // character. One inside the line is still refused.
    if (!validText(trim(content))) return at(number, N_("text není v UTF-8 nebo má řídicí znaky"));
    content = trim(content);
    if (content.empty() || content.front() == '#') return std::nullopt;
    // Only the first colon divides, so a value may hold more of them.
    const size_t colon = content.find(':');
    if (colon == std::string_view::npos) return at(number, N_("chybí klíčové slovo s dvojtečkou, například „prompt:“"));
    const std::string_view key = trim(content.substr(0, colon));
    const std::string_view value = trim(content.substr(colon + 1));
    // Counted in bytes: a letter such as "ř" takes two.
    if (value.size() > kMaxTextBytes)
        return at(number, N_("text je delší než %1 bajtů"), {std::to_string(kMaxTextBytes)});
    if (key == "set") {
        if (!set_.title.empty()) return at(number, N_("„%1“ je tu podruhé"), {"set:"});
        if (value.empty()) return at(number, N_("za „%1“ chybí text"), {"set:"});
        set_.title = value;
        return std::nullopt;
    }
    if (key == "step") {
        // The step before is checked first, so its faults are reported ahead of anything about the
        // new one. For the first "step:" nothing is open and the call does nothing.
        if (std::optional<ParseError> e = finishStep()) return e;
        if (set_.steps.size() == kMaxSteps)
            return at(number, N_("sada má víc než %1 kroků"), {std::to_string(kMaxSteps)});
        set_.steps.emplace_back();
        step().line = number;
        inStep_ = true;
        return std::nullopt;
    }
    return stepLine(number, key, value);
}

std::optional<ParseError> Parser::stepLine(int number, std::string_view key, std::string_view value) {
    static constexpr std::string_view kStepKeys[] = {"prompt", "hint", "done", "mode", "run",  "held", "speed",
                                                     "value",  "goal", "choice", "right", "number", "low", "high"};
    bool known = false;
    for (std::string_view k : kStepKeys) known = known || k == key;
    // Tested before inStep_, so a misspelt word is called unknown wherever it stands, not
    // misplaced.
    if (!known) return at(number, N_("neznámé klíčové slovo „%1“"), {shown(key)});
    const std::string keyWithColon = std::string(key) + ":";
    if (!inStep_) return at(number, N_("„%1“ patří do kroku, před ním chybí „step:“"), {keyWithColon});
    if (value.empty()) return at(number, N_("za „%1“ chybí text"), {keyWithColon});
    Step& s = step();
    // An empty field means "not given yet". That holds because empty values were refused above;
    // without that check a repeated key could slip through.
    const auto once = [&](std::string& field) -> std::optional<ParseError> {
        if (!field.empty()) return at(number, N_("„%1“ je tu podruhé"), {keyWithColon});
        field = value;
        return std::nullopt;
    };
    if (key == "prompt") return once(s.prompt);
    if (key == "hint") return once(s.hint);
    if (key == "done") return once(s.done);
    if (key == "low") return once(s.number.low);
    if (key == "high") return once(s.number.high);
    if (key == "mode") {
        s.setup.mode = selectorOfModeWord(value);
        if (s.setup.mode == ElementId::None)
            return at(number, N_("neznámý režim „%1“ (plus, minus, single, common, shaper, divider)"), {shown(value)});
        return std::nullopt;
    }
    if (key == "run" || key == "held") {
        const std::optional<bool> flag = yesNo(value);
        if (!flag) return at(number, N_("za „%1“ patří yes nebo no"), {keyWithColon});
        (key == "run" ? s.setup.run : s.setup.held) = flag;
        return std::nullopt;
    }
    if (key == "speed") {
        if (value != "1" && value != "2" && value != "4")
            return at(number, N_("rychlost „%1“ neznám (1, 2 nebo 4)"), {shown(value)});
        // The value is a single digit by now, so '4' - '0' gives 4.
        s.setup.speed = value[0] - '0';
        return std::nullopt;
    }
    if (key == "value") {
        const size_t space = value.find_first_of(" \t");
        const std::string_view name = value.substr(0, space);
        const circuit::ParameterDef* def = parameterNamed(name);
        if (def == nullptr) return at(number, N_("neznámá hodnota obvodu „%1“"), {shown(name)});
        // A name with nothing after it has no value and is refused below as unreadable.
        const std::optional<double> v =
            space == std::string_view::npos ? std::nullopt : valueIn(trim(value.substr(space)), def->unit);
        if (!v) return at(number, N_("„%1“ se nedá přečíst"), {shown(value)});
        // The margin of one part in 10^9 lets a value written exactly at a limit pass even if
        // multiplying by its prefix rounded it slightly outside.
        if (*v < def->min * (1 - 1e-9) || *v > def->max * (1 + 1e-9))
            return at(number, N_("hodnota „%1“ je mimo rozsah obvodu"), {shown(value)});
        s.setup.values.push_back({def, *v});
        return std::nullopt;
    }
    if (key == "goal") {
        if (s.goal >= 0) return at(number, N_("„%1“ je tu podruhé"), {keyWithColon});
        s.goal = goalIndex(value);
        if (s.goal < 0) return at(number, N_("neznámý cíl „%1“"), {shown(value)});
        return std::nullopt;
    }
    if (key == "choice" || key == "right") {
        const size_t bar = value.find('|');
        if (bar == std::string_view::npos) {
            // Without a bar, "right:" is what a right number hears.
            if (key == "right") return once(s.number.right);
            return at(number, N_("možnost se píše „text | odezva“"));
        }
        // The first bar divides text from feedback; further bars stay in the feedback. "right:"
        // with a bar adds the right choice to the same list, so both keys share the limit on
        // choices.
        Choice c{std::string(trim(value.substr(0, bar))), std::string(trim(value.substr(bar + 1))), key == "right"};
        if (c.text.empty() || c.feedback.empty())
            return at(number, N_("možnost se píše „text | odezva“"));
        if (s.choices.size() == kMaxChoices)
            return at(number, N_("krok má víc než %1 možností"), {std::to_string(kMaxChoices)});
        s.choices.push_back(std::move(c));
        return std::nullopt;
    }
    // number: VALUE UNIT ± TOLERANCE, VALUE a decimal or {quantity}.
    if (s.number.value || s.number.quantity >= 0) return at(number, N_("„%1“ je tu podruhé"), {keyWithColon});
    const size_t pm = value.find(kPlusMinus);
    if (pm == std::string_view::npos) return at(number, N_("číslo potřebuje toleranci: „1,7 V ± 0,2“"));
    const std::string_view left = trim(value.substr(0, pm));
    // The tolerance is a bare decimal in the answer's unit: "± 0,2" is read, "± 0,2 V" is not.
    const std::optional<double> tolerance = readDecimal(value.substr(pm + kPlusMinus.size()));
    if (!tolerance || *tolerance <= 0) return at(number, N_("„%1“ se nedá přečíst"), {shown(value)});
    s.number.tolerance = *tolerance;
    // The last blank parts amount from unit: "1,7 V" gives "1,7" and "V". Without a blank the
    // whole is the amount and the unit stays empty.
    const size_t space = left.find_last_of(" \t");
    const std::string_view amount = space == std::string_view::npos ? left : trim(left.substr(0, space));
    s.number.unit = space == std::string_view::npos ? std::string() : std::string(left.substr(space + 1));
    if (amount.starts_with('{') && amount.ends_with('}')) {
        const std::string_view name = amount.substr(1, amount.size() - 2);
        s.number.quantity = quantityIndex(name);
        if (s.number.quantity < 0) return at(number, N_("neznámá veličina „%1“"), {shown(name)});
        const std::string_view unit = kQuantities[static_cast<size_t>(s.number.quantity)].unit;
        // The unit in the file must equal the quantity's own, as no conversion is done.
        if (s.number.unit != unit)
            return at(number, N_("veličina „%1“ se udává v %2"), {shown(name), unit});
        return std::nullopt;
    }
    s.number.value = readDecimal(amount);
    if (!s.number.value) return at(number, N_("„%1“ se nedá přečíst"), {shown(amount)});
    return std::nullopt;
}

// What kind a step is follows from what it holds, and whatever it lacks for
// that kind is named at the line where it starts.
std::optional<ParseError> Parser::finishStep() {
    if (!inStep_) return std::nullopt;
    Step& s = step();
    const int n = s.line;
    const bool hasNumber = s.number.value || s.number.quantity >= 0;
    if (s.prompt.empty()) return at(n, N_("krok nemá zadání (prompt:)"));
    if (hasNumber && !s.choices.empty()) return at(n, N_("krok s číslem nesmí mít možnosti ani cíl"));
    if (hasNumber && s.goal >= 0) return at(n, N_("krok s číslem nesmí mít možnosti ani cíl"));
    // These texts may stand before "number:" in the step, so whether they belong to a number can
    // be told only once the step is complete.
    if (!hasNumber && (!s.number.right.empty() || !s.number.low.empty() || !s.number.high.empty()))
        return at(n, N_("„right:“ bez „|“, „low:“ a „high:“ patří k číslu (number:)"));
    // "low:" and "high:" may be left out; the feedback for a right number may not.
    if (hasNumber && s.number.right.empty()) return at(n, N_("krok s číslem nemá „right:“"));
    if (!s.choices.empty()) {
        int rights = 0;
        for (const Choice& c : s.choices) rights += c.right ? 1 : 0;
        if (s.choices.size() < 2) return at(n, N_("krok potřebuje aspoň dvě možnosti"));
        if (rights != 1) return at(n, N_("krok potřebuje právě jednu správnou možnost (right:)"));
    }
    if (hasNumber)
        s.kind = StepKind::Number;
    else if (!s.choices.empty())
        s.kind = s.goal >= 0 ? StepKind::Prediction : StepKind::Choices;
    else if (s.goal >= 0)
        s.kind = StepKind::Goal;
    else
        return at(n, N_("krok nemá cíl, možnosti ani číslo"));
    inStep_ = false;
    return std::nullopt;
}

ParseResult parseTaskSet(std::string_view text, bool builtIn) { return Parser(text, builtIn).run(); }

}  // namespace kovarex::tasks
