/*
 * Condenses the form's state into one comparable value and turns that value into translated text.
 * viewOf reads the form, while sceneDescription needs only the View it returned, so the spoken
 * text and the drawn state come from the same reading.
 */
#include "view.h"

#include "form1.h"
#include "animation/phase.h"
#include "modes/selector_look.h"
#include "texts/translation.h"

namespace kovarex::session {

namespace {

Conducting conductingOf(const TForm1& form) {
    // A disabled Timer1 gives Off whatever Phase holds, so PoweringUp is reported only while the
    // timer runs.
    if (!form.Timer1.Enabled) return Conducting::Off;
    switch (conductingTransistor(form.Phase, true)) {
        case Transistor::T1: return Conducting::T1;
        case Transistor::T2: return Conducting::T2;
        case Transistor::None: break;
    }
    return Conducting::PoweringUp;
}

}  // namespace

View viewOf(const TForm1& form, bool withStrip) {
    View view;
    view.mode = activeSelector(form);
    view.running = form.Timer1.Enabled;
    view.conducting = conductingOf(form);
    // Without the strip the member keeps its default, so views taken with different withStrip
    // values can compare unequal.
    if (withStrip) view.strip = explain::stripOf(form);
    return view;
}

std::string windowTitle(bool held) {
    const std::string_view caption = texts::tr(kWindow.caption);
    if (!held) return std::string(caption);
    return texts::arg(texts::tr("%1 – pozastaveno"), {caption});
}

std::string sceneDescription(const View& view) {
    // A mode of None is not looked up with definitionOf; %1 is then filled with empty text.
    const std::string_view mode =
        view.mode == ElementId::None ? std::string_view() : texts::tr(definitionOf(view.mode).caption);
    std::string_view state;
    switch (view.conducting) {
        case Conducting::Off: state = texts::tr("Obvod je vypnutý."); break;
        case Conducting::T1: state = texts::tr("Vede tranzistor T1, tranzistor T2 je zavřený."); break;
        case Conducting::T2: state = texts::tr("Vede tranzistor T2, tranzistor T1 je zavřený."); break;
        case Conducting::PoweringUp: state = texts::tr("Obvod se zapíná, zatím nevede žádný tranzistor."); break;
    }
    return texts::arg(texts::tr("Režim: %1. %2"), {mode, state});
}

}  // namespace kovarex::session
