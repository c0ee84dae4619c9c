/*
 * Carries out the change to another mode: the scene is first brought to idle, then the row's
 * settings go to pictures, buttons and plots. Each row states the visibility of all of these, so
 * what is shown does not depend on the mode left behind.
 */
#include "mode_switch.h"

#include "animation/circuit_animation.h"
#include "animation/start_stop.h"
#include "form1.h"
#include "plots/mode_traces.h"
#include "selector_look.h"

namespace kovarex {

using enum ElementId;

namespace {

void showInputPictures(TForm1& f, const ModeRow& mode) {
    for (size_t i = 0; i < kInputPictures.size(); ++i) {
        Element& picture = f[kInputPictures[i]];
        // Without a place the picture stays where an earlier mode put it: after Panel6 moves
        // Image26 to 240, Panel4 hides it there.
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
    // Repainting waits until the boxes are visible, because a hidden box draws nothing.
    if (mode.source != SignalSource::None) {
        f[PaintBox1].Repaint();
        f[PaintBox2].Repaint();
    }
}

}  // namespace

void switchMode(TForm1& f, const ModeRow& mode) {
    // A second click on the active selector, silver since its own switch, ends here and leaves a
    // running animation alone.
    if (f[mode.selector].color() != NamedColor::clBtnFace) return;
    f.Timer1.Enabled = false;
    showStartLook(f);
    if (mode.source != SignalSource::None) f.SourceTick = 0;
    hideAnimatedPictures(f);
    setNeedles(f, kNeedlesAtZero);

    for (ElementId s : kSelectors) f[s].setBevelOuter(s == mode.selector ? Bevel::bvLowered : Bevel::bvRaised);
    for (ElementId s : kSelectors)
        f[s].setColor(s == mode.selector ? NamedColor::clSilver : NamedColor::clBtnFace);

    showInputPictures(f, mode);
    placeButton(f[Button5], mode.button5);
    placeButton(f[Button3], mode.button3);
    showPlots(f, mode);
}

}  // namespace kovarex
