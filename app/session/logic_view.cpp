#include "logic_view.h"

#include "form1.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::session {

LogicLabels logicLabelsOf(const TForm1& form, const View& view) {
    LogicLabels labels;
    labels.shown = true;
    // The levels follow the highlight, not Phase: a press moves Phase at once,
    // the picture at the next tick, and the labels must not tell it first.
    if (form[ElementId::Image17].visible()) labels.q = LogicLevel::High;
    if (form[ElementId::Image22].visible()) labels.q = LogicLevel::Low;
    const Element& button5 = form[ElementId::Button5];
    const Element& button3 = form[ElementId::Button3];
    if (!button5.visible() || !button3.visible()) return labels;
    // Button5 always leaves T1 conducting and Button3 T2, but with the common
    // input, where either pulse flips the state.
    const bool toggles = view.mode == ElementId::Panel8;
    const TriggerRole five = toggles ? TriggerRole::Toggle : TriggerRole::Set;
    const TriggerRole three = toggles ? TriggerRole::Toggle : TriggerRole::Reset;
    const bool fiveAbove = button5.top() < button3.top();
    labels.upper = fiveAbove ? five : three;
    labels.lower = fiveAbove ? three : five;
    if (toggles) labels.toggleLine = texts::tr(texts::N_("T: každý impuls překlopí Q a Q̄"));
    return labels;
}

}  // namespace kovarex::session
