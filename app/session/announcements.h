#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "explain/explanation.h"
#include "scene/element_table.h"

namespace kovarex::session {

// One thing said to a screen reader, politely: its words in the current
// language, and the session's tick count when it was said.
struct Announcement {
    std::string text;
    int tick = 0;

    bool operator==(const Announcement&) const = default;
};

// At most one announcement a second, counted in ticks of Timer1 so that the
// same clicks and ticks say the same things at the same ticks in both shells.
inline constexpr int kAnnouncementGapTicks = 1000 / kTimer1.interval;
static_assert(kAnnouncementGapTicks * kTimer1.interval == 1000, "a second is a whole number of ticks");

// What is waiting to be said, and when the last announcement went out. A
// running animation would otherwise talk over itself: what comes within the
// second waits for it to end and is then said together, the latest news and
// the state as it is by then. While no tick comes (stopped or held), every
// change answers a pupil's own click or step and is said at once.
class Announcer {
public:
    // The explanation's words for what an event did (a click, the input
    // signal crossing a threshold); a later one replaces one still waiting.
    void event(explain::Text text);
    // The scene's state (the mode, which transistor conducts) changed.
    void stateChanged() { state_ = true; }
    // A sentence of the session's own, already in the language shown (the
    // experiment's verdict), said after the event's words; a later one
    // replaces one still waiting.
    void note(std::string text) { note_ = std::move(text); }
    void tick() { ++ticks_; }

    // What is due now, if anything, and marks it said. `paced`: ticks are
    // coming, so the gap applies; `description`: the scene's state in words,
    // left out when it is what was said last.
    std::optional<Announcement> take(bool paced, std::string_view description);

    bool waiting() const { return !event_.empty() || !note_.empty() || state_; }
    // Whether take() would say something now, before the words are worked out.
    bool due(bool paced) const {
        return waiting() && !(paced && last_ && ticks_ - last_->tick < kAnnouncementGapTicks);
    }
    int ticks() const { return ticks_; }
    const std::optional<Announcement>& last() const { return last_; }

private:
    explain::Text event_;
    std::string note_;
    bool state_ = false;
    int ticks_ = 0;
    std::string saidDescription_;
    std::optional<Announcement> last_;
};

}  // namespace kovarex::session
