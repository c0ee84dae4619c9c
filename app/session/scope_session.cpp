/*
 * Keeps the scope's traces and picture in step with the circuit, doing the costly work only when
 * it is needed. The setters just record a change and mark the traces or the picture stale;
 * update() then rebuilds in a fixed order, traces first, the picture from them, and the moving
 * sweep on top. While the scope is hidden the marks simply wait. A played switch, when there is
 * one, takes the place of the usual traces and drives the sweep by its own time.
 */
#include "scope_session.h"

#include <algorithm>
#include <cmath>

#include "scene/element_table.h"
#include "scope/number_format.h"
#include "slow_switch.h"

namespace kovarex::session {

scope::Cursors ScopeSession::cursors() const {
    // Cursors are kept as parts of the axis from 0 to 1, so they hold their place on the screen
    // when new traces span another time: 0.25 is 2.5 s on an axis of 10 s from 0.
    return {axisStart() + partA_ * axisLength(), axisStart() + partB_ * axisLength()};
}

bool ScopeSession::show(std::optional<scope::View> view) {
    if (view == view_) return false;
    view_ = view;
    pictureStale_ = true;
    return true;
}

bool ScopeSession::setCursor(int which, double seconds) {
    // Seconds cannot become a part of the axis until the traces that define it are current, so the
    // request waits for update(); a later one for the same cursor replaces it.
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
    // The columns have kColumns - 1 gaps between them, so a move by that many crosses the whole
    // axis. Moves past an end stop there.
    const double part = std::clamp(cursorPart(which) + static_cast<double>(columns) / (scope::kColumns - 1), 0.0, 1.0);
    return setCursor(which, axisStart() + part * axisLength());
}

int ScopeSession::nearestCursor(int x) const {
    const scope::Cursors c = cursors();
    if (traces_.times.empty()) return 0;
    // At equal distance the first cursor wins.
    return std::abs(x - scope::columnX(traces_, c.b)) < std::abs(x - scope::columnX(traces_, c.a)) ? 1 : 0;
}

bool ScopeSession::setCursorAtX(int which, int x) {
    // Without traces a column stands for no time, so the request is dropped instead of being held
    // as setCursor holds seconds.
    if (traces_.times.empty()) return false;
    return setCursor(which, scope::timeAtX(traces_, x));
}

namespace {

// The frames are the records' of the default values, so their transient is too.
scope::Traces switchTraces(const ScopeSession::PlayedSwitch& played) {
    const circuit::Parameters p = circuit::defaultParameters();
    const circuit::PulseResult r = played.steered ? circuit::pulseResponse(steeredCircuit(played.setup, p), played.setup, p)
                                                  : circuit::pulseResponse(played.setup, p);
    const auto* response = std::get_if<circuit::PulseResponse>(&r);
    // Empty traces tell update() and pictureAt() to draw no sweep for this switch.
    if (response == nullptr) return {};
    return scope::tracesOf(played.setup, response->waveform, played.from, played.to, scope::kColumns);
}

}  // namespace

bool ScopeSession::follow(const std::optional<PlayedSwitch>& played) {
    if (!played && !played_) return false;
    // The frame and its time are left out on purpose: they change as the switch plays and only
    // move the sweep. Comparing them would solve the transient again at each frame.
    const auto sameSwitch = [](const PlayedSwitch& a, const PlayedSwitch& b) {
        return a.setup.mode == b.setup.mode && a.setup.from == b.setup.from && a.setup.source == b.setup.source &&
               a.setup.pulse.height == b.setup.pulse.height && a.steered == b.steered && a.from == b.from &&
               a.to == b.to;
    };
    if (!played || !played_ || !sameSwitch(*played, *played_)) tracesStale_ = true;
    played_ = played;
    return shown();
}

bool ScopeSession::setFault(const circuit::Fault& fault) {
    if (fault == fault_) return false;
    fault_ = fault;
    tracesStale_ = true;
    return shown();
}

bool ScopeSession::update(circuit::Mode mode, const circuit::Parameters& parameters, const scope::Input& input, bool ticked,
                          std::string_view languageCode, int scale) {
    // Another mode starts its sweep from the left edge again.
    if (mode != tracedMode_) {
        tracedMode_ = mode;
        tracesStale_ = true;
        ticks_ = 0;
    }
    // Counted before the check for a hidden scope, so a scope opened later shows the sweep where
    // the animation is.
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
    // The parameters and the input are not compared with the last ones here; new values reach the
    // traces only when something has marked them stale.
    if (tracesStale_) {
        traces_ = played_ ? switchTraces(*played_) : scope::tracesOf(mode, parameters, input, scope::kColumns, fault_);
        // Cleared before the waiting cursors are applied: setCursor would otherwise only store
        // them again, and the reset below would lose them.
        tracesStale_ = false;
        pictureStale_ = true;
        for (int which = 0; which < 2; ++which)
            if (std::optional<double>& t = pendingCursor_[static_cast<size_t>(which)]) {
                setCursor(which, *t);
                t.reset();
            }
    }
    // Comes after the traces, as new traces and moved cursors both make the picture stale.
    if (pictureStale_) {
        picture_.render(traces_, cursors(), *view_, separator_, scale_);
        pictureStale_ = false;
        changed = true;
        changed_ = {0, 0, picture_.bitmap().width(), picture_.bitmap().height()};
    }
    if (played_ && !traces_.times.empty()) {
        // The switch's own time at the frame shown, beside the animation's:
        // a frame a tick of the usual pace.
        const Rect sweep = picture_.moveSweep(played_->at, playedNote());
        // After a full render the whole picture is already marked as changed, and the smaller area
        // of the sweep must not replace it.
        if (!sweep.empty() && changed_.empty()) changed_ = sweep;
        return !sweep.empty() || changed;
    }
    // The sweep runs in the modes whose time is the animation's.
    if (mode == circuit::Mode::Shaper || mode == circuit::Mode::Divider) {
        const double tick = kTimer1.interval / 1000.0;
        // Time here is counted in ticks, so a slower pace slows the sweep too. At 100 ms a tick,
        // 25 ticks make 2.5 s before wrapping to the window.
        const double t = std::fmod(static_cast<double>(ticks_) * tick, scope::kWindowSeconds);
        const Rect sweep = picture_.moveSweep(t);
        if (!sweep.empty() && changed_.empty()) changed_ = sweep;
        changed = !sweep.empty() || changed;
    }
    return changed;
}

std::string ScopeSession::playedNote() const {
    // Needs traces that are not empty, which both callers check. Taking the unit from the whole
    // span keeps it the same from frame to frame.
    const scope::TimeUnit unit = scope::timeUnitFor(traces_.times.back() - traces_.times.front());
    return scope::formatNumber(played_->at * unit.factor, 3, separator_, unit.unit) + "  →  " +
           scope::formatNumber(played_->frame * kTimer1.interval / 1000.0, 1, separator_, "s");
}

Bitmap ScopeSession::pictureAt(int scale) const {
    if (!view_) return {};
    // A picture of its own, so that another scale leaves the one on the screen and its sweep
    // untouched.
    scope::Picture p;
    p.render(traces_, cursors(), *view_, separator_, scale);
    // The frame a slow switch shows is part of what the picture tells, not
    // a mark of the screen's as the shaper's sweep is.
    if (played_ && !traces_.times.empty()) p.moveSweep(played_->at, playedNote());
    return p.bitmap();
}

}  // namespace kovarex::session
