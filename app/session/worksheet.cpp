#include "worksheet.h"

#include "form1.h"
#include "scene/compositor.h"
#include "session.h"
#include "texts/translation.h"

namespace kovarex::session {

Worksheet worksheetOf(const tasks::TaskSet& set) {
    TForm1 form;
    Session session(form);
    session.setLanguage(texts::currentLanguage());
    session.openTasks(set);
    Worksheet sheet;
    sheet.name = texts::tr(texts::N_("Jméno:"));
    sheet.answer = texts::tr(texts::N_("Odpověď:"));
    for (const tasks::Runner* runner = session.tasks(); runner != nullptr && !runner->atSummary();
         session.nextTask()) {
        const tasks::Panel panel = runner->panel();
        sheet.title = panel.title;
        sheet.steps.push_back({panel.progress, panel.prompt, panel.kind, panel.choices, panel.unit, compositeScene(form)});
    }
    return sheet;
}

}  // namespace kovarex::session
