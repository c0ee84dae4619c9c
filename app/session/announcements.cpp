/*
 * Joins the waiting event, note and changed state, in that order, into one announcement once due()
 * allows it.
 */
#include "announcements.h"

#include "texts/translation.h"

namespace kovarex::session {

void Announcer::event(explain::Text text) {
    // An empty text leaves a waiting one in place.
    if (!text.empty()) event_ = text;
}

std::optional<Announcement> Announcer::take(bool paced, std::string_view description) {
    if (!due(paced)) return std::nullopt;
    std::string text;
    if (!event_.empty()) text = texts::tr(event_.czech);
    if (!note_.empty()) text += (text.empty() ? "" : " ") + note_;
    // A state that came and went within the second is no news.
    if (state_ && description != saidDescription_) {
        saidDescription_ = description;
        if (!text.empty()) text += ' ';
        text += description;
    }
    // Cleared even when nothing is said, so a state back at its last spoken description stops
    // waiting, and last_ keeps its tick, starting no new gap.
    event_ = {};
    note_.clear();
    state_ = false;
    if (text.empty()) return std::nullopt;
    last_ = Announcement{std::move(text), ticks_};
    return last_;
}

}  // namespace kovarex::session
