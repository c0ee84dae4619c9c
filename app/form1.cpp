#include "form1.h"

#include "animation/circuit_animation.h"
#include "animation/phase.h"
#include "animation/picture_lists.h"
#include "modes/mode_table.h"
#include "plots/plot_levels.h"
#include "plots/signal_sources.h"
#include "plots/trace_ops.h"

namespace kovarex {

using enum ElementId;
using enum NamedColor;

namespace {

// The mode lives nowhere but in the selectors' look.
bool isActive(const Form& f, ElementId selector) { return f[selector].color() == clSilver; }

void setPressedLook(Element& panel, bool pressed) {
    panel.setBevelOuter(pressed ? Bevel::bvLowered : Bevel::bvRaised);
    panel.setColor(pressed ? clSilver : clBtnFace);
}

void showStartLook(Form& f) {
    f[Panel7].setCaption("START");
    setPressedLook(f[Panel7], false);
}

void hideAnimatedPictures(Form& f) {
    for (ElementId id : picture_lists::kAnimated) f[id].setVisible(false);
}

}  // namespace

// ---- Trigger buttons -------------------------------------------------------

namespace {

// The common-input step: either button flips the running flip-flop.
void flipOnCommonInput(TForm1& f) {
    if (!f.Timer1.Enabled || !isActive(f, Panel8)) return;
    if (f.Phase > 20)
        f.Phase = phase::kFirstT1;
    else if (f.Phase > 12 && f.Phase < 21)
        f.Phase = phase::kTriggeredT2;
}

}  // namespace

void TForm1::Button5Click() {
    if (Timer1.Enabled && Phase > 20 && (*this)[Panel8].color() == clBtnFace) Phase = phase::kFirstT1;
    flipOnCommonInput(*this);
}

void TForm1::Button3Click() {
    if (Timer1.Enabled && Phase > 12 && Phase < 21 && (*this)[Panel8].color() == clBtnFace)
        Phase = phase::kTriggeredT2;
    flipOnCommonInput(*this);
}

// ---- The tick --------------------------------------------------------------

void TForm1::cas() {
    TForm1& f = *this;
    if (isActive(f, Panel4) || isActive(f, Panel5)) {
        scrollTrace(InputTrace);
        scrollTrace(OutputTrace);
        f[PaintBox1].Repaint();
        f[PaintBox2].Repaint();
    }
    if (isActive(f, Panel4)) runShaper(SourceTick, Phase, InputTrace, OutputTrace);
    if (isActive(f, Panel5)) runDivider(SourceTick, Phase, InputTrace, OutputTrace);
    runPhasePart(f, Phase, Levels);
    placeOverlays(f, Phase);
}

// ---- START and STOP --------------------------------------------------------

void TForm1::Panel7Click() {
    TForm1& f = *this;
    Timer1.Enabled = !Timer1.Enabled;
    if (Timer1.Enabled) {
        f[Panel7].setCaption("STOP");
        setPressedLook(f[Panel7], true);
        applyThickness(f, Levels);
        Phase = phase::kStart;
        placeOverlays(f, Phase);
        placeCrossing(f, kCrossingR2, Phase);
        placeCrossing(f, kCrossingR3, Phase);
        for (ElementId id : picture_lists::kShownByStart) f[id].setVisible(true);
        setNeedles(f, kNeedlesMidScale);
        return;
    }
    SourceTick = 0;
    showStartLook(f);
    hideAnimatedPictures(f);
    if (isActive(f, Panel5)) resetTraces(InputTrace, OutputTrace, plot_level::kBottom, plot_level::kBottom);
    if (isActive(f, Panel4)) resetTraces(InputTrace, OutputTrace, plot_level::kShaperRest, plot_level::kBottom);
    f[PaintBox1].Repaint();
    f[PaintBox2].Repaint();
    setNeedles(f, kNeedlesAtZero);
}

// ---- Mode selectors --------------------------------------------------------

namespace {

void switchMode(TForm1& f, const ModeRow& mode) {
    if (f[mode.selector].color() != clBtnFace) return;
    f.Timer1.Enabled = false;
    showStartLook(f);
    if (mode.source != SignalSource::None) f.SourceTick = 0;
    hideAnimatedPictures(f);
    setNeedles(f, kNeedlesAtZero);

    for (ElementId s : kSelectors) f[s].setBevelOuter(s == mode.selector ? Bevel::bvLowered : Bevel::bvRaised);
    for (ElementId s : kSelectors) f[s].setColor(s == mode.selector ? clSilver : clBtnFace);

    for (size_t i = 0; i < kInputPictures.size(); ++i) {
        Element& picture = f[kInputPictures[i]];
        if (mode.inputs[i].top) picture.setTop(*mode.inputs[i].top);
        picture.setVisible(mode.inputs[i].visible);
    }

    for (auto [id, setting] : {std::pair{Button5, mode.button5}, std::pair{Button3, mode.button3}}) {
        Element& button = f[id];
        if (setting.visible) {
            button.setTop(setting.top);
            button.setCaption(setting.caption);
        }
        button.setVisible(setting.visible);
    }

    const int width = f[PaintBox1].width();
    if (mode.source == SignalSource::Shaper)
        setUpTraces(f.InputTrace, f.OutputTrace, width, plot_level::kShaperRest, plot_level::kBottom);
    if (mode.source == SignalSource::Divider)
        setUpTraces(f.InputTrace, f.OutputTrace, width, plot_level::kBottom, plot_level::kBottom);
    f[PaintBox1].setVisible(mode.plots.paintBox1);
    f[Image30].setVisible(mode.plots.image30);
    f[Image32].setVisible(mode.plots.image32);
    f[PaintBox2].setVisible(mode.plots.paintBox2);
    f[Image31].setVisible(mode.plots.image31);
    if (mode.source != SignalSource::None) {
        f[PaintBox1].Repaint();
        f[PaintBox2].Repaint();
    }
}

}  // namespace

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
    c.Pen.Color = clBlue;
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
