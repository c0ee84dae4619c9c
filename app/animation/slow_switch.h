#pragma once

#include "current_levels.h"
#include "needle_table.h"
#include "phase.h"
#include "scene/form.h"

namespace kovarex {

// One picture of a switch played slowly: the stripes' six levels, the needle
// picture of each meter and the transistor lit yellow, as the circuit's
// transient has them at one moment.
struct SwitchLook {
    CurrentLevels levels;
    NeedlePair needles = kNeedlesMidScale;
    Transistor lit = Transistor::None;

    // By hand: NeedlePair has no comparison of its own, and the browser
    // edition's compiler defaults none through it.
    constexpr bool operator==(const SwitchLook& o) const {
        return levels == o.levels && needles.left == o.needles.left && needles.right == o.needles.right &&
               lit == o.lit;
    }
};

// The stripes' level of a branch carrying `amperes` either way: the steady
// states' currents (about 6 mA through the conducting transistor, 0.5 mA into
// its base, a few microamperes in the off branches) land on the levels the
// level table gives those states, so a slow switch starts and ends where the
// one-tick flip would.
int stripeLevelOf(double amperes);

// The one of a meter's five needle pictures nearest to `volts` on its scale
// from 0 to Ucc, 0 the picture of 0 V.
int needleStepOf(double volts, double ucc);

// The needle pictures of the two meters for the collectors' voltages.
NeedlePair needlesOf(double c1, double c2, double ucc);

// Writes one picture over what the tick drew: the blue covers of the steady
// states hide, since their base current is part of what changes, and each
// crossing shows only while its branch carries current, moved by `phase` as
// the stripes are.
void showSwitchLook(Form& form, const SwitchLook& look, int phase);

}  // namespace kovarex
