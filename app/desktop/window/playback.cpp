#include "playback.h"

namespace kovarex {

void Playback::setSlowdown(int slowdown) {
    for (const Speed& s : kSpeeds)
        if (s.slowdown == slowdown) slowdown_ = slowdown;
}

QString Playback::title(const QString& caption) const {
    return held_ ? caption + QStringLiteral(" – pozastaveno") : caption;
}

}  // namespace kovarex
