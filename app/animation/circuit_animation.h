#pragma once

#include "current_levels.h"
#include "model_picture.h"
#include "needle_table.h"
#include "placement_table.h"
#include "scene/form.h"

namespace kovarex {

// Sets the thickness of the level-driven wire overlays.
void applyThickness(Form& form, const CurrentLevels& levels);

// Places every wire overlay for the given Phase.
void placeOverlays(Form& form, int phase);

// Places one crossing picture for the given Phase (Left, then Top).
void placeCrossing(Form& form, const CrossingRow& crossing, int phase);

// Shows exactly one needle picture per meter.
void setNeedles(Form& form, NeedlePair needles);

// The phase part of a tick: step, levels, crossings, needles and blue
// overlays, highlights, thickness. With a model's picture its steady states
// override the tables' levels, needles and highlight.
void runPhasePart(Form& form, int& phase, CurrentLevels& levels, const ModelPicture* model = nullptr);

}  // namespace kovarex
