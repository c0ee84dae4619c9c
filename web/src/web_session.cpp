#include "web_session.h"

#include <algorithm>
#include <utility>

#include "scene/art.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex::web {

WebSession::WebSession() { form_.processPaints(); }

void WebSession::setScale(int scale) {
    scale_ = std::clamp(scale, 1, kMaxScale);
    scene_ = compositeScene(form_, scale_);
    canvasCurrent_ = false;
    pictures_.reset(scene_);
    dirty_ = {kSceneRect};
}

void WebSession::click(ElementId id) {
    const bool wasRunning = form_.Timer1.Enabled;
    form_.click(id);
    afterEvent();
    if (!wasRunning && form_.Timer1.Enabled) toRecord_ = Shown::Start;
}

void WebSession::tick() {
    form_.timerTick();
    afterEvent();
    toRecord_ = Shown::Tick;
}

void WebSession::recordFrame() {
    switch (std::exchange(toRecord_, Shown::Nothing)) {
        case Shown::Start: pictures_.restart(); break;
        case Shown::Tick: pictures_.addFrame(); break;
        case Shown::Nothing: break;
    }
}

void WebSession::afterEvent() {
    dirty_.clear();
    const FormChanges changes = form_.takeChanges();
    changed_ |= changes.elements;
    timerChanged_ = timerChanged_ || changes.timer;
    if (scale_ == 0) return;  // no picture yet: setScale composites it whole
    for (const Rect& r : coalesce(changes.dirty)) {
        const Rect area = intersect(r, kSceneRect);
        if (area.empty()) continue;
        composite(form_, area, scene_, scale_);
        if (canvasCurrent_) canvas_.copy(scene_, scaled(area, scale_));
        pictures_.copyScene(scene_, scaled(area, scale_));
        dirty_.push_back(area);
    }
}

const CanvasPixels& WebSession::canvas() {
    if (!canvasCurrent_) {
        canvas_.assign(scene_);
        canvasCurrent_ = true;
    }
    return canvas_;
}

ElementSet WebSession::takeChangedElements() {
    const ElementSet out = changed_;
    changed_.reset();
    return out;
}

bool WebSession::takeTimerChanged() { return std::exchange(timerChanged_, false); }

const DownscaledPixels& WebSession::downscaled(int width, int height, const Rect& area) {
    if (width != device_.width() || height != device_.height()) {
        device_.resize(width, height);
        device_.copy(scene_, {0, 0, width, height});
    } else {
        device_.copy(scene_, area);
    }
    return device_;
}

const DownscaledPixels& WebSession::freshDownscaled(int scale, int width, int height) {
    freshDevice_.resize(width, height);
    freshDevice_.copy(compositeScene(form_, std::clamp(scale, 1, kMaxScale)), {0, 0, width, height});
    return freshDevice_;
}

const CanvasPixels& WebSession::freshScene(int scale) {
    fresh_.assign(compositeScene(form_, std::clamp(scale, 1, kMaxScale)));
    return fresh_;
}

}  // namespace kovarex::web
