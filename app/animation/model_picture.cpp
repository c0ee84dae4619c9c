/*
 * Maps currents and voltages to stripe levels and needle pictures, and writes a finished
 * steady-state picture over the form. stateOf chooses the model's member for the phase;
 * showStatePicture then replaces levels, crossings, needles, highlight and thickness together.
 * Power-up phases have no such picture, so there the form stays as the tables drew it.
 */
#include "model_picture.h"

#include <algorithm>
#include <cmath>

#include "circuit_animation.h"
#include "level_table.h"

namespace kovarex {

int stripeLevel(double amperes) {
    const double a = std::abs(amperes);
    // Negated so that NaN gives 0 as well as zero current, before the logarithm is taken.
    if (!(a > 0)) return 0;
    // 1 mA gives 4 - 1.43 = 2.57, which rounds to 3.
    const double pixels = 4 + std::log(a / kFullStripeAmperes) / std::log(kStripeFactorPerPixel);
    return static_cast<int>(std::clamp(std::lround(pixels), 0L, 4L));
}

int needlePosition(double volts) {
    return static_cast<int>(std::clamp(std::lround(volts / kMeterFullScaleVolts * 4), 0L, 4L));
}

NeedlePair needlesFor(double c1, double c2) {
    // needlePosition's clamp to 0 to 4 keeps both indexes inside the five-picture lists.
    return {kLeftNeedles[static_cast<size_t>(needlePosition(c1))], kRightNeedles[static_cast<size_t>(needlePosition(c2))]};
}

StatePicture tablePicture(int phase) {
    // T1's state keeps the needles its power-up or trigger left, which are those of the tick before it.
    if (inT1State(phase)) return {levelsFor(phase, {}), {ElementId::Image64, ElementId::Image69}, Transistor::T1};
    return {levelsFor(phase, {}), {ElementId::Image68, ElementId::Image73}, Transistor::T2};
}

const StatePicture* stateOf(const ModelPicture& model, int phase) {
    if (kT1State.holds(phase)) return &model.t1;
    if (kT2State.holds(phase)) return &model.t2;
    return nullptr;
}

void showStatePicture(Form& form, int phase, CurrentLevels& levels, const StatePicture& picture) {
    if (!kT1State.holds(phase) && !kT2State.holds(phase)) return;
    // Written back to the caller, so its levels match what is drawn.
    levels = picture.levels;
    form[kCrossingR2.element].setVisible(levels.LevelR2 != 0);
    if (levels.LevelR2 != 0) placeCrossing(form, kCrossingR2, phase);
    form[kCrossingR3.element].setVisible(levels.LevelR3 != 0);
    if (levels.LevelR3 != 0) placeCrossing(form, kCrossingR3, phase);
    setNeedles(form, picture.needles);
    form[ElementId::Image17].setVisible(picture.lit == Transistor::T1);
    form[ElementId::Image22].setVisible(picture.lit == Transistor::T2);
    applyThickness(form, levels);
}

}  // namespace kovarex
