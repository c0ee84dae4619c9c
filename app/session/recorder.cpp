/*
 * Passes the shell's pictures to a history sized for ten seconds, and clears the pending request
 * once one has arrived.
 */
#include "recorder.h"

#include <algorithm>

namespace kovarex::session {

size_t Recorder::framesFor(int timerInterval) {
    // 100 ms gives 100 frames; an interval of 0 counts as 1 ms.
    return static_cast<size_t>(kSeconds * 1000 / std::max(timerInterval, 1));
}

Recorder::Recorder(int timerInterval) : history_(framesFor(timerInterval)) {}

void Recorder::restart(const Bitmap& picture) {
    history_.clear();
    history_.add(picture, {});
    due_ = Due::Nothing;
}

void Recorder::add(const Bitmap& picture, std::span<const Rect> changed) {
    history_.add(picture, changed);
    due_ = Due::Nothing;
}

}  // namespace kovarex::session
