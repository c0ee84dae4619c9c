#include "slow_switch.h"

#include <array>
#include <cmath>

#include "circuit_animation.h"

namespace kovarex {

namespace {

// The least current of each level from 1 up, in A.
constexpr std::array kLevelFloors{0.1e-3, 0.3e-3, 2.0e-3, 4.5e-3};

void showCrossingFor(Form& form, const CrossingRow& crossing, int level, int phase) {
    form[crossing.element].setVisible(level != 0);
    if (level != 0) placeCrossing(form, crossing, phase);
}

}  // namespace

int stripeLevelOf(double amperes) {
    int level = 0;
    for (const double floor : kLevelFloors)
        if (std::abs(amperes) >= floor) ++level;
    return level;
}

int needleStepOf(double volts, double ucc) {
    if (!(ucc > 0)) return 0;
    const long step = std::lround(4.0 * volts / ucc);
    return static_cast<int>(step < 0 ? 0 : step > 4 ? 4 : step);
}

NeedlePair needlesOf(double c1, double c2, double ucc) {
    // The left meter reads T1's collector, the right one T2's; each needle
    // list holds its meter's pictures from 0 V up.
    return {kLeftNeedles[static_cast<size_t>(needleStepOf(c1, ucc))],
            kRightNeedles[static_cast<size_t>(needleStepOf(c2, ucc))]};
}

void showSwitchLook(Form& form, const SwitchLook& look, int phase) {
    showCrossingFor(form, kCrossingR2, look.levels.LevelR2, phase);
    showCrossingFor(form, kCrossingR3, look.levels.LevelR3, phase);
    for (const VisibilityWrite& w : needle_rows::kHideBlue) form[w.element].setVisible(false);
    setNeedles(form, look.needles);
    form[ElementId::Image17].setVisible(look.lit == Transistor::T1);
    form[ElementId::Image22].setVisible(look.lit == Transistor::T2);
    applyThickness(form, look.levels);
}

}  // namespace kovarex
