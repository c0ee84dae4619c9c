#pragma once

#include <cstddef>
#include <span>

#include "history/frame_history.h"
#include "scene/element_def.h"

namespace kovarex::session {

// The last ten seconds as the shell showed them, for the GIF: restarted at
// START, a frame added on every tick of a running animation. The session says
// when a frame is due; the shell, which alone can draw its own widgets, hands
// over the picture.
class Recorder {
public:
    static constexpr int kSeconds = 10;
    enum class Due { Nothing, Restart, Frame };

    // As many frames as Timer1 ticks in ten seconds at `timerInterval` ms.
    explicit Recorder(int timerInterval);

    static size_t framesFor(int timerInterval);

    // What the last event asks the shell to record.
    Due due() const { return due_; }
    void setDue(Due due) { due_ = due; }
    // START in `mode`: the history is to start anew, and what it holds from
    // now on shows that mode, whatever is chosen after it.
    void startAnew(ElementId mode) {
        due_ = Due::Restart;
        mode_ = mode;
    }
    // The mode the frames were recorded in; None before the first START.
    ElementId mode() const { return mode_; }

    // The picture after the event that started the animation: the history
    // starts anew with it.
    void restart(const Bitmap& picture);
    // The picture after a tick, changed only inside `changed`.
    void add(const Bitmap& picture, std::span<const Rect> changed);

    const history::FrameHistory& history() const { return history_; }

private:
    history::FrameHistory history_;
    Due due_ = Due::Nothing;
    ElementId mode_ = ElementId::None;
};

}  // namespace kovarex::session
