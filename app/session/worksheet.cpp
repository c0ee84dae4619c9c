/*
 * Makes a blank sheet from a task set and a plain text report from a runner. The sheet is made by
 * stepping a private session through the set and recording the panel and the scene at each stop.
 * The report only reads the states the runner has kept.
 */
#include "worksheet.h"

#include "form1.h"
#include "scene/compositor.h"
#include "session.h"
#include "texts/translation.h"

namespace kovarex::session {

Worksheet worksheetOf(const tasks::TaskSet& set) {
    TForm1 form;
    // The form is declared first because the session is built on it, so it is also destroyed last.
    Session session(form);
    session.setLanguage(texts::currentLanguage());
    session.openTasks(set);
    Worksheet sheet;
    sheet.name = texts::tr(texts::N_("Jméno:"));
    sheet.answer = texts::tr(texts::N_("Odpověď:"));
    // The runner is fetched once, so nextTask has to advance this same object for the loop to
    // reach the summary. With no runner the sheet keeps its empty title and has no steps.
    for (const tasks::Runner* runner = session.tasks(); runner != nullptr && !runner->atSummary();
         session.nextTask()) {
        const tasks::Panel panel = runner->panel();
        sheet.title = panel.title;
        // The picture has to be taken before nextTask, while the form still shows this step.
        sheet.steps.push_back({panel.progress, panel.prompt, panel.kind, panel.choices, panel.unit, compositeScene(form)});
    }
    return sheet;
}

std::string summaryText(const tasks::Runner& runner) {
    using texts::N_;
    const tasks::TaskSet& set = runner.set();
    const int count = static_cast<int>(set.steps.size());
    int done = 0;
    int first = 0;
    for (int i = 0; i < count; ++i) {
        done += runner.stateOf(i).done ? 1 : 0;
        first += runner.stateOf(i).rightFirstTime ? 1 : 0;
    }
    std::string out = runner.text(set.title) + "\n";
    out += texts::arg(texts::tr(N_("Hotovo: splněno %1 z %2 kroků, napoprvé správně %3.")),
                      {std::to_string(done), std::to_string(count), std::to_string(first)}) +
           "\n";
    for (int i = 0; i < count; ++i) {
        const tasks::Step& step = set.steps[static_cast<size_t>(i)];
        const tasks::StepState& s = runner.stateOf(i);
        out += "\n" + texts::arg("%1 / %2", {std::to_string(i + 1), std::to_string(count)}) + "  " +
               runner.text(step.prompt) + "\n  ";
        std::string answer;
        // The runner accepts a choice only on choice and prediction steps and a number only on
        // number steps, so at most one of these two lines fills the answer.
        if (s.chosen) answer = runner.text(step.choices[static_cast<size_t>(*s.chosen)].text);
        if (s.number) answer = tasks::decimalText(*s.number, 3) + (step.number.unit.empty() ? "" : " " + step.number.unit);
        if (step.kind == tasks::StepKind::Goal) {
            out += texts::tr(s.goalReached ? N_("splněno") : N_("nesplněno"));
        } else if (answer.empty()) {
            out += std::string(texts::tr(N_("Odpověď:"))) + " " + std::string(texts::tr(N_("bez odpovědi")));
        } else {
            // Low and High end up in the last case together with Wrong: the report does not say in
            // which direction a number missed.
            out += std::string(texts::tr(N_("Odpověď:"))) + " " + answer + " (" +
                   std::string(texts::tr(s.verdict == tasks::Verdict::Right ? N_("správně")
                                         : s.verdict == tasks::Verdict::Waiting ? N_("čeká na pokus")
                                                                                 : N_("špatně"))) +
                   ")";
        }
        out += "\n";
    }
    return out;
}

}  // namespace kovarex::session
