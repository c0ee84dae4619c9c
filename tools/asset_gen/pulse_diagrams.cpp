// The two small graphs of the input voltage against time beside the trigger
// buttons in the pulse modes: a positive pulse and the same upside down.

#include <array>

#include "drawings.h"
#include "stroke_font.h"

namespace asset_gen {

namespace {

struct Run {
    Span x;
    Span y;
};

constexpr Run kVoltageAxis{{14, 14}, {5, 56}};

struct PulseDiagram {
    Run timeAxis;
    std::array<Run, 5> signal;  // rest level, rising edge, top, falling edge, rest level
    int timeLabelLeft;
    int timeLabelTop;
};

constexpr PulseDiagram kPositive{
    {{11, 108}, {53, 53}},
    {{
        {{13, 29}, {51, 52}},
        {{28, 29}, {9, 52}},
        {{28, 35}, {9, 10}},
        {{34, 35}, {9, 52}},
        {{34, 93}, {51, 52}},
    }},
    96,
    56,
};

constexpr PulseDiagram kNegative{
    {{11, 108}, {8, 8}},
    {{
        {{13, 29}, {9, 10}},
        {{28, 29}, {9, 52}},
        {{28, 35}, {51, 52}},
        {{34, 35}, {9, 52}},
        {{34, 93}, {9, 10}},
    }},
    101,
    12,
};

constexpr Label kVoltageLabel{0, 23, "", "U", "g"};
constexpr TextStyle kTimeLabel{0.8, 1.2, 0.15};

void drawPulseDiagram(const Painter& p, const PulseDiagram& d) {
    p.block(kVoltageAxis.x, kVoltageAxis.y);
    p.block(d.timeAxis.x, d.timeAxis.y);
    for (const Run& r : d.signal) p.block(r.x, r.y);
    drawLabel(p, kVoltageLabel);
    // "t" is 8.5 font units high; its ink's top lands on timeLabelTop.
    const double baseline = d.timeLabelTop + 8.5 * kTimeLabel.scale + kTimeLabel.pen / 2;
    drawText(p, {static_cast<double>(d.timeLabelLeft), baseline}, "t", kTimeLabel);
}

}  // namespace

void drawPulsePositive(const Painter& p) { drawPulseDiagram(p, kPositive); }
void drawPulseNegative(const Painter& p) { drawPulseDiagram(p, kNegative); }

}  // namespace asset_gen
