// The input networks that hang below the base wires: each RC network is a main
// wire rising to a junction dot on a base wire (window rows 180-183), cut by a
// capacitor and bridged by a resistor. The pictures stand where their top dots
// land on T1's base wire at window columns 286-287 and on T2's at 410-411, and
// the terminals beside the trigger buttons.

#include <array>

#include "drawings.h"
#include "stroke_font.h"

namespace asset_gen {

namespace {

struct Run {
    Span x;
    Span y;
};

// One RC network with its resistor on the left, relative to m, the left column
// of its 2-pixel main wire. The right-hand networks are its mirror image.
constexpr Span kTopDotRows{2, 5};
constexpr Span kUpperPlateRows{21, 23};
constexpr Span kLowerPlateRows{26, 28};
constexpr Span kResistorRows{15, 40};
constexpr Span kUpperLinkRows{9, 10};
constexpr Span kLowerLinkRows{45, 46};
constexpr Span kUpperLinkDotRows{8, 11};
constexpr Span kLowerLinkDotRows{44, 47};

void drawRcNetwork(const Painter& p, int m, int bottom) {
    const Span mainWire{m, m + 1};
    const Span dot{m - 1, m + 2};
    const Span plates{m - 7, m + 8};
    const Span resistor{m - 25, m - 12};
    const Span resistorLead{m - 19, m - 18};
    const Span links{m - 19, m + 2};

    p.block(mainWire, {kTopDotRows.from, kUpperPlateRows.from - 1});
    p.block(mainWire, {kLowerPlateRows.to + 1, bottom});
    p.block(plates, kUpperPlateRows);
    p.block(plates, kLowerPlateRows);
    p.block(dot, kTopDotRows);

    p.block(links, kUpperLinkRows);
    p.block(links, kLowerLinkRows);
    p.block(resistorLead, {kUpperLinkRows.to + 1, kResistorRows.from - 1});
    p.block(resistorLead, {kResistorRows.to + 1, kLowerLinkRows.from - 1});
    p.frame(resistor, kResistorRows, 2);
    p.block(dot, kUpperLinkDotRows);
    p.block(dot, kLowerLinkDotRows);
}

// The same network with the resistor on the right, its main wire at m.
void drawMirroredRcNetwork(const Painter& p, int m, int bottom) {
    drawRcNetwork(p.mirrored(2 * m + 2), m, bottom);
}

// A terminal: an open ring 6 x 6 pixels, drawn without anti-aliasing.
constexpr int kTerminalSize = 6;
constexpr double kTerminalCorner = 1.5;

void drawTerminal(const Painter& p, int left, int top) {
    p.crisp().fill(roundedFrame({left, left + kTerminalSize - 1}, {top, top + kTerminalSize - 1}, kTerminalCorner));
}

}  // namespace

// Two inputs Ug1 and Ug2; the terminals land at window centres about 277, 280
// and 277, 322, just right of the trigger buttons.
void drawNetworkTwoInputs(const Painter& p) {
    drawRcNetwork(p, 34, 103);
    p.block({29, 35}, {102, 103});
    drawTerminal(p, 23, 100);
    drawLabel(p, {22, 109, "", "U", "g1"});

    drawMirroredRcNetwork(p, 158, 145);
    p.block({29, 159}, {144, 145});
    drawTerminal(p, 23, 142);
    drawLabel(p, {22, 150, "", "U", "g2"});
}

// T1's network alone, 7 pixels further left in its bitmap.
void drawNetworkSingleInput(const Painter& p) {
    drawRcNetwork(p, 27, 123);
    p.block({22, 28}, {122, 123});
    drawTerminal(p, 16, 120);
    drawLabel(p, {12, 94, "", "U", "g"});
}

// Both networks joined into one input.
void drawNetworkCommonInput(const Painter& p) {
    drawRcNetwork(p, 28, 74);
    drawMirroredRcNetwork(p, 152, 74);
    constexpr std::array kJoin{
        Run{{28, 153}, {73, 74}},  // the two main wires joined
        Run{{89, 92}, {72, 75}},   // junction dot of the common wire
        Run{{90, 91}, {75, 123}},  // the common wire down
        Run{{25, 91}, {122, 123}}, // and left to the terminal
    };
    for (const Run& r : kJoin) p.block(r.x, r.y);
    drawTerminal(p, 19, 120);
    drawLabel(p, {15, 99, "", "U", "g"});
}

}  // namespace asset_gen
