/*
 * Hit-tests a point by walking kParts backwards, so a hidden part lets a lower one answer.
 */
#include "part_areas.h"

#include "scene/form.h"

namespace kovarex::explain {

std::optional<PartArea> partAt(const Form& form, Point p) {
    for (auto it = kParts.rbegin(); it != kParts.rend(); ++it)
        if (it->area.contains(p.x, p.y) && form.showing(it->liveWith)) return *it;
    return std::nullopt;
}

}  // namespace kovarex::explain
