#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scene/element_def.h"
#include "scene/form.h"

namespace kovarex {

// The branches of the input networks a stripe can follow: each network's
// whole current (from its terminal, or from the joint of the common input, to
// its base), its resistor's and its capacitor's share, and the common
// terminal's current that feeds both networks.
enum class InputBranch : std::uint8_t { Net1, Net2, Resistor1, Resistor2, Capacitor1, Capacitor2, Common };
inline constexpr int kInputBranchCount = 7;

// Each branch's stripe level (stripeLevelOf), signed: positive while the
// current flows towards the base, negative while it flows away.
using InputLevels = std::array<std::int8_t, kInputBranchCount>;

// A run of a wire of an input network's picture, in layout pixels of the
// window: along `axis` from `from` to `to` (one past the last), its stripes
// beside the wire starting at `edge` and growing away from it (`side` +1:
// down or right, -1: up or left), `towardBase` +1 when the base lies the
// way the coordinate grows along the wire.
struct InputWire {
    ElementId network;  // the network's picture that draws the wire
    InputBranch branch;
    StripeAxis axis;
    int from;
    int to;
    int edge;
    int side;
    int towardBase;
};

// The wires of the three network pictures (two inputs, the single input,
// the common input), read off their 1x pictures: the stripes run beside the
// wire as the table's stripes do, stop short of the resistors and the
// capacitors' plates, and leave the ground rail uncovered where it crosses.
// clang-format off
inline constexpr std::array kInputWires{
    //          network           branch                   axis                    from to   edge side toward
    // Two inputs: network 1 from Ug1 to T1's base, network 2 from Ug2 to T2's.
    InputWire{ElementId::Image3,  InputBranch::Net1,       StripeAxis::Horizontal, 281, 286, 282, +1, +1},
    InputWire{ElementId::Image3,  InputBranch::Net1,       StripeAxis::Vertical,   232, 282, 288, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net1,       StripeAxis::Vertical,   226, 230, 288, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 225, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 189, +1, +1},
    InputWire{ElementId::Image3,  InputBranch::Capacitor1, StripeAxis::Vertical,   207, 223, 288, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Capacitor1, StripeAxis::Vertical,   189, 199, 288, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net1,       StripeAxis::Vertical,   183, 187, 288, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net1,       StripeAxis::Horizontal, 208, 286, 181, -1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net2,       StripeAxis::Horizontal, 281, 410, 324, +1, +1},
    InputWire{ElementId::Image3,  InputBranch::Net2,       StripeAxis::Vertical,   232, 324, 412, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net2,       StripeAxis::Vertical,   226, 230, 412, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Resistor2,  StripeAxis::Horizontal, 412, 431, 225, +1, +1},
    InputWire{ElementId::Image3,  InputBranch::Resistor2,  StripeAxis::Horizontal, 412, 431, 189, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Capacitor2, StripeAxis::Vertical,   207, 223, 412, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Capacitor2, StripeAxis::Vertical,   189, 199, 412, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net2,       StripeAxis::Vertical,   183, 187, 412, +1, -1},
    InputWire{ElementId::Image3,  InputBranch::Net2,       StripeAxis::Horizontal, 412, 494, 181, -1, +1},
    // The single input: one network, from Ug to T1's base.
    InputWire{ElementId::Image27, InputBranch::Net1,       StripeAxis::Horizontal, 281, 286, 302, +1, +1},
    InputWire{ElementId::Image27, InputBranch::Net1,       StripeAxis::Vertical,   232, 302, 288, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Net1,       StripeAxis::Vertical,   226, 230, 288, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 225, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 189, +1, +1},
    InputWire{ElementId::Image27, InputBranch::Capacitor1, StripeAxis::Vertical,   207, 223, 288, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Capacitor1, StripeAxis::Vertical,   189, 199, 288, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Net1,       StripeAxis::Vertical,   183, 187, 288, +1, -1},
    InputWire{ElementId::Image27, InputBranch::Net1,       StripeAxis::Horizontal, 208, 286, 181, -1, -1},
    // The common input: Ug to the joint, from there each network to its base.
    InputWire{ElementId::Image28, InputBranch::Common,     StripeAxis::Horizontal, 283, 348, 302, +1, +1},
    InputWire{ElementId::Image28, InputBranch::Common,     StripeAxis::Vertical,   253, 300, 350, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net1,       StripeAxis::Horizontal, 288, 348, 253, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net2,       StripeAxis::Horizontal, 354, 410, 253, +1, +1},
    InputWire{ElementId::Image28, InputBranch::Net1,       StripeAxis::Vertical,   232, 251, 288, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net1,       StripeAxis::Vertical,   226, 230, 288, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net2,       StripeAxis::Vertical,   232, 251, 412, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net2,       StripeAxis::Vertical,   226, 230, 412, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 225, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Resistor1,  StripeAxis::Horizontal, 269, 286, 189, +1, +1},
    InputWire{ElementId::Image28, InputBranch::Capacitor1, StripeAxis::Vertical,   207, 223, 288, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Capacitor1, StripeAxis::Vertical,   189, 199, 288, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net1,       StripeAxis::Vertical,   183, 187, 288, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net1,       StripeAxis::Horizontal, 208, 286, 181, -1, -1},
    InputWire{ElementId::Image28, InputBranch::Resistor2,  StripeAxis::Horizontal, 412, 431, 225, +1, +1},
    InputWire{ElementId::Image28, InputBranch::Resistor2,  StripeAxis::Horizontal, 412, 431, 189, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Capacitor2, StripeAxis::Vertical,   207, 223, 412, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Capacitor2, StripeAxis::Vertical,   189, 199, 412, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net2,       StripeAxis::Vertical,   183, 187, 412, +1, -1},
    InputWire{ElementId::Image28, InputBranch::Net2,       StripeAxis::Horizontal, 412, 494, 181, -1, +1},
};
// clang-format on

// The stripes of the input network the form shows, each wire's as thick as
// its branch's level and none where the level is 0, marching with `phase`
// as the table's stripes do, towards the base or away from it as the
// current flows.
std::vector<WireStripe> inputStripesOf(const Form& form, const InputLevels& levels, int phase);

}  // namespace kovarex
