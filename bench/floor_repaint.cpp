// The floor under the window's CPU: a plain Qt program that, every 100 ms,
// repaints exactly the area a running tick of Kovarex repaints at 1x, copied
// from a ready 633 x 377 picture, and does nothing else. Its rectangles come
// from the core, ticked and composited ahead at start-up, and reach Qt in the
// same form the scene hands them over. What Kovarex costs beyond this program
// is its own tick; what this program costs beyond plain_repaint is what the
// window system takes to repaint the animation's changes.
//
//   kovarex_floor_repaint [pulses|shaper]
#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "desktop/window/qt_conversions.h"
#include "repaint_window.h"
#include "form1.h"
#include "scaling/scaled_scene.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {
namespace {

// Long enough that the run repeats no stretch of it within a measurement.
constexpr int kTicks = 1200;

std::vector<QRegion> tickAreas(bool shaper) {
    TForm1 form;
    if (shaper) form.click(ElementId::Panel4);
    form.click(ElementId::Panel7);
    form.takeChanges();
    ScaledScene scene(form, 1);
    std::vector<QRegion> areas;
    areas.reserve(kTicks);
    for (int i = 0; i < kTicks; ++i) {
        form.timerTick();
        std::vector<Rect> changed;
        for (const Rect& r : coalesce(form.takeChanges().dirty))
            if (const Rect c = scene.redraw(r); !c.empty()) changed.push_back(c);
        areas.push_back(toQRegion(changed));
    }
    return areas;
}

class FloorRepaint : public RepaintWindow {
public:
    explicit FloorRepaint(std::vector<QRegion> areas)
        : RepaintWindow(QStringLiteral("floor-repaint")), areas_(std::move(areas)) {}

protected:
    void step() override {
        update(areas_[next_]);
        next_ = (next_ + 1) % areas_.size();
    }

private:
    std::vector<QRegion> areas_;
    size_t next_ = 0;
};

}  // namespace
}  // namespace kovarex

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "pulses";
    if (mode != "pulses" && mode != "shaper") {
        std::fprintf(stderr, "mode is pulses or shaper\n");
        return 2;
    }
    kovarex::FloorRepaint window(kovarex::tickAreas(mode == "shaper"));
    window.show();
    return QApplication::exec();
}
