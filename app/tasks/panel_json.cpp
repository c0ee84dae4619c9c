/*
 * Writes a panel as a JSON object by passing its fields to a writer in a fixed order. The summary
 * has no question, so the keys that describe one are left out there, and a reader has to look at
 * "summary" before expecting them.
 */
#include "panel_json.h"

#include "dump/json_writer.h"

namespace kovarex::tasks {

namespace {

const char* kindName(StepKind k) {
    switch (k) {
        case StepKind::Goal: return "goal";
        case StepKind::Prediction: return "prediction";
        case StepKind::Choices: return "choices";
        case StepKind::Number: return "number";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "";
}

const char* verdictName(Verdict v) {
    switch (v) {
        case Verdict::None: return "none";
        case Verdict::Right: return "right";
        case Verdict::Wrong: return "wrong";
        case Verdict::Low: return "low";
        case Verdict::High: return "high";
        case Verdict::Waiting: return "waiting";
        case Verdict::Reached: return "reached";
    }
    return "";
}

}  // namespace

std::string panelJson(const Panel& p) {
    dump::JsonWriter j;
    j.beginObject();
    j.key("title").value(p.title);
    j.key("progress").value(p.progress);
    j.key("summary").value(p.summary);
    if (!p.summary) {
        j.key("kind").value(kindName(p.kind));
        j.key("prompt").value(p.prompt);
        j.key("choices").beginArray();
        for (const std::string& c : p.choices) j.value(c);
        j.endArray();
        // The key is already written, so each branch has to supply exactly one value: the first
        // choice, stored as 0, becomes 1, and no choice becomes null.
        j.key("chosen");
        if (p.chosen)
            j.value(*p.chosen + 1);
        else
            j.null();
        j.key("unit").value(p.unit);
        // This is the text the runner formatted for display, not a JSON number: it can read "1,7",
        // and is empty before an answer.
        j.key("number").value(p.number);
        j.key("verdict").value(verdictName(p.verdict));
        j.key("hint").value(p.hint);
        j.key("has_hint").value(p.hasHint);
    }
    j.key("feedback").value(p.feedback);
    j.key("back").value(p.canBack);
    j.key("next").value(p.canNext);
    j.endObject();
    return j.text();
}

}  // namespace kovarex::tasks
