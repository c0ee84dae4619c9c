/*
 * Draws the circuit from the phase counter through constant tables of positions, levels and
 * needles. A tick steps the phase, then takes levels, crossings, needles, highlights and thickness
 * from the new value; a model's picture, if given, is written over them last. Phase and levels
 * belong to the caller and carry over from tick to tick. The phase part moves the two crossings
 * but not the wire overlays, which placeOverlays positions separately.
 */
#include "circuit_animation.h"

#include "level_table.h"
#include "phase.h"
#include "thickness_table.h"

namespace kovarex {

void applyThickness(Form& form, const CurrentLevels& levels) {
    for (const ThicknessRow& row : kThicknessTable) {
        Element& e = form[row.element];
        if (row.dimension == Across::Width)
            e.setWidth(levels.*row.level);
        else
            e.setHeight(levels.*row.level);
    }
}

void placeOverlays(Form& form, int phase) {
    for (const PlacementRow& row : kPlacementTable) {
        Element& e = form[row.element];
        // Image1 at phase 3 has offset 6, so its left edge is 207 - 6 = 201 and its width 507 -
        // 201 = 306.
        const int edge = row.base + row.sign * StripeOffset(phase, row.k);
        if (row.edge == MovingEdge::Left) {
            e.setLeft(edge);
            e.setWidth(row.farEnd - edge);
        } else {
            e.setTop(edge);
            e.setHeight(row.farEnd - edge);
        }
    }
}

void placeCrossing(Form& form, const CrossingRow& crossing, int phase) {
    Element& e = form[crossing.element];
    e.setLeft(crossing.baseLeft + crossing.leftSign * StripeOffset(phase, 0));
    e.setTop(crossing.baseTop + StripeOffset(phase, 0));
}

void setNeedles(Form& form, NeedlePair needles) {
    for (ElementId id : kLeftNeedles) form[id].setVisible(id == needles.left);
    for (ElementId id : kRightNeedles) form[id].setVisible(id == needles.right);
}

namespace {

// A crossing cannot be thinned, so a zero level hides it instead; a hidden
// crossing keeps its last position.
void showCrossing(Form& form, const CrossingRow& crossing, int level, int phase) {
    if (level != 0) {
        form[crossing.element].setVisible(true);
        placeCrossing(form, crossing, phase);
    } else {
        form[crossing.element].setVisible(false);
    }
}

}  // namespace

void runPhasePart(Form& form, int& phase, CurrentLevels& levels, const ModelPicture* model) {
    phase = stepPhase(phase);
    levels = levelsFor(phase, levels);

    showCrossing(form, kCrossingR2, levels.LevelR2, phase);
    showCrossing(form, kCrossingR3, levels.LevelR3, phase);

    // Two rows can hold at once and the later one wins: at phase 13 one row hides all five blue
    // overlays, then the next shows Image15 and Image16 again.
    for (const NeedleRow& row : kNeedleTable) {
        if (!row.when.holds(phase)) continue;
        for (const VisibilityWrite& w : row.blueOverlays) form[w.element].setVisible(w.visible);
        if (row.needles.left != ElementId::None) setNeedles(form, row.needles);
    }

    // The highlight marks the conducting transistor, whose collector's needle
    // the rows above have just put at 0.
    const Transistor conducting = conductingTransistor(phase, true);
    form[ElementId::Image17].setVisible(conducting == Transistor::T1);
    form[ElementId::Image22].setVisible(conducting == Transistor::T2);

    applyThickness(form, levels);

    if (model == nullptr) return;
    // In the power-up phases stateOf gives null and the tables' picture stands.
    if (const StatePicture* state = stateOf(*model, phase)) showStatePicture(form, phase, levels, *state);
}

}  // namespace kovarex
