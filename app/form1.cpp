#include "form1.h"

#include "animation/circuit_animation.h"
#include "animation/phase.h"
#include "animation/start_stop.h"
#include "modes/mode_switch.h"
#include "modes/selector_look.h"
#include "plots/mode_traces.h"

namespace kovarex {

using enum ElementId;

// ---- Trigger buttons -------------------------------------------------------
// A press changes nothing but Phase, and only while the animation runs past its
// transient; the picture follows at the next tick.

namespace {

// The common-input step: either button flips the running flip-flop.
void flipOnCommonInput(TForm1& f) {
    if (!f.Timer1.Enabled || !isActive(f, Panel8)) return;
    if (f.Phase > 20)
        f.Phase = phase::kFirstT1;
    else if (f.Phase > 12 && f.Phase < 21)
        f.Phase = phase::kTriggeredT2;
}

bool separateInputs(const TForm1& f) { return f[Panel8].color() == NamedColor::clBtnFace; }

}  // namespace

void TForm1::Button5Click() {
    if (Timer1.Enabled && Phase > 20 && separateInputs(*this)) Phase = phase::kFirstT1;
    flipOnCommonInput(*this);
}

void TForm1::Button3Click() {
    if (Timer1.Enabled && Phase > 12 && Phase < 21 && separateInputs(*this)) Phase = phase::kTriggeredT2;
    flipOnCommonInput(*this);
}

// ---- The tick --------------------------------------------------------------

void TForm1::cas() {
    scrollTracesOfMode(*this);
    runSourceOfMode(*this);
    runPhasePart(*this, Phase, Levels);
    placeOverlays(*this, Phase);
}

// ---- START and STOP --------------------------------------------------------

void TForm1::Panel7Click() {
    Timer1.Enabled = !Timer1.Enabled;
    if (Timer1.Enabled)
        startAnimation(*this);
    else
        stopAnimation(*this);
}

// ---- Mode selectors --------------------------------------------------------

void TForm1::Panel2Click() { switchMode(*this, modeOf(Panel2)); }
void TForm1::Panel3Click() { switchMode(*this, modeOf(Panel3)); }
void TForm1::Panel6Click() { switchMode(*this, modeOf(Panel6)); }
void TForm1::Panel4Click() { switchMode(*this, modeOf(Panel4)); }
void TForm1::Panel5Click() { switchMode(*this, modeOf(Panel5)); }
void TForm1::Panel8Click() { switchMode(*this, modeOf(Panel8)); }

// ---- Plot boxes ------------------------------------------------------------

namespace {

void paintTrace(Element& box, const TraceArray& trace) {
    Canvas& c = box.canvas();
    c.Pen.Width = 2;
    c.Pen.Color = NamedColor::clBlue;
    c.Polyline(trace.all());
}

}  // namespace

void TForm1::PaintBox1Paint() { paintTrace((*this)[PaintBox1], InputTrace); }
void TForm1::PaintBox2Paint() { paintTrace((*this)[PaintBox2], OutputTrace); }

void TForm1::dispatch(Handler h) {
    switch (h) {
        case Handler::None: break;
        case Handler::Button3Click: Button3Click(); break;
        case Handler::Button5Click: Button5Click(); break;
        case Handler::cas: cas(); break;
        case Handler::Panel2Click: Panel2Click(); break;
        case Handler::Panel3Click: Panel3Click(); break;
        case Handler::Panel6Click: Panel6Click(); break;
        case Handler::Panel4Click: Panel4Click(); break;
        case Handler::Panel5Click: Panel5Click(); break;
        case Handler::Panel7Click: Panel7Click(); break;
        case Handler::Panel8Click: Panel8Click(); break;
        case Handler::PaintBox1Paint: PaintBox1Paint(); break;
        case Handler::PaintBox2Paint: PaintBox2Paint(); break;
    }
}

}  // namespace kovarex
