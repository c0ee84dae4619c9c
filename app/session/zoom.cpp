/*
 * Works out the factor shown from two members, the whole zoom asked for and whether the fit is
 * shown instead. Requests, steps and filling the screen change that pair, and fill and giveBack
 * save and restore it. The fit is computed from the last reported area at each call, so a new area
 * takes effect without any further call.
 */
#include "zoom.h"

#include <algorithm>
#include <cmath>

#include "scaling/scaled_scene.h"
#include "scaling/zoom_steps.h"
#include "scene/art.h"
#include "scene/compositor.h"

namespace kovarex::session {

void Zoom::setArea(int width, int height, int belowHeight) {
    width_ = width;
    height_ = height;
    below_ = belowHeight;
}

double Zoom::fitFactor() const {
    // What stands below the scene grows with it: the two fit together.
    return largestFactorThatFits(kSceneRect.width, kSceneRect.height + below_, width_, height_);
}

double Zoom::shown() const { return fitting_ ? fitFactor() : whole_; }

int Zoom::pictureScale() const { return compositeScaleFor(shown()); }

// A window of its own size can show any whole zoom because it is resized to it. Filling the screen
// with a fit of 2.4, zooms 1 and 2 pass and 3 does not.
bool Zoom::wholeFits(int zoom) const {
    return !fillsScreen() || zoom < fitFactor() || sameZoom(zoom, fitFactor());
}

Zoom::Change Zoom::setWhole(int zoom) {
    zoom = std::clamp(zoom, 1, kMaxScale);
    if (zoom == whole_ && !fitting_) return Change::None;
    whole_ = zoom;
    // whole_ keeps the request even when the fit is shown in its place: asking for 3 where 2.4
    // fits leaves whole_ at 3 with fitting_ set.
    fitting_ = !wholeFits(whole_);
    return fillsScreen() ? Change::Shown : Change::Resize;
}

void Zoom::fit() { fitting_ = true; }

// Filling the screen shows the fit; what was shown before comes back after.
void Zoom::fill(Shown& before) {
    before = {whole_, fitting_};
    fitting_ = true;
}

void Zoom::giveBack(const Shown& before) {
    whole_ = before.whole;
    fitting_ = before.fitting;
}

void Zoom::setFullScreen(bool on) {
    // A repeated report must not reach fill, which would overwrite the remembered zoom with the
    // fit.
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) fill(beforeFullScreen_);
    else giveBack(beforeFullScreen_);
}

void Zoom::setMaximised(bool on) {
    // Full screen is not a maximised window, whatever the window system says.
    on = on && !fullScreen_;
    if (on == maximised_) return;
    maximised_ = on;
    if (on) fill(beforeMaximised_);
    else giveBack(beforeMaximised_);
}

std::vector<double> Zoom::stepsNow() const { return zoomStepsNow(fitFactor(), fitting_, fillsScreen()); }

bool Zoom::canStep(int direction) const { return !sameZoom(nextZoomStep(stepsNow(), shown(), direction), shown()); }

Zoom::Change Zoom::step(int direction) {
    const double next = nextZoomStep(stepsNow(), shown(), direction);
    if (sameZoom(next, shown())) return Change::None;
    // A fit that is itself whole, say 2, is set as a whole zoom; only a fractional step turns
    // fitting_ on.
    if (sameZoom(next, std::round(next))) return setWhole(static_cast<int>(std::round(next)));
    fit();
    return Change::Shown;
}

}  // namespace kovarex::session
