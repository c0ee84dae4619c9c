// The backgrounds beneath the two plots: their 1-pixel lines are the axes that
// the plots' own coordinates are measured against (window row 300 and column
// 267 for the shaper's input, row 328 and column 268 for the divider's input,
// rows 328 and 287 and column 577 for the output).

#include "drawings.h"
#include "stroke_font.h"

namespace asset_gen {

namespace {

struct Run {
    Span x;
    Span y;
};

constexpr Run kShaperInputLines[] = {
    {{18, 165}, {29, 29}},
    {{164, 164}, {0, 58}},
};

constexpr Run kDividerInputLines[] = {
    {{5, 147}, {69, 69}},
    {{146, 146}, {6, 70}},
};

constexpr Run kOutputLines[] = {
    {{2, 150}, {69, 69}},
    {{149, 149}, {6, 69}},
    {{148, 150}, {28, 28}},  // the end of the Ucc level, across the vertical line
};
// The Ucc level: 2-pixel dashes with 1-pixel gaps.
constexpr Span kUccLevelDashes{7, 147};
constexpr int kUccLevelRow = 28;

constexpr Label kOutputLabel{154, 6, "", "U", "out"};
constexpr Label kUccLabel{154, 24, "", "U", "cc"};

}  // namespace

void drawPlotShaperInput(const Painter& p) {
    for (const Run& r : kShaperInputLines) p.block(r.x, r.y);
}

void drawPlotDividerInput(const Painter& p) {
    for (const Run& r : kDividerInputLines) p.block(r.x, r.y);
}

void drawPlotOutput(const Painter& p) {
    for (const Run& r : kOutputLines) p.block(r.x, r.y);
    for (int x = kUccLevelDashes.from; x + 1 <= kUccLevelDashes.to; x += 3)
        p.block({x, x + 1}, {kUccLevelRow, kUccLevelRow});
    drawLabel(p, kOutputLabel);
    drawLabel(p, kUccLabel);
}

}  // namespace asset_gen
