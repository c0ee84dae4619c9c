#include "scope_session.h"

#include <algorithm>
#include <cmath>

#include "scene/element_table.h"
#include "scope/number_format.h"

namespace kovarex::session {

scope::Cursors ScopeSession::cursors() const {
    return {axisStart() + partA_ * axisLength(), axisStart() + partB_ * axisLength()};
}

bool ScopeSession::show(std::optional<scope::View> view) {
    if (view == view_) return false;
    view_ = view;
    pictureStale_ = true;
    return true;
}

bool ScopeSession::setCursor(int which, double seconds) {
    if (tracesStale_ || traces_.times.empty()) {
        pendingCursor_[static_cast<size_t>(which)] = seconds;
        return false;
    }
    const double part = std::clamp((seconds - axisStart()) / axisLength(), 0.0, 1.0);
    double& p = which == 0 ? partA_ : partB_;
    if (p == part) return false;
    p = part;
    pictureStale_ = true;
    return shown();
}

bool ScopeSession::moveCursor(int which, int columns) {
    const double part = std::clamp(cursorPart(which) + static_cast<double>(columns) / (scope::kColumns - 1), 0.0, 1.0);
    return setCursor(which, axisStart() + part * axisLength());
}

int ScopeSession::nearestCursor(int x) const {
    const scope::Cursors c = cursors();
    if (traces_.times.empty()) return 0;
    return std::abs(x - scope::columnX(traces_, c.b)) < std::abs(x - scope::columnX(traces_, c.a)) ? 1 : 0;
}

bool ScopeSession::setCursorAtX(int which, int x) {
    if (traces_.times.empty()) return false;
    return setCursor(which, scope::timeAtX(traces_, x));
}

bool ScopeSession::update(circuit::Mode mode, const circuit::Parameters& parameters, const scope::Input& input, bool ticked,
                          std::string_view languageCode, int scale) {
    if (mode != tracedMode_) {
        tracedMode_ = mode;
        tracesStale_ = true;
        ticks_ = 0;
    }
    if (ticked) ++ticks_;
    changed_ = {};
    if (!shown()) return false;
    const std::string_view separator = scope::decimalSeparator(languageCode);
    if (separator != separator_ || scale != scale_) {
        separator_ = separator;
        scale_ = scale;
        pictureStale_ = true;
    }
    bool changed = false;
    if (tracesStale_) {
        traces_ = scope::tracesOf(mode, parameters, input, scope::kColumns);
        tracesStale_ = false;
        pictureStale_ = true;
        for (int which = 0; which < 2; ++which)
            if (std::optional<double>& t = pendingCursor_[static_cast<size_t>(which)]) {
                setCursor(which, *t);
                t.reset();
            }
    }
    if (pictureStale_) {
        picture_.render(traces_, cursors(), *view_, separator_, scale_);
        pictureStale_ = false;
        changed = true;
        changed_ = {0, 0, picture_.bitmap().width(), picture_.bitmap().height()};
    }
    // The sweep runs in the modes whose time is the animation's.
    if (mode == circuit::Mode::Shaper || mode == circuit::Mode::Divider) {
        const double tick = kTimer1.interval / 1000.0;
        const double t = std::fmod(static_cast<double>(ticks_) * tick, scope::kWindowSeconds);
        const Rect sweep = picture_.moveSweep(t);
        if (!sweep.empty() && changed_.empty()) changed_ = sweep;
        changed = !sweep.empty() || changed;
    }
    return changed;
}

Bitmap ScopeSession::pictureAt(int scale) const {
    if (!view_) return {};
    scope::Picture p;
    p.render(traces_, cursors(), *view_, separator_, scale);
    return p.bitmap();
}

}  // namespace kovarex::session
