/*
 * Keeps one RGB picture current from scene rectangles and pixels the page draws, and hands it to a
 * recorder with the rectangles changed since the last frame. A reset only marks the scene as
 * pending; the full copy waits until takeScene() runs.
 */
#include "picture_history.h"

#include <algorithm>
#include <utility>

#include "scene/compositor.h"

namespace kovarex::web {

void PictureHistory::reset(const Bitmap& scene) {
    scene_ = &scene;
    fromScene_ = true;
}

void PictureHistory::takeScene() {
    // The flag drops before copying, so later calls return at once. One full rectangle replaces
    // the older ones, which may belong to another size.
    if (!std::exchange(fromScene_, false)) return;
    picture_ = *scene_;
    changed_ = {{0, 0, picture_.width(), picture_.height()}};
}

void PictureHistory::copyScene(const Bitmap& scene, const Rect& area) {
    if (fromScene_) return;  // the whole scene is taken when the picture is next needed
    const Rect a = intersect(area, {0, 0, picture_.width(), picture_.height()});
    for (int y = a.top; y < a.bottom(); ++y) std::copy_n(scene.row(y) + a.left, a.width, picture_.row(y) + a.left);
    noteChanged(a);
}

void PictureHistory::omitMarks(const Form& form, int scale) {
    if (!form.look().pausedMark) return;
    // A pending scene is taken first, as a later copy would bring the marks back.
    takeScene();
    noteChanged(kovarex::omitMarks(form, picture_, scale));
}

void PictureHistory::put(const Rect& area, const std::uint8_t* rgba) {
    takeScene();
    const Rect a = intersect(area, {0, 0, picture_.width(), picture_.height()});
    for (int y = a.top; y < a.bottom(); ++y) {
        // Clipping moves the start: with area.left = -2 and a.left = 0, each row skips two source
        // pixels, 8 bytes.
        const std::uint8_t* from = rgba + 4 * (static_cast<size_t>(y - area.top) * area.width + (a.left - area.left));
        Rgb* to = picture_.row(y) + a.left;
        for (int x = 0; x < a.width; ++x, from += 4) to[x] = {from[0], from[1], from[2]};
    }
    noteChanged(a);
}

void PictureHistory::noteChanged(const Rect& area) {
    if (!area.empty()) changed_.push_back(area);
}

void PictureHistory::restart(session::Recorder& recorder) {
    takeScene();
    recorder.restart(picture_);
    changed_.clear();
}

void PictureHistory::addFrame(session::Recorder& recorder) {
    takeScene();
    recorder.add(picture_, changed_);
    changed_.clear();
}

}  // namespace kovarex::web
