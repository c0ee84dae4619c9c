#include "web_session.h"

#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex::web {

WebSession::WebSession(int scale) {
    form_.processPaints();
    scene_ = compositeScene(form_);
    setScale(scale);
}

void WebSession::setScale(int scale) {
    canvas_.setScale(scale);
    canvas_.redraw(form_, scene_, kSceneRect);
    dirty_ = {kSceneRect};
}

void WebSession::click(ElementId id) {
    form_.click(id);
    afterEvent();
}

void WebSession::tick() {
    form_.timerTick();
    afterEvent();
}

void WebSession::afterEvent() {
    dirty_.clear();
    for (const Rect& r : coalesce(form_.processPaints())) {
        const Rect area = intersect(r, kSceneRect);
        if (area.empty()) continue;
        composite(form_, area, scene_);
        canvas_.redraw(form_, scene_, area);
        dirty_.push_back(area);
    }
}

const CanvasPixels& WebSession::freshScene(int scale) {
    fresh_.setScale(scale);
    fresh_.redraw(form_, compositeScene(form_), kSceneRect);
    return fresh_;
}

}  // namespace kovarex::web
