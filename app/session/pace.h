#pragma once

#include <array>

#include "texts/marker.h"

namespace kovarex::session {

// How the animation is paced for a class: held or running, and how slow.
// Neither changes what a tick does; they change only when the next one comes.
class Pace {
public:
    struct Speed {
        int slowdown;      // the real time between ticks is Timer1.Interval times this
        const char* name;  // the menu's entry, in Czech
    };
    static constexpr std::array<Speed, 3> kSpeeds{{
        // slowdown  name
        {1, texts::N_("normální (100 ms)")},
        {2, texts::N_("poloviční (200 ms)")},
        {4, texts::N_("čtvrtinová (400 ms)")},
    }};

    static constexpr bool isSpeed(int slowdown) {
        for (const Speed& s : kSpeeds)
            if (s.slowdown == slowdown) return true;
        return false;
    }

    bool held() const { return held_; }
    void setHeld(bool held) { held_ = held; }

    int slowdown() const { return slowdown_; }
    // Only one of kSpeeds' slowdowns is taken; any other value is ignored.
    void setSlowdown(int slowdown) {
        if (isSpeed(slowdown)) slowdown_ = slowdown;
    }

    // The real interval between two timeouts for the form's Timer1.Interval.
    int realInterval(int formInterval) const { return formInterval * slowdown_; }

    bool operator==(const Pace&) const = default;

private:
    bool held_ = false;
    int slowdown_ = 1;
};

}  // namespace kovarex::session
