// The schematic of the flip-flop (500 x 250, shown at 120, 8 of the window, so
// window coordinates are these plus 120, 8). The current overlays are laid
// beside its wires, so the wires' rows and columns must stay exactly where they
// are: top rail rows 15-16, collector level 118-119, base wires 173-174, ground
// rail 222-223; R1 column x 71-72, T1's emitter lead 72-73, R4 column 388-389,
// T2's emitter lead 387-388.

#include <array>

#include "drawings.h"
#include "stroke_font.h"
#include "transistor_symbol.h"
#include "voltmeter_dial.h"

namespace asset_gen {

namespace {

struct Run {
    Span x;
    Span y;
};

// Straight wires, drawn first; the resistors are drawn over them.
constexpr std::array kWires{
    Run{{71, 469}, {15, 16}},    // top rail, from the R1 column to the +Ucc terminal
    Run{{71, 72}, {15, 152}},    // R1 column, down to T1's symbol
    Run{{388, 389}, {15, 152}},  // R4 column, down to T2's symbol
    Run{{74, 115}, {118, 119}},  // T1's collector node to R2
    Run{{163, 201}, {118, 119}}, // R2 to the bend into the crossing
    Run{{260, 297}, {118, 119}}, // the bend from the crossing to R3
    Run{{345, 475}, {118, 119}}, // R3 through T2's collector node to the output arrow
    Run{{101, 208}, {173, 174}}, // T1's base wire, from its symbol to the crossing
    Run{{253, 359}, {173, 174}}, // T2's base wire, from the crossing to its symbol
    Run{{72, 73}, {195, 222}},   // T1's emitter lead down to the ground rail
    Run{{387, 388}, {195, 234}}, // T2's emitter lead through the ground rail to the ground symbol
    Run{{71, 469}, {222, 223}},  // ground rail, to the right-hand terminal
    Run{{380, 395}, {235, 237}}, // ground symbol
    // The voltmeters' 1-pixel leads and links.
    Run{{28, 69}, {119, 119}},   // T1's collector node to the left meter
    Run{{28, 28}, {119, 152}},   // left meter, top lead
    Run{{28, 28}, {195, 222}},   // left meter, bottom lead
    Run{{28, 70}, {222, 222}},   // ground rail continued to the left meter
    Run{{433, 433}, {120, 151}}, // right meter, top lead
    Run{{433, 433}, {194, 220}}, // right meter, bottom lead
};

constexpr std::array kJunctionDots{
    Run{{387, 390}, {14, 17}},   // R4 column on the top rail
    Run{{70, 73}, {117, 120}},   // T1's collector node
    Run{{387, 390}, {117, 120}}, // T2's collector node
    Run{{432, 434}, {117, 120}}, // right meter's top lead on the output wire
    Run{{71, 74}, {221, 224}},   // T1's emitter on the ground rail
    Run{{386, 389}, {221, 224}}, // T2's emitter on the ground rail
    Run{{432, 434}, {221, 224}}, // right meter's bottom lead on the ground rail
};

// Resistors: 2-pixel outlines, white inside (they interrupt their wires).
constexpr std::array kResistors{
    Run{{64, 79}, {47, 93}},     // R1
    Run{{381, 396}, {47, 93}},   // R4
    Run{{116, 162}, {111, 126}}, // R2
    Run{{298, 344}, {111, 126}}, // R3
};

// The cross-coupling wires slant at 45 degrees, about 3 pixels wide, from the
// collector level down to the other transistor's base wire, and cross without a
// dot at about x 231, y 149. Their centre lines are y = x - 82 (from R2) and
// y = 380 - x (from R3); each lies 4 pixels above the blue dashes of its crossing
// picture, which thus run along its lower side.
constexpr double kSlantWidth = 3;
constexpr double kSlantTop = 118;     // top of the collector-level wires
constexpr double kSlantBottom = 175;  // bottom of the base wires
constexpr Pt kFromR2Top{200, 118};
constexpr Pt kFromR2Bottom{257, 175};
constexpr Pt kFromR3Top{262, 118};
constexpr Pt kFromR3Bottom{205, 175};

// The output arrow at the right end of the output wire.
constexpr Pt kArrowTip{476, 119};
constexpr Pt kArrowBackUpper{468, 115.5};
constexpr Pt kArrowBackLower{468, 122.5};
constexpr double kArrowStroke = 1.5;

// The terminals: open rings 5 x 6 pixels, drawn without anti-aliasing.
constexpr Span kTerminalColumns{470, 474};
constexpr Span kSupplyTerminalRows{13, 18};
constexpr Span kGroundTerminalRows{220, 225};
constexpr double kTerminalCorner = 1.5;

constexpr std::array kLabels{
    Label{454, 21, "+", "U", "cc"},
    Label{48, 62, "", "R", "1"},
    Label{399, 63, "", "R", "4"},
    Label{132, 94, "", "R", "2"},
    Label{315, 94, "", "R", "3"},
    Label{452, 97, "", "U", "out"},
    Label{99, 148, "", "T", "1", -2.5},
    Label{354, 141, "", "T", "2", -2.5},
};

Shape slant(Pt top, Pt bottom) {
    // Drawn a little longer and cut at the rows of the wires it joins, so that it
    // meets them with straight edges.
    const Pt dir{bottom.x - top.x, bottom.y - top.y};
    const Pt from{top.x - dir.x * 0.1, top.y - dir.y * 0.1};
    const Pt to{bottom.x + dir.x * 0.1, bottom.y + dir.y * 0.1};
    return clipRows(bar(from, to, kSlantWidth), kSlantTop, kSlantBottom);
}

}  // namespace

void drawSchematic(const Painter& p) {
    for (const Run& w : kWires) p.block(w.x, w.y);
    for (const Run& r : kResistors) {
        p.block(r.x, r.y, palette::white);
        p.frame(r.x, r.y, 2);
    }
    for (const Run& d : kJunctionDots) p.block(d.x, d.y);
    p.fill(slant(kFromR2Top, kFromR2Bottom));
    p.fill(slant(kFromR3Top, kFromR3Bottom));
    p.fill(stroke(kArrowTip, kArrowBackUpper, kArrowStroke));
    p.fill(stroke(kArrowTip, kArrowBackLower, kArrowStroke));
    p.crisp().fill(roundedFrame(kTerminalColumns, kSupplyTerminalRows, kTerminalCorner));
    p.crisp().fill(roundedFrame(kTerminalColumns, kGroundTerminalRows, kTerminalCorner));

    drawTransistorSymbol(p, Fill::None);
    drawTransistorSymbol(p.mirrored(kSchematicMirror), Fill::None);

    drawVoltmeterDial(p);
    drawVoltmeterDial(p.shifted(kRightDialShift.dx, kRightDialShift.dy));

    for (const Label& l : kLabels) drawLabel(p, l);
}

}  // namespace asset_gen
