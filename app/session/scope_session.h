#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "scope/input.h"
#include "scope/scope_view.h"
#include "scope/traces.h"

namespace kovarex::session {

// The scope below the program: which of its views shows (none while it is
// off) and the two cursors; the traces and the picture follow from the
// experiment's values (the model's and the input's, which the session holds
// once) and from the mode, worked out again only when one of those changed. While the animation
// runs in the shaper or the divider, a sweep shows where its time is now.
class ScopeSession {
public:
    // The cursors' places on a fresh time axis, as parts of its length.
    static constexpr double kCursorA = 0.25;
    static constexpr double kCursorB = 0.75;

    std::optional<scope::View> view() const { return view_; }
    bool shown() const { return view_.has_value(); }
    // Each cursor as a part (0 to 1) of the time axis, so that a mode with
    // another time keeps them where they were on the screen.
    double cursorPart(int which) const { return which == 0 ? partA_ : partB_; }
    scope::Cursors cursors() const;

    // What changed the picture returns true.
    bool show(std::optional<scope::View> view);
    // A cursor (0 is A, 1 is B) put at a time, in s, kept on the axis.
    // Before the traces exist it waits for them.
    bool setCursor(int which, double seconds);
    // A cursor moved by whole columns of the picture (a key's step).
    bool moveCursor(int which, int columns);
    // The cursor nearer to a column of the picture (layout x) is the one a
    // press takes, and a drag moves it.
    int nearestCursor(int x) const;
    bool setCursorAtX(int which, int x);
    // The experiment's values changed: the traces are drawn anew at the next update.
    void valuesChanged() { tracesStale_ = true; }
    // The fault the traces are worked out with; true when the picture changed.
    bool setFault(const circuit::Fault& fault);

    // A switch played slowly, while it plays (nothing otherwise): its input,
    // whether the steered circuit is played, the span of its frames and the
    // frame shown (its time, in s, and its place among the frames). The
    // traces are then that switch's transient over that span, and the sweep
    // stands at the frame shown, noted with its time and the animation's.
    struct PlayedSwitch {
        circuit::PulseSetup setup;
        bool steered = false;
        double from = 0;
        double to = 0;
        double at = 0;
        int frame = 0;
    };
    // What changed the picture returns true.
    bool follow(const std::optional<PlayedSwitch>& played);
    const std::optional<PlayedSwitch>& played() const { return played_; }

    // After an event: the mode shown, the experiment's values, whether the
    // animation took a tick, the language's code and the scale the shell
    // shows the picture at. True when the picture changed.
    bool update(circuit::Mode mode, const circuit::Parameters& parameters, const scope::Input& input, bool ticked,
                std::string_view languageCode, int scale);

    // The traces and the picture as last brought up to date (empty while off).
    const scope::Traces& traces() const { return traces_; }
    const scope::Picture& picture() const { return picture_; }
    // The device rectangle of the picture the last update changed: all of it
    // when it was drawn anew, the sweep's columns on a tick.
    const Rect& changed() const { return changed_; }
    // The picture afresh at another scale, as a saved picture wants it.
    Bitmap pictureAt(int scale) const;

private:
    double axisStart() const { return traces_.times.empty() ? 0 : traces_.times.front(); }
    double axisLength() const { return traces_.times.empty() ? 1 : traces_.times.back() - traces_.times.front(); }

    std::optional<scope::View> view_;
    circuit::Fault fault_;
    double partA_ = kCursorA;
    double partB_ = kCursorB;
    std::array<std::optional<double>, 2> pendingCursor_{};
    std::optional<circuit::Mode> tracedMode_;
    bool tracesStale_ = true;
    bool pictureStale_ = true;
    std::string_view separator_ = ",";
    int scale_ = 1;
    long ticks_ = 0;
    scope::Traces traces_;
    scope::Picture picture_;
    std::optional<PlayedSwitch> played_;
    // The frame shown in the switch's own time, beside the animation's
    // (a frame a tick of the usual pace): "1,018 µs  →  1,4 s".
    std::string playedNote() const;
    Rect changed_;
};

}  // namespace kovarex::session
