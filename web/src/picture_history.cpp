#include "picture_history.h"

#include <algorithm>

namespace kovarex::web {

void PictureHistory::reset(const Bitmap& scene) {
    picture_ = scene;
    changed_ = {{0, 0, scene.width(), scene.height()}};
}

void PictureHistory::copyScene(const Bitmap& scene, const Rect& area) {
    const Rect a = intersect(area, {0, 0, picture_.width(), picture_.height()});
    for (int y = a.top; y < a.bottom(); ++y) std::copy_n(scene.row(y) + a.left, a.width, picture_.row(y) + a.left);
    noteChanged(a);
}

void PictureHistory::put(const Rect& area, const std::uint8_t* rgba) {
    const Rect a = intersect(area, {0, 0, picture_.width(), picture_.height()});
    for (int y = a.top; y < a.bottom(); ++y) {
        const std::uint8_t* from = rgba + 4 * (static_cast<size_t>(y - area.top) * area.width + (a.left - area.left));
        Rgb* to = picture_.row(y) + a.left;
        for (int x = 0; x < a.width; ++x, from += 4) to[x] = {from[0], from[1], from[2]};
    }
    noteChanged(a);
}

void PictureHistory::noteChanged(const Rect& area) {
    if (!area.empty()) changed_.push_back(area);
}

void PictureHistory::restart() {
    history_.clear();
    history_.add(picture_, {});
    changed_.clear();
}

void PictureHistory::addFrame() {
    history_.add(picture_, changed_);
    changed_.clear();
}

}  // namespace kovarex::web
