#pragma once

#include <array>
#include <optional>
#include <vector>

#include "desktop/window/trigger_button.h"
#include "scaling/scaled_scene.h"
#include "scene/bitmap.h"

namespace kovarex {

class MainWindow;
class PictureMaker;

// The window's picture at its zoom (what PictureMaker::scenePicture gives),
// kept up to date from what each event changed instead of taken anew: the
// invalidated rectangles are copied from the composited scene and only the
// child widgets over them are drawn again. That keeps recording the last ten
// seconds at the cost of what a tick changes, a few small rectangles, where
// grabbing whole pictures cost a whole composite, a whole widget render and a
// whole comparison per tick.
//
// Why not keep the form's states and composite them at export instead: the
// widgets are drawn by the window system's style, which only a living widget
// can do, so a past state could not be drawn without setting the widgets back.
class LivePicture {
public:
    LivePicture(const MainWindow& window, PictureMaker& pictures);

    // Catches up with the window's last event (MainWindow::lastChanges), or
    // starts anew when the zoom changed.
    void update();
    // The widgets' texts changed outside any event (another language): the
    // next update takes the picture whole.
    void retakeAtNextUpdate() { retake_ = true; }

    const Bitmap& picture() const { return picture_; }
    // The rectangles of the picture written since the last call, and forgotten.
    std::vector<Rect> takeChangedAreas();

private:
    void rebuild();
    // The scene at the picture's scale, brought up to date with the event's
    // invalidated rectangles; `changed` gets the layout rectangles to take
    // again from it (ScaledScene::redraw says which).
    const Bitmap& sceneAt(int scale, const std::vector<Rect>& layoutDirty, std::vector<Rect>& changed);
    void takeStripIfChanged();
    void noteChanged(const Rect& area);
    void addButtonsWhoseLookChanged(std::vector<Rect>& areas);

    const MainWindow& window_;
    PictureMaker& pictures_;
    int scale_ = 0;
    bool explained_ = false;
    bool retake_ = false;
    int stripRevision_ = 0;  // of the explanation the picture shows
    Bitmap picture_;
    // The scene composited at the picture's scale, when the screen's scale is
    // another (a fractional or high-density screen).
    std::optional<ScaledScene> ownScene_;
    std::vector<Rect> changed_;
    // What the style draws on a push button beyond the form's properties, by
    // element index.
    std::array<TriggerButton::Look, kElementCount> buttonLooks_{};
};

}  // namespace kovarex
