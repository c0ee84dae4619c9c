/*
 * Takes a slowdown only when the speed table lists it, and builds the window title afresh on each
 * call from the held flag and the current translation.
 */
#include "playback.h"

#include "scene/element_table.h"
#include "texts/translation.h"

namespace kovarex {

void Playback::setSlowdown(int slowdown) {
    for (const Speed& s : kSpeeds)
        if (s.slowdown == slowdown) slowdown_ = slowdown;
}

std::string Playback::title() const { return windowTitle(held_); }

std::string windowTitle(bool held) {
    const std::string_view caption = texts::tr(kWindow.caption);
    if (!held) return std::string(caption);
    return texts::arg(texts::tr("%1 – pozastaveno"), {caption});
}

}  // namespace kovarex
