#pragma once

#include <array>
#include <string>

#include "texts/marker.h"

namespace kovarex {

// How a shell paces the animation for a class: held or running, and how slow.
// Neither changes what a tick does; they change only when the next one comes.
// Both shells offer the same speeds under the same names.
class Playback {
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

    bool held() const { return held_; }
    void setHeld(bool held) { held_ = held; }

    int slowdown() const { return slowdown_; }
    // Only one of kSpeeds' slowdowns is taken; any other value is ignored.
    void setSlowdown(int slowdown);

    // The real interval between two timeouts for the form's Timer1.Interval.
    int realInterval(int formInterval) const { return formInterval * slowdown_; }

    std::string title() const;

private:
    bool held_ = false;
    int slowdown_ = 1;
};

// The window's title in the current language: the form's caption, and while
// the animation is held, that it is held.
std::string windowTitle(bool held);

}  // namespace kovarex
