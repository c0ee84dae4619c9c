// The six mode selectors: Panel2Click, Panel3Click, Panel6Click, Panel8Click,
// Panel4Click and Panel5Click, each running its row of the mode table.
#include "animation/circuit_animation.h"
#include "form1.h"
#include "idle_reset.h"
#include "modes/mode_table.h"
#include "modes/selector_look.h"
#include "trace_steps.h"

namespace kovarex {

using enum ElementId;

namespace {

void showInputPictures(TForm1& f, const ModeRow& mode) {
    for (size_t i = 0; i < kInputPictures.size(); ++i) {
        Element& picture = f[kInputPictures[i]];
        if (mode.inputs[i].top) picture.setTop(*mode.inputs[i].top);
        picture.setVisible(mode.inputs[i].visible);
    }
}

// A hidden button keeps its place and caption.
void placeButton(Element& button, const ButtonSetting& setting) {
    if (setting.visible) {
        button.setTop(setting.top);
        button.setCaption(setting.caption);
    }
    button.setVisible(setting.visible);
}

void showPlots(TForm1& f, const ModeRow& mode) {
    if (mode.source != SignalSource::None) setUpTracesOfMode(f, mode.source);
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

// Unless the selector is the active one: stop the animation, reset the picture
// to idle and show what the mode's row asks for.
void switchMode(TForm1& f, const ModeRow& mode) {
    if (isActive(f, mode.selector)) return;
    f.Timer1.Enabled = false;
    showStartLook(f);
    if (mode.source != SignalSource::None) f.SourceTick = 0;
    hideAnimatedPictures(f);
    setNeedles(f, kNeedlesAtZero);

    for (ElementId s : kSelectors) setPressedLook(f[s], s == mode.selector);

    showInputPictures(f, mode);
    placeButton(f[Button5], mode.button5);
    placeButton(f[Button3], mode.button3);
    showPlots(f, mode);
}

}  // namespace

void TForm1::Panel2Click() { switchMode(*this, modeOf(Panel2)); }
void TForm1::Panel3Click() { switchMode(*this, modeOf(Panel3)); }
void TForm1::Panel6Click() { switchMode(*this, modeOf(Panel6)); }
void TForm1::Panel4Click() { switchMode(*this, modeOf(Panel4)); }
void TForm1::Panel5Click() { switchMode(*this, modeOf(Panel5)); }
void TForm1::Panel8Click() { switchMode(*this, modeOf(Panel8)); }

}  // namespace kovarex
