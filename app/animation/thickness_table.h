/*
 * Ties each level-driven wire overlay to the dimension that is its thickness and to the branch
 * level that sets it. applyThickness walks the rows and writes the level in directly as pixels.
 * Image7 and Image29 have no row, so that step leaves their thickness alone.
 */
#pragma once

#include <array>

#include "current_levels.h"
#include "scene/element_def.h"

namespace kovarex {

// Horizontal wires take their level as Height, vertical wires as Width.
enum class Across { Width, Height };

struct ThicknessRow {
    ElementId element;
    Across dimension;
    // Names a member, not a value, so the same row reads whichever CurrentLevels it is applied to:
    // with LevelR1 at 4, Image1 gets Height 4 and Image12 Width 4.
    int CurrentLevels::*level;
};

// In the order the thickness step writes them.
inline constexpr std::array<ThicknessRow, 16> kThicknessTable{{
    {ElementId::Image1, Across::Height, &CurrentLevels::LevelR1},
    {ElementId::Image12, Across::Width, &CurrentLevels::LevelR1},
    {ElementId::Image13, Across::Width, &CurrentLevels::LevelR4},
    {ElementId::Image19, Across::Width, &CurrentLevels::LevelR1},
    {ElementId::Image18, Across::Width, &CurrentLevels::LevelT1},
    {ElementId::Image21, Across::Width, &CurrentLevels::LevelR4},
    {ElementId::Image23, Across::Width, &CurrentLevels::LevelT2},
    {ElementId::Image24, Across::Width, &CurrentLevels::LevelT1},
    {ElementId::Image25, Across::Width, &CurrentLevels::LevelT2},
    {ElementId::Image6, Across::Height, &CurrentLevels::LevelT1},
    {ElementId::Image35, Across::Height, &CurrentLevels::LevelR3},
    {ElementId::Image37, Across::Height, &CurrentLevels::LevelR2},
    {ElementId::Image39, Across::Height, &CurrentLevels::LevelR2},
    {ElementId::Image20, Across::Height, &CurrentLevels::LevelR2},
    {ElementId::Image43, Across::Height, &CurrentLevels::LevelR3},
    {ElementId::Image2, Across::Height, &CurrentLevels::LevelR3},
}};

}  // namespace kovarex
