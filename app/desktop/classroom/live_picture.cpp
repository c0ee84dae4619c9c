#include "live_picture.h"

#include <algorithm>
#include <cstring>

#include "desktop/window/bitmap_image.h"
#include "desktop/window/explanation_strip.h"
#include "desktop/window/main_window.h"
#include "desktop/window/picture_maker.h"
#include "desktop/window/scene_widget.h"
#include "scene/compositor.h"

namespace kovarex {

namespace {

// Past this many rectangles between two frames (clicks while nothing records)
// one rectangle around them all is cheaper to keep.
constexpr size_t kMostChangedAreas = 64;

Rect boundingBox(const std::vector<Rect>& rects) {
    Rect box = rects.front();
    for (const Rect& r : rects) {
        const int right = std::max(box.right(), r.right());
        const int bottom = std::max(box.bottom(), r.bottom());
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.width = right - box.left;
        box.height = bottom - box.top;
    }
    return box;
}

void copyArea(const Bitmap& from, const Rect& area, Bitmap& to) {
    for (int y = area.top; y < area.bottom(); ++y)
        std::memcpy(to.row(y) + area.left, from.row(y) + area.left, static_cast<size_t>(area.width) * sizeof(Rgb));
}

}  // namespace

LivePicture::LivePicture(const MainWindow& window, PictureMaker& pictures) : window_(window), pictures_(pictures) {
    rebuild();
}

void LivePicture::rebuild() {
    retake_ = false;
    std::vector<Rect> ignored;
    addButtonsWhoseLookChanged(ignored);
    scale_ = window_.pictureScale();
    explained_ = window_.isExplanationShown();
    stripRevision_ = window_.explanationStrip()->revision();
    picture_ = pictures_.scenePicture(scale_);
    ownScene_.reset();
    changed_.assign(1, {0, 0, picture_.width(), picture_.height()});
}

void LivePicture::update() {
    if (retake_ || window_.pictureScale() != scale_ || window_.isExplanationShown() != explained_) {
        rebuild();
        return;
    }
    if (explained_) takeStripIfChanged();
    const FormChanges& changes = window_.lastChanges();
    std::vector<Rect> areas;
    const Bitmap& scene = sceneAt(scale_, changes.dirty, areas);
    // A widget's own look (its caption, whether it shows) may change where the
    // scene beneath it stays the same: after an event that wrote to a widget,
    // everything the form invalidated is taken again.
    if (changes.widgetWritten()) areas = changes.dirty;
    for (Rect& area : areas) area = scaled(intersect(area, kSceneRect), scale_);
    std::erase_if(areas, [](const Rect& a) { return a.empty(); });
    addButtonsWhoseLookChanged(areas);
    if (areas.empty()) return;
    for (const Rect& area : areas) copyArea(scene, area, picture_);
    // A GIF shows the circuit, not the screen's pause mark.
    if (const Rect mark = omitMarks(window_.form(), picture_, scale_); !mark.empty()) areas.push_back(mark);
    pictures_.drawWidgetsOver(picture_, scale_, areas);
    for (const Rect& a : areas) noteChanged(a);
}

// The explanation below the scene changes with some events only; its picture
// is drawn again when it did.
void LivePicture::takeStripIfChanged() {
    const ExplanationStrip& strip = *window_.explanationStrip();
    if (strip.revision() == stripRevision_) return;
    stripRevision_ = strip.revision();
    const int top = kSceneRect.height * scale_;
    copyInto(strip.picture(scale_), {0, top}, picture_);
    noteChanged({0, top, picture_.width(), picture_.height() - top});
}

const Bitmap& LivePicture::sceneAt(int scale, const std::vector<Rect>& layoutDirty, std::vector<Rect>& changed) {
    // The screen's scene has already been brought up to date by the window.
    if (window_.scene()->compositeScale() == scale) {
        ownScene_.reset();
        changed = window_.scene()->changedAreas();
        return window_.scene()->pixels();
    }
    if (!ownScene_) {
        ownScene_.emplace(window_.form(), scale);
        changed = layoutDirty;
    } else {
        for (const Rect& r : layoutDirty)
            if (const Rect c = ownScene_->redraw(r); !c.empty()) changed.push_back(c);
    }
    return ownScene_->pixels();
}

// The form knows nothing of the focus or the pointer, so a click that moves the
// focus to a button changes its picture without invalidating anything.
void LivePicture::addButtonsWhoseLookChanged(std::vector<Rect>& areas) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (definitionOf(id).kind != Kind::Button) continue;
        const auto* button = qobject_cast<const TriggerButton*>(window_.widgetFor(id));
        if (button == nullptr) continue;
        const TriggerButton::Look look = button->look();
        if (look == buttonLooks_[static_cast<size_t>(i)]) continue;
        buttonLooks_[static_cast<size_t>(i)] = look;
        // Where the picture shows it, whatever the zoom the window shows.
        if (const Rect area = scaled(intersect(window_.form().windowRect(id), kSceneRect), scale_); !area.empty())
            areas.push_back(area);
    }
}

void LivePicture::noteChanged(const Rect& area) {
    changed_.push_back(area);
    if (changed_.size() > kMostChangedAreas) changed_.assign(1, boundingBox(changed_));
}

std::vector<Rect> LivePicture::takeChangedAreas() {
    std::vector<Rect> out;
    out.swap(changed_);
    return out;
}

}  // namespace kovarex
