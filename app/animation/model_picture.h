#pragma once

#include "current_levels.h"
#include "needle_table.h"
#include "phase.h"
#include "scene/form.h"

namespace kovarex {

constexpr bool operator==(NeedlePair a, NeedlePair b) { return a.left == b.left && a.right == b.right; }

// What the picture shows in one steady state when the circuit model drives it
// instead of the tables: the stripes' thickness, the two needles and the
// highlighted transistor (None where the circuit holds no bit).
struct StatePicture {
    CurrentLevels levels;
    NeedlePair needles;
    Transistor lit = Transistor::None;

    bool operator==(const StatePicture&) const = default;
};

// The model's picture of both states. A circuit that holds no bit has one
// state only, and both members show it.
struct ModelPicture {
    StatePicture t1;
    StatePicture t2;

    bool operator==(const ModelPicture&) const = default;
};

// The stripes are drawn 4 px thick at the default circuit's conducting
// collector current, 6 mA, and one pixel thinner for each factor of 3.5 less,
// so that the off collector's 0.48 mA comes out at 2 px as the tables draw it;
// below about 75 uA a stripe is gone. Currents are taken without their sign.
inline constexpr double kFullStripeAmperes = 6e-3;
inline constexpr double kStripeFactorPerPixel = 3.5;
int stripeLevel(double amperes);

// Each meter's five pictures stand for 0, 1/4, 1/2, 3/4 and all of the
// default supply's 6 V: the needle is the nearest of them to the voltage,
// and stays at its end beyond the scale.
inline constexpr double kMeterFullScaleVolts = 6.0;
int needlePosition(double volts);
// The left meter reads T1's collector, the right one T2's.
NeedlePair needlesFor(double c1, double c2);

// The tables' own picture of the state the phase is in.
StatePicture tablePicture(int phase);

// The picture of the state the phase is in, written to the form; nothing
// outside the two steady states.
void showStatePicture(Form& form, int phase, CurrentLevels& levels, const StatePicture& picture);
const StatePicture* stateOf(const ModelPicture& model, int phase);

}  // namespace kovarex
